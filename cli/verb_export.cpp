// qalcli html | image: the export commands without windows, with the dialog's values given as
// options (their defaults are the dialog's).

#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli.h"
#include "cli_export.h"
#include "cli_maps.h"
#include "config.h"
#include "export_scope.h"
#include "file_io.h"
#include "floor_picture.h"
#include "folders.h"
#include "html_export.h"
#include "map_file.h"
#include "text_helpers.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {

// The options both verbs share: scope, floor and rectangle.
struct TScope {
    std::string Kind;
    // -1 means that --floor was not given.
    int Floor = -1;
    bool HasRect = false;
    TRect Rect;
};

// Takes the shared options out of args. --scope has no default, so leaving it out throws just as
// an unknown word does; --floor and --rect are optional whatever the scope.
TScope ScopeOptions(std::vector<std::string>& args) {
    TScope scope;
    if (!TakeOption(args, "--scope", scope.Kind) ||
        (scope.Kind != "whole" && scope.Kind != "area" && scope.Kind != "visible"))
        throw std::invalid_argument("--scope takes whole, area or visible");
    scope.Floor = IntOption(args, "--floor", 0, 65535, -1);
    scope.HasRect = RectOption(args, scope.Rect);
    return scope;
}

// The area scope's floor and rectangle; false (with the line on stderr) for a missing floor.
bool AreaOf(const TScope& scope, const TMorvaneMap& map, int& floor, TRect& rect) {
    // Without --floor the area is on floor 0, and without --rect it covers that whole floor. The
    // index is checked before it is used on map.Floors.
    floor = scope.Floor < 0 ? 0 : scope.Floor;
    if (!CheckCliFloor(map, floor)) return false;
    rect = scope.HasRect ? scope.Rect : WholeFloorRect(map.Floors[static_cast<std::size_t>(floor)]);
    return true;
}

