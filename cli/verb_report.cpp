// qalcli report tiles|config|conns: the Debug menu's reports, by the same code, into a file of
// the caller's choice; qalcli debug-password: the configuration line for a maintainer password.

#include <filesystem>
#include <iostream>

#include "cli.h"
#include "config.h"
#include "debug_reports.h"
#include "file_io.h"
#include "folders.h"
#include "tile_catalogue.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {

// Exit 2 when the report cannot be written, as for every written file of qalcli.
int WriteOut(const std::string& path, const std::string& text) {
    try {
        WriteFileAtomically(fs::path(path), text);
        return 0;
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 2;
    }
}

int ReportTiles(const TCliContext& context, const std::string& out) {
    const TFolders program(context.ProgramFolder);
    std::error_code ec;
    fs::create_directories(program.TilesFolder, ec);
    fs::create_directories(program.PencilDrawingFolder, ec);
    TTileCatalogue catalogue;
    LoadTileSets(catalogue,
                 {program.ProgramFolder, program.TilesFolder, program.PencilDrawingFolder});
    return WriteOut(out, TilesReportText(catalogue));
}

int ReportConfig(const TCliContext& context, const std::string& out) {
    TConfig config;
    LoadStartupConfig(config, context.ProgramFolder, {});
    return WriteOut(out, ConfigDumpText(config));
}

int VerbReport(TCliContext& context) {
    std::vector<std::string> args = context.Args;
    if (args.size() != 2) return ExitUsage;
    if (args[0] == "tiles") return ReportTiles(context, args[1]);
    if (args[0] == "config") return ReportConfig(context, args[1]);
    return ExitUsage;
}

int VerbDebugPassword(TCliContext& context) {
    if (context.Args.size() != 1 || context.Args[0].empty()) return ExitUsage;
    std::cout << DebugPasswordKey << ' ' << DebugPasswordValue(context.Args[0]) << "\n";
    return 0;
}

const TVerbRegistrar report("report", "report tiles|config OUT", VerbReport);
const TVerbRegistrar password("debug-password", "debug-password TEXT", VerbDebugPassword);
}  // namespace
