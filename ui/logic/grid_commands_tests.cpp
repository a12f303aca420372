/*
 * Checks the grid commands against small maps built in memory, with scripted dialogs and a
 * scripted fill chooser in place of the user. A test sets the mode flags, queues the answers, runs
 * a command and then looks at its outcome, the floor, the undo history and the messages shown.
 * Since MapWith gives squares surface numbers derived from their position, a shifted row or column
 * can be recognised by its number. Many tests run a table of cases and build fresh state for each,
 * so no case inherits answers or edits from the one before.
 */
#include <gtest/gtest.h>

#include <functional>

#include "grid_commands.h"
#include "map_file.h"
#include "scripted_bulk_chooser.h"
#include "scripted_dialogs.h"
#include "tile_catalogue.h"
#include "ulmar_guard.h"

namespace {

using R = TDlgResult;

// A map with floors of the given sizes; square (x, y) of floor f gets surface 100 f + 10 x + y
// (below 10 x 10), status ssNormal.
TEditorState MapWith(std::initializer_list<std::pair<int, int>> sizes) {
    // The number tells where a square came from: (2, 5) on floor 0 has surface 25, (3, 0) on floor
    // 1 has 130. From ten rows on the numbers repeat, as (0, 10) and (1, 0) both give 10, so tests
    // with larger maps compare sizes only.
    TEditorState state;
    InitMap(state.CurrentMap, "autor", "mapa");
    int f = 0;
    for (auto [w, h] : sizes) {
        // The squares are written to Floors[f] right after the insert, so each new floor has to
        // land behind the earlier ones.
        InsertFloor(state.CurrentMap, "Patro", w, -1, h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                state.CurrentMap.Floors[f].Squares[x][y] =
                    TSquare{static_cast<uint16_t>(100 * f + 10 * x + y), ssNormal};
        ++f;
    }
    state.MapOpen = state.HasFloors = true;
    state.CurrentFloor = 0;
    return state;
}

// Needs a valid CurrentFloor. After the only floor is deleted the index is -1, and this must not
// be called.
const TFloor& F(const TEditorState& s) {
    return s.CurrentMap.Floors[s.CurrentFloor];
}

// One floor of 10 x 10, so valid header lines run from 1 to 10. Scripted answers are used up as a
// command runs, which is why each case takes its own Fixture.
struct Fixture {
    TEditorState state = MapWith({{10, 10}});
    TScriptedDialogs dialogs;
    TScriptedBulkChooser chooser;
};

TEST(GridCommandsTest, PartnerSiteCheckGuardsEveryShapeCommand) {
    using Command = std::function<TCommandOutcome(Fixture&)>;
    // Each command gets a selection that would succeed without the check. The two deletes take 2
    // of 10 lines, so the question about the whole floor cannot come up and mix with the warning.
    const std::pair<const char*, Command> commands[] = {
        {"rows in",
         [](Fixture& f) {
             return InsertRowsBelow(f.state, f.dialogs, f.chooser, {0, 3}, {});
         }},
        {"columns in",
         [](Fixture& f) {
             return InsertColumnsAfter(f.state, f.dialogs, f.chooser, {3, 0}, {});
         }},
        {"rows out",
         [](Fixture& f) {
             return DeleteSelectedRows(f.state, f.dialogs, {0, 2}, {0, 3});
         }},
        {"columns out",
         [](Fixture& f) {
             return DeleteSelectedColumns(f.state, f.dialogs, {2, 0}, {3, 0});
         }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        // Guard on: nothing is asked and nothing happens.
        Fixture guarded;
        // UlmarGuard keeps its default here, which must be on for this half. A count and a fill
        // are queued all the same, so that an insert that got past the check would really change
        // the map and fail the test.
        guarded.state.UlmarMode = true;
        guarded.state.ExpertMode = true;
        guarded.dialogs.Inputs = {"1"};
        guarded.chooser.Answers = {TBulkChoice{}};
        EXPECT_FALSE(run(guarded).MapChanged);
        EXPECT_TRUE(guarded.dialogs.Shown.empty());
        EXPECT_EQ(guarded.state.CurrentMap.Floors[0].Width(), 10);

        // Guard off: the warning decides.
        for (R answer : {R::No, R::Yes}) {
            Fixture f;
            f.state.UlmarMode = true;
            f.state.UlmarGuard = false;
            // Expert mode drops the insert question, so the one scripted answer can only go to the
            // partner-site warning.
            f.state.ExpertMode = true;
            f.dialogs.Answers = {answer};
            f.dialogs.Inputs = {"1"};
            f.chooser.Answers = {TBulkChoice{}};
            // Yes must lead all the way to a changed map, No must stop the command. The deletes
            // use neither the scripted count nor the fill.
            EXPECT_EQ(run(f).MapChanged, answer == R::Yes);
            ASSERT_FALSE(f.dialogs.Messages().empty());
            EXPECT_EQ(f.dialogs.Messages()[0], UlmarTexts::Warning);
            EXPECT_EQ(f.dialogs.Shown[0].Kind, TDlgKind::Warning);
            EXPECT_EQ(f.dialogs.Shown[0].Buttons, TDlgButtons::YesNo);
        }
    }
}

// Runs InsertRowsBelow through the points where it can stop: question, count, target line and
// fill. An accepted insert adds 2 rows to 10; a refused one has to leave the map as it was.
TEST(GridCommandsTest, InsertAsksQuestionCountAndFill) {
    struct Case {
        const char* name;
        bool expert;
        std::vector<R> answers;
        std::optional<std::string> input;
        TPoint leftEnd, rightEnd;
        bool fillConfirmed;
        bool changes;
        bool notPossible;
    };
    // Each row lists the expert flag, the answers, the typed count, the two selection ends,
    // whether a fill is given, and then whether the map changes and whether NotPossible is shown.
    // In "no usable row" the ends have Y = 0 and Y = 11, one on each side of the valid 1..10.
    const Case cases[] = {
        {"question cancelled", false, {R::Cancel}, "2", {0, 3}, {}, true, false, false},
        {"asked and confirmed", false, {R::Yes}, "2", {0, 3}, {}, true, true, false},
        {"expert skips question", true, {}, "2", {0, 3}, {}, true, true, false},
        {"count cancelled", true, {}, std::nullopt, {0, 3}, {}, true, false, false},
        {"count zero", true, {}, "0", {0, 3}, {}, true, false, false},
        {"count eleven", true, {}, "11", {0, 3}, {}, true, false, false},
        {"count text", true, {}, "dva", {0, 3}, {}, true, false, false},
        {"left end invalid, right used", true, {}, "2", {2, 5}, {0, 3}, true, true, false},
        {"no usable row", true, {}, "2", {2, 0}, {0, 11}, true, false, true},
        {"fill cancelled", true, {}, "2", {0, 3}, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.state.ExpertMode = c.expert;
        // Puts a step into the history beforehand. Without it the history would be empty in every
        // case and the later check could not tell a cleared one from an untouched one.
        OpenUndoStep(f.state.UndoHistory, ukSurface);
        f.dialogs.Answers.assign(c.answers.begin(), c.answers.end());
        f.dialogs.Inputs = {c.input};
        // With no answer queued the chooser returns no fill, which plays the part of a cancelled
        // fill dialog.
        if (c.fillConfirmed) f.chooser.Answers = {TBulkChoice{}};
        const TCommandOutcome out =
            InsertRowsBelow(f.state, f.dialogs, f.chooser, c.leftEnd, c.rightEnd);
        EXPECT_EQ(out.MapChanged, c.changes);
        EXPECT_EQ(F(f.state).Height(), c.changes ? 12 : 10);
        EXPECT_EQ(f.state.UndoHistory.Empty(), c.changes);  // structural changes clear it
        // The flag must stay off after a refusal, or the editor would treat an untouched map as
        // modified.
        EXPECT_EQ(f.state.MapModified, c.changes);
        const auto messages = f.dialogs.Messages();
        EXPECT_EQ(!messages.empty() && messages.back() == GridTexts::NotPossible, c.notPossible);
        if (!c.expert) {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages[0], GridTexts::InsertRowsQuestion);
            EXPECT_EQ(f.dialogs.Shown[0].Buttons, TDlgButtons::YesCancel);
        }
    }
    // The input box names what is inserted.
    Fixture f;
    f.state.ExpertMode = true;
    f.dialogs.Inputs = {"1"};
    f.chooser.Answers = {TBulkChoice{}};
    InsertColumnsAfter(f.state, f.dialogs, f.chooser, {3, 0}, {});
    // In expert mode the input box is the only dialog; the fill choice is recorded by the chooser,
    // not here.
    ASSERT_EQ(f.dialogs.Shown.size(), 1u);
    EXPECT_EQ(f.dialogs.Shown[0].Text, "Kolik sloupců vložit? (1 až 10, jinak nic)");
    EXPECT_EQ(f.chooser.Shown, std::vector<TBulkPurpose>{TBulkPurpose::Fill});
}

// A floor may grow only as far as a saved map opens again; the refusal says why and asks for
// no fill.
TEST(GridCommandsTest, InsertStopsAtTheMapFileBounds) {
    // The floor starts 5 short of the limit, so 5 columns reach it exactly and 6 go one past it.
    // Both counts are valid input, which leaves the size as the only reason for a refusal.
    for (const auto& [count, fits] : {std::pair{"5", true}, std::pair{"6", false}}) {
        SCOPED_TRACE(count);
        Fixture f;
        // A height of 1 keeps the number of squares low, so the limit on the side is reached
        // before the one on the whole map.
        f.state = MapWith({{MaxFloorSide - 5, 1}});
        f.state.ExpertMode = true;
        f.dialogs.Inputs = {count};
        f.chooser.Answers = {TBulkChoice{}};
        const TCommandOutcome out = InsertColumnsAfter(f.state, f.dialogs, f.chooser, {3, 0}, {});
        EXPECT_EQ(out.MapChanged, fits);
        EXPECT_EQ(F(f.state).Width(), fits ? MaxFloorSide : MaxFloorSide - 5);
        const auto messages = f.dialogs.Messages();
        EXPECT_EQ(!messages.empty() && messages.back() == GridTexts::MapTooLarge, !fits);
        // The chooser must stay unused after a refusal, which holds only while the size test runs
        // before the fill is asked for.
        EXPECT_EQ(f.chooser.Shown.empty(), !fits);
    }
    // The same bound for the corner field, this time on the height. The floor is already full, so
    // even one row is refused.
    Fixture corner;
    corner.state = MapWith({{1, MaxFloorSide}});
    corner.dialogs.Answers = {R::Yes};
    corner.dialogs.Inputs = {"1"};
    corner.chooser.Answers = {TBulkChoice{}};
    EXPECT_FALSE(AddBeforeFirstRow(corner.state, corner.dialogs, corner.chooser).MapChanged);
    EXPECT_EQ(corner.dialogs.Messages().back(), GridTexts::MapTooLarge);
}

TEST(GridCommandsTest, InsertAtEdgeAndInMiddle) {
    // Three columns after the last one, surface 5, status "Neměnit".
    {
        Fixture f;
        f.state.ExpertMode = true;
        // Marks a square in the last column. The new columns must not take over this legend, which
        // the comparison with a plain TSquare below would show.
        f.state.CurrentMap.Floors[0].Squares[9][4].LegendIndex = 1;
        f.dialogs.Inputs = {"3"};
        f.chooser.Answers = {TBulkChoice{5, -1}};
        // Grid column 10 is the last one, so the insert starts at square index 10, just past the
        // end. No square stands there to be repeated, and with status -1 the new ones get status
        // 0.
        EXPECT_TRUE(InsertColumnsAfter(f.state, f.dialogs, f.chooser, {10, 0}, {}).MapChanged);
        ASSERT_EQ(F(f.state).Width(), 13);
        EXPECT_EQ(F(f.state).Height(), 10);
        for (int x = 10; x < 13; ++x)
            for (int y = 0; y < 10; ++y) EXPECT_EQ(F(f.state).Squares[x][y], (TSquare{5, 0}));
    }
    // Two columns after grid column 4 (square column 3) without a fill: the former column 4
    // stands three times.
    {
        Fixture f;
        f.state.ExpertMode = true;
        // A copy, not a reference, because the insert shifts the columns it is compared with.
        const TSquareFlight former = F(f.state).Squares[4];
        f.dialogs.Inputs = {"2"};
        f.chooser.Answers = {TBulkChoice{}};
        InsertColumnsAfter(f.state, f.dialogs, f.chooser, {4, 0}, {});
        ASSERT_EQ(F(f.state).Width(), 12);
        // Columns 4 and 5 are the new ones and 6 is the former column 4. Column 3 keeps surface
        // 30, and the old column 5 with surface 50 is found at 7.
        for (int x : {4, 5, 6}) EXPECT_EQ(F(f.state).Squares[x], former);
        EXPECT_EQ(F(f.state).Squares[3][0].Surface, 30);
        EXPECT_EQ(F(f.state).Squares[7][0].Surface, 50);
    }
    // Rows in the middle without a fill repeat the square at the insertion point; with a fill
    // they take it.
    for (TBulkChoice fill : {TBulkChoice{}, TBulkChoice{8, ssPencil}}) {
        Fixture f;
        f.state.ExpertMode = true;
        // Gives the square at the insertion point a status other than ssNormal, so that a copied
        // status differs from the one its neighbours have.
        f.state.CurrentMap.Floors[0].Squares[2][5].Status = ssHidden;
        f.dialogs.Inputs = {"2"};
        f.chooser.Answers = {fill};
        InsertRowsBelow(f.state, f.dialogs, f.chooser, {0, 5}, {});
        const TFloor& floor = F(f.state);
        ASSERT_EQ(floor.Height(), 12);
        // Row 5 after the insert at index 5 with count 2: rows 5 and 6 are new, the old row 5 is
        // at 7. The square started with surface 25, so the new ones show 25 and ssHidden without a
        // fill, 8 and ssPencil with one.
        for (int y : {5, 6}) {
            const TSquare& sq = floor.Squares[2][y];
            EXPECT_EQ(sq.Surface, fill.BulkSurface > 0 ? 8 : 25);
            EXPECT_EQ(sq.Status, fill.BulkStatus >= 0 ? ssPencil : ssHidden);
        }
        EXPECT_EQ(floor.Squares[2][7].Surface, 25);  // the old row moved down
        EXPECT_EQ(floor.Squares[2][4].Surface, 24);
    }
}

TEST(GridCommandsTest, CornerFieldsAlwaysAskAndInsertAtZero) {
    for (bool rows : {true, false}) {
        Fixture f;
        // Expert mode is on, yet a Yes is queued: the corner fields ask their question in this
        // mode too, unlike the header commands.
        f.state.ExpertMode = true;
        f.dialogs.Answers = {R::Yes};
        f.dialogs.Inputs = {"1"};
        f.chooser.Answers = {TBulkChoice{6, ssHidden}};
        const TCommandOutcome out = rows ? AddBeforeFirstRow(f.state, f.dialogs, f.chooser)
                                         : AddBeforeFirstColumn(f.state, f.dialogs, f.chooser);
        EXPECT_TRUE(out.MapChanged);
        ASSERT_FALSE(f.dialogs.Messages().empty());
        EXPECT_EQ(f.dialogs.Messages()[0],
                  rows ? GridTexts::InsertRowsQuestion : GridTexts::InsertColumnsQuestion);
        EXPECT_EQ(F(f.state).Squares[0][0], (TSquare{6, ssHidden}));
        // The old (0, 0) had surface 0 and must now be one step further along the axis. The fill
        // uses surface 6, so the new and the old square cannot be confused.
        EXPECT_EQ(F(f.state).Squares[rows ? 0 : 1][rows ? 1 : 0].Surface, 0);  // old (0, 0)
        EXPECT_EQ(rows ? F(f.state).Height() : F(f.state).Width(), 11);
    }
}

TEST(GridCommandsTest, DeleteSomeRowsOrColumns) {
    struct Case {
        bool rows;
        TPoint start, end;
        bool beep;
        // Tells whether the right lines went. With square rows 2 to 5 removed, the old row 6 moves
        // up to index 2 and shows surface 6; after a beep the old value 2, or 20 for columns, is
        // still there.
        int firstKept;  // surface of the square now at index 2 of the deleted axis
    };
    const Case cases[] = {
        {true, {0, 3}, {0, 6}, false, 6},    // grid rows 3..6 = square rows 2..5
        {true, {0, 6}, {0, 3}, false, 6},    // either direction
        {false, {4, 0}, {3, 0}, false, 40},  // grid columns 3..4 = square columns 2..3
        {true, {0, 0}, {0, 3}, true, 2},     // started on a square of row index 0
        {true, {0, 3}, {0, 11}, true, 2},    // end past the floor
        {false, {3, 0}, {0, 0}, true, 20},
    };
    for (const Case& c : cases) {
        Fixture f;
        OpenUndoStep(f.state.UndoHistory, ukSurface);
        const TCommandOutcome out = c.rows
                                        ? DeleteSelectedRows(f.state, f.dialogs, c.start, c.end)
                                        : DeleteSelectedColumns(f.state, f.dialogs, c.start, c.end);
        EXPECT_EQ(f.dialogs.Beeps, c.beep ? 1 : 0);
        EXPECT_EQ(out.MapChanged, !c.beep);
        EXPECT_FALSE(out.FloorsChanged);
        // A refused delete has to keep the undo step opened above, an accepted one has to drop it.
        EXPECT_EQ(f.state.UndoHistory.Empty(), !c.beep);
        const TFloor& floor = F(f.state);
        EXPECT_EQ(c.rows ? floor.Squares[0][2].Surface : floor.Squares[2][0].Surface, c.firstKept);
        // A partial delete asks nothing, and a refused one answers with the beep alone.
        EXPECT_TRUE(f.dialogs.Messages().empty());
    }
}

TEST(GridCommandsTest, DeletingAllRowsOffersTheFloor) {
    struct Case {
        bool expert;
        std::vector<R> answers;
        int questions;
        bool deleted;
    };
    // Follows the two questions: No to the first ends it, Cancel at the second ends it too, and
    // expert mode deletes after a single Yes.
    const Case cases[] = {
        {false, {R::No}, 1, false},
        {false, {R::Yes, R::Cancel}, 2, false},
        {false, {R::Yes, R::Yes}, 2, true},
        {true, {R::Yes}, 1, true},
    };
    for (const Case& c : cases) {
        TEditorState state = MapWith({{4, 4}, {5, 5}});
        // The larger floor is the current one and the last in the list, so deleting it also forces
        // CurrentFloor to move.
        state.CurrentFloor = 1;
        state.ExpertMode = c.expert;
        TScriptedDialogs dialogs;
        dialogs.Answers.assign(c.answers.begin(), c.answers.end());
        // Selected from 5 up to 1, which gives a count of 5 on a floor 5 high. That covers all
        // rows and turns the delete into the floor question.
        const TCommandOutcome out = DeleteSelectedRows(state, dialogs, {0, 5}, {0, 1});
        const auto messages = dialogs.Messages();
        ASSERT_EQ((int)messages.size(), c.questions);
        EXPECT_EQ(messages[0], GridTexts::DeleteFloorQuestion);
        if (c.questions == 2) {
            EXPECT_EQ(messages[1], GridTexts::DeleteFloorWarning);
            EXPECT_EQ(dialogs.Shown[1].Buttons, TDlgButtons::YesCancel);
        }
        EXPECT_EQ(out.FloorsChanged, c.deleted);
        EXPECT_EQ(state.CurrentMap.Floors.size(), c.deleted ? 1u : 2u);
        EXPECT_EQ(state.CurrentFloor, c.deleted ? 0 : 1);  // past the end: the last floor
        EXPECT_TRUE(state.MapOpen);
    }
    // The only floor going leaves no map to edit.
    TEditorState state = MapWith({{3, 3}});
    TScriptedDialogs dialogs;
    dialogs.Answers = {R::Yes, R::Yes};
    // Columns 1 to 3 are the full width of 3, so this goes the same way through
    // DeleteSelectedColumns. Outside expert mode both answers are needed.
    EXPECT_TRUE(DeleteSelectedColumns(state, dialogs, {1, 0}, {3, 0}).FloorsChanged);
    EXPECT_TRUE(state.CurrentMap.Floors.empty());
    EXPECT_FALSE(state.MapOpen);
    EXPECT_FALSE(state.HasFloors);
    // With no floors left, 0 is already past the end and the index falls to -1. MapOpen and
    // HasFloors must be off by then, as nothing can be shown.
    EXPECT_EQ(state.CurrentFloor, -1);
}

TEST(GridCommandsTest, MoveSquareBetweenFloors) {
    // Floor 1 sits two columns right of floors 0 and 2 in the shared grid.
    TEditorState state = MapWith({{6, 6}, {4, 4}, {6, 6}});
    state.CurrentMap.Floors[1].OffsetX = 2;
    state.CurrentFloor = 1;
    TScriptedDialogs dialogs;

    // The target column is x plus the offset of the source floor minus that of the target: 1 + 2 -
    // 0 = 3. The row stays 3, as no floor has an OffsetY yet.
    EXPECT_TRUE(MoveSquareUp(state, dialogs, {1, 3}).MapChanged);
    // Both squares must be equal afterwards, so the source keeps its content and the target
    // receives a copy.
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[3][3], state.CurrentMap.Floors[1].Squares[1][3]);
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::Moved);
    ASSERT_EQ(state.UndoHistory.Size(), 1u);
    ASSERT_TRUE(TakeBackLastStep(state));
    // Surface 33 is what MapWith gave square (3, 3) of floor 0, so the undo step must have held
    // the overwritten square.
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[3][3].Surface, 33);

