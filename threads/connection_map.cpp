#include "connection_map.h"

#include <algorithm>
#include <array>

void TConnectionMap::Reset(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_masks.assign(std::size_t(m_width) * m_height, 0);
}

void BuildConnectionMap(const TFloor& floor, const TThreadDef& thread, TConnectionMap& map) {
    map.Reset(floor.Width(), floor.Height());
    // The mask of every tile, ascending so that the highest mask of a shared tile stays. Tiles
    // of no mask keep 0, as do surfaces that are no tile of the thread.
    std::array<uint8_t, 65536> maskOfTile{};
    for (int mask = 0; mask < 256; ++mask)
        if (const uint16_t tile = thread.MaskTiles[mask]) maskOfTile[tile] = uint8_t(mask);
    for (int col = 0; col < map.Width(); ++col) {
        const TSquareFlight& column = floor.Squares[col];
        for (int row = 0; row < map.Height(); ++row)
            map.At(col, row) = maskOfTile[column[row].Surface];
    }
}

uint8_t GetCellSector(int x, int y, bool basicOnly) {
    x = std::clamp(x, 0, 39);
    y = std::clamp(y, 0, 39);
    if (basicOnly) {
        if (x >= 10 && x <= 29 && y >= 10 && y <= 29) return NoSector;
        if (x + y < 40) return y > x ? 4 : 6;  // west : north
        return y >= x ? 1 : 3;                 // south : east
    }
    static constexpr uint8_t zones[3][3] = {{7, 6, 5}, {4, NoSector, 3}, {2, 1, 0}};
    auto band = [](int v) { return v < 10 ? 0 : v < 30 ? 1 : 2; };
    return zones[band(y)][band(x)];
}

bool ThreadStroke(TEditorState& state, TConnectionMap& map, const TThreadDef& thread, int col,
                  int row, int x, int y, bool left, int threadStatus) {
    TFloor* floor = state.Floor();
    if (!floor || !floor->Contains(col, row) || !map.Fits(*floor)) return false;
    const uint8_t sector = GetCellSector(x, y, thread.BasicOnly);
    if (sector == NoSector) return false;
    const uint8_t bit = uint8_t(1u << sector);
    uint8_t& mask = map.At(col, row);
    if (left == bool(mask & bit)) return false;
    mask ^= bit;
    // A mask without a tile changes nothing yet; a later stroke may complete one that has.
    const uint16_t tile = thread.MaskTiles[mask];
    if (tile == 0) return false;
    TSquare& square = floor->Squares[col][row];
    RecordSurfaceChange(state.UndoHistory, state.CurrentFloor, col, row, square.Surface,
                        square.Status);
    square.Surface = tile;
    if (left && threadStatus != StatusUnchanged) square.Status = uint16_t(threadStatus);
    state.MapModified = true;
    return true;
}
