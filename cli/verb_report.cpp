// qalcli report tiles|config|conns: the Debug menu's reports, by the same code, into a file of
// the caller's choice; qalcli debug-password: the configuration line for a maintainer password.

#include <filesystem>
#include <iostream>

#include "cli.h"
#include "cli_maps.h"
#include "config.h"
#include "debug_reports.h"
#include "file_io.h"
#include "folders.h"
#include "map_file.h"
#include "text_helpers.h"
#include "thread_file.h"
#include "thread_tool.h"
#include "tile_catalogue.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {

// Exit 2 when the report cannot be written, as for every written file of qalcli.
int WriteOut(const std::string& path, const std::string& text) {
    return WriteCliFile([&] { WriteFileAtomically(fs::path(path), text); });
}

// Fills a catalogue from the program folder and turns it into the report text. The result of
// LoadTileSets is not looked at, so the exit code tells only whether OUT was written.
int ReportTiles(const TCliContext& context, const std::string& out) {
    const TFolders program(context.ProgramFolder);
    std::error_code ec;
    // The error goes into ec instead of being thrown, so a folder that cannot be made does not end
    // the run here. An existing folder is no error.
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

// The connection map after choosing the thread on the floor, as the thread list does.
int ReportConns(const TCliContext& context, std::vector<std::string> args) {
    std::string threadFile, floorText;
    // Taking the options out of args leaves just MAP and OUT, which is why the count is checked
    // after both calls.
    if (!TakeOption(args, "--thread", threadFile) || !TakeOption(args, "--floor", floorText) ||
        args.size() != 2)
        return ExitUsage;
    const std::optional<int32_t> floor = ParseInt(floorText);
    if (!floor) return ExitUsage;
    TEditorState editor;
    if (!OpenCliMap(context, args[0], *floor, editor)) return 1;
    TThreadDef thread;
    if (!ReadCliThread(threadFile, thread)) return 1;
    TThreadTool tool;
    // Choosing needs the opened floor in editor, so the map is read first; the connection map read
    // below belongs to tool.
    tool.Choose(editor, thread);
    const TConnectionMap& map = tool.ConnectionMap();
    return WriteOut(args[1], ConnsReportText(map.Width(), map.Height(),
                                             [&](int c, int r) { return map.At(c, r); }));
}

// Splits off the report kind and hands on the rest. "conns" branches away before the count check
// because its arguments still hold options; "report tiles out.txt" leaves exactly one argument,
// OUT.
int VerbReport(TCliContext& context) {
    std::vector<std::string> args = context.Args;
    if (args.empty()) return ExitUsage;
    const std::string kind = args[0];
    args.erase(args.begin());
    if (kind == "conns") return ReportConns(context, args);
    if (args.size() != 1) return ExitUsage;
    if (kind == "tiles") return ReportTiles(context, args[0]);
    if (kind == "config") return ReportConfig(context, args[0]);
    return ExitUsage;
}

// Prints key and value on one line, with a single space between them, to standard output and
// changes no file. An empty text is refused like a missing one.
int VerbDebugPassword(TCliContext& context) {
    if (context.Args.size() != 1 || context.Args[0].empty()) return ExitUsage;
    std::cout << DebugPasswordKey << ' ' << DebugPasswordValue(context.Args[0]) << "\n";
    return 0;
}

const TVerbRegistrar report(
    "report", "report tiles|config OUT | report conns MAP OUT --thread FILE --floor N", VerbReport);
const TVerbRegistrar password("debug-password", "debug-password TEXT", VerbDebugPassword);
}  // namespace
