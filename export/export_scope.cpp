/*
 * Finds the rectangle of filtered squares, testing for emptiness before the margin widens it.
 */
#include "export_scope.h"

bool VisibleRect(const TFloor& floor, int margin, StatusFilter filter, TRect& rect) {
    rect = StatusBounds(floor, 0, filter);
    if (rect.Right < rect.Left || rect.Bottom < rect.Top || floor.Width() == 0) return false;
    rect = StatusBounds(floor, margin, filter);
    return true;
}
