#pragma once
// The commands of the area tool's panel: "Kopíruj (Ctrl+C)", "Vlož (Ctrl+V)", "Extrahuj
// prefabrikát" and the choice of a prefab in the prefab list. They change the window state and
// the prefab tools and say what the window does afterwards.

#include <filesystem>
#include <functional>

#include "map_model.h"
#include "prefab.h"
#include "user_dialogs.h"
#include "window_state.h"

struct TAreaEffects {
    bool Copied = false;           // the clipboard was filled: tick "Paste Prefab"
    bool LibraryReloaded = false;  // refill the prefab list and select its first item
};

// The area (slot 3) when it lies within the current floor.
std::optional<TRect> AreaOnFloor(const TEditorState& state, const TWindowState& window);

// "Kopíruj": the area's surfaces into the clipboard (hotspot at its top-left square), the area
// emptied; without an area the notice and the beep.
TAreaEffects CopyPrefabClick(const TEditorState& state, TWindowState& window, UserDialogs& dialogs,
                             TPrefabTools& tools);
// "Vlož": starts placing the clipboard at its own size. chooseAreaTool is called when the area
// tool is not shown yet; it returns false when the tool was refused (no floor).
TAreaEffects PastePrefabClick(const TEditorState& state, TWindowState& window, UserDialogs& dialogs,
                              TPrefabTools& tools, bool areaToolShown,
                              const std::function<bool()>& chooseAreaTool);
// "Extrahuj prefabrikát": the next step of the extraction.
TAreaEffects ExtractPrefabClick(const TEditorState& state, TWindowState& window,
                                UserDialogs& dialogs, TPrefabTools& tools,
                                const std::filesystem::path& prefabsFolder);
// A prefab chosen in the list by the user: placing starts when the item is a library entry.
void PrefabListChange(TWindowState& window, TPrefabTools& tools, int index);