int VerbHtml(TCliContext& context) {
    std::vector<std::string>& args = context.Args;
    const TScope scope = ScopeOptions(args);
    const int size = IntOption(args, "--size", 1, 4, 4);
    const int filter = IntOption(args, "--filter", 0, 3, 3);
    const int title = IntOption(args, "--title", 0, 2, 2);
    const int coords = IntOption(args, "--coords", 0, 2, 2);
    const int gridWidth = IntOption(args, "--grid-width", 0, 3, 2);
    const uint32_t gridColor = ColorOption(args);
    // What remains must be MAP and OUT. An unknown or repeated option is still in the list and so
    // ends here as a usage error.
    if (args.size() != 2) return ExitUsage;

    // The tile pictures are read on worker threads; without an application object Qt's image
    // plugins are torn down twice at exit.
    const auto app = TextApplication();
    // Declared after app, so the input is destroyed before the application object is.
    TExportInput in;
    if (!LoadInput(context, args[0], in)) return 1;
    THtmlExport page{in.Map,    in.Catalogue, in.Config, size,
                     gridColor, gridWidth,    title,     static_cast<StatusFilter>(filter),
                     coords};
    const fs::path out(args[1]);
    try {
        // The scope decides which options count: whole uses neither floor nor rectangle, visible
        // passes the floor on, with -1 when none was given, and area resolves both through AreaOf.
        if (scope.Kind == "whole") {
            WriteMapHtml(page, out);
        } else if (scope.Kind == "visible") {
            WriteVisibleHtml(page, out, 1, scope.Floor);
        } else {
            int floor = 0;
            TRect rect;
            // AreaOf has already printed the reason, so only the exit code is left to give.
            if (!AreaOf(scope, in.Map, floor, rect)) return 1;
            WriteFloorHtml(page, out, floor, rect);
        }
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// Follows the same order as VerbHtml, but collects the options in TImageParams and renders through
// a TImageJob, which also carries the output name, the quality and the error text.
int VerbImage(TCliContext& context) {
    std::vector<std::string>& args = context.Args;
    const TScope scope = ScopeOptions(args);
    TImageParams params;
    // The option is a step of ten: 1..4 becomes a square size of 10..40, and the default 4 gives
    // 40.
    params.SquareSize = IntOption(args, "--size", 1, 4, 4) * 10;
    params.Filter = static_cast<StatusFilter>(IntOption(args, "--filter", 0, 3, 3));
    params.TitleKind = IntOption(args, "--title", 0, 2, 2);
    params.GridWidth = IntOption(args, "--grid-width", 0, 3, 2);
    params.GridColor = ColorOption(args);
    params.LegendMode = IntOption(args, "--legends", 0, 2, 1);
    params.LegendLength = IntOption(args, "--legend-length", 0, 128, 10);
    // One item number, 0..8, sets both the horizontal and the vertical direction of the legends.
    LegendDirectionOfItem(IntOption(args, "--legend-dir", 0, 8, 8), params.LegendHorizontal,
                          params.LegendVertical);
    const int quality = IntOption(args, "--quality", 50, 100, 75);
    // Pictures carry no coordinates; the option is taken so that one line of html options
    // serves both verbs.
    IntOption(args, "--coords", 0, 2, 2);
    if (args.size() != 2) return ExitUsage;
    // With legends off the length is 0 even when --legend-length was given.
    if (params.LegendMode == 0) params.LegendLength = 0;
    // The fonts come from default-constructed settings, not from the configuration LoadInput
    // reads, so the program folder does not change them.
    const TSavedSettings defaults;
    params.NormalFont = {defaults.FontNormal.Name, defaults.FontNormal.Size};
    params.HandwrittenFont = {defaults.FontHandwritten.Name, defaults.FontHandwritten.Size};

    const auto app = TextApplication();
    TExportInput in;
    if (!LoadInput(context, args[0], in)) return 1;
    TImageJob job{in.Map, in.Catalogue, in.Config, params, {}, {}, {}, {}, {}};
    // OUT.EXT is split into the job's base name and extension before rendering; the render calls
    // get no other output path.
    SplitPictureFileName(args[1], job.Base, job.Extension);
    job.Options.JpegQuality = quality;
    int result = 0;
    try {
        if (scope.Kind == "whole") {
            result = RenderMapImages(job);
        } else if (scope.Kind == "visible") {
            result = RenderVisibleImages(job, scope.Floor);
        } else {
            int floor = 0;
            TRect rect;
            if (!AreaOf(scope, in.Map, floor, rect)) return 1;
            result = RenderFloorImage(job, floor, rect, false);
        }
    } catch (const TExportError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
    // Rendering can fail in two ways: by a TExportError, caught above, or by a negative result,
    // with the reason in job.Error if there is one. Zero and above count as success.
    if (result < 0) {
        std::cerr << "qalcli: " << (job.Error.empty() ? "the picture was not written" : job.Error)
                  << "\n";
        return 1;
    }
    return 0;
}

// Constructing the registrar enters the verb in main's table. The usage text is also what main
// prints when the verb ends in a usage error, so it has to follow the options taken above.
const TVerbRegistrar htmlRegistrar(
    "html",
    "html MAP OUT --scope whole|area|visible [--floor N] [--rect L,T,R,B] [--size 1..4] "
    "[--filter 0..3] [--title 0..2] [--coords 0..2] [--grid-width 0..3] [--grid-color RRGGBB]",
    VerbHtml);
const TVerbRegistrar imageRegistrar(
    "image",
    "image MAP OUT.EXT --scope whole|area|visible [--floor N] [--rect L,T,R,B] [--size 1..4] "
    "[--filter 0..3] [--title 0..2] [--coords 0..2 (ignored)] [--grid-width 0..3] "
    "[--grid-color RRGGBB] [--legends 0..2] "
    "[--legend-length 0..128] [--legend-dir 0..8] [--quality 50..100]",
    VerbImage);
}  // namespace
