/*
 * Checks the decisions of the floor manager without a window: the tests call the logic directly,
 * feed it answers through scripted dialogs and read the collected messages and beeps. No test
 * shares state with another, so their order does not matter. Covered are the size limits, the
 * table contents, a stale selection and the main window's floor list.
 */
#include <gtest/gtest.h>

#include "cp1250.h"
#include "floor_manager_logic.h"
#include "grid_commands.h"
#include "map_file.h"
#include "scripted_dialogs.h"

namespace {

TEST(FloorManagerLogic, NewFloorInput) {
    struct Case {
        const char* name;
        const char* w;
        const char* h;
        bool valid;
    };
    // The cases sit on both sides of the limits: 10 and 80 pass, 9 and 81 fail. Text that is no
    // number is refused, while a space before the digits is accepted.
    const Case cases[] = {
        {"P", "10", "10", true},   {"P", "80", "80", true},   {" ", "40", "40", true},
        {"", "40", "40", false},   {"P", "100", "40", false}, {"P", "9", "40", false},
        {"P", "40", "81", false},  {"P", "x", "40", false},   {"P", "", "40", false},
        {"P", "-40", "40", false}, {"P", " 40", "40", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewFloorInputValid(c.name, c.w, c.h), c.valid) << c.name << c.w << "x" << c.h;
}

TEST(FloorManagerLogic, NoFloorBeyondTheMapFileBounds) {
    TEditorState s;
    InitMap(s.CurrentMap, "a", "m");
    s.MapOpen = true;
    s.CurrentMap.Floors.resize(MaxFloorCount);  // empty floors: only the count matters here
    TScriptedDialogs dialogs;
    TFloorManagerLogic logic;
    logic.Open(s);
    // One floor too many is refused with a message and leaves the count as it was. After one is
    // taken away the same call succeeds, so the bound itself is allowed.
    EXPECT_FALSE(logic.Add(s, "P", "10", "10", &dialogs));
    EXPECT_EQ(s.CurrentMap.Floors.size(), std::size_t(MaxFloorCount));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{GridTexts::MapTooLarge});
    s.CurrentMap.Floors.pop_back();
    EXPECT_TRUE(logic.Add(s, "P", "10", "10", &dialogs));
}

TEST(FloorManagerLogic, TableOfABrokenFloor) {
    TMorvaneMap map;
    InitMap(map, "a", "m");
    InsertFloor(map, "A", 10, -1, 12);
    // The empty last brace gives a floor without columns, which must show width 0 and no height
    // instead of being indexed.
    map.Floors.push_back({Utf8ToCp1250("Bez sloupců"), 1, -1, {}});
    const auto cells = FloorTableCells(map);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1], (std::vector<std::string>{"1", "A", "10", "12", "0", "0"}));
    EXPECT_EQ(cells[2], (std::vector<std::string>{"2", "Bez sloupců", "0", "!!!", "1", "-1"}));
}

TEST(FloorManagerLogic, StaleSelectionIsDroppedOnOpening) {
    TEditorState s;
    InitMap(s.CurrentMap, "a", "m");
    s.MapOpen = true;
    for (int i = 0; i < 3; ++i) InsertFloor(s.CurrentMap, "F", 10, -1, 10);
    s.HasFloors = true;
    TScriptedDialogs dialogs;
    TFloorManagerLogic logic;
    logic.Open(s);
    // Row 3 is the floor with index 2, the last of three.
    logic.CellReleased(s, dialogs, 0, 3);
    logic.StartSwap();
    EXPECT_EQ(logic.SelectedFloor(), 2);
    // Another map with fewer floors is opened before the next use.
    s.CurrentMap.Floors.resize(1);
    logic.Open(s);
    EXPECT_EQ(logic.SelectedFloor(), -1);
    EXPECT_EQ(logic.PendingFloorOp(), TPendingFloorOp::None);
    EXPECT_FALSE(logic.InsertCaptionBold());
    // The row selection was dropped on opening as well, so closing falls back to the first floor.
    logic.Closed(s);
    EXPECT_EQ(s.CurrentFloor, 0);
}

TEST(FloorManagerLogic, FloorListReleases) {
    using L = TFloorListRelease;
    TEditorState s;
    TScriptedDialogs dialogs;
    // No map, then a map without floors: a release beside the items explains the list, one
    // on the placeholder item does nothing.
    EXPECT_EQ(FloorListReleased(s, dialogs, true, -1), L::Nothing);
    EXPECT_EQ(FloorListReleased(s, dialogs, true, 0), L::Nothing);
    InitMap(s.CurrentMap, "a", "m");
    s.MapOpen = true;
    EXPECT_EQ(FloorListReleased(s, dialogs, false, -1), L::Nothing);
    // Two messages from three releases: the one on the placeholder added none.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_NE(dialogs.Messages()[0].find("nemáte otevřenou žádnou mapu"), std::string::npos);
    EXPECT_NE(dialogs.Messages()[1].find("Správce pater (Ctrl+F)"), std::string::npos);

    InsertFloor(s.CurrentMap, "A", 10, -1, 10);
    InsertFloor(s.CurrentMap, "B", 10, -1, 10);
    s.HasFloors = true;
    EXPECT_EQ(FloorListReleased(s, dialogs, true, -1), L::Nothing);
    EXPECT_EQ(dialogs.Beeps, 1);
    EXPECT_EQ(FloorListReleased(s, dialogs, true, 2), L::Nothing);  // no such floor
    EXPECT_EQ(FloorListReleased(s, dialogs, true, 1), L::FloorChosen);
    EXPECT_EQ(s.CurrentFloor, 1);
    EXPECT_FALSE(s.MapModified);

    // A right release renames; Escape keeps the name and the map unchanged.
    dialogs.Inputs = {std::string("Sklep"), std::nullopt};
    // The scripted answers are used up in order: this call gets the new name, the next one the
    // cancelled box.
    EXPECT_EQ(FloorListReleased(s, dialogs, false, 0), L::NameAsked);
    EXPECT_EQ(s.CurrentMap.Floors[0].Name, "Sklep");
    EXPECT_TRUE(s.MapModified);
    // Cleared so that the check below sees the cancelled rename alone.
    s.MapModified = false;
    EXPECT_EQ(FloorListReleased(s, dialogs, false, 1), L::NameAsked);
    EXPECT_EQ(s.CurrentMap.Floors[1].Name, "B");
    EXPECT_FALSE(s.MapModified);
    // Floor 1 was chosen earlier with the left button; the right releases must not move that
    // choice.
    EXPECT_EQ(s.CurrentFloor, 1);
}

}  // namespace
