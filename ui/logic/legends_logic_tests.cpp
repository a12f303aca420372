/*
 * Exercises the legend logic without opening a window: flag and colour conversion, the overview,
 * the manager's opening rules, the legend tool and the table limit. Scripted dialogs, a fake
 * editor and a fake tool host hand out prepared answers in order and record what they were asked.
 * The tests then check both the returned outcome and its traces: the legend table, the square's
 * index, the undo history, the modified flag and the messages shown. Legends are referred to by
 * index, with entry 0 as a placeholder that stands for no legend, so the expected numbers start at
 * 1.
 */
#include <gtest/gtest.h>

#include <deque>

#include "cp1250.h"
#include "legends_logic.h"
#include "scripted_dialogs.h"
#include "undo.h"

namespace {

TEST(LegendFlagsCode, Table) {
    struct Case {
        uint8_t flags;
        const char* code;
    };
    // MakeLegendFlags takes italic, bold, underline and handwritten in that order, then size and
    // colour class. Each style has a fixed position in the code, so bold alone gives " B  " with
    // the other positions kept as spaces.
    const Case cases[] = {
        {0, "    ( 0/B:Z)"},
        // bold, large, danger
        {MakeLegendFlags(false, true, false, false, lsLarge, lcDanger), " B  (+1/B:N)"},
        // italic, underline, smaller, warning
        {MakeLegendFlags(true, false, true, false, lsSmaller, lcWarning), "I _ (-1/B:V)"},
        {MakeLegendFlags(true, true, true, true, lsVeryLarge, lcFriendly), "IB_@(+2/B:P)"},
        {lfHandwritten, "   @( 0/B:Z)"},
    };
    // The cast makes a failure print the flags as a number; a uint8_t would be streamed as a
    // character.
    for (const Case& c : cases) EXPECT_EQ(LegendFlagsCode(c.flags), c.code) << int(c.flags);
}

TEST(LegendSwatchColor, WebOrderBecomesColourValue) {
    struct Case {
        const char* text;
        std::optional<uint32_t> color;
    };
    // The first pair of digits is red and ends up in the lowest byte: "123456" gives 0x12 in bits
    // 0 to 7, 0x34 above it and 0x56 on top, so 0x563412. One wrong digit, as in "12G456", rejects
    // the whole value.
    const Case cases[] = {
        {"FF0000", 0x0000FF}, {"00ff00", 0x00FF00}, {"0000FF", 0xFF0000},     {"123456", 0x563412},
        {"", std::nullopt},   {"*", std::nullopt},  {"12G456", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LegendSwatchColorFromText(c.text), c.color) << c.text;

    TConfig config;
    config.ConfigAdd("COLDANGER", "FF0000");
    EXPECT_EQ(LegendSwatchColor(config, lcDanger), 0x0000FFu);
    // An absent key has to stay distinct from black, which would be the value 0.
    EXPECT_EQ(LegendSwatchColor(config, lcBasic), std::nullopt);
}

// ---- Overview ----

struct TFakeEditor : TLegendEditorRunner {
    // Results are consumed from the front, one per run; nullopt, or an exhausted queue, plays
    // Cancel.
    std::deque<std::optional<TLegend>> Results;
    std::vector<std::optional<TLegend>> Loaded;
    std::optional<TLegend> RunLegendEditor(const TLegend* loadFirst) override {
        // Stores a copy instead of the pointer, so the record still holds the old content after
        // the test has changed the table. nullopt records a run that loaded nothing.
        Loaded.push_back(loadFirst ? std::optional<TLegend>(*loadFirst) : std::nullopt);
        if (Results.empty()) return std::nullopt;
        auto r = Results.front();
        Results.pop_front();
        return r;
    }
};

// InitMap supplies the placeholder at index 0, so the three legends added here get indices 1 to 3,
// with the empty one at 2. The overview's rows carry the same numbers because its header is row 0.
TEditorState MapWithLegends() {
    TEditorState s;
    InitMap(s.CurrentMap, "a", "m");
    s.MapOpen = true;
    InsertFloor(s.CurrentMap, "P", 10, -1, 10);
    s.HasFloors = true;
    s.CurrentFloor = 0;
    s.CurrentMap.Legends.push_back({Utf8ToCp1250("Dveře"), lfBold});
    s.CurrentMap.Legends.push_back({"", 0});  // a slot a hand-edited file left empty
    s.CurrentMap.Legends.push_back({"Past", 0});
    return s;
}

TEST(LegendsOverview, TableCells) {
    TEditorState s = MapWithLegends();
    const auto cells = LegendTableCells(s.CurrentMap);
    // One header row and three legends; the placeholder is not listed.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"?", "Text legendy", "Příznaky"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"1", "Dveře", " B  ( 0/B:Z)"}));
    // The empty slot keeps its row, otherwise later row numbers would no longer match legend
    // indices.
    EXPECT_EQ(cells[2][1], "");

    // A fresh map holds just the placeholder, which does not count as a real legend.
    TMorvaneMap empty;
    InitMap(empty, "a", "m");
    EXPECT_EQ(LegendTableCells(empty),
              (std::vector<std::vector<std::string>>{{"?", "Mapa neobsahuje žádné legendy"}}));
}

TEST(LegendsOverview, PickModeChoosesOrRefusesEmptyRows) {
    TEditorState s = MapWithLegends();
    TScriptedDialogs dialogs;
    TFakeEditor editor;
    TConfig config;
    int32_t picked = 0;
    EXPECT_EQ(
        LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Pick, 1, 2, true, picked),
        TOverviewOutcome::Refill);
    // A refused row must leave the caller's variable untouched, and the overview stays open.
    EXPECT_EQ(picked, 0);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0], EmptyLegendRowError);
    EXPECT_EQ(dialogs.Shown[0].Kind, TDlgKind::Error);
    // Any column of a real legend picks it, also the number column.
    EXPECT_EQ(
        LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Pick, 0, 3, true, picked),
        TOverviewOutcome::CloseOk);
    EXPECT_EQ(picked, 3);
    EXPECT_TRUE(editor.Loaded.empty());
    EXPECT_FALSE(s.MapModified);
}

