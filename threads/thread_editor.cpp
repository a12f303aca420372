/*
 * Keeps the grid of tiles being edited together with the thread's name, and paints single cells of
 * it. SetThread replaces grid and name, Init empties both but leaves CurrentTile, and Release
 * changes one cell. For painting, one DrawEditorCell reads a cell from the model and hands plain
 * values to the other.
 */
#include "thread_editor.h"

#include "tile_catalogue.h"

void TThreadEditorModel::Init() {
    m_tiles = {};
    ThreadName.clear();
}

bool TThreadEditorModel::Release(int row, int col, bool left) {
    if (row < 0 || col < 0 || row >= ShownSide() || col >= ShownSide()) return false;
    // Tile 0 means no tile, so a release with left false clears the cell.
    m_tiles[row][col] = left ? CurrentTile : 0;
    return true;
}

void TThreadEditorModel::SetThread(const TThreadDef& thread) {
    ThreadName = thread.Name;
    m_tiles = EditorTilesOf(thread);
}

void DrawEditorCell(QPainter& painter, QPoint topLeft, uint8_t mask, uint16_t tile, bool inBlock,
                    const QImage* picture) {
    const QRect cell(topLeft, QSize(ThreadCellSize, ThreadCellSize));
    if (tile != 0 && picture)
        painter.drawImage(cell, *picture);
    else
        painter.fillRect(cell, Qt::white);
    const QColor pen = tile != 0 ? (inBlock ? QColor(0, 255, 0) : QColor(0, 255, 255))
                                 : (inBlock ? QColor(255, 0, 0) : QColor(255, 255, 0));
    // Direction vectors by bit, bit 0 (south-east) first; y grows downwards.
    static constexpr int vectors[8][2] = {{16, 16}, {0, 16},   {-16, 16}, {16, 0},
                                          {-16, 0}, {16, -16}, {0, -16},  {-16, -16}};
    const QPoint centre = topLeft + QPoint(20, 20);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(cell);
    // The coloured strokes all come before the white cores; drawn bit by bit, a later wide stroke
    // would cover the core of an earlier one where they meet at the centre.
    for (const bool thin : {false, true}) {
        for (int bit = 0; bit < 8; ++bit) {
            if (!(mask & (1 << bit))) continue;
            const bool side = (1 << bit) & cmSides;
            painter.setPen(QPen(thin ? QColor(Qt::white) : pen,
                                thin   ? 1
                                : side ? 5
                                       : 3,
                                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(centre, centre + QPoint(vectors[bit][0], vectors[bit][1]));
        }
    }
    painter.restore();
}

void DrawEditorCell(QPainter& painter, QPoint topLeft, const TThreadEditorModel& model, int row,
                    int col, const TTileCatalogue* catalogue) {
    const uint16_t tile = model.Tile(row, col);
    // Without a catalogue the picture stays null: the cell is filled white, but a nonzero tile
    // still gets the pen colour of a filled cell.
    const QImage* picture = tile != 0 && catalogue ? catalogue->Picture(tile) : nullptr;
    DrawEditorCell(painter, topLeft, model.Mask(row, col), tile, row < 4 && col < 4, picture);
}
