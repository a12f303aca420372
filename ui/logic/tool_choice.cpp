/*
 * Decides from plain state alone: ChooseTool returns its refusal as a value, while
 * SquareSizeAllowed reports its own through the dialogs it is given.
 */
#include "tool_choice.h"

#include "ui_text.h"

int32_t TabTool(int tab) {
    static constexpr int32_t tools[4] = {toolSurface, toolLegend, toolArea, toolThread};
    return tab >= 0 && tab < 4 ? tools[tab] : toolNone;
}

TToolChoice ChooseTool(const TEditorState& state, int32_t tool) {
    // The order of these checks picks the refusal: the legend tool in partner mode with no map
    // open gives Beep, not AskForCreatingMap.
    if (tool == toolThread) return {toolThread, TToolRefusal::None};
    if (tool == toolLegend && state.UlmarMode) return {toolNone, TToolRefusal::Beep};
    if (!state.MapOpen) return {toolNone, TToolRefusal::AskForCreatingMap};
    if (!state.HasFloors) return {toolNone, TToolRefusal::AskForCreatingFloor};
    return {tool, TToolRefusal::None};
}

void DropTool(TWindowState& window) {
    window.ActiveTool = toolNone;
    window.ToolParam = 0;
}

bool SquareSizeAllowed(const TEditorState& state, const TWindowState& window, int size,
                       UserDialogs& dialogs) {
    if (window.ActiveTool != toolThread || size == 40) return true;
    dialogs.Beep();
    if (!state.ExpertMode)
        dialogs.Error(
            UiTr("ToolChoice", "Vlákna lze používat POUZE při největší velikosti políček."));
    return false;
}
