/*
 * Cuts rectangles of tile surfaces out of a floor and puts them back, either at their own size or
 * stretched so that the hotspot's column and row fill the extra space. PlacePrefab checks its
 * input, opens one undo step and hands the work to PlaceStretched or PlaceStatic, which record the
 * old state of a square in that step before they change it. Tiles are indexed by column first,
 * like the floor's squares.
 */
#include "prefab.h"

#include <algorithm>

#include "undo.h"

void ResetPrefab(TPrefab& prefab) {
    prefab = TPrefab{};
}

void CopyPrefab(const TPrefab& source, TPrefab& target) {
    target = source;
}

bool ExtractPrefab(const TFloor& floor, const TRect& rect, int x, int y, TPrefab& target) {
    if (rect.Left > rect.Right || rect.Top > rect.Bottom || !floor.Contains(rect.Left, rect.Top) ||
        !floor.Contains(rect.Right, rect.Bottom))
        return false;
    // Both bounds are included: Left 2 and Right 4 give 3 columns. Nothing in target changes
    // before this line, so a refused rectangle leaves it intact.
    target.PrefabTiles.assign(rect.Right - rect.Left + 1, {});
    for (int i = 0; i < target.Width(); ++i) {
        const TSquareFlight& column = floor.Squares[rect.Left + i];
        auto& tiles = target.PrefabTiles[i];
        tiles.reserve(rect.Bottom - rect.Top + 1);
        for (int row = rect.Top; row <= rect.Bottom; ++row) tiles.push_back(column[row].Surface);
    }
    target.HotspotX = x - rect.Left;
    target.HotspotY = y - rect.Top;
    return true;
}

// The size tests come first, so the remainder never divides by 0. For a width of 5, a hotspot at 0
// or 4 gives 0 and one at -1 gives -1; columns 1 to 3 pass.
bool CanPlaceDynamically(const TPrefab& p) {
    const int w = p.Width();
    const int h = p.Height();
    return w >= 3 && h >= 3 && p.HotspotX % (w - 1) > 0 && p.HotspotY % (h - 1) > 0;
}

// The smallest stretch leaves the hotspot line out, hence w - 1. For a 3 x 3 prefab, 2 x 2 is
// pkCorners, 2 x 5 pkPartial, 3 x 3 pkDynamic and 1 x 5 pkTooSmall. The corner test must precede
// the partial one, which 2 x 2 would also meet.
uint8_t ClassifyPlacement(int tw, int th, int w, int h) {
    if (tw < w - 1 || th < h - 1) return pkTooSmall;
    if (tw == w - 1 && th == h - 1) return pkCorners;
    if (tw < w || th < h) return pkPartial;
    return pkDynamic;
}

const char* PlaceKindName(uint8_t kind) {
    static const char* const names[] = {"pkStatic",  "pkCorners",  "pkPartial",
                                        "pkDynamic", "pkTooSmall", "pkWaiting"};
    return kind < 6 ? names[kind] : "";
}

namespace {

bool IsStatus(int status) {
    return status >= ssHidden && status <= ssNormal;
}

// Target offset -> prefab index along one axis: the part before the hotspot keeps its place,
// the hotspot line is repeated `extra` times (0: left out), the part after it follows.
void MapAxis(std::vector<int>& map, int target, int hotspot, int extra) {
    // With hotspot 1 in a width of 3, a target of 5 has extra 3 and maps to 0 1 1 1 2; a target of
    // 2 has extra 0 and maps to 0 2.
    map.resize(target);
    for (int c = 0; c < target; ++c)
        map[c] = c < hotspot ? c : c < hotspot + extra ? hotspot : c - extra + 1;
}

void PlaceStretched(TEditorState& s, int floorIndex, const TPrefab& p, int status, const TRect& r) {
    TFloor& floor = s.CurrentMap.Floors[floorIndex];
    const int tw = r.Right - r.Left + 1;
    const int th = r.Bottom - r.Top + 1;
    std::vector<int> cols, rows;
    MapAxis(cols, tw, p.HotspotX, tw - p.Width() + 1);
    MapAxis(rows, th, p.HotspotY, th - p.Height() + 1);
    TSurfArray& changes = s.UndoHistory.Steps.back().Surface.Changes;
    changes.reserve(changes.size() + std::size_t(tw) * std::size_t(th));
    // The rectangle lies inside the floor; the guard only keeps a careless caller in bounds.
    const int right = std::min(r.Right, floor.Width() - 1);
    const int bottom = std::min(r.Bottom, floor.Height() - 1);
    for (int x = std::max(r.Left, 0); x <= right; ++x)
        for (int y = std::max(r.Top, 0); y <= bottom; ++y) {
            const TSquare& sq = floor.Squares[x][y];
            RecordSurfaceChange(s.UndoHistory, floorIndex, x, y, sq.Surface, sq.Status);
        }
    for (int x = std::max(r.Left, 0); x <= right; ++x) {
        const std::vector<int32_t>& source = p.PrefabTiles[cols[x - r.Left]];
        TSquareFlight& column = floor.Squares[x];
        for (int y = std::max(r.Top, 0); y <= bottom; ++y) {
            const int32_t v = source[rows[y - r.Top]];
            if (v != -1) column[y].Surface = static_cast<uint16_t>(v);
            // Squares under a -1 tile get the status too, so the loop above records every square
            // and not just those with a new surface.
            if (IsStatus(status)) column[y].Status = static_cast<uint16_t>(status);
        }
    }
}

void PlaceStatic(TEditorState& s, int floorIndex, const TPrefab& p, int status, int x, int y) {
    TFloor& floor = s.CurrentMap.Floors[floorIndex];
    for (int i = 0; i < p.Width(); ++i)
        for (int j = 0; j < p.Height(); ++j) {
            const int32_t v = p.PrefabTiles[i][j];
            const int tx = x + i - p.HotspotX;
            const int ty = y + j - p.HotspotY;
            // A square skipped here keeps its status as well and gets no undo entry.
            if (v == -1 || !floor.Contains(tx, ty)) continue;
            TSquare& sq = floor.Squares[tx][ty];
            RecordSurfaceChange(s.UndoHistory, floorIndex, tx, ty, sq.Surface, sq.Status);
            sq.Surface = static_cast<uint16_t>(v);
            if (IsStatus(status)) sq.Status = static_cast<uint16_t>(status);
        }
}

}  // namespace

bool PlacePrefab(TEditorState& s, int floor, const TPrefab& p, int status, const TRect& r) {
    if (floor < 0 || floor >= int(s.CurrentMap.Floors.size()) || p.Height() == 0) return false;
    for (const auto& column : p.PrefabTiles)
        if (int(column.size()) != p.Height()) return false;
    // Both placing functions record into the newest step, so it must exist before either runs; the
    // refusing branch drops it again.
    OpenUndoStep(s.UndoHistory, ukSurface);
    const int tw = r.Right - r.Left + 1;
    const int th = r.Bottom - r.Top + 1;
    // A prefab without hotspot (-1) is never stretched: its hotspot line would lie outside it.
    if (CanPlaceDynamically(p) && tw >= p.Width() - 1 && th >= p.Height() - 1) {
        PlaceStretched(s, floor, p, status, r);
    } else if (tw != 1 || th != 1) {
        DropLastStep(s.UndoHistory);
        return false;
    } else {
        PlaceStatic(s, floor, p, status, r.Left, r.Top);
    }
    return true;
}
