/*
 * Tests the bulk change from the single decisions up to the whole flow: status items and grid
 * rows, the tile behind a picture, the change of a floor with its undo, and the question and
 * dialog before it. The floor tests start from a small floor with one odd square, so that changed
 * and already fitting squares can be told apart. Scripted dialogs and a scripted chooser take the
 * place of the windows.
 */
#include <gtest/gtest.h>

#include "bulk_changer.h"
#include "scripted_bulk_chooser.h"
#include "scripted_dialogs.h"
#include "tile_catalogue.h"

namespace {

// A 4 x 3 floor: every square surface 7, status ssNormal, except (1, 1) which is already 9.
TEditorState FloorState() {
    TEditorState state;
    InitMap(state.CurrentMap, "a", "m");
    InsertFloor(state.CurrentMap, "Patro 1", 4, -1, 3);
    for (auto& column : state.CurrentMap.Floors[0].Squares)
        for (TSquare& sq : column) sq = TSquare{7, ssNormal};
    // The odd square tells a kept status from a set one, and it adds no undo entry when it already
    // has the chosen values.
    state.CurrentMap.Floors[0].Squares[1][1] = TSquare{9, ssHidden};
    state.MapOpen = state.HasFloors = true;
    state.CurrentFloor = 0;
    return state;
}

TEST(BulkChoiceTest, StatusItemsAndGridRows) {
    EXPECT_EQ(BulkStatusFromItem(0), ssHidden);
    EXPECT_EQ(BulkStatusFromItem(1), ssPencil);
    EXPECT_EQ(BulkStatusFromItem(2), ssNormal);
    EXPECT_EQ(BulkStatusFromItem(3), -1);
    // The cell with the cross always needs a place of its own.
    const int rows[][2] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}};
    for (auto [pictures, expected] : rows) EXPECT_EQ(PowerTileRowCount(pictures), expected);
}

TEST(BulkChoiceTest, CellGivesSmallestTileOfItsPicture) {
    TTileCatalogue catalogue;
    catalogue.TileList.resize(3);
    catalogue.KnownTiles.resize(12);
    // Tile 11 is added before 4, so the answer 4 depends on the numbers and not on the order of
    // adding.
    auto add = [&](int number, int picture) {
        catalogue.KnownTiles[number] = std::make_unique<TTileInfo>();
        catalogue.KnownTiles[number]->TileListIndex = picture;
        catalogue.KnownTiles[number]->NotLoaded = false;
    };
    add(11, 0);
    add(4, 0);  // the same picture listed under another number (a tile in two sets)
    add(6, 1);
    EXPECT_EQ(BulkSurfaceForCell(catalogue, 0), 4);
    EXPECT_EQ(BulkSurfaceForCell(catalogue, 1), 6);
    EXPECT_EQ(BulkSurfaceForCell(catalogue, 2), -1);   // a picture no tile names
    EXPECT_EQ(BulkSurfaceForCell(catalogue, 3), -1);   // the cell with the cross
    EXPECT_EQ(BulkSurfaceForCell(catalogue, -1), -1);  // nothing selected
}

TEST(WholeFloorTest, ChoicesAndTheirUndo) {
    // undoEntries counts the squares that really change: a new status touches all 12, while
    // surface 9 leaves out (1, 1), which has it already, and gives 11.
    struct Case {
        TBulkChoice choice;
        bool changes;
        int undoEntries;
        TSquare corner;  // square (0, 0) afterwards
        TSquare middle;  // square (1, 1) afterwards
    };
    const Case cases[] = {
        {{-1, -1}, false, 0, {7, ssNormal}, {9, ssHidden}},        // cross + "Neměnit"
        {{-1, ssPencil}, true, 12, {7, ssPencil}, {9, ssPencil}},  // cross + "Tužka"
        {{9, -1}, true, 11, {9, ssNormal}, {9, ssHidden}},         // tile + "Neměnit"
        {{9, ssHidden}, true, 11, {9, ssHidden}, {9, ssHidden}},   // (1, 1) already so
    };
    for (const Case& c : cases) {
        TEditorState state = FloorState();
        const TFloor before = state.CurrentMap.Floors[0];
        EXPECT_EQ(ApplyBulkToFloor(state, c.choice), c.changes);
        const TFloor& after = state.CurrentMap.Floors[0];
        EXPECT_EQ(after.Squares[0][0], c.corner);
        EXPECT_EQ(after.Squares[1][1], c.middle);
        // The far corner shows that the change reaches the last column and the last row.
        EXPECT_EQ(after.Squares[3][2], c.corner);
        ASSERT_EQ(state.UndoHistory.Size(), c.changes ? 1u : 0u);
        if (!c.changes) continue;
        EXPECT_EQ(state.UndoHistory.Steps[0].Surface.Changes.size(), (size_t)c.undoEntries);
        // One step back must restore the whole floor, surface and status alike.
        ASSERT_TRUE(TakeBackLastStep(state));
        EXPECT_EQ(state.CurrentMap.Floors[0], before);
    }
}

TEST(WholeFloorTest, QuestionUnlessExpert) {
    TEditorState state = FloorState();
    TScriptedDialogs dialogs;
    TScriptedBulkChooser chooser;

    // No ends the flow before the chooser is shown.
    dialogs.Answers = {TDlgResult::No};
    EXPECT_FALSE(WholeFloorChange(state, dialogs, chooser));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0], WholeFloorQuestion);
    EXPECT_EQ(dialogs.Shown[0].Kind, TDlgKind::Confirmation);
    EXPECT_TRUE(chooser.Shown.empty());

    dialogs.Answers = {TDlgResult::Yes};
    chooser.Answers = {std::nullopt};  // "Zrušit"
    EXPECT_FALSE(WholeFloorChange(state, dialogs, chooser));
    EXPECT_EQ(chooser.Shown, std::vector<TBulkPurpose>{TBulkPurpose::WholeFloor});
    EXPECT_TRUE(state.UndoHistory.Empty());

    state.ExpertMode = true;
    // Forgets the earlier questions, so that an empty list proves expert mode asks nothing.
    dialogs.Shown.clear();
    chooser.Answers = {TBulkChoice{5, ssNormal}};
    EXPECT_TRUE(WholeFloorChange(state, dialogs, chooser));
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[2][2], (TSquare{5, ssNormal}));
    EXPECT_EQ(state.UndoHistory.Size(), 1u);
}

}  // namespace