TEST(LegendsOverview, ManagerEditsInPlace) {
    TEditorState s = MapWithLegends();
    // The square stores the index and not the text, so an edit must keep the legend in its slot
    // for the square to show the new wording.
    s.CurrentMap.Floors[0].Squares[4][4].LegendIndex = 1;
    TScriptedDialogs dialogs;
    TFakeEditor editor;
    TConfig config;
    int32_t picked = 0;
    // The number column does nothing in manager mode.
    EXPECT_EQ(LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Manager, 0, 1, true,
                                     picked),
              TOverviewOutcome::Stay);
    EXPECT_TRUE(editor.Loaded.empty());

    editor.Results.push_back(TLegend{"Otevřené dveře", lfItalic});
    EXPECT_EQ(LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Manager, 2, 1, true,
                                     picked),
              TOverviewOutcome::Refill);
    ASSERT_EQ(editor.Loaded.size(), 1u);
    // The editor was loaded with the content from before the edit.
    EXPECT_EQ(editor.Loaded[0], (TLegend{Utf8ToCp1250("Dveře"), lfBold}));
    EXPECT_EQ(s.CurrentMap.Legends[1], (TLegend{"Otevřené dveře", lfItalic}));
    EXPECT_EQ(s.CurrentMap.Floors[0].Squares[4][4].LegendIndex, 1);
    EXPECT_TRUE(s.MapModified);
    // Editing in the overview marks the map modified but leaves no step to take back.
    EXPECT_TRUE(s.UndoHistory.Empty());

    // An empty text is refused and the legend stays; Cancel changes nothing silently.
    s.MapModified = false;
    // Two runs are queued for the two clicks below: OK with an empty text, then Cancel.
    editor.Results.push_back(TLegend{"", 0});
    editor.Results.push_back(std::nullopt);
    LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Manager, 1, 3, true, picked);
    LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Manager, 1, 3, true, picked);
    EXPECT_EQ(s.CurrentMap.Legends[3].Text, "Past");
    EXPECT_FALSE(s.MapModified);
    // Two clicks but a single message, which shows that Cancel was the silent one.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Legenda nemůže být \"prázdná\"."});

    // Empty slots cannot be edited either.
    LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Manager, 1, 2, true, picked);
    EXPECT_EQ(dialogs.Messages().back(), EmptyLegendRowError);
    // Still the three runs from above: the accepted edit, the empty text and the cancel. The empty
    // slot was refused before the editor was opened.
    EXPECT_EQ(editor.Loaded.size(), 3u);
}

