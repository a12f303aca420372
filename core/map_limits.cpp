/*
 * Adds up the squares and floors a map would have after a floor is resized or added, and holds the
 * totals to the shared limits.
 */
#include "map_limits.h"

bool MapSizeFits(long long squares, long long floors) {
    return squares <= MaxMapSquares && floors <= MaxFloorCount;
}

bool FloorSizeFits(const TMorvaneMap& map, int floor, int width, int height) {
    if (width > MaxFloorSide || height > MaxFloorSide) return false;
    long long squares = static_cast<long long>(width) * height;
    for (std::size_t i = 0; i < map.Floors.size(); ++i)
        if (static_cast<int>(i) != floor)
            squares += static_cast<long long>(map.Floors[i].Width()) * map.Floors[i].Height();
    // A negative floor matches no index above, so every existing floor is counted and one is
    // added.
    const long long floors = static_cast<long long>(map.Floors.size()) + (floor < 0 ? 1 : 0);
    return MapSizeFits(squares, floors);
}
