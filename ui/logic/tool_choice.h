#pragma once
// Which tool a click on a tool tab gets, decided without widgets: the tool itself, or a refusal
// with the notice that explains it. A refused click leaves no tool at all: the tab is released
// and the tool groups are hidden, so nothing of the tool chosen before keeps working unseen.

#include <cstdint>

#include "map_model.h"
#include "user_dialogs.h"
#include "window_state.h"

enum class TToolRefusal {
    None,                 // the tool is granted
    Beep,                 // the legend tool in partner mode: partner maps carry no legends
    AskForCreatingMap,    // no map open
    AskForCreatingFloor,  // a map without floors
};

struct TToolChoice {
    int32_t Tool = toolNone;  // the tool granted, toolNone when refused
    TToolRefusal Refusal = TToolRefusal::None;
    bool Granted() const { return Refusal == TToolRefusal::None; }
};

// The tool of tool tab 0..3 (surface, legend, area, thread); toolNone for any other number.
int32_t TabTool(int tab);

// The tool of a tab click (toolSurface, toolLegend, toolArea, toolThread). The thread tab is
// always granted (its editor works without a map); the tools on squares need a floor.
TToolChoice ChooseTool(const TEditorState& state, int32_t tool);

// The window state after a refusal: no tool, no parameter. The highlights stay: an area marked
// before still serves the area commands.
void DropTool(TWindowState& window);

// Square size 10, 20, 30 or 40 for the edit grid. The thread tool works only at the largest:
// any other size is refused with a beep and, out of expert mode, the reason.
bool SquareSizeAllowed(const TEditorState& state, const TWindowState& window, int size,
                       UserDialogs& dialogs);
