#include <gtest/gtest.h>

#include "cp1250.h"
#include "help_bar.h"

namespace {

struct TCase {
    const char* Name;
    bool MapOpen;
    bool HasFloors;
    int Tool;
    int Param;
    int Row;
    uint32_t Rgb;
    bool Bold;
    int Size;
    uint8_t PlaceKind = 0;
    uint16_t RepeatLegend = 0;
    bool AreaMarked = false;
};

class HelpBarTest : public ::testing::Test {
  protected:
    TEditorState editor;
    TWindowState window;

    void Set(const TCase& c) {
        editor.MapOpen = c.MapOpen;
        editor.HasFloors = c.HasFloors;
        InitMap(editor.CurrentMap, "Autor", "Hrad");
        editor.CurrentMap.Legends.push_back({Utf8ToCp1250("Past na medvědy"), 0});
        window.ActiveTool = c.Tool;
        window.ToolParam = c.Param;
        window.PlaceKind = c.PlaceKind;
        window.RepeatLegend = c.RepeatLegend;
        window.ClearHighlights();
        if (c.AreaMarked) window.SetSlot(3, 1, 1, 4, 4, 0, RgbColor(0xCC, 0, 0));
    }
};

TEST_F(HelpBarTest, EveryStateFindsItsRowAndLook) {
    const TCase cases[] = {
        {"no map", false, false, toolNone, -1, 1, 0xFF0000, true, 12},
        {"no map, surface left over", false, false, toolSurface, 5, 1, 0xFF0000, true, 12},
        {"no map, thread editor empty", false, false, toolThread, -1, 2, 0x008000, false, 10},
        {"no map, thread without tile", false, false, toolThread, 0, 3, 0x008000, false, 10},
        {"no map, thread tile chosen", false, false, toolThread, 7, 4, 0x008000, false, 10},
        {"no floors", true, false, toolNone, 0, 5, 0xFF0000, true, 11},
        {"no floors, thread tool", true, false, toolThread, 1000, 5, 0xFF0000, true, 11},
        {"no tool", true, true, toolNone, 0, 6, 0x008000, false, 10},
        {"surface, no tile", true, true, toolSurface, 0, 7, 0x008000, false, 10},
        {"surface, tile", true, true, toolSurface, 12, 8, 0x008000, false, 10},
        {"thread, none chosen", true, true, toolThread, 999, 9, 0x008000, false, 10},
        {"thread chosen", true, true, toolThread, 1000, 10, 0x008000, false, 10},
        {"legend", true, true, toolLegend, 0, 11, 0x008000, false, 10},
        {"legend remembered", true, true, toolLegend, 0, 12, 0x008000, false, 10, 0, 1},
        {"area, nothing marked", true, true, toolArea, apSelect, 13, 0x008000, false, 10},
        {"area marked", true, true, toolArea, apSelect, 14, 0x008000, false, 10, 0, 0, true},
        {"hotspot", true, true, toolArea, apPickHotspot, 15, 0x008000, false, 10},
        {"extract ready", true, true, toolArea, apExtractReady, 16, 0x008000, false, 10},
        {"place static", true, true, toolArea, apPlacePrefab, 17, 0x008000, true, 11, 0},
        {"place corners", true, true, toolArea, apPlacePrefab, 18, 0x0000FF, true, 11, 1},
        {"place partial", true, true, toolArea, apPlacePrefab, 19, 0x00FFFF, true, 11, 2},
        {"place dynamic", true, true, toolArea, apPlacePrefab, 20, 0x00FF00, true, 11, 3},
        {"place too small", true, true, toolArea, apPlacePrefab, 21, 0xFF0000, true, 11, 4},
        {"place waiting", true, true, toolArea, apPlacePrefab, 22, 0x808080, true, 11, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(c);
        const THelpBarLook look = HelpGroupUpdate(editor, window);
        EXPECT_EQ(look.Row, c.Row);
        ASSERT_TRUE(look.Text.has_value());
        EXPECT_FALSE(look.Text->empty());
        ASSERT_TRUE(look.ColorRgb.has_value());
        EXPECT_EQ(*look.ColorRgb, c.Rgb);
        EXPECT_EQ(look.Bold, c.Bold);
        EXPECT_EQ(look.PointSize, c.Size);
    }
}

TEST_F(HelpBarTest, HintsAreSetEmptiedOrLeftAsTheRowSays) {
    // Rows with a hint set it, rows 2 and 3 empty it, the others leave it as it was.
    const TCase withHint[] = {
        {"row 1", false, false, toolNone, 0, 1, 0, 0, 0},
        {"row 4", false, false, toolThread, 3, 4, 0, 0, 0},
        {"row 5", true, false, toolNone, 0, 5, 0, 0, 0},
        {"row 7", true, true, toolSurface, 0, 7, 0, 0, 0},
        {"row 8", true, true, toolSurface, 4, 8, 0, 0, 0},
        {"row 11", true, true, toolLegend, 0, 11, 0, 0, 0},
    };
    for (const TCase& c : withHint) {
        SCOPED_TRACE(c.Name);
        Set(c);
        const auto hint = HelpGroupUpdate(editor, window).Hint;
        ASSERT_TRUE(hint.has_value());
        EXPECT_FALSE(hint->empty());
    }
    const TCase emptied[] = {{"row 2", false, false, toolThread, -1, 2, 0, 0, 0},
                             {"row 3", false, false, toolThread, 0, 3, 0, 0, 0}};
    for (const TCase& c : emptied) {
        SCOPED_TRACE(c.Name);
        Set(c);
        EXPECT_EQ(HelpGroupUpdate(editor, window).Hint, std::string());
    }
    const TCase kept[] = {{"row 6", true, true, toolNone, 0, 6, 0, 0, 0},
                          {"row 10", true, true, toolThread, 1001, 10, 0, 0, 0},
                          {"row 14", true, true, toolArea, apSelect, 14, 0, 0, 0, 0, 0, true},
                          {"row 21", true, true, toolArea, apPlacePrefab, 21, 0, 0, 0, 4}};
    for (const TCase& c : kept) {
        SCOPED_TRACE(c.Name);
        Set(c);
        EXPECT_FALSE(HelpGroupUpdate(editor, window).Hint.has_value());
    }
}

TEST_F(HelpBarTest, RememberedLegendIsNamedInTheHint) {
    Set({"legend remembered", true, true, toolLegend, 0, 12, 0, 0, 0, 0, 1});
    EXPECT_EQ(*HelpGroupUpdate(editor, window).Hint,
              "Přidržíte-li při kliknutí CTRL, vložíte do čtverce tuto legendu:\r>> Past na "
              "medvědy <<");
    // An index past the legend table names nothing instead of reading outside it.
    window.RepeatLegend = 40;
    EXPECT_EQ(*HelpGroupUpdate(editor, window).Hint,
              "Přidržíte-li při kliknutí CTRL, vložíte do čtverce tuto legendu:\r>>  <<");
}

TEST_F(HelpBarTest, WaitingPlacementSaysWhetherThePrefabStretches) {
    Set({"waiting", true, true, toolArea, apPlacePrefab, 22, 0, 0, 0, 5});
    const std::string first =
        "[Vkládání prefabrikátu] - Statické vložení: Přesuňte žlutý obrys a klikněte.\r";
    EXPECT_EQ(*HelpGroupUpdate(editor, window, true).Text,
              first +
                  "Dynamické vložení: Stiskněte L.T.M. a táhněte do stran.   P.T.M. = Zrušení "
                  "akce.");
    EXPECT_EQ(*HelpGroupUpdate(editor, window, false).Text,
              first + "Tento prefabrikát nelze vložit dynamicky.   P.T.M. = Zrušení akce.");
}

TEST_F(HelpBarTest, UnknownValuesLeaveTheTextButSetTheLook) {
    Set({"odd tool", true, true, 55, 0, 0, 0, 0, 0});
    THelpBarLook look = HelpGroupUpdate(editor, window);
    EXPECT_FALSE(look.Text.has_value());
    EXPECT_EQ(look.ColorRgb, 0x008000u);

    Set({"odd kind", true, true, toolArea, apPlacePrefab, 0, 0, 0, 0, 9});
    look = HelpGroupUpdate(editor, window);
    EXPECT_FALSE(look.Text.has_value());
    EXPECT_FALSE(look.ColorRgb.has_value());
    EXPECT_TRUE(look.Bold);
    EXPECT_EQ(look.PointSize, 11);
}

}  // namespace
