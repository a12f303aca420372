#pragma once
// The thread editor's model and the drawing of its cells: a grid of connection masks in which
// the user gives each mask a tile. Only the top-left 4 x 4 block (the side masks) is shown
// unless OCTATHREADS asks for all 16 x 16 cells; the hidden cells keep what a loaded file gave
// them, so saving writes it back.

#include <QPainter>
#include <QPoint>
#include <string>

#include "thread_def.h"
#include "thread_file.h"

class TTileCatalogue;

constexpr int ThreadCellSize = 40;

class TThreadEditorModel {
  public:
    explicit TThreadEditorModel(bool octaThreads = false) : m_octa(octaThreads) {}

    // InitThreadEditor: empty tiles and name. The layout is fixed (EditorLayout).
    void Init();
    // Cells shown per side: 4, or 16 with OCTATHREADS.
    int ShownSide() const { return m_octa ? 16 : 4; }

    uint8_t Mask(int row, int col) const { return EditorLayout()[row][col]; }
    uint16_t Tile(int row, int col) const { return m_tiles[row][col]; }
    const TEditorTiles& Tiles() const { return m_tiles; }

    // A button released over a shown cell: left gives it the current tile, right empties it.
    // False outside the shown cells.
    bool Release(int row, int col, bool left);

    // Takes a thread read from a file: its name and each mask's tile in the mask's cell.
    void SetThread(const TThreadDef& thread);

    std::string ThreadName;    // EditorThreadName, cp1250
    uint16_t CurrentTile = 0;  // chosen in the thread palette; 0 none

  private:
    bool m_octa = false;
    TEditorTiles m_tiles{};
};

// One editor cell at topLeft: the tile's picture (white without one), then a line from the
// centre towards every direction of the mask, wide in the pen colour and thin in white. Lime or
// aqua with a tile, red or yellow without one, the first pair inside the top-left 4 x 4 block.
void DrawEditorCell(QPainter& painter, QPoint topLeft, uint8_t mask, uint16_t tile, bool inBlock,
                    const QImage* picture);
// The cell (row, col) of the model with its tile's picture from the catalogue (may be null).
void DrawEditorCell(QPainter& painter, QPoint topLeft, const TThreadEditorModel& model, int row,
                    int col, const TTileCatalogue* catalogue);