TEST(LegendsOverview, HeaderHelpExportFormAndOutside) {
    TEditorState s = MapWithLegends();
    TScriptedDialogs dialogs;
    TFakeEditor editor;
    TConfig config;
    // The value "N" comes back in the export form expected below for the bold legend.
    config.ConfigAdd("CFONTNORMAL", "N");
    int32_t picked = 0;
    for (int col = 0; col < 3; ++col)
        LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Manager, col, 0, true,
                               picked);
    ASSERT_EQ(dialogs.Messages().size(), 3u);
    // rfind with position 0 matches at the start alone, so this compares the beginning of the help
    // text and not its full wording.
    EXPECT_EQ(dialogs.Messages()[0].rfind("Obecná nápověda", 0), 0u);
    EXPECT_EQ(dialogs.Messages()[2].rfind("Toto jsou příznaky legendy.", 0), 0u);
    // A right click shows the export form; on the header row that of the placeholder.
    LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Pick, 1, 0, false, picked);
    LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Pick, 1, 1, false, picked);
    EXPECT_EQ(dialogs.Messages()[3], "X');");
    EXPECT_EQ(dialogs.Messages()[4], "<b>Dveře</b>', N  TEXTCOLOR,);");
    EXPECT_EQ(picked, 0);
    // Row -1 means outside the cells; that is answered with a beep.
    LegendsOverviewRelease(s, dialogs, editor, config, TOverviewMode::Pick, 1, -1, true, picked);
    EXPECT_EQ(dialogs.Beeps, 1);
}

TEST(LegendsOverview, NewAppendsFromTheKeptContent) {
    TEditorState s = MapWithLegends();
    TScriptedDialogs dialogs;
    TFakeEditor editor;
    // Three runs: a text over the limit, an empty text and Cancel. The colour class sits above the
    // lower six bits of the flags, hence the shift.
    editor.Results = {TLegend{std::string(140, 'a'), lcWarning << 6}, TLegend{"", 0}, std::nullopt};
    EXPECT_TRUE(LegendsOverviewNew(s, dialogs, editor));
    ASSERT_EQ(s.CurrentMap.Legends.size(), 5u);
    // 140 characters are cut to 128 instead of being refused. The new legend takes index 4, behind
    // the existing 0 to 3.
    EXPECT_EQ(s.CurrentMap.Legends[4].Text, std::string(128, 'a'));
    EXPECT_TRUE(s.MapModified);
    EXPECT_FALSE(LegendsOverviewNew(s, dialogs, editor));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Nelze přidat \"Prázdnou\" legendu."});
    EXPECT_FALSE(LegendsOverviewNew(s, dialogs, editor));
    EXPECT_EQ(s.CurrentMap.Legends.size(), 5u);
    // Each of the three runs passed nullptr, which is what lets the editor keep its earlier
    // content for a new legend.
    EXPECT_EQ(editor.Loaded, (std::vector<std::optional<TLegend>>(3, std::nullopt)));
}

TEST(LegendsManager, OpeningRules) {
    TEditorState s;
    TScriptedDialogs dialogs;
    EXPECT_FALSE(LegendsManagerMayOpen(s, dialogs));
    // Without an open map the refusal is silent.
    EXPECT_TRUE(dialogs.Shown.empty());
    s.MapOpen = true;
    EXPECT_TRUE(LegendsManagerMayOpen(s, dialogs));
    s.UlmarMode = true;
    EXPECT_FALSE(LegendsManagerMayOpen(s, dialogs));
    EXPECT_EQ(dialogs.Messages().back(), "Legendy nejsou přístupné pro mapy pro Ulmar");
    // With the guard on, the manager is refused outright; with it off, the user is asked and the
    // answer decides, first No and then Yes.
    s.UlmarGuard = false;
    dialogs.Answers = {TDlgResult::No, TDlgResult::Yes};
    EXPECT_FALSE(LegendsManagerMayOpen(s, dialogs));
    EXPECT_TRUE(LegendsManagerMayOpen(s, dialogs));
    EXPECT_EQ(dialogs.Shown.back().Kind, TDlgKind::Warning);
}

