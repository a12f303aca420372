#pragma once
// The connection map of the chosen thread on the current floor, the zones of a square that a
// stroke points into, and what one stroke event does to one square.

#include <cstdint>
#include <vector>

#include "map_model.h"
#include "thread_def.h"

// A mask per square, indexed like the floor's squares (column, then row).
class TConnectionMap {
  public:
    void Reset(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Fits(const TFloor& floor) const {
        return floor.Width() == m_width && floor.Height() == m_height;
    }
    uint8_t At(int col, int row) const { return m_masks[std::size_t(col) * m_height + row]; }
    uint8_t& At(int col, int row) { return m_masks[std::size_t(col) * m_height + row]; }

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_masks;
};

// Sizes the map like the floor and gives every square the mask of its surface in the thread;
// where one tile serves several masks the highest wins. One pass over the floor.
void BuildConnectionMap(const TFloor& floor, const TThreadDef& thread, TConnectionMap& map);

// The zone under a point of a 40 x 40 cell (x, y from its top-left corner): the direction bit
// 0..7, or NoSector for the centre. Threads of side masks only cut the cell by its diagonals,
// the others into 3 x 3 zones.
constexpr uint8_t NoSector = 255;
uint8_t GetCellSector(int x, int y, bool basicOnly);

// One press or drag event of the thread tool on square (col, row) of the current floor, with
// the point (x, y) already in 40-pixel cell units: the left button adds the zone's direction,
// the right one removes it. When the new mask has a tile, the square gets it (recorded in the
// open undo step) and, for the left button, the status unless it is StatusUnchanged. True when
// the square changed.
bool ThreadStroke(TEditorState& state, TConnectionMap& map, const TThreadDef& thread, int col,
                  int row, int x, int y, bool left, int threadStatus);
