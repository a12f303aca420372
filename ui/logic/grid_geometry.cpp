/*
 * Converts between grid cells and viewport pixels, one axis at a time, and turns a pointer
 * position into a mouse event. Positions, hit tests, ranges and fitting counts share one origin,
 * HeaderSize + LineWidth, and one step, SquareSize + LineWidth, so a change to either must reach
 * them all. Nothing is cached: results follow from the current fields.
 */
#include "grid_geometry.h"

#include <algorithm>

int TGridGeometry::ColX(int c) const {
    if (c == 0) return 0;
    return HeaderSize + LineWidth + (c - LeftCol) * (SquareSize + LineWidth);
}

int TGridGeometry::RowY(int r) const {
    if (r == 0) return 0;
    return HeaderSize + LineWidth + (r - TopRow) * (SquareSize + LineWidth);
}

QRect TGridGeometry::CellRect(int c, int r) const {
    if (c < 0 || r < 0 || c >= Cols || r >= Rows || !ColShown(c) || !RowShown(r)) return {};
    return QRect(ColX(c), RowY(r), ColWidth(c), RowHeight(r));
}

int TGridGeometry::ColAt(int x) const {
    if (x < 0 || Cols <= 0) return -1;
    if (x < HeaderSize + LineWidth) return 0;
    // With the default sizes and LeftCol 1, x = 81 gives 1 + 40 / 41 = 1, the line after column 1,
    // and x = 82 gives column 2.
    const int c = LeftCol + (x - HeaderSize - LineWidth) / (SquareSize + LineWidth);
    return c < Cols ? c : -1;
}

int TGridGeometry::RowAt(int y) const {
    if (y < 0 || Rows <= 0) return -1;
    if (y < HeaderSize + LineWidth) return 0;
    const int r = TopRow + (y - HeaderSize - LineWidth) / (SquareSize + LineWidth);
    return r < Rows ? r : -1;
}

int TGridGeometry::ContentRight() const {
    if (Cols <= 0) return 0;
    if (Cols == 1 || LeftCol >= Cols) return HeaderSize + LineWidth;
    return ColX(Cols - 1) + SquareSize + LineWidth;
}

int TGridGeometry::ContentBottom() const {
    if (Rows <= 0) return 0;
    if (Rows == 1 || TopRow >= Rows) return HeaderSize + LineWidth;
    return RowY(Rows - 1) + SquareSize + LineWidth;
}

namespace {
void Range(int p0, int p1, int base, int step, int firstIndex, int count, int& first, int& last) {
    first = 1;
    last = 0;
    if (p1 < base || firstIndex >= count) return;
    // A p0 inside the headers makes the quotient zero or negative; max keeps first from falling
    // below firstIndex. A p0 beyond the last cell leaves first > last, the empty range.
    first = firstIndex + std::max(0, (p0 - base) / step);
    last = std::min(count - 1, firstIndex + (p1 - base) / step);
}
}  // namespace

void TGridGeometry::ColRange(int x0, int x1, int& first, int& last) const {
    Range(x0, x1, HeaderSize + LineWidth, SquareSize + LineWidth, LeftCol, Cols, first, last);
}

void TGridGeometry::RowRange(int y0, int y1, int& first, int& last) const {
    Range(y0, y1, HeaderSize + LineWidth, SquareSize + LineWidth, TopRow, Rows, first, last);
}

int TGridGeometry::ColsFitting(int width) const {
    const int avail = width - HeaderSize - LineWidth;
    // The last square needs no line after it, hence the added LineWidth: with the default sizes,
    // width 122 gives (81 + 1) / 41 = 2.
    return std::max(0, (avail + LineWidth) / (SquareSize + LineWidth));
}

int TGridGeometry::RowsFitting(int height) const {
    const int avail = height - HeaderSize - LineWidth;
    return std::max(0, (avail + LineWidth) / (SquareSize + LineWidth));
}

TGridMouseEvent GridEventAt(const TGridGeometry& g, int x, int y) {
    TGridMouseEvent e;
    e.X = x;
    e.Y = y;
    e.Col = g.ColAt(x);
    e.Row = g.RowAt(y);
    auto clampAxis = [](int cell, int pos, int count, int contentEnd) {
        if (count <= 1) return 0;
        if (cell >= 1) return cell - 1;
        if (cell == -1 && pos >= contentEnd) return count - 2;  // beyond the last square
        return 0;                                               // left of / above the squares
    };
    // ColAt gives -1 on both sides of the cells, so x is compared with ContentRight to tell them
    // apart.
    e.EdgeCol = e.Col >= 0 ? e.Col : (x >= g.ContentRight() && g.Cols > 0 ? g.Cols : -1);
    e.EdgeRow = e.Row >= 0 ? e.Row : (y >= g.ContentBottom() && g.Rows > 0 ? g.Rows : -1);
    e.SquareCol = clampAxis(e.Col, x, g.Cols, g.ContentRight());
    e.SquareRow = clampAxis(e.Row, y, g.Rows, g.ContentBottom());
    return e;
}
