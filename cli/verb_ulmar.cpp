// qalcli ulmar-read DAT OUT.arm: reads a partner-site map and saves it as a map file.
// qalcli ulmar-write MAP OUT.dat [--force]: writes a map of one 30 x 30 floor as a partner map.

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli.h"
#include "cli_maps.h"
#include "file_io.h"
#include "map_file.h"
#include "ulmar_commands.h"
#include "ulmar_map.h"

namespace {

// Exit code of ulmar-write for a map with squares the partner file cannot hold in place.
constexpr int ExitMissingTiles = 3;

// The message boxes break lines at "\r"; one line on the terminal.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

int VerbUlmarRead(TCliContext& context) {
    if (context.Args.size() != 2) return ExitUsage;
    TMorvaneMap map;
    int count = UlmarNameRefused;
    try {
        count = ReadUlmarMap(context.Args[0], map);
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
    if (count == UlmarNameRefused) {
        std::cerr << "qalcli: " << OneLine(UlmarNameRefusedText(context.Args[0])) << "\n";
        return 1;
    }
    std::cout << nlohmann::ordered_json{{"Squares", count}}.dump() << "\n";
    return WriteCliFile([&] { SaveMapFile(map, context.Args[1]); });
}

int VerbUlmarWrite(TCliContext& context) {
    std::vector<std::string> args = context.Args;
    const bool force = TakeFlag(args, "--force");
    if (args.size() != 2) return ExitUsage;
    TMorvaneMap map;
    if (!LoadCliMap(context, args[0], map)) return 1;
    if (!UlmarShapeOk(map, true)) {
        std::cerr << "qalcli: " << OneLine(TextUlmarWrongShape) << "\n";
        return 1;
    }
    const int missing = SquaresWithoutPartnerTile(map);
    if (missing > 0 && !force) {
        std::cerr << "qalcli: " << missing
                  << " squares have no partner tile and would be left out, so the file would not "
                     "read back in place (--force writes it anyway)\n";
        return ExitMissingTiles;
    }
    if (const int written = WriteCliFile([&] { WriteUlmarMap(map, args[1]); })) return written;
    std::cout << nlohmann::ordered_json{{"Items", UlmarSquares - missing}}.dump() << "\n";
    return 0;
}

const TVerbRegistrar readRegistrar("ulmar-read", "ulmar-read DAT OUT.arm", VerbUlmarRead);
const TVerbRegistrar writeRegistrar("ulmar-write", "ulmar-write MAP OUT.dat [--force]",
                                    VerbUlmarWrite);
}  // namespace
