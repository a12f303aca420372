/*
 * Edits floors stored as columns of squares, Squares[x][y], so a column is one vector and a row is
 * one element in each of them. The inserts use a surface above 0 and a status from 0 to 3 as
 * given; at the far edge other values become 0. Copying a square to a neighbouring floor is the
 * one action here that touches the editor state and its undo history.
 */
#include "geometry.h"

#include <algorithm>

namespace {
bool ChosenSurface(int surface) { return surface > 0; }
bool ChosenStatus(int status) { return status >= 0 && status <= 3; }

TSquare EdgeSquare(int surface, int status) {
    TSquare sq;
    sq.Surface = static_cast<uint16_t>(surface > 0 ? surface : 0);
    sq.Status = static_cast<uint16_t>(ChosenStatus(status) ? status : 0);
    return sq;
}
}  // namespace

void InsertColumns(TFloor& floor, int position, int count, int surface, int status) {
    if (count <= 0) return;
    const int width = floor.Width();
    const int height = floor.Height();
    if (position < 0) position = 0;
    if (position >= width) {
        floor.Squares.insert(floor.Squares.end(), count,
                             TSquareFlight(height, EdgeSquare(surface, status)));
        return;
    }
    // Shift columns position..W-1 right; the gap keeps copies of the columns that stood there.
    floor.Squares.resize(width + count, TSquareFlight(height));
    // Runs from the right so that no column is overwritten before it is copied. With width 10,
    // position 4 and count 2, column 9 goes to 11 first and column 4 to 6 last, which leaves 4 and
    // 5 as the gap.
    for (int x = width - 1; x >= position; --x) floor.Squares[x + count] = floor.Squares[x];
    if (!ChosenSurface(surface)) {
        for (int x = position + 1; x < position + count; ++x)
            floor.Squares[x] = floor.Squares[position];
        return;
    }
    for (int x = position; x < position + count; ++x) {
        for (TSquare& sq : floor.Squares[x]) {
            sq.Surface = static_cast<uint16_t>(surface);
            if (ChosenStatus(status)) sq.Status = static_cast<uint16_t>(status);
        }
    }
}

// Grows one column only; the floor stays rectangular when the caller does the same for each
// column.
void InsertRows(TFloor& floor, int column, int position, int count, int surface, int status) {
    if (count <= 0 || column < 0 || column >= floor.Width()) return;
    TSquareFlight& col = floor.Squares[column];
    const int height = static_cast<int>(col.size());
    if (position < 0) position = 0;
    if (position >= height) {
        col.insert(col.end(), count, EdgeSquare(surface, status));
        return;
    }
    col.resize(height + count);
    for (int y = height - 1; y >= position; --y) col[y + count] = col[y];
    // The shift left this square in place. Only its Surface and Status are repeated; the other
    // fields in the gap are not touched.
    const TSquare at = col[position];
    for (int y = position; y < position + count; ++y) {
        col[y].Surface = ChosenSurface(surface) ? static_cast<uint16_t>(surface) : at.Surface;
        col[y].Status = ChosenStatus(status) ? static_cast<uint16_t>(status) : at.Status;
    }
}

void DeleteColumns(TFloor& floor, int start, int count) {
    const int width = floor.Width();
    if (count <= 0 || start < 0 || start >= width) return;
    // A count past the edge is cut: width 3, start 1 and count 5 give end 3, so two columns go.
    const int end = std::min(width, start + count);
    floor.Squares.erase(floor.Squares.begin() + start, floor.Squares.begin() + end);
}

void DeleteRows(TFloor& floor, int start, int count) {
    if (count <= 0 || start < 0) return;
    for (TSquareFlight& col : floor.Squares) {
        const int height = static_cast<int>(col.size());
        if (start >= height) continue;
        const int end = std::min(height, start + count);
        col.erase(col.begin() + start, col.begin() + end);
    }
}

TMoveSquareResult MoveSquareToFloor(TEditorState& state, int x, int y, int direction) {
    TMorvaneMap& map = state.CurrentMap;
    const int current = state.CurrentFloor;
    const int target = current + direction;
    if (current < 0 || current >= static_cast<int>(map.Floors.size()) || target < 0 ||
        target >= static_cast<int>(map.Floors.size()))
        return TMoveSquareResult::NoFloorThere;
    const TFloor& from = map.Floors[current];
    if (!from.Contains(x, y)) return TMoveSquareResult::OutsideTarget;
    TFloor& to = map.Floors[target];
    // Offsets place each floor on the shared grid: x 3 on a floor with offset 2 is x 5 on a floor
    // with offset 0.
    const int tx = x + from.OffsetX - to.OffsetX;
    const int ty = y + from.OffsetY - to.OffsetY;
    if (!to.Contains(tx, ty)) return TMoveSquareResult::OutsideTarget;
    TSquare& dest = to.Squares[tx][ty];
    // The checks come first, so a refused move opens no undo step. The old surface and status must
    // be recorded before dest is overwritten; its other fields are not recorded.
    OpenUndoStep(state.UndoHistory, ukSurface);
    RecordSurfaceChange(state.UndoHistory, target, tx, ty, dest.Surface, dest.Status);
    dest = from.Squares[x][y];
    state.MapModified = true;
    return TMoveSquareResult::Moved;
}
