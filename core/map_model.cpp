/*
 * Builds and edits the map in memory: floors are inserted, copied, moved and removed in a vector,
 * and rectangles of squares are rewritten with their old values recorded for undo. The rectangle
 * setters mark the map modified, clip to the floor, then record a square before overwriting it,
 * and only if it changes. The surface and status setters write into a step the caller has opened
 * beforehand, while the legend setter opens its own. The undo and redo commands then apply those
 * recorded steps to the map.
 */
#include "map_model.h"

#include <algorithm>
#include <utility>

bool StatusPasses(int status, StatusFilter filter) {
    static constexpr bool kPass[4][4] = {
        {true, true, true, true},    // sfAll
        {false, true, false, true},  // sfSeen
        {false, false, true, false}, // sfPencil
        {false, true, true, true},   // sfKnown
    };
    // A status outside 0 to 3 passes no filter, not even sfAll. The check also keeps both indexes
    // inside the table.
    if (status < 0 || status > 3 || filter < 0 || filter > 3) return false;
    return kPass[filter][status];
}

const TLegend* TMorvaneMap::LegendAt(int index) const {
    // Index 0 means no legend, so the entry in slot 0 is never returned.
    if (index <= 0 || index >= static_cast<int>(Legends.size())) return nullptr;
    const TLegend& legend = Legends[index];
    return legend.Text.empty() ? nullptr : &legend;
}

// The default floor sizes are left as they were.
void ClearMap(TMorvaneMap& map) {
    map.MapName.clear();
    map.MapAuthor.clear();
    map.Floors.clear();
    map.Legends.clear();
}

void InitMap(TMorvaneMap& map, const std::string& author, const std::string& name) {
    // The cut copies are made before ClearMap, so arguments that refer to the map's own strings
    // are not emptied before they are used.
    std::string a = CutTo(author, MaxNameLength);
    std::string n = CutTo(name, MaxNameLength);
    ClearMap(map);
    map.MapName = std::move(n);
    map.MapAuthor = std::move(a);
    // Fills slot 0, which LegendAt skips, so legends that squares can refer to start at index 1.
    map.Legends.assign(1, TLegend{"X", 0});
}

namespace {
TFloor MakeFloor(const std::string& name, int width, int height) {
    TFloor floor;
    floor.Name = CutTo(name, MaxNameLength);
    // Negative sizes count as 0. With no columns the height is lost too, since Height() reads it
    // from the first column.
    floor.Squares.assign(std::max(width, 0), TSquareFlight(std::max(height, 0)));
    return floor;
}
}  // namespace

void InsertFloor(TMorvaneMap& map, const std::string& name, int width, int index, int height) {
    TFloor floor = MakeFloor(name, width, height);
    // An index outside the list, such as -1 or the floor count itself, appends the floor.
    if (index < 0 || index >= static_cast<int>(map.Floors.size())) {
        map.Floors.push_back(std::move(floor));
    } else {
        map.Floors.insert(map.Floors.begin() + index, std::move(floor));
    }
}

void CopyFloor(TMorvaneMap& map, int from, int to) {
    if (from == to) return;
    // Both indexes must name existing floors, as they are used without a check.
    const TFloor& src = map.Floors[from];
    TFloor& dst = map.Floors[to];
    dst.Name = src.Name;
    dst.OffsetX = src.OffsetX;
    dst.OffsetY = src.OffsetY;
    // The first column sets the height of the whole copy. Shorter columns are filled up with
    // default squares and longer ones are cut, so the copy is a true rectangle.
    const std::size_t height = src.Squares.empty() ? 0 : src.Squares[0].size();
    dst.Squares.assign(src.Squares.size(), TSquareFlight(height));
    for (std::size_t x = 0; x < src.Squares.size(); ++x) {
        const std::size_t n = std::min(height, src.Squares[x].size());
        std::copy_n(src.Squares[x].begin(), n, dst.Squares[x].begin());
    }
}

