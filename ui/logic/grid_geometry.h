#pragma once
// The layout of the edit grid's cells without widgets: where each cell lies, which cell is under
// a pixel, and a mouse event in grid terms.

#include <QRect>

// Where the cells of the edit grid lie in viewport pixels. Column 0 and row 0 are the fixed
// headers (40 pixels); the others are SquareSize pixels, each followed by a grid line of
// LineWidth pixels. The grid scrolls by whole cells: LeftCol and TopRow are the first
// non-fixed column and row shown after the headers.
struct TGridGeometry {
    static constexpr int HeaderSize = 40;
    int Cols = 0;  // grid columns, header included (floor width + 1)
    int Rows = 0;  // grid rows, header included (floor height + 1)
    int SquareSize = 40;
    int LineWidth = 1;
    int LeftCol = 1;
    int TopRow = 1;

    int ColWidth(int c) const { return c == 0 ? HeaderSize : SquareSize; }
    int RowHeight(int r) const { return r == 0 ? HeaderSize : SquareSize; }
    // Left / top pixel of a column or row; only meaningful when it is shown.
    int ColX(int c) const;
    int RowY(int r) const;
    bool ColShown(int c) const { return c == 0 || (c >= LeftCol && c < Cols); }
    bool RowShown(int r) const { return r == 0 || (r >= TopRow && r < Rows); }
    // The cell rectangle without its grid lines; a null QRect when the cell is not shown.
    QRect CellRect(int c, int r) const;
    // The cell under a pixel; -1 outside every cell. A grid line belongs to the cell before it.
    int ColAt(int x) const;
    int RowAt(int y) const;
    // Right / bottom end (exclusive) of the last shown column / row, grid line included.
    int ContentRight() const;
    int ContentBottom() const;
    // The shown non-fixed columns [first, last] that a pixel range touches; first > last if none.
    void ColRange(int x0, int x1, int& first, int& last) const;
    void RowRange(int y0, int y1, int& first, int& last) const;
    // How many non-fixed columns / rows fit completely into a viewport of the given size.
    int ColsFitting(int width) const;
    int RowsFitting(int height) const;
};

// A mouse event of the edit grid in grid terms, for the mouse tools.
// The mouse button of an event; None for movements, Other for any but the left and right.
enum class TMouseButton { None, Left, Right, Other };
struct TGridMouseEvent {
    int Col = -1;       // grid cell C under the pointer (0 = row headers); -1 outside every cell
    int Row = -1;       // grid cell R (0 = column headers); -1 outside every cell
    int SquareCol = 0;  // the square column brought into the floor: left of the squares 0,
                        // right of them the last column, else C - 1
    int SquareRow = 0;  // the same for rows
    int EdgeCol = -1;   // C, but a pointer outside the cells gives -1 left of them and Cols
                        // (one past the last cell) right of them
    int EdgeRow = -1;   // the same for R: -1 above, Rows below
    int X = 0;          // pointer in grid pixels (the corner's field is X / 20 + 2 * (Y / 20))
    int Y = 0;
    TMouseButton Button = TMouseButton::None;  // the button that went down or up
    bool LeftHeld = false;                     // buttons held after the event
    bool RightHeld = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Shift = false;
    bool DoubleClick = false;  // the press is the second one of a double click
};

// The event at pixel (x, y) of a grid laid out by g (buttons and keys left empty).
TGridMouseEvent GridEventAt(const TGridGeometry& g, int x, int y);
