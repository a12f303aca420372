#pragma once
// The rectangles the exports write: a whole floor, or the part of it whose squares a status
// filter shows.

#include "map_model.h"

inline TRect WholeFloorRect(const TFloor& floor) {
    return {0, 0, floor.Width() - 1, floor.Height() - 1};
}

// The squares passing the filter, widened by margin; false when no square passes (also where
// the margin would make the rectangle look non-empty).
bool VisibleRect(const TFloor& floor, int margin, StatusFilter filter, TRect& rect);