void MoveFloor(TMorvaneMap& map, int from, int to) {
    const int count = static_cast<int>(map.Floors.size());
    // The target is a position in the list before the move, so it may equal the count, which means
    // behind the last floor.
    if (from == to || from < 0 || from >= count || to < 0 || to > count) return;
    // Rotating the range is what the copy through a temporary floor amounts to.
    if (to < from) {
        // Moving towards the front, the floor lands at index to and those from there on shift back
        // by one: ABCD with 3 to 0 gives DABC.
        std::rotate(map.Floors.begin() + to, map.Floors.begin() + from,
                    map.Floors.begin() + from + 1);
    } else {
        // Moving towards the end, the floor lands just before the one now at to: ABCD with 0 to 3
        // gives BCAD. Moving 1 to 2 therefore changes nothing.
        std::rotate(map.Floors.begin() + from, map.Floors.begin() + from + 1,
                    map.Floors.begin() + to);
    }
}

void SwapFloors(TMorvaneMap& map, int a, int b) {
    const int count = static_cast<int>(map.Floors.size());
    if (a == b || a < 0 || b < 0 || a >= count || b >= count) return;
    std::swap(map.Floors[a], map.Floors[b]);
}

void DeleteFloor(TMorvaneMap& map, int index) {
    if (index < 0 || index >= static_cast<int>(map.Floors.size())) return;
    map.Floors.erase(map.Floors.begin() + index);
}

bool SquaresEqual(const TMorvaneMap& map, int floor, int colA, int rowA, int colB, int rowB) {
    const TSquares& s = map.Floors[floor].Squares;
    return s[colA][rowA] == s[colB][rowB];
}

bool ColumnsEqual(const TMorvaneMap& map, int floor, int colA, int colB) {
    const TSquares& s = map.Floors[floor].Squares;
    const TSquareFlight& a = s[colA];
    const TSquareFlight& b = s[colB];
    // std::equal walks the length of a, so a shorter b is turned down first to keep it from being
    // read past its end.
    if (b.size() < a.size()) return false;
    return std::equal(a.begin(), a.end(), b.begin());
}

void CopyColumn(const TSquareFlight& source, TSquareFlight& dest) {
    // Only the rows both columns have are copied. Further rows of dest keep their squares, and its
    // size does not change.
    const std::size_t n = std::min(source.size(), dest.size());
    std::copy_n(source.begin(), n, dest.begin());
}

namespace {
// Clips a rectangle to the floor; false when nothing is left.
bool ClipToFloor(const TFloor& f, int& colFrom, int& colTo, int& rowFrom, int& rowTo) {
    // Both ends of the ranges are inclusive. On an empty floor colTo becomes -1, so the result is
    // false and the loops of the callers never run.
    colFrom = std::max(colFrom, 0);
    rowFrom = std::max(rowFrom, 0);
    colTo = std::min(colTo, f.Width() - 1);
    rowTo = std::min(rowTo, f.Height() - 1);
    return colFrom <= colTo && rowFrom <= rowTo;
}
}  // namespace

void SetSurfaceInRect(TEditorState& state, int floor, int colFrom, int colTo, int rowFrom,
                      int rowTo, int surface, int status) {
    // Set before the checks, so the map counts as modified even when no square changes or the
    // floor does not exist.
    state.MapModified = true;
    if (floor < 0 || floor >= static_cast<int>(state.CurrentMap.Floors.size())) return;
    TFloor& f = state.CurrentMap.Floors[floor];
    if (!ClipToFloor(f, colFrom, colTo, rowFrom, rowTo)) return;
    // Narrowed once to the width of the stored field, so the comparison below sees the same value
    // that would be written.
    const auto newSurface = static_cast<uint16_t>(surface);
    for (int x = colFrom; x <= colTo; ++x) {
        for (int y = rowFrom; y <= rowTo; ++y) {
            TSquare& sq = f.Squares[x][y];
            if (status == StatusUnchanged) {
                if (sq.Surface != newSurface) {
                    // The entry must be made before the assignment, while the square still holds
                    // the old surface. StatusUnchanged in it tells undo to leave the status alone.
                    RecordSurfaceChange(state.UndoHistory, floor, x, y, sq.Surface,
                                        StatusUnchanged);
                    sq.Surface = newSurface;
                }
            } else {
                const auto newStatus = static_cast<uint16_t>(status);
                // One differing value is enough to record both, so undo restores surface and
                // status together.
                if (sq.Surface != newSurface || sq.Status != newStatus) {
                    RecordSurfaceChange(state.UndoHistory, floor, x, y, sq.Surface, sq.Status);
                    sq.Surface = newSurface;
                    sq.Status = newStatus;
                }
            }
        }
    }
}

