#pragma once
// The renderer that paints an exposed part of the edit grid into a frame image. The grid widget
// and the benchmarks use the same renderer.

#include <QImage>
#include <QRect>
#include <vector>

#include "cell_painter.h"
#include "grid_geometry.h"

// Paints the part area of a viewport into frame (viewport-sized, Format_RGB32): white
// background, grid lines, then every cell that area touches, and nothing else.
class TGridRenderer {
  public:
    TCellPainter Painter;

    void Render(QImage& frame, const QRect& area, const TGridGeometry& geometry,
                const TEditorState& editor, const TWindowState& window);

  private:
    std::vector<TCellPainter::TSquareRun> m_runs;
    std::vector<const uint32_t*> m_runPixels;
};