    // Floor 2 is 6 wide, so column 3 + 2 still fits; on floor 0, moved one left, 3 + 3 does not.
    EXPECT_TRUE(MoveSquareDown(state, dialogs, {3, 0}).MapChanged);
    EXPECT_EQ(state.CurrentMap.Floors[2].Squares[5][0].Surface, 130);
    state.CurrentMap.Floors[0].OffsetX = -1;
    EXPECT_FALSE(MoveSquareUp(state, dialogs, {3, 0}).MapChanged);
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::OutsideAbove);
    // The first step was taken back, so the one counted here comes from the successful move down.
    EXPECT_EQ(state.UndoHistory.Size(), 1u);  // no step for a refused move

    // From the last floor there is nothing below and from floor 0 nothing above. The two refusals
    // have different texts, chosen by direction.
    state.CurrentFloor = 2;
    EXPECT_FALSE(MoveSquareDown(state, dialogs, {0, 0}).MapChanged);
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::BottomFloor);
    state.CurrentFloor = 0;
    EXPECT_FALSE(MoveSquareUp(state, dialogs, {0, 0}).MapChanged);
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::TopFloor);
    state.CurrentMap.Floors[1].OffsetY = 3;
    EXPECT_FALSE(MoveSquareDown(state, dialogs, {0, 2}).MapChanged);
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::OutsideBelow);
    // Successful and refused moves are both reported as plain information; none of them asks for a
    // decision.
    for (const auto& shown : dialogs.Shown) EXPECT_EQ(shown.Kind, TDlgKind::Information);
}

