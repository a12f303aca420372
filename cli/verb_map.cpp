// qalcli dump MAP: the map as one JSON object.
// qalcli resave IN OUT: loads a map file and saves it again.

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli.h"
#include "cp1250.h"
#include "file_io.h"
#include "map_file.h"

namespace {
using TJson = nlohmann::ordered_json;

TJson SquareJson(const TSquare& sq) {
    return TJson::array({sq.Surface, sq.Status, sq.LegendIndex, sq.Reserved1, sq.Reserved2,
                         sq.Reserved3, sq.Reserved4});
}

TJson MapJson(const TMorvaneMap& map) {
    TJson floors = TJson::array();
    for (const TFloor& floor : map.Floors) {
        TJson columns = TJson::array();
        for (const TSquareFlight& column : floor.Squares) {
            TJson squares = TJson::array();
            for (const TSquare& sq : column) squares.push_back(SquareJson(sq));
            columns.push_back(std::move(squares));
        }
        floors.push_back({{"Name", Cp1250ToUtf8(floor.Name)},
                          {"OffsetX", floor.OffsetX},
                          {"OffsetY", floor.OffsetY},
                          {"Squares", std::move(columns)}});
    }
    TJson legends = TJson::array();
    for (const TLegend& legend : map.Legends)
        legends.push_back({{"Text", Cp1250ToUtf8(legend.Text)}, {"Flags", legend.Flags}});
    return {{"MapName", Cp1250ToUtf8(map.MapName)},
            {"MapAuthor", Cp1250ToUtf8(map.MapAuthor)},
            {"DefaultFloorWidth", map.DefaultFloorWidth},
            {"DefaultFloorHeight", map.DefaultFloorHeight},
            {"Floors", std::move(floors)},
            {"Legends", std::move(legends)}};
}

bool Load(const TCliContext& context, const std::string& path, TMorvaneMap& map) {
    if (LoadMapFile(path, map, context.ProgramFolder) == 0) return true;
    std::cerr << "qalcli: cannot load the map file \"" << path << "\"\n";
    return false;
}

int VerbDump(TCliContext& context) {
    if (context.Args.size() != 1) return ExitUsage;
    TMorvaneMap map;
    if (!Load(context, context.Args[0], map)) return 1;
    std::cout << MapJson(map).dump() << "\n";
    return 0;
}

int VerbResave(TCliContext& context) {
    if (context.Args.size() != 2) return ExitUsage;
    TMorvaneMap map;
    if (!Load(context, context.Args[0], map)) return 1;
    try {
        SaveMapFile(map, context.Args[1]);
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

const TVerbRegistrar dumpRegistrar("dump", "dump MAP", VerbDump);
const TVerbRegistrar resaveRegistrar("resave", "resave IN OUT", VerbResave);
}  // namespace
