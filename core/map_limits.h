#pragma once
// The bounds of the map file reader, for the commands that grow a map: a map the editor makes
// must open again.

#include "map_file.h"
#include "map_model.h"

// True when a map of `floors` floors holding `squares` squares in all stays within what
// LoadMapFile accepts.
bool MapSizeFits(long long squares, long long floors);
// True when the map still fits after floor `floor` takes the size width x height, or, with
// floor -1, after a floor of that size is added: each side at most MaxFloorSide, the floors at
// most MaxFloorCount, all squares at most MaxMapSquares.
bool FloorSizeFits(const TMorvaneMap& map, int floor, int width, int height);
