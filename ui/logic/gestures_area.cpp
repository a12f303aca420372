// The area tool's prefab gestures: choosing the hotspot of an extraction, and placing a prefab
// with the outline that follows the pointer, the press that fixes its hotspot square and the
// drag that stretches a dynamic prefab.

#include <algorithm>

#include "gestures.h"

namespace {

// Any kind not named here, pkWaiting among them, gets the static colour.
uint32_t KindColor(uint8_t kind) {
    switch (kind) {
        case pkTooSmall:
            return PlaceTooSmallColor;
        case pkCorners:
            return PlaceCornersColor;
        case pkDynamic:
            return PlaceDynamicColor;
        default:
            return PlaceStaticColor;
    }
}

// The prefab at its own size with its hotspot on (col, row).
THighlightRect OwnSize(const TPrefab& p, int col, int row, int floor, uint32_t color) {
    // The corners are inclusive and not clipped, so the box may reach past the floor, even to
    // negative squares. With a hotspot of (1, 0), a 3 x 2 prefab on (4, 4) covers columns 3 to 5
    // and rows 4 to 5.
    const int left = col - p.HotspotX;
    const int top = row - p.HotspotY;
    return {left, top, left + p.Width() - 1, top + p.Height() - 1, floor, color};
}

// Cuts an inclusive rectangle down to squares that exist, so the last column kept is Width() - 1.
TRect ClipToFloor(TRect r, const TFloor& f) {
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    r.Right = std::min(r.Right, f.Width() - 1);
    r.Bottom = std::min(r.Bottom, f.Height() - 1);
    return r;
}

}  // namespace

void TGestureMachine::SetSlotMarked(int slot, const THighlightRect& r, bool normalise,
                                    TGestureEffects& fx) {
    // Copied before the slot is overwritten. The comparison is made after normalising, so the
    // marked squares match the rectangle that is really drawn.
    const THighlightRect before = m_window.HighlightSlots[slot];
    m_window.HighlightSlots[slot] = r;
    if (normalise) m_window.NormaliseSlot(slot);
    AddSlotChange(fx.DirtySquares, before, m_window.HighlightSlots[slot]);
}

void TGestureMachine::PressPrefabTool(int col, int row, TGestureEffects& fx) {
    TWindowState& w = m_window;
    const int floor = m_state.CurrentFloor;
    if (w.ToolParam == apPickHotspot) {
        w.SetSlotSquare(hlPointer, col, row, floor, PointerColor);
    } else if (w.ToolParam == apPlacePrefab && m_prefabs) {
        w.PlaceKind = pkStatic;
        w.SetSlotSquare(hlPlacement, col, row, floor, PlaceStaticColor);
        w.HighlightSlots[hlPrefabOutline].Color = OutlinePressedColor;
        w.HighlightSlots[hlPointer].Color = PlacePressColor;
        fx.HelpUpdate = true;
    }
}

void TGestureMachine::MovePrefabTool(int col, int row, bool dragging, TGestureEffects& fx) {
    TWindowState& w = m_window;
    const int floor = m_state.CurrentFloor;
    if (dragging && w.ToolParam == apPickHotspot) {
        const THighlightRect& now = w.HighlightSlots[hlPointer];
        const uint32_t color = now.Empty() ? PointerColor : now.Color;
        SetSlotMarked(4, {col, row, col, row, floor, color}, true, fx);
        return;
    }
    if (w.ToolParam != apPlacePrefab || !m_prefabs) return;
    const TPrefab& p = m_prefabs->PlacingPrefab;
    const THighlightRect pointer{col, row, col, row, floor, PointerColor};
    if (!dragging) {
        // The yellow outline follows the pointer until the button goes down.
        SetSlotMarked(5, OwnSize(p, col, row, floor, OutlineColor), false, fx);
        SetSlotMarked(4, pointer, false, fx);
        return;
    }
    if (!m_prefabs->PlacingDynamic || w.LeftStart == TGridPoint{col, row}) {
        w.PlaceKind = pkStatic;
        SetSlotMarked(6, OwnSize(p, col, row, floor, PlaceStaticColor), false, fx);
        SetSlotMarked(4, pointer, false, fx);
        SetSlotMarked(5, THighlightRect{}, false, fx);
    } else {
        SetSlotMarked(5, THighlightRect{}, false, fx);
        SetSlotMarked(4, THighlightRect{}, false, fx);
        const THighlightRect before = w.HighlightSlots[hlPlacement];
        w.SetSlot(hlPlacement, w.LeftStart.Col, w.LeftStart.Row, col, row, floor, 0);
        w.NormaliseSlot(hlPlacement);
        THighlightRect& slot = w.HighlightSlots[hlPlacement];
        w.PlaceKind = ClassifyPlacement(slot.Right - slot.Left + 1, slot.Bottom - slot.Top + 1,
                                        p.Width(), p.Height());
        slot.Color = KindColor(w.PlaceKind);
        AddSlotChange(fx.DirtySquares, before, slot);
    }
    fx.HelpUpdate = true;
}

void TGestureMachine::ReleasePrefabTool(int col, int row, TGestureEffects& fx) {
    TWindowState& w = m_window;
    TEditorState& s = m_state;
    const int floor = s.CurrentFloor;
    if (w.ToolParam == apPickHotspot) {
        w.LeftEnd = {col, row};
        w.SetSlotSquare(hlPointer, col, row, floor, w.HighlightSlots[hlPointer].Color);
        w.NormaliseSlot(hlPointer);
        const THighlightRect& area = w.HighlightSlots[hlArea];
        if (!area.Empty() &&
            PointInRect({col, row}, {area.Left, area.Top, area.Right, area.Bottom})) {
            w.ToolParam = apExtractReady;
            w.HighlightSlots[hlPointer].Color = PointerColor;
        } else {
            m_dialogs.Beep();
            w.HighlightSlots[hlPointer].Color = HotspotRefusedColor;
        }
        return;
    }
    if (w.ToolParam != apPlacePrefab || !m_prefabs) return;
    const TPrefab& p = m_prefabs->PlacingPrefab;
    w.LeftEnd = {col, row};
    const TGridPoint from = m_prefabs->PlacingDynamic ? w.LeftStart : w.LeftEnd;
    w.SetSlot(hlPlacement, from.Col, from.Row, col, row, floor,
              w.HighlightSlots[hlPlacement].Color);
    w.NormaliseSlot(hlPlacement);
    const THighlightRect& slot = w.HighlightSlots[hlPlacement];
    const TRect rect{slot.Left, slot.Top, slot.Right, slot.Bottom};
    // What a placement can change: the rectangle, or the prefab at its own size for a click.
    const bool click = rect.Left == rect.Right && rect.Top == rect.Bottom;
    const THighlightRect own = OwnSize(p, col, row, floor, 0);
    const TRect changed = click ? TRect{own.Left, own.Top, own.Right, own.Bottom} : rect;
    if (PlacePrefab(s, floor, p, w.PaintStatus, rect)) {
        s.MapModified = true;
        fx.DirtySquares.push_back(ClipToFloor(changed, *Floor()));
    } else {
        m_dialogs.Beep();
    }
    for (int i = 1; i <= HighlightSlotCount; ++i)
        if (!w.HighlightSlots[i].Empty()) SetSlotMarked(i, THighlightRect{}, false, fx);
    w.PlaceKind = pkWaiting;
}
