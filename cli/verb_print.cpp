// qalcli print: a floor at table scale on sheets of paper, as a PDF file.

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli.h"
#include "cli_export.h"
#include "cli_maps.h"
#include "export_scope.h"
#include "file_io.h"
#include "map_file.h"
#include "print_document.h"

namespace {

// A number of millimetres with a decimal point, in lo..hi.
double MmOption(std::vector<std::string>& args, const std::string& name, double lo, double hi,
                double def) {
    // An absent option returns def without a range check.
    std::string text;
    if (!TakeOption(args, name, text)) return def;
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point everywhere, and it stops at
    // the first character that does not belong to the number.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "25.4" passes, while "25,4" stops at the comma and "10mm" at
    // the m, and both are refused. The range test is written as a negated "inside" so that "nan",
    // which from_chars accepts, is refused too; value < lo || value > hi would let it through.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= lo && value <= hi)) {
        std::ostringstream range;
        range << name << " takes " << lo << ".." << hi;
        throw std::invalid_argument(range.str());
    }
    return value;
}

// The longest side of a printed rectangle: that of the largest floor.
constexpr int kMaxPrintSide = MaxFloorSide;

// Prints one floor, or a rectangle of it, to a PDF and reports the page layout as one JSON line on
// stdout. All options are checked before Qt starts and the map is read; the floor index can be
// checked only after that.
int VerbPrint(TCliContext& context) {
    std::vector<std::string>& args = context.Args;
    TPrintParams params;
    int floor = 0;
    TRect rect;
    bool hasRect = false;
    // Wrong arguments end with exit 1 and the usage line.
    try {
        // The default -1 lies outside the allowed range, so it can only mean that --floor is
        // absent, which is an error here.
        floor = IntOption(args, "--floor", 0, 65535, -1);
        if (floor < 0) throw std::invalid_argument("--floor N is needed");
        std::string text;
        hasRect = RectOption(args, rect);
        // Both edges belong to the rectangle, so a side has Right - Left + 1 squares. From 0 to
        // kMaxPrintSide - 1 is exactly the longest side allowed; one more is refused. A single
        // square, with L equal to R, is accepted.
        if (hasRect &&
            (rect.Right < rect.Left || rect.Bottom < rect.Top ||
             rect.Right - rect.Left >= kMaxPrintSide || rect.Bottom - rect.Top >= kMaxPrintSide))
            throw std::invalid_argument("--rect takes L,T,R,B with L <= R and T <= B");
        params.SquareMm = MmOption(args, "--square-mm", kMinSquareMm, kMaxSquareMm, 25.4);
        // An absent --paper skips the name lookup and keeps the default of TPrintParams;
        // --orientation works the same way.
        if (TakeOption(args, "--paper", text) && !PaperFromName(text, params.Paper))
            throw std::invalid_argument("--paper takes a4, letter or a3");
        if (TakeOption(args, "--orientation", text) &&
            !OrientationFromName(text, params.Orientation))
            throw std::invalid_argument("--orientation takes portrait, landscape or auto");
        params.OverlapMm = MmOption(args, "--overlap-mm", 0, kMaxOverlapMm, 10);
        params.GridWidthMm = MmOption(args, "--grid-width-mm", 0, 2, 0.2);
        params.GridColor = ColorOption(args);
        params.Picture.Filter = static_cast<StatusFilter>(IntOption(args, "--filter", 0, 3, 3));
        params.Picture.LegendMode = IntOption(args, "--legends", 0, 2, 1);
        params.Overview = !TakeFlag(args, "--no-overview");
        // Counted last, when the options are gone from args, so a leftover unknown option is
        // reported here.
        if (args.size() != 2) throw std::invalid_argument("MAP and OUT.pdf are needed");
    } catch (const std::invalid_argument& e) {
        // Caught here and not left to main, so that the message says which option is wrong and the
        // exit code is 1, not ExitUsage.
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
    // Legend length, direction and fonts: the export dialog's first values.
    const TSavedSettings defaults;
    // A length of 0 goes with legends switched off, as in the image verb; otherwise it is that
    // verb's default, 10.
    params.Picture.LegendLength = params.Picture.LegendMode == 0 ? 0 : 10;
    LegendDirectionOfItem(defaults.LegendOffset, params.Picture.LegendHorizontal,
                          params.Picture.LegendVertical);
    params.Picture.NormalFont = {defaults.FontNormal.Name, defaults.FontNormal.Size};
    params.Picture.HandwrittenFont = {defaults.FontHandwritten.Name, defaults.FontHandwritten.Size};

    const auto app = TextApplication();
    TExportInput in;
    // The floor is checked only once the map is loaded, and both calls print their own line on
    // failure.
    if (!LoadInput(context, args[0], in) || !CheckCliFloor(in.Map, floor)) return 1;
    // Indexing Floors relies on the floor check just above.
    if (!hasRect) rect = WholeFloorRect(in.Map.Floors[static_cast<std::size_t>(floor)]);
    try {
        const TPrintDocument document(in.Map, in.Catalogue, in.Config, params, floor, rect);
        // The PDF is written before anything goes to stdout, so a failed write leaves no JSON
        // behind.
        WritePrintPdf(document, args[1]);
        const TSheetLayout& layout = document.Layout();
        // ordered_json keeps the keys in the order written here.
        const nlohmann::ordered_json out = {
            {"Pages", document.PageCount()},
            {"Sheets", {{"Columns", layout.Columns}, {"Rows", layout.Rows}}},
            {"Orientation", layout.Landscape ? "landscape" : "portrait"}};
        std::cout << out.dump() << "\n";
    } catch (const TFileError& e) {
        // A TFileError gives exit code 2, as WriteCliFile does, and a TExportError gives 1.
        std::cerr << "qalcli: " << e.what() << "\n";
        return 2;
    } catch (const TExportError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

const TVerbRegistrar printRegistrar(
    "print",
    "print MAP OUT.pdf --floor N [--rect L,T,R,B] [--square-mm S] [--paper a4|letter|a3] "
    "[--orientation portrait|landscape|auto] [--overlap-mm O] [--grid-width-mm G] "
    "[--grid-color RRGGBB] [--filter 0..3] [--legends 0..2] [--no-overview]",
    VerbPrint);
}  // namespace
