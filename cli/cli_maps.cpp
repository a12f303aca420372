/*
 * Turns failures of the engine into one line on stderr and a plain result, so a verb can stop at
 * once. Opening a map for editing chains the load and the floor check and marks the editor as open
 * only after both pass.
 */
#include "cli_maps.h"

#include <iostream>

#include "file_io.h"
#include "map_file.h"

bool LoadCliMap(const TCliContext& context, const std::string& path, TMorvaneMap& map) {
    if (LoadMapFile(path, map, context.ProgramFolder) == 0) return true;
    std::cerr << "qalcli: cannot load the map file \"" << path << "\"\n";
    return false;
}

bool CheckCliFloor(const TMorvaneMap& map, int floor) {
    if (floor >= 0 && floor < int(map.Floors.size())) return true;
    std::cerr << "qalcli: the map has no floor " << floor << "\n";
    return false;
}

bool OpenCliMap(const TCliContext& context, const std::string& path, int floor,
                TEditorState& editor) {
    // When only the floor check fails, CurrentMap is already filled, but the flags and
    // CurrentFloor are unchanged.
    if (!LoadCliMap(context, path, editor.CurrentMap) || !CheckCliFloor(editor.CurrentMap, floor))
        return false;
    editor.MapOpen = editor.HasFloors = true;
    editor.CurrentFloor = floor;
    return true;
}

bool ReadCliThread(const std::string& path, TThreadDef& thread) {
    if (ReadThreadFile(path, thread)) return true;
    std::cerr << "qalcli: cannot open the thread file \"" << path << "\"\n";
    return false;
}

int WriteCliFile(const std::function<void()>& write) {
    try {
        // Exceptions other than TFileError pass through to main.
        write();
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
