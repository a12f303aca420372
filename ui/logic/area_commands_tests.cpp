#include <gtest/gtest.h>

#include "area_commands.h"
#include "cp1250.h"
#include "gestures.h"
#include "help_bar.h"
#include "no_legend_host.h"
#include "prefab_commands.h"
#include "prefab_file.h"
#include "scripted_bulk_chooser.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace {

using B = TMouseButton;

// A 10 x 8 floor whose square (x, y) has surface 10 * x + y + 1 and status ssHidden, with the
// area tool chosen; cells are squares + 1 as the grid reports them.
class AreaToolTest : public ::testing::Test {
  protected:
    AreaToolTest() {
        InitMap(state.CurrentMap, "Autor mapy", "m");
        InsertFloor(state.CurrentMap, "Patro 1", 10, -1, 8);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 8; ++y)
                state.CurrentMap.Floors[0].Squares[x][y] = TSquare{uint16_t(10 * x + y + 1), 0};
        state.MapOpen = state.HasFloors = true;
        state.CurrentFloor = 0;
        window.ActiveTool = toolArea;
        window.ToolParam = apSelect;
        machine.SetPrefabTools(&tools);
    }
    // A left drag from square to square.
    TGestureEffects Drag(int x0, int y0, int x1, int y1) {
        machine.Press({x0 + 1, y0 + 1, B::Left});
        machine.Move(x1 + 1, y1 + 1);
        return machine.Release({x1 + 1, y1 + 1, B::Left});
    }
    const TSquare& Sq(int x, int y) { return state.CurrentMap.Floors[0].Squares[x][y]; }
    const THighlightRect& Slot(int i) { return window.HighlightSlots[i]; }
    TRect SlotRect(int i) { return {Slot(i).Left, Slot(i).Top, Slot(i).Right, Slot(i).Bottom}; }
    void Choose(const TPrefab& p) {
        tools.KnownPrefabs = {p};
        PrefabListChange(window, tools, 0);
    }
    std::string HelpText() {
        return HelpGroupUpdate(state, window, tools.PlacingDynamic).Text.value_or("");
    }

    TEditorState state;
    TWindowState window;
    TScriptedDialogs dialogs;
    TScriptedBulkChooser chooser;
    TNoLegendHost legends;
    TPrefabTools tools;
    TGestureMachine machine{state, window, dialogs, chooser, legends};
    TTempFolder folder;
};

// 3 x 3 with the hotspot in the middle: 1..9 column by column.
TPrefab Stretchable() {
    TPrefab p;
    p.PrefabName = "Room";
    p.PrefabTiles = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    p.HotspotX = p.HotspotY = 1;
    return p;
}

