// qalcli thread FILE: a thread file as the editor reads it.
// qalcli thread-write IN.json OUT.atf: a thread written as the editor's "Ulož" writes it.
// qalcli stroke MAP OUT --thread FILE --floor N ...: strokes of the thread tool on a floor,
// through the edit grid's own mouse dispatch.

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bulk_changer.h"
#include "cli.h"
#include "cli_maps.h"
#include "cp1250.h"
#include "file_io.h"
#include "gestures.h"
#include "legends_logic.h"
#include "map_file.h"
#include "no_legend_host.h"
#include "text_helpers.h"
#include "thread_file.h"
#include "thread_tool.h"

namespace {
using TJson = nlohmann::ordered_json;

// Only masks with a tile are listed, keyed by the mask in decimal: tile 120 at mask 5 gives
// "5":120, and an absent mask means 0. The name must become UTF-8 because dump() throws on bytes
// that are not valid UTF-8.
TJson ThreadJson(const TThreadDef& thread) {
    TJson tiles = TJson::object();
    for (int mask = 0; mask < 256; ++mask)
        if (thread.MaskTiles[mask] != 0) tiles[std::to_string(mask)] = thread.MaskTiles[mask];
    return {{"Name", Cp1250ToUtf8(thread.Name)},
            {"BasicOnly", thread.BasicOnly},
            {"MaskTiles", std::move(tiles)}};
}

int VerbThread(TCliContext& context) {
    if (context.Args.size() != 1) return ExitUsage;
    TThreadDef thread;
    if (!ReadCliThread(context.Args[0], thread)) return 1;
    std::cout << ThreadJson(thread).dump() << "\n";
    return 0;
}

// The thread of a JSON text in the shape "thread" prints; nullopt with a message on stderr.
std::optional<TThreadDef> ThreadFromJson(const std::string& text) {
    // With the last argument false a syntax error yields a discarded value instead of an
    // exception, so bad input takes the same message path as a wrong type.
    const TJson json = TJson::parse(text, nullptr, false);
    // Returns nullopt itself, so each check can report and leave in one statement.
    auto fail = [](const char* what) {
        std::cerr << "qalcli: " << what << "\n";
        return std::nullopt;
    };
    if (json.is_discarded() || !json.is_object()) return fail("the input is no JSON object");
    TThreadDef thread;
    if (json.contains("Name")) {
        if (!json["Name"].is_string()) return fail("\"Name\" is not a text");
        thread.Name = Utf8ToCp1250(json["Name"].get<std::string>());
        // The length is measured after the conversion, when each character is one byte, so the cut
        // cannot split a character.
        if (thread.Name.size() > MaxThreadNameLength) thread.Name.resize(MaxThreadNameLength);
    }
    if (json.contains("MaskTiles")) {
        const TJson& tiles = json["MaskTiles"];
        if (!tiles.is_object()) return fail("\"MaskTiles\" is not an object");
        for (const auto& [key, value] : tiles.items()) {
            const std::optional<int32_t> mask = ParseInt(key);
            // The test of the first character limits the accepted spelling to plain digits at the
            // start: "+5" or " 5" is refused whatever ParseInt makes of it.
            if (!mask || *mask < 0 || *mask > 255 || key.empty() || key[0] < '0' || key[0] > '9')
                return fail("a mask key is not a number from 0 to 255");
            // The type test comes first, so 7.0 or "7" is refused before get is called. An
            // unsigned value too large for int64_t comes out negative, for example
            // 18446744073709551615 as -1, and is refused as well.
            if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
                value.get<int64_t>() > 65535)
                return fail("a tile is not a number from 0 to 65535");
            thread.MaskTiles[*mask] = uint16_t(value.get<int64_t>());
        }
    }
    // Derived from the tiles just read; a "BasicOnly" in the input is ignored, so it cannot
    // contradict them.
    thread.BasicOnly = ComputeBasicOnly(thread);
    return thread;
}

int VerbThreadWrite(TCliContext& context) {
    if (context.Args.size() != 2) return ExitUsage;
    std::optional<TThreadDef> thread;
    try {
        // Only the reading can throw TFileError here and ends with exit 1; a failure to write OUT
        // gets its exit code from WriteCliFile below.
        thread = ThreadFromJson(ReadWholeFile(context.Args[0], MaxTextFileBytes));
    } catch (const TFileError& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
    if (!thread) return 1;
    return WriteCliFile(
        [&] { WriteThreadFile(context.Args[1], thread->Name, EditorTilesOf(*thread)); });
}

// The thread tool asks nothing; should anything else be asked, the answer is no.
class TSilentDialogs : public UserDialogs {
  public:
    // A box that offers only OK has no "no" to give, so it is answered with Ok.
    TDlgResult Message(TDlgKind, const std::string&, TDlgButtons buttons) override {
        return buttons == TDlgButtons::Ok ? TDlgResult::Ok : TDlgResult::No;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const TFileDialogSetup&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const TFileDialogSetup&) override { return std::nullopt; }
    void Beep() override {}
    std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }
    std::optional<TFontChoice> ChooseFont(const TFontChoice&) override { return std::nullopt; }
};
// An empty choice stands for a chooser closed without picking anything.
struct TNoBulk : TBulkChooser {
    std::optional<TBulkChoice> Choose(TBulkPurpose) override { return std::nullopt; }
};

