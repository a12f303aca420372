/*
 * Carries out the area panel's commands by moving the window's tool state and filling two prefabs:
 * the clipboard and the one being placed. Copying fills the first, pasting copies it into the
 * second, and extraction and the prefab list write the second directly. The returned flags tell
 * the window what to refresh.
 */
#include "area_commands.h"

#include "prefab_commands.h"

// Right and Bottom are inclusive, so testing the two opposite corners covers the rectangle. An
// area marked on a larger floor gives nothing when it sticks out of the current one.
std::optional<TRect> AreaOnFloor(const TEditorState& state, const TWindowState& window) {
    const THighlightRect& a = window.HighlightSlots[hlArea];
    const auto& floors = state.CurrentMap.Floors;
    if (a.Empty() || !state.MapOpen || !state.HasFloors || state.CurrentFloor < 0 ||
        state.CurrentFloor >= int(floors.size()))
        return std::nullopt;
    const TFloor& floor = floors[state.CurrentFloor];
    if (!floor.Contains(a.Left, a.Top) || !floor.Contains(a.Right, a.Bottom)) return std::nullopt;
    return TRect{a.Left, a.Top, a.Right, a.Bottom};
}

TAreaEffects CopyPrefabClick(const TEditorState& state, TWindowState& window, UserDialogs& dialogs,
                             TPrefabTools& tools) {
    const std::optional<TRect> area = AreaOnFloor(state, window);
    if (!area) {
        ReportNoAreaToCopy(dialogs, state.ExpertMode);
        return {};
    }
    // The floor shown, even when the area was marked on another one.
    const TFloor& floor = state.CurrentMap.Floors[state.CurrentFloor];
    ResetPrefab(tools.ClipboardPrefab);
    ExtractPrefab(floor, *area, area->Left, area->Top, tools.ClipboardPrefab);
    // A second copy without a new area therefore ends in the notice above.
    window.EmptySlot(hlArea);
    return {true, false};
}

TAreaEffects PastePrefabClick(const TEditorState& state, TWindowState& window, UserDialogs& dialogs,
                              TPrefabTools& tools, bool areaToolShown,
                              const std::function<bool()>& chooseAreaTool) {
    if (tools.ClipboardPrefab.Width() == 0) {
        ReportEmptyClipboard(dialogs, state.ExpertMode);
        return {};
    }
    // Without a floor the area tool refuses (and says why) even while its panel is still shown.
    const bool floor = state.MapOpen && state.HasFloors;
    // The chooser is called even without a floor so that it can refuse, but placing starts only
    // when there is one. An empty chooser counts as a refusal.
    if ((!areaToolShown || !floor) && !(chooseAreaTool && chooseAreaTool() && floor)) return {};
    ResetPrefab(tools.PlacingPrefab);
    CopyPrefab(tools.ClipboardPrefab, tools.PlacingPrefab);
    // The clipboard is always placed at its own size, hotspot (0, 0) on the clicked square.
    tools.PlacingDynamic = false;
    // Set after the chooser has run, so this value replaces whatever it left in ToolParam.
    window.ToolParam = apPlacePrefab;
    window.PlaceKind = pkWaiting;
    return {};
}

// One button, two steps: in apSelect a valid area leads to apPickHotspot, and in apExtractReady
// the prefab is cut out and saved. In other states, including apPickHotspot, a click does nothing.
TAreaEffects ExtractPrefabClick(const TEditorState& state, TWindowState& window,
                                UserDialogs& dialogs, TPrefabTools& tools,
                                const std::filesystem::path& prefabsFolder) {
    if (window.ActiveTool != toolArea) return {};
    const std::optional<TRect> area = AreaOnFloor(state, window);
    if (window.ToolParam == apSelect) {
        if (area)
            window.ToolParam = apPickHotspot;
        else
            ReportNoAreaToExtract(dialogs, state.ExpertMode);
        return {};
    }
    if (window.ToolParam != apExtractReady) return {};
    const THighlightRect& hotspot = window.HighlightSlots[hlPointer];
    // The area and the hotspot are checked again because either may have changed since the
    // previous step.
    if (!area || hotspot.Empty() || !PointInRect({hotspot.Left, hotspot.Top}, *area)) {
        ReportNoHotspot(dialogs, state.ExpertMode);
        return {};
    }
    ResetPrefab(tools.PlacingPrefab);
    ExtractPrefab(state.CurrentMap.Floors[state.CurrentFloor], *area, hotspot.Left, hotspot.Top,
                  tools.PlacingPrefab);
    SaveExtractedPrefab(tools.PlacingPrefab, state.CurrentMap.MapAuthor, dialogs, prefabsFolder,
                        tools.KnownPrefabs);
    // Reported whatever the saving led to, even when the user cancelled it.
    return {false, true};
}

void PrefabListChange(TWindowState& window, TPrefabTools& tools, int index) {
    // Happens for an invalid index too, so choosing the placeholder of an empty list still removes
    // the highlights but keeps the current tool.
    window.ClearHighlights();
    if (index < 0 || index >= int(tools.KnownPrefabs.size())) return;
    ResetPrefab(tools.PlacingPrefab);
    CopyPrefab(tools.KnownPrefabs[index], tools.PlacingPrefab);
    tools.PlacingDynamic = CanPlaceDynamically(tools.PlacingPrefab);
    window.ActiveTool = toolArea;
    window.ToolParam = apPlacePrefab;
    window.PlaceKind = pkWaiting;
}
