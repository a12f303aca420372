#pragma once
// The edit grid EG: a scroll area with a fixed header row and column that paints only the cells
// an update exposes, through the cell painter. It draws and reports mouse events in grid cells;
// the decisions about them belong to the mouse tools, which the main window connects.

#include <QAbstractScrollArea>
#include <QImage>
#include <QRegion>
#include <QString>
#include <vector>

#include "cell_painter.h"
#include "grid_geometry.h"
#include "grid_renderer.h"
#include "window_state.h"

class QPainter;
struct TEditorState;

Q_DECLARE_METATYPE(TGridMouseEvent)

class TEditGrid : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit TEditGrid(QWidget* parent = nullptr);

    // What the grid shows; the objects must outlive the grid. Without them it stays white.
    void SetSources(const TEditorState* editor, const TWindowState* window,
                    const TGridPictures* pictures);

    // Grid columns and rows including the headers (floor width + 1, floor height + 1) and the
    // square size; 0, 0 empties the grid. Keeps the scroll position when it still fits.
    void SetGridSize(int cols, int rows, int squareSize);
    // Grid line width: 1 with the grid shown, 0 without. Repaints everything.
    void SetLineWidth(int width);
    int LineWidth() const { return m_geometry.LineWidth; }
    int ColCount() const { return m_geometry.Cols; }
    int RowCount() const { return m_geometry.Rows; }
    const TGridGeometry& Geometry() const { return m_geometry; }

    // Hit testing in viewport pixels: the cell (C, R) under a pixel, -1 outside every cell.
    int ColAt(int x) const { return m_geometry.ColAt(x); }
    int RowAt(int y) const { return m_geometry.RowAt(y); }
    TGridMouseEvent EventAt(const QPoint& pos) const;
    // Viewport rectangle of cell (c, r) without grid lines; null when scrolled out of view.
    QRect CellRect(int c, int r) const { return m_geometry.CellRect(c, r); }
    // First shown non-fixed column and row; scrolls so that they come first where possible.
    int LeftCol() const { return m_geometry.LeftCol; }
    int TopRow() const { return m_geometry.TopRow; }
    void ScrollTo(int leftCol, int topRow);

    // Full repaint at the next paint.
    void RepaintAll();
    // Repaints only the given squares (square coordinates, column and row from 0), e.g. during
    // a drag; squares scrolled out of view cost nothing.
    void UpdateSquares(const std::vector<TGridPoint>& squares);
    void UpdateSquare(int col, int row) { UpdateSquares({{col, row}}); }
    // Repaints the squares of a rectangle (square coordinates, bounds included, any order);
    // a highlight slot that moved needs its old and its new rectangle.
    void UpdateSquareRect(int left, int top, int right, int bottom);
    // The squares of several rectangles as one update, so that they reach the screen together
    // (a movement of a mouse tool changes a few strips of a highlight at once).
    void UpdateSquareRects(const std::vector<TRect>& rects);
    void UpdateSlot(const THighlightRect& slot);

    // The legend hint over the grid: an empty text means no hint at all, not even the grid's
    // own. A new text replaces a hint that is showing.
    void SetHintText(const QString& text);
    QString HintText() const { return m_hint; }

    TGridRenderer& Renderer() { return m_renderer; }

  signals:
    void cellPressed(const TGridMouseEvent& event);
    void cellMoved(const TGridMouseEvent& event);
    void cellReleased(const TGridMouseEvent& event);
    // After the press that a double click also reports (with DoubleClick set).
    void cellDoubleClicked(const TGridMouseEvent& event);
    void mouseLeft();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void UpdateScrollBars();
    // The viewport pixels of a rectangle of squares (bounds included, any order); null when
    // none of it is in view.
    QRect SquareRectInView(int left, int top, int right, int bottom) const;
    // The viewport's part of the window's pixels, sharing their memory, when the painter paints
    // straight into them; null otherwise.
    QImage BackingStoreView(QPainter& painter) const;
    void PaintInto(QImage& target, const QRegion& region);
    TGridMouseEvent Translate(QMouseEvent* event, bool withButton) const;

    const TEditorState* m_editor = nullptr;
    const TWindowState* m_window = nullptr;
    TGridGeometry m_geometry;
    TGridRenderer m_renderer;
    QImage m_frame;  // where the cells are painted when they cannot go to the window directly
    QString m_hint;
};
