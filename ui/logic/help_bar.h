#pragma once
// The help bar at the bottom of the main window: a short text and a longer hover hint that
// describe what the current tool and state allow, in one of four looks. Computed from the state
// alone; the window copies the result onto its label.

#include <cstdint>
#include <optional>
#include <string>

#include "map_model.h"
#include "window_state.h"

struct THelpBarLook {
    // UTF-8; "\r" is a line break. nullopt: leave the label's text (or hint) as it was; an
    // empty hint removes the hint.
    std::optional<std::string> Text;
    std::optional<std::string> Hint;
    // 0x00RRGGBB; nullopt: keep the colour (a placement kind the bar does not know).
    std::optional<uint32_t> ColorRgb;
    bool Bold = false;
    int PointSize = 10;
    int Row = 0;  // the table row that matched, 0 when none did (kept for tests and debugging)
};

// placingDynamic tells whether the prefab being placed (window.PlaceKind one of the pk* kinds)
// may be stretched.
THelpBarLook HelpGroupUpdate(const TEditorState& editor, const TWindowState& window,
                             bool placingDynamic = false);