TEST(GridCommandsTest, PickSurfaceAndStatus) {
    TEditorState state = MapWith({{3, 1}});
    auto& squares = state.CurrentMap.Floors[0].Squares;
    // One square for each branch of the status: hidden, mixed and pencil. Surface 12 will be in
    // the catalogue, 7 is in no set, and 0 is never looked up.
    squares[0][0] = {12, ssHidden};
    squares[1][0] = {7, ssMixed};
    squares[2][0] = {0, ssPencil};
    TTileCatalogue catalogue;
    catalogue.KnownSets.resize(2);
    catalogue.KnownSets[0].Tiles = {{3}, {4}};
    catalogue.KnownSets[1].Tiles = {{5}, {6}, {12}};

    auto a = PickSurfaceAndStatus(state, catalogue, {0, 0});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->StatusItem, 0);
    EXPECT_EQ(a->PaintStatus, ssHidden);
    EXPECT_EQ(a->Surface, 12);
    // Surface 12 is the third tile of the second set, hence set index 1 and position 2.
    EXPECT_EQ(a->SetIndex, 1);
    EXPECT_EQ(a->Position, 2);
    catalogue.KnownSets[0].Tiles.push_back({12});  // the first set holding it wins
    EXPECT_EQ(PickSurfaceAndStatus(state, catalogue, {0, 0})->SetIndex, 0);

    auto b = PickSurfaceAndStatus(state, catalogue, {1, 0});  // ssMixed shows as "Normální"
    EXPECT_EQ(b->StatusItem, 2);
    EXPECT_EQ(b->PaintStatus, ssNormal);
    // Surface 7 is in neither set, so the whole catalogue is searched without a match and the
    // index stays -1.
    EXPECT_EQ(b->SetIndex, -1);
    auto c = PickSurfaceAndStatus(state, catalogue, {2, 0});
    EXPECT_EQ(c->StatusItem, 1);
    EXPECT_EQ(c->SetIndex, -1);
    // The floor is 3 wide, so x = 3 is the first column outside it and gives no result at all.
    EXPECT_FALSE(PickSurfaceAndStatus(state, catalogue, {3, 0}));
}

TEST(GridCommandsTest, InsertCountParsing) {
    // Covers both bounds and the values next to them, 0 and 11, then spaces and a plus sign, which
    // are accepted, and text with a number only at its start, which is not.
    const std::pair<const char*, int> cases[] = {{"1", 1},  {"10", 10}, {" 4 ", 4}, {"+3", 3},
                                                 {"0", 0},  {"11", 0},  {"-2", 0},  {"", 0},
                                                 {"2x", 0}, {"2.5", 0}};
    for (auto [text, expected] : cases) EXPECT_EQ(ParseInsertCount(text), expected) << text;
}

}  // namespace