// ---- The legend tool ----

struct TFakeHost : TLegendToolHost {
    std::deque<std::optional<TLegend>> Edits;
    std::deque<int32_t> Picks;
    // Keeps the legend passed in at each call, so tests can check which one would be highlighted.
    std::vector<int32_t> PickHighlights;
    int EditorRuns = 0;
    std::optional<TLegend> RunLegendEditor() override {
        ++EditorRuns;
        if (Edits.empty()) return std::nullopt;
        auto r = Edits.front();
        Edits.pop_front();
        return r;
    }
    int32_t PickLegend(int32_t current) override {
        PickHighlights.push_back(current);
        // 0 is the host's answer for leaving the overview without a choice.
        if (Picks.empty()) return 0;
        int32_t r = Picks.front();
        Picks.pop_front();
        return r;
    }
};

class LegendTool : public ::testing::Test {
  protected:
    void SetUp() override {
        InitMap(s.CurrentMap, "a", "m");
        s.MapOpen = true;
        InsertFloor(s.CurrentMap, "P", 10, -1, 10);
        InsertFloor(s.CurrentMap, "Q", 10, -1, 10);
        s.HasFloors = true;
        // The second floor is current, so code that wrongly worked on floor 0 would fail the
        // checks made through At.
        s.CurrentFloor = 1;
        window.ActiveTool = toolLegend;
    }
    // Reads the stored index on floor 1; 0 means the square has no legend.
    int At(int col, int row) const { return s.CurrentMap.Floors[1].Squares[col][row].LegendIndex; }
    TLegendToolAction Left(int col, int row, bool ctrl = false) {
        return LegendToolRelease(s, window, host, col, row, true, ctrl);
    }
    TLegendToolAction Right(int col, int row, bool ctrl = false) {
        return LegendToolRelease(s, window, host, col, row, false, ctrl);
    }
    TEditorState s;
    TWindowState window;
    TFakeHost host;
};

TEST_F(LegendTool, CreateRemoveRepeatAndUndo) {
    // Left click on an empty square: editor; OK with text creates and places a legend.
    host.Edits.push_back(TLegend{"Truhla", lfBold});
    EXPECT_EQ(Left(2, 3), TLegendToolAction::Created);
    ASSERT_EQ(s.CurrentMap.Legends.size(), 2u);
    EXPECT_EQ(s.CurrentMap.Legends[1], (TLegend{"Truhla", lfBold}));
    EXPECT_EQ(At(2, 3), 1);
    EXPECT_EQ(window.RepeatLegend, 1);
    EXPECT_TRUE(s.MapModified);

    // Left click on it again removes it and remembers it; CTRL+left places it elsewhere.
    EXPECT_EQ(Left(2, 3), TLegendToolAction::Removed);
    EXPECT_EQ(At(2, 3), 0);
    EXPECT_EQ(window.RepeatLegend, 1);
    EXPECT_EQ(Left(5, 5, true), TLegendToolAction::PlacedRepeat);
    EXPECT_EQ(Right(6, 5, true), TLegendToolAction::PlacedRepeat);
    EXPECT_EQ(At(5, 5), 1);
    EXPECT_EQ(At(6, 5), 1);
    // Just the first click ran the editor; removing and repeating open no window.
    EXPECT_EQ(host.EditorRuns, 1);
    EXPECT_TRUE(host.PickHighlights.empty());

    // Each placement and removal is its own step, on the current floor.
    ASSERT_EQ(s.UndoHistory.Size(), 4u);
    EXPECT_EQ(s.UndoHistory.Steps[0].Legend.Floor, 1);
    // Steps are taken back newest first: the placement at (6, 5), then the one at (5, 5). The next
    // one undoes the removal and brings legend 1 back to (2, 3), and the last undoes its creation
    // there.
    for (int i = 0; i < 2; ++i) TakeBackLastStep(s);
    EXPECT_EQ(At(5, 5), 0);
    EXPECT_EQ(At(6, 5), 0);
    TakeBackLastStep(s);
    EXPECT_EQ(At(2, 3), 1);
    TakeBackLastStep(s);
    EXPECT_EQ(At(2, 3), 0);
    // The legend table only grows.
    EXPECT_EQ(s.CurrentMap.Legends.size(), 2u);
}

