#include "tool_choice.h"

TToolChoice ChooseTool(const TEditorState& state, int32_t tool) {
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
