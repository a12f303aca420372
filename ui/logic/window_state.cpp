/*
 * Edits the highlight slots in place, ignoring a slot number outside 1..6, so entry 0 of the array
 * is never touched here.
 */
#include "window_state.h"

#include <utility>

void TWindowState::ClearHighlights() {
    for (int i = 1; i <= HighlightSlotCount; ++i) EmptySlot(i);
}

void TWindowState::EmptySlot(int slot) {
    if (slot < 1 || slot > HighlightSlotCount) return;
    HighlightSlots[slot] = THighlightRect{};
}

void TWindowState::NormaliseSlot(int slot) {
    if (slot < 1 || slot > HighlightSlotCount) return;
    THighlightRect& r = HighlightSlots[slot];
    // Left 5 with Right -2 becomes 0..5. An empty slot stays empty, since its bounds are all
    // NoCoord, which is neither negative nor out of order.
    if (r.Left < 0) r.Left = 0;
    if (r.Right < 0) r.Right = 0;
    if (r.Top < 0) r.Top = 0;
    if (r.Bottom < 0) r.Bottom = 0;
    if (r.Right < r.Left) std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
}

void TWindowState::SetSlot(int slot, int32_t left, int32_t top, int32_t right, int32_t bottom,
                           int32_t floor, uint32_t color) {
    if (slot < 1 || slot > HighlightSlotCount) return;
    HighlightSlots[slot] = THighlightRect{left, top, right, bottom, floor, color};
}
