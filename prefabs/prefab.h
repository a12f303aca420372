#pragma once
// Prefabs: named rectangles of surfaces with a hotspot, taken from a floor and placed again at
// their own size or stretched around the hotspot's column and row.

#include <cstdint>
#include <string>
#include <vector>

#include "map_model.h"

// A rectangle of surfaces. PrefabTiles[column][row] is a tile number (0..65535) or -1, which
// leaves the square's surface as it is. Every column has the same length.
struct TPrefab {
    std::string PrefabName;    // cp1250, at most 40 characters
    std::string PrefabAuthor;  // cp1250, at most 40 characters
    std::vector<std::vector<int32_t>> PrefabTiles;
    int32_t HotspotX = -1;  // column within the prefab, -1: none
    int32_t HotspotY = -1;  // row within the prefab, -1: none
    bool operator==(const TPrefab&) const = default;

    int Width() const { return static_cast<int>(PrefabTiles.size()); }
    int Height() const { return PrefabTiles.empty() ? 0 : static_cast<int>(PrefabTiles[0].size()); }
};
using TPrefabs = std::vector<TPrefab>;

// Prefab placement kinds (PlaceKind while the area tool places a prefab).
constexpr uint8_t pkStatic = 0;    // the prefab at its own size
constexpr uint8_t pkCorners = 1;   // only the corner parts would be placed
constexpr uint8_t pkPartial = 2;   // partly dynamic
constexpr uint8_t pkDynamic = 3;   // every part of the prototype used
constexpr uint8_t pkTooSmall = 4;  // the rectangle is too small to place anything
constexpr uint8_t pkWaiting = 5;   // the outline follows the pointer until a click

// What the area tool keeps for the whole run: the clipboard, the prefab being placed (also the
// work record of an extraction) and the library read from the prefab folder.
struct TPrefabTools {
    TPrefab ClipboardPrefab;
    TPrefab PlacingPrefab;
    bool PlacingDynamic = false;
    TPrefabs KnownPrefabs;
};

void ResetPrefab(TPrefab& prefab);
void CopyPrefab(const TPrefab& source, TPrefab& target);
// The surfaces of rect (floor coordinates, bounds included) with the hotspot at floor square
// (x, y). Name and author stay. False, with the target untouched, when rect is not a normalised
// rectangle inside the floor.
bool ExtractPrefab(const TFloor& floor, const TRect& rect, int x, int y, TPrefab& target);

// Whether a prefab may be stretched: at least 3 x 3 and the hotspot on neither border.
bool CanPlaceDynamically(const TPrefab& prefab);
// The kind of a drag rectangle of tw x th squares for a prefab of w x h.
uint8_t ClassifyPlacement(int tw, int th, int w, int h);
// "pkStatic" .. "pkWaiting".
const char* PlaceKindName(uint8_t kind);

// Places the prefab on a floor as one undo step (opened here). A rectangle of more than one
// square stretches a dynamic prefab over it; one square places the prefab at its own size with
// the hotspot there, skipping squares outside the floor. status 0..3 is given to every placed
// square (the whole rectangle when stretched); any other value keeps the statuses. False, with
// the map and the history as before, when a larger rectangle cannot take the prefab.
bool PlacePrefab(TEditorState& state, int floor, const TPrefab& prefab, int status,
                 const TRect& rect);
