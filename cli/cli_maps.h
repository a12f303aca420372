#pragma once
// What the verbs share: loading a map or a thread, finding a floor in a map and writing a
// result, each with its one line on stderr when it fails.

#include <functional>
#include <string>

#include "cli.h"
#include "map_model.h"
#include "thread_file.h"

// Loads a map file; false, with the line on stderr, when it cannot be read.
bool LoadCliMap(const TCliContext& context, const std::string& path, TMorvaneMap& map);
// False, with the line on stderr, when the map has no floor of that index.
bool CheckCliFloor(const TMorvaneMap& map, int floor);
// The map loaded into an editor state as the window opens it, on the given floor; false, with
// the line on stderr, when the file cannot be read or has no such floor.
bool OpenCliMap(const TCliContext& context, const std::string& path, int floor,
                TEditorState& editor);
// Reads a thread file; false, with the line on stderr, when it cannot be read.
bool ReadCliThread(const std::string& path, TThreadDef& thread);
// Runs a writer: 0 when it wrote, 2 (with the line on stderr) when it threw a TFileError.
int WriteCliFile(const std::function<void()>& write);