void SetStatusInRect(TEditorState& state, int floor, int colFrom, int colTo, int rowFrom, int rowTo,
                     int status) {
    state.MapModified = true;
    if (status == StatusUnchanged) return;
    if (floor < 0 || floor >= static_cast<int>(state.CurrentMap.Floors.size())) return;
    TFloor& f = state.CurrentMap.Floors[floor];
    if (!ClipToFloor(f, colFrom, colTo, rowFrom, rowTo)) return;
    const auto newStatus = static_cast<uint16_t>(status);
    for (int x = colFrom; x <= colTo; ++x) {
        for (int y = rowFrom; y <= rowTo; ++y) {
            TSquare& sq = f.Squares[x][y];
            if (sq.Status != newStatus) {
                // The -1 takes the place of the old surface and marks an entry that changes the
                // status alone. It is stored in 16 bits as 65535.
                RecordSurfaceChange(state.UndoHistory, floor, x, y, -1, sq.Status);
                sq.Status = newStatus;
            }
        }
    }
}

void SetLegendInRect(TEditorState& state, int floor, int colFrom, int colTo, int rowFrom, int rowTo,
                     int legendIndex) {
    state.MapModified = true;
    if (floor < 0 || floor >= static_cast<int>(state.CurrentMap.Floors.size())) return;
    TFloor& f = state.CurrentMap.Floors[floor];
    if (!ClipToFloor(f, colFrom, colTo, rowFrom, rowTo)) return;
    const auto newLegend = static_cast<uint16_t>(legendIndex);
    for (int x = colFrom; x <= colTo; ++x) {
        for (int y = rowFrom; y <= rowTo; ++y) {
            TSquare& sq = f.Squares[x][y];
            if (sq.LegendIndex != newLegend) {
                // A new step for each changed square, so undo takes legends back one square at a
                // time. Squares that already have the legend open no step.
                OpenUndoStep(state.UndoHistory, ukLegend);
                RecordLegendChange(state.UndoHistory, floor, x, y, sq.LegendIndex);
                sq.LegendIndex = newLegend;
            }
        }
    }
}

TRect StatusBounds(const TFloor& floor, int margin, StatusFilter filter) {
    // Starts inside out, so the first passing square sets all four edges. If none passes and there
    // is no margin, a 6 x 5 floor gives 6, 5, 0, 0, with Left beyond Right.
    TRect r{floor.Width(), floor.Height(), 0, 0};
    for (int x = 0; x < floor.Width(); ++x) {
        const TSquareFlight& column = floor.Squares[x];
        for (int y = 0; y < static_cast<int>(column.size()); ++y) {
            if (!StatusPasses(column[y].Status, filter)) continue;
            r.Left = std::min(r.Left, x);
            r.Top = std::min(r.Top, y);
            r.Right = std::max(r.Right, x);
            r.Bottom = std::max(r.Bottom, y);
        }
    }
    // The widened rectangle is not clipped and may reach past the floor, even to negative
    // coordinates. A negative margin is ignored.
    if (margin > 0) {
        r.Left -= margin;
        r.Top -= margin;
        r.Right += margin;
        r.Bottom += margin;
    }
    return r;
}

bool PointInRect(TPoint point, TRect rect) {
    // All four edges belong to the rectangle, matching the inclusive bounds StatusBounds returns.
    return rect.Left <= point.X && point.X <= rect.Right && rect.Top <= point.Y &&
           point.Y <= rect.Bottom;
}

bool TakeBackLastStep(TEditorState& state) {
    if (!state.MapOpen || state.UndoHistory.Empty()) return false;
    UndoStep(state.UndoHistory, state.CurrentMap);
    state.MapModified = true;
    return true;
}

bool RedoLastStep(TEditorState& state) {
    if (!state.MapOpen || !state.UndoHistory.CanRedo()) return false;
    RedoStep(state.UndoHistory, state.CurrentMap);
    state.MapModified = true;
    return true;
}
