#pragma once
// What the export verbs share: their options, the map with the configuration and the tile
// catalogue of the program folder, and the application object their text drawing needs.

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "cli.h"
#include "config.h"
#include "map_model.h"
#include "tile_catalogue.h"

// "--name N" within lo..hi, def when absent; throws std::invalid_argument otherwise.
int IntOption(std::vector<std::string>& args, const std::string& name, int lo, int hi, int def);
// "--grid-color RRGGBB", 0 when absent; throws std::invalid_argument for another text.
uint32_t ColorOption(std::vector<std::string>& args);
// "--rect L,T,R,B": false when absent; throws std::invalid_argument for another text.
bool RectOption(std::vector<std::string>& args, TRect& rect);

// What an export reads: the map, the configuration of the program folder and the catalogue.
struct TExportInput {
    TMorvaneMap Map;
    TConfig Config;
    TTileCatalogue Catalogue;
};
// False, with the line on stderr, when the map cannot be read.
bool LoadInput(const TCliContext& context, const std::string& mapPath, TExportInput& in);

// Text drawing needs a GUI application (and the picture loading an application object);
// without a display it draws off screen.
std::unique_ptr<QGuiApplication> TextApplication();