TEST_F(LegendTool, EditorCancelOrEmptyTextChangesNothing) {
    host.Edits = {std::nullopt, TLegend{"", lfBold}};
    EXPECT_EQ(Left(0, 0), TLegendToolAction::None);
    EXPECT_EQ(Left(0, 0), TLegendToolAction::None);
    // Only the placeholder is left: a cancelled or empty edit must not use up an index.
    EXPECT_EQ(s.CurrentMap.Legends.size(), 1u);
    EXPECT_TRUE(s.UndoHistory.Empty());
    EXPECT_FALSE(s.MapModified);
    // CTRL without a remembered legend falls back to the plain grammar.
    host.Edits = {TLegend{std::string(200, 'x'), 0}};
    EXPECT_EQ(Left(0, 0, true), TLegendToolAction::Created);
    EXPECT_EQ(s.CurrentMap.Legends[1].Text.size(), 128u);
}

TEST_F(LegendTool, RightClickPicksFromTheOverview) {
    s.CurrentMap.Legends.push_back({"A", 0});
    s.CurrentMap.Legends.push_back({"B", 0});
    s.CurrentMap.Floors[1].Squares[1][1].LegendIndex = 2;
    // The first visit to the overview ends without a choice, the second picks legend 1.
    host.Picks = {0, 1};
    EXPECT_EQ(Right(1, 1), TLegendToolAction::None);  // left without choosing
    EXPECT_EQ(At(1, 1), 2);
    EXPECT_EQ(window.RepeatLegend, 0);
    EXPECT_EQ(Right(1, 1), TLegendToolAction::Picked);
    EXPECT_EQ(At(1, 1), 1);
    EXPECT_EQ(window.PickedLegend, 1);
    EXPECT_EQ(window.RepeatLegend, 1);
    // The square's current legend is the one highlighted.
    EXPECT_EQ(host.PickHighlights, (std::vector<int32_t>{2, 2}));
    // The abandoned visit left no undo step; replacing legend 2 by 1 is one.
    EXPECT_EQ(s.UndoHistory.Size(), 1u);
    // Right click with CTRL and nothing remembered opens the overview too.
    window.RepeatLegend = 0;
    Right(3, 3, true);
    EXPECT_EQ(host.PickHighlights.size(), 3u);
}

TEST_F(LegendTool, BrokenIndexIsRemovedButNotOffered) {
    // The table holds only the placeholder, so 77 points past its end. The square can still be
    // cleared, but the index is not remembered, as repeating it would spread the broken reference.
    s.CurrentMap.Floors[1].Squares[0][0].LegendIndex = 77;
    window.RepeatLegend = 0;
    EXPECT_EQ(Left(0, 0), TLegendToolAction::Removed);
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(window.RepeatLegend, 0);
    // A remembered index past the table is not placed again.
    window.RepeatLegend = 5;
    host.Edits = {std::nullopt};
    EXPECT_EQ(Left(1, 1, true), TLegendToolAction::None);
    EXPECT_EQ(At(1, 1), 0);
    // The unusable index is also forgotten, and the click went on to the editor as if CTRL had not
    // been held.
    EXPECT_EQ(window.RepeatLegend, 0);
    EXPECT_EQ(host.EditorRuns, 1);
    // Outside the floor nothing happens.
    EXPECT_EQ(Left(10, 0), TLegendToolAction::None);
    EXPECT_EQ(host.EditorRuns, 1);
}

TEST(LegendTable, FullTableRefusesNewLegends) {
    TMorvaneMap map;
    InitMap(map, "a", "m");
    // 65536 entries occupy indices 0 to 65535, the whole 16-bit range, so the next index would not
    // fit.
    map.Legends.resize(65536, TLegend{"x", 0});
    EXPECT_EQ(NextLegendIndex(map), -1);
    EXPECT_EQ(AppendLegend(map, {"y", 0}), -1);
    map.Legends.clear();  // a broken map without the placeholder gets it back
    // The placeholder is put back at 0 first; without that the new legend would land on the index
    // that means none.
    EXPECT_EQ(AppendLegend(map, {"y", 0}), 1);
    EXPECT_EQ(map.Legends[0].Text, "X");
}

}  // namespace