TEST_F(AreaToolTest, CopyTakesTheAreaAndPasteClicksItDownAsOften) {
    ReportNoAreaToCopy(dialogs, true);  // expert: only the beep
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_FALSE(CopyPrefabClick(state, window, dialogs, tools).Copied);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{PrefabTexts::NoAreaToCopy});
    PastePrefabClick(state, window, dialogs, tools, true, {});
    EXPECT_EQ(dialogs.Messages().back(), PrefabTexts::EmptyClipboard);
    EXPECT_EQ(dialogs.Beeps, 3);
    EXPECT_EQ(window.ToolParam, apSelect);

    Drag(4, 3, 2, 2);  // marks (2, 2)..(4, 3)
    EXPECT_TRUE(CopyPrefabClick(state, window, dialogs, tools).Copied);
    EXPECT_EQ(tools.ClipboardPrefab.PrefabTiles,
              (std::vector<std::vector<int32_t>>{{23, 24}, {33, 34}, {43, 44}}));
    EXPECT_EQ(tools.ClipboardPrefab.HotspotX, 0);
    EXPECT_TRUE(Slot(3).Empty());
    EXPECT_FALSE(CopyPrefabClick(state, window, dialogs, tools).Copied);  // the area is gone

    // Pasting while another tool is shown switches to the area tool first.
    bool switched = false;
    window.ActiveTool = toolSurface;
    PastePrefabClick(state, window, dialogs, tools, false, [&] {
        switched = true;
        window.ActiveTool = toolArea;
        return true;
    });
    EXPECT_TRUE(switched);
    EXPECT_EQ(window.ToolParam, apPlacePrefab);
    EXPECT_EQ(window.PlaceKind, pkWaiting);
    EXPECT_FALSE(tools.PlacingDynamic);
    for (const TGridPoint at : {TGridPoint{8, 6}, TGridPoint{0, 0}}) {
        machine.Press({at.Col + 1, at.Row + 1, B::Left});
        const TGestureEffects fx = machine.Release({at.Col + 1, at.Row + 1, B::Left});
        EXPECT_FALSE(fx.Repaint);
        EXPECT_EQ(Sq(at.Col, at.Row), (TSquare{23, ssNormal}));
        EXPECT_EQ(Sq(at.Col + 1, at.Row + 1), (TSquare{34, ssNormal}));
        EXPECT_EQ(window.ToolParam, apPlacePrefab);
        EXPECT_EQ(window.PlaceKind, pkWaiting);
    }
    EXPECT_EQ(Sq(9, 7), (TSquare{34, ssNormal}));  // the third column fell off the floor
    EXPECT_EQ(state.UndoHistory.Size(), 2u);
    EXPECT_TRUE(state.MapModified);
    EXPECT_EQ(tools.ClipboardPrefab.Width(), 3);  // pasting does not use it up
}

TEST_F(AreaToolTest, ExtractionPicksTheHotspotThenNamesAndSavesTheStretchablePrefab) {
    auto extract = [&] { return ExtractPrefabClick(state, window, dialogs, tools, folder.Path()); };
    // Without an area: the question, and on Yes the three help messages.
    dialogs.Answers = {TDlgResult::Yes};
    extract();
    EXPECT_EQ(dialogs.Beeps, 1);
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{PrefabTexts::NoAreaToExtract, PrefabTexts::ExtractHelp[0],
                                        PrefabTexts::ExtractHelp[1], PrefabTexts::ExtractHelp[2]}));
    Drag(1, 1, 3, 3);
    extract();
    EXPECT_EQ(window.ToolParam, apPickHotspot);
    EXPECT_NE(HelpText().find("[HOTSPOTu]"), std::string::npos);
    // A hotspot outside the area is refused and shown black.
    Drag(6, 6, 6, 6);
    EXPECT_EQ(window.ToolParam, apPickHotspot);
    EXPECT_EQ(Slot(4).Color, HotspotRefusedColor);
    EXPECT_EQ(dialogs.Beeps, 2);
    Drag(5, 5, 2, 2);  // released inside
    EXPECT_EQ(window.ToolParam, apExtractReady);
    EXPECT_EQ(SlotRect(4), (TRect{2, 2, 2, 2}));

    const std::string file = (folder / "room.apf").string();
    dialogs.Shown.clear();
    dialogs.Inputs = {"Kulatá místnost", std::nullopt};  // the author box cancelled: offered name
    dialogs.Files = {file};
    EXPECT_TRUE(extract().LibraryReloaded);
    ASSERT_EQ(dialogs.FileSetups.size(), 1u);
    EXPECT_TRUE(dialogs.FileSetups[0].AskOverwrite);
    EXPECT_EQ(dialogs.FileSetups[0].Filter, PrefabTexts::SaveFilter);
    EXPECT_EQ(dialogs.FileSetups[0].StartFolder, folder.Path().string());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{PrefabTexts::Saved});
    ASSERT_EQ(tools.KnownPrefabs.size(), 1u);
    const TPrefab& saved = tools.KnownPrefabs[0];
    EXPECT_EQ(saved.PrefabName, "Kulat\xE1 m\xEDstnost");
    EXPECT_EQ(saved.PrefabAuthor, "Autor mapy");
    EXPECT_EQ(saved.PrefabTiles[0], (std::vector<int32_t>{12, 13, 14}));
    EXPECT_EQ(saved.HotspotX, 1);
    EXPECT_EQ(saved.HotspotY, 1);
    EXPECT_TRUE(CanPlaceDynamically(saved));
    EXPECT_EQ(window.ToolParam, apExtractReady);

    // Characters a prefab file cannot hold: "?" in name and author, each with the warning.
    std::filesystem::remove(file);
    tools.KnownPrefabs.clear();
    dialogs.Shown.clear();
    dialogs.Inputs = {"Věž ✓", "Já ☃"};
    dialogs.Files = {file};
    EXPECT_TRUE(extract().LibraryReloaded);
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{Cp1250LossWarning, Cp1250LossWarning, PrefabTexts::Saved}));
    ASSERT_EQ(tools.KnownPrefabs.size(), 1u);
    EXPECT_EQ(tools.KnownPrefabs[0].PrefabName, "V\xEC\x9E ?");
    EXPECT_EQ(tools.KnownPrefabs[0].PrefabAuthor, "J\xE1 ?");

    // An empty name or a cancelled save writes nothing; the library is read again either way.
    std::filesystem::remove(file);
    for (const bool emptyName : {true, false}) {
        dialogs.Shown.clear();
        dialogs.Inputs = {emptyName ? "" : "Jiný", "Já"};
        dialogs.Files = {std::nullopt};
        EXPECT_TRUE(extract().LibraryReloaded);
        EXPECT_EQ(dialogs.Messages().back(),
                  emptyName ? PrefabTexts::EmptyName : PrefabTexts::SaveCancelled);
        EXPECT_TRUE(tools.KnownPrefabs.empty());
    }
    // Without a hotspot in the area: the question, and on Yes its help.
    window.EmptySlot(hlPointer);
    dialogs.Shown.clear();
    dialogs.Answers = {TDlgResult::Yes};
    EXPECT_FALSE(extract().LibraryReloaded);
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{PrefabTexts::NoHotspot, PrefabTexts::HotspotHelp}));
}

