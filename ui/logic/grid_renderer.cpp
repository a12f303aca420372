#include "grid_renderer.h"

#include <algorithm>

#include "run_parallel.h"

namespace {
// Copying composed squares into the frame: from this many squares on, rows go to several
// threads, each taking at least this many rows.
constexpr std::size_t ParallelSquares = 1000;
constexpr std::size_t RowsPerThread = 4;
}  // namespace

void TGridRenderer::Render(QImage& frame, const QRect& areaIn, const TGridGeometry& g,
                           const TEditorState& editor, const TWindowState& window) {
    const QRect area = areaIn & frame.rect();
    if (area.isEmpty()) return;
    if (g.Cols <= 0 || g.Rows <= 0) {
        FillRect(frame, area, GridBackground);
        return;
    }
    // The background shows right of and below the cells; cells the painter leaves alone get it
    // below, so no pixel is written twice on the way.
    const int contentRight = g.ContentRight(), contentBottom = g.ContentBottom();
    FillRect(frame, QRect(QPoint(contentRight, area.top()), area.bottomRight()) & area,
             GridBackground);
    FillRect(frame, QRect(QPoint(area.left(), contentBottom), area.bottomRight()) & area,
             GridBackground);

    const int lw = g.LineWidth;
    const int fixedEnd = TGridGeometry::HeaderSize + lw;  // first pixel after the headers
    int c0, c1, r0, r1;
    g.ColRange(area.left(), area.right(), c0, c1);
    g.RowRange(area.top(), area.bottom(), r0, r1);
    const bool headerCol = area.left() < fixedEnd;
    const bool headerRow = area.top() < fixedEnd;

    const int bottom = g.ContentBottom(), right = g.ContentRight();
    const bool floorShown = TCellPainter::ShowsFloor(editor);
    // The runs' squares are found first and painted at the end, which needs all the pictures
    // found to stay in the cache meanwhile: so when the cache holds twice as many squares as
    // the area at least (it drops the least recently used first, and these are the newest).
    const std::size_t cells = std::size_t(std::max(0, c1 - c0 + 1)) * std::max(0, r1 - r0 + 1);
    const bool defer =
        cells * TSquareCache::EntryBytes(window.SquareSize) <= Painter.CacheBudget() / 2;
    // Row by row, the grid lines of a row just before its cells: the frame is written while
    // its lines are still in the processor's cache, instead of once for the lines and again
    // for the cells. Cells never cover a line, except the paired column headers at size 10,
    // which come after the lines as before.
    auto row = [&](int r) {
        // The squares wholly inside the area, their lines included, go in one pass; f0 > f1
        // when there are none.
        int f0 = c0, f1 = c1;
        const int step = g.SquareSize + lw;
        if (r >= 1 && floorShown && g.RowY(r) >= area.top() &&
            g.RowY(r) + g.SquareSize - 1 <= area.bottom()) {
            while (f0 <= f1 && g.ColX(f0) < std::max(area.left(), fixedEnd)) ++f0;
            while (f1 >= f0 && g.ColX(f1) + step - 1 > area.right()) --f1;
        } else {
            f0 = c1 + 1;
            f1 = c1;
        }
        auto others = [&](auto&& fn) {
            for (int c = c0; c < f0 && c <= c1; ++c) fn(c);
            for (int c = std::max(f1 + 1, f0); c <= c1; ++c) fn(c);
        };
        if (lw > 0) {
            const int y = g.RowY(r) + g.RowHeight(r);
            const QRect band = QRect(QPoint(area.left(), g.RowY(r)), QPoint(area.right(), y - 1)) &
                               QRect(0, 0, right, bottom) & area;
            auto vline = [&](int c) {
                const int x = g.ColX(c) + g.ColWidth(c);
                FillRect(frame, QRect(x, band.top(), lw, band.height()) & band, GridLineColor);
            };
            if (!band.isEmpty()) {
                if (headerCol) vline(0);
                others(vline);
            }
            FillRect(frame, QRect(0, y, right, lw) & area, GridLineColor);
        }
        auto cell = [&](int c) {
            const QRect rect = g.CellRect(c, r);
            if (!Painter.EGDrawCell(frame, c, r, rect, editor, window, fixedEnd))
                FillRect(frame, rect & area, GridBackground);
        };
        if (headerCol) cell(0);
        if (f0 <= f1 && defer) {
            m_runs.push_back({r, f0, f1, g.ColX(f0), g.RowY(r), m_runPixels.size()});
            Painter.SquareRun(m_runs.back(), editor, window, m_runPixels);
        } else {
            // A square found may drop one found before it: each is painted right away.
            for (int c = f0; c <= f1; ++c) {
                const TCellPainter::TSquareRun one{r, c, c, g.ColX(c), g.RowY(r), 0};
                m_runPixels.clear();
                Painter.SquareRun(one, editor, window, m_runPixels);
                TCellPainter::DrawSquareRun(TPixelView(frame), one, m_runPixels.data(), lw,
                                            GridLineColor, editor, window);
            }
        }
        others(cell);
        // An odd column's header is drawn by the even column after it.
        if (r == 0 && window.SquareSize == 10 && c1 >= c0 && c1 % 2 != 0 && c1 + 1 < g.Cols)
            cell(c1 + 1);
    };
    // A paint of many squares composes the missing pictures first, in parallel.
    if (cells >= 64) Painter.PrepareSquares(c0, c1, r0, r1, editor, window);
    m_runs.clear();
    m_runPixels.clear();
    if (headerRow) row(0);
    for (int r = r0; r <= r1; ++r) row(r);
    // The runs last: they cover no pixel painted above.
    const TPixelView view(frame);
    auto run = [&](std::size_t i) {
        TCellPainter::DrawSquareRun(view, m_runs[i], &m_runPixels[m_runs[i].First], lw,
                                    GridLineColor, editor, window);
    };
    if (m_runPixels.size() >= ParallelSquares)
        ParallelFor(m_runs.size(), RowsPerThread, run);
    else
        for (std::size_t i = 0; i < m_runs.size(); ++i) run(i);
}
