#pragma once
// What the verbs share: loading a map or a thread, finding a floor in a map and writing a
// result, each with its one line on stderr when it fails.

#include <QGuiApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli.h"
#include "config.h"
#include "map_model.h"
#include "tile_catalogue.h"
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

// Takes "--name N" out of args: def when absent; throws std::invalid_argument when N is no
// number lo..hi.
int CliIntOption(std::vector<std::string>& args, const std::string& name, int lo, int hi, int def);
// Takes "--rect L,T,R,B" out of args; nothing when absent; throws std::invalid_argument when it
// is not four numbers.
std::optional<TRect> CliRectOption(std::vector<std::string>& args);

// What an export reads: the map, the configuration of the program folder and the catalogue.
struct TCliExportInput {
    TMorvaneMap Map;
    TConfig Config;
    TTileCatalogue Catalogue;
};
// False, with the line on stderr, when the map cannot be read.
bool LoadCliExportInput(const TCliContext& context, const std::string& mapPath,
                        TCliExportInput& in);

// Text drawing needs a GUI application (and the picture loading an application object);
// without a display it draws off screen.
std::unique_ptr<QGuiApplication> CliTextApplication();
