/*
 * Checks the size limits on both sides of each bound, using a map that already holds two floors.
 */
#include <gtest/gtest.h>

#include "map_limits.h"

namespace {

TEST(MapLimits, SizesTheReaderAccepts) {
    TMorvaneMap map;
    InitMap(map, "a", "m");
    InsertFloor(map, "A", 10, -1, 10);
    InsertFloor(map, "B", 20, -1, 5);
    struct TCase {
        int floor, width, height;
        bool fits;
    };
    // Floors A and B hold 100 squares each. Resizing A to 4096 x 4095 gives 16773120 + 100 squares
    // and fits, while one more row of 4096 does not.
    const TCase cases[] = {
        {0, MaxFloorSide, 1, true},
        {0, MaxFloorSide + 1, 1, false},
        {-1, 1, MaxFloorSide + 1, false},
        {0, 4096, 4096, false},  // with floor B above the total
        {0, 4096, 4095, true},
        {1, 4096, 4097, false},  // saved once, then refused on open
        {-1, 4096, 4095, true},
        {-1, 4096, 4096, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(FloorSizeFits(map, c.floor, c.width, c.height), c.fits);
    }
    EXPECT_TRUE(MapSizeFits(MaxMapSquares, MaxFloorCount));
    EXPECT_FALSE(MapSizeFits(MaxMapSquares + 1, 1));
    EXPECT_FALSE(MapSizeFits(1, MaxFloorCount + 1));
}

}  // namespace