TEST_F(AreaToolTest, SavingOverAnUnwritablePlaceReportsTheError) {
    Drag(1, 1, 3, 3);
    window.ToolParam = apExtractReady;
    window.SetSlotSquare(hlPointer, 2, 2, 0, PointerColor);
    dialogs.Inputs = {"Room", "Me"};
    dialogs.Files = {(folder / "no" / "such" / "room.apf").string()};
    ExtractPrefabClick(state, window, dialogs, tools, folder.Path());
    ASSERT_EQ(dialogs.Shown.back().Kind, TDlgKind::Error);
    // The file and the reason in Czech.
    EXPECT_EQ(dialogs.Messages().back(), std::string(PrefabTexts::SaveFailed) + "\"" +
                                             (folder / "no" / "such" / "room.apf").string() +
                                             "\".\rDůvod: složka nebo soubor neexistuje.");
}

TEST_F(AreaToolTest, DraggingAStretchablePrefabShowsItsKindLive) {
    Choose(Stretchable());
    EXPECT_TRUE(tools.PlacingDynamic);
    EXPECT_NE(HelpText().find("Dynamické vložení"), std::string::npos);
    // Without a button the outline follows the pointer, hotspot on the square.
    TGestureEffects fx = machine.Move(5, 5);
    EXPECT_EQ(SlotRect(5), (TRect{3, 3, 5, 5}));
    EXPECT_EQ(Slot(5).Color, OutlineColor);
    EXPECT_EQ(SlotRect(4), (TRect{4, 4, 4, 4}));
    EXPECT_FALSE(fx.Repaint);
    EXPECT_FALSE(fx.DirtySquares.empty());

    machine.Press({3, 3, B::Left});  // square (2, 2)
    EXPECT_EQ(Slot(5).Color, OutlinePressedColor);
    EXPECT_EQ(window.PlaceKind, pkStatic);
    struct {
        int ToX, ToY;
        uint8_t Kind;
        uint32_t Color;
        const char* Help;
    } moves[] = {
        {3, 3, pkCorners, PlaceCornersColor, "rohové díly"},
        {2, 4, pkTooSmall, PlaceTooSmallColor, "Nedostatečná velikost"},
        {3, 6, pkPartial, PlaceStaticColor, "Částečně dynamické"},
        {5, 5, pkDynamic, PlaceDynamicColor, "Dynamická velikost"},
        // Back on the pressed square: the prefab at its own size again.
        {2, 2, pkStatic, PlaceStaticColor, "Statické umístění"},
    };
    for (const auto& m : moves) {
        fx = machine.Move(m.ToX + 1, m.ToY + 1);
        EXPECT_EQ(window.PlaceKind, m.Kind) << m.Help;
        EXPECT_EQ(Slot(6).Color, m.Color) << m.Help;
        EXPECT_TRUE(fx.HelpUpdate);
        EXPECT_NE(HelpText().find(m.Help), std::string::npos) << HelpText();
    }
    EXPECT_EQ(SlotRect(6), (TRect{1, 1, 3, 3}));
    EXPECT_TRUE(Slot(5).Empty());

    // Released over 4 x 4 squares: stretched, one undo step, only those squares repainted.
    machine.Move(6, 6);
    fx = machine.Release({6, 6, B::Left});
    EXPECT_FALSE(fx.Repaint);
    EXPECT_EQ(Sq(2, 2), (TSquare{1, ssNormal}));
    EXPECT_EQ(Sq(3, 4), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(5, 5), (TSquare{9, ssNormal}));
    EXPECT_EQ(Sq(6, 6), (TSquare{67, 0}));
    ASSERT_EQ(state.UndoHistory.Size(), 1u);
    EXPECT_EQ(state.UndoHistory.Steps[0].Surface.Changes.size(), 16u);
    for (int i = 1; i <= HighlightSlotCount; ++i) EXPECT_TRUE(Slot(i).Empty()) << i;
    EXPECT_EQ(window.PlaceKind, pkWaiting);

    // Too small: a beep and nothing changes.
    Drag(1, 1, 1, 3);
    EXPECT_EQ(dialogs.Beeps, 1);
    EXPECT_EQ(state.UndoHistory.Size(), 1u);
    EXPECT_EQ(Sq(1, 1), (TSquare{12, 0}));

    // A right press ends placing.
    machine.Move(8, 8);
    machine.Press({8, 8, B::Right});
    EXPECT_EQ(window.ToolParam, apSelect);
    for (int i = 1; i <= HighlightSlotCount; ++i) EXPECT_TRUE(Slot(i).Empty()) << i;
}

TEST_F(AreaToolTest, ListChoiceStartsPlacingOnlyForALibraryEntry) {
    window.SetSlotSquare(hlArea, 1, 1, 0, AreaColor);
    PrefabListChange(window, tools, 0);  // "Žádné prefabrikáty k dispozici"
    EXPECT_EQ(window.ToolParam, apSelect);
    EXPECT_TRUE(Slot(3).Empty());
    TPrefab border = Stretchable();
    border.HotspotX = 0;
    Choose(border);
    EXPECT_EQ(window.ToolParam, apPlacePrefab);
    EXPECT_FALSE(tools.PlacingDynamic);
    EXPECT_NE(HelpText().find("nelze vložit dynamicky"), std::string::npos);
    // A static prefab dragged is placed at its own size where the button goes up.
    Drag(5, 5, 2, 2);
    EXPECT_EQ(Sq(2, 1), (TSquare{1, ssNormal}));
    EXPECT_EQ(Sq(4, 3), (TSquare{9, ssNormal}));
    EXPECT_EQ(Sq(5, 5), (TSquare{56, 0}));
}

}  // namespace