// A point "X,Y" in floor pixels.
std::optional<std::pair<int, int>> ParsePoint(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<int32_t> x = ParseInt(text.substr(0, comma));
    const std::optional<int32_t> y = ParseInt(text.substr(comma + 1));
    // Negative values are let through because a stroke may run off the left or top edge of the
    // floor; MouseAt turns them into cell -1.
    if (!x || !y || *x < -1000000000 || *y < -1000000000) return std::nullopt;
    return std::pair{*x, *y};
}

// A floor pixel as the grid reports it at 40 pixels a square, the header column and row first.
TGridMouse MouseAt(std::pair<int, int> p, TMouseButton button) {
    constexpr int size = 40;
    // Cell 0 is the header, so pixels 0 to 39 give 1 and 40 to 79 give 2. Negative pixels need
    // their own case: -5 / 40 is 0 in C++ and would land in the first floor square.
    auto cell = [](int v) { return v < 0 ? -1 : v / size + 1; };
    TGridMouse m;
    m.C = cell(p.first);
    m.R = cell(p.second);
    m.Button = button;
    // The offset inside the square: X = 85 lies in column 3 at offset 5. The remainder of a
    // negative number would be negative, hence the 0.
    m.CellX = p.first < 0 ? 0 : p.first % size;
    m.CellY = p.second < 0 ? 0 : p.second % size;
    return m;
}

int VerbStroke(TCliContext& context) {
    std::vector<std::string> args = context.Args;
    std::string threadFile, floorText, statusText = "3";
    try {
        if (!TakeOption(args, "--thread", threadFile) || !TakeOption(args, "--floor", floorText))
            return ExitUsage;
        TakeOption(args, "--status", statusText);
    } catch (const std::exception&) {
        return ExitUsage;
    }
    const bool right = TakeFlag(args, "--right");
    if (args.size() < 3) return ExitUsage;
    // The points after MAP and OUT; each "--stroke" begins another stroke of the same tool.
    const std::optional<int32_t> floorIndex = ParseInt(floorText);
    int status = StatusUnchanged;
    if (statusText != "keep") {
        const std::optional<int32_t> s = ParseInt(statusText);
        if (!s || *s < 0 || *s > 3) return ExitUsage;
        status = *s;
    }
    std::vector<std::vector<std::pair<int, int>>> strokes(1);
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--stroke") {
            if (!strokes.back().empty()) strokes.emplace_back();
            continue;
        }
        const auto p = ParsePoint(args[i]);
        if (!p) return ExitUsage;
        strokes.back().push_back(*p);
    }
    if (!floorIndex || strokes.back().empty()) return ExitUsage;

    TEditorState editor;
    if (!OpenCliMap(context, args[0], *floorIndex, editor)) return 1;
    TThreadDef thread;
    if (!ReadCliThread(threadFile, thread)) return 1;

    TThreadTool tool;
    tool.Status = status;
    tool.Choose(editor, thread);
    TWindowState window;
    window.ActiveTool = toolThread;
    window.ToolParam = 1000;
    window.SquareSize = 40;
    // Points are floor pixels at exactly 40 per square: no grid line between the squares.
    window.ShowGrid = false;
    TSilentDialogs dialogs;
    TNoBulk bulk;
    TNoLegendHost legends;
    TGestureMachine machine(editor, window, dialogs, bulk, legends);
    machine.ThreadStroke = [&](int col, int row, bool left, int x, int y) {
        return tool.Stroke(editor, col, row, x, y, window.SquareSize, left);
    };
    // One press, moves and release per stroke; the tool keeps its masks from one to the next,
    // as it does in the editor while the thread stays chosen.
    const TMouseButton button = right ? TMouseButton::Right : TMouseButton::Left;
    for (const auto& points : strokes) {
        machine.Press(MouseAt(points.front(), button));
        for (std::size_t i = 1; i < points.size(); ++i) {
            const TGridMouse m = MouseAt(points[i], button);
            machine.Move(m.C, m.R, m.CellX, m.CellY);
        }
        machine.Release(MouseAt(points.back(), button));
    }

    if (const int written = WriteCliFile([&] { SaveMapFile(editor.CurrentMap, args[1]); }))
        return written;
    TJson columns = TJson::array();
    const TConnectionMap& map = tool.ConnectionMap();
    for (int col = 0; col < map.Width(); ++col) {
        TJson rows = TJson::array();
        for (int row = 0; row < map.Height(); ++row) rows.push_back(map.At(col, row));
        columns.push_back(std::move(rows));
    }
    std::cout << TJson{{"ConnectionMap", std::move(columns)}}.dump() << "\n";
    return 0;
}

const TVerbRegistrar threadRegistrar("thread", "thread FILE", VerbThread);
const TVerbRegistrar threadWriteRegistrar("thread-write", "thread-write IN.json OUT.atf",
                                          VerbThreadWrite);
const TVerbRegistrar strokeRegistrar(
    "stroke",
    "stroke MAP OUT --thread FILE --floor N [--status 0|1|2|3|keep] [--right] X,Y [X,Y ...]"
    " [--stroke X,Y [X,Y ...]]...   (N from 0; X,Y floor pixels at 40 per square; each"
    " --stroke begins another stroke, the masks kept)",
    VerbStroke);
}  // namespace
