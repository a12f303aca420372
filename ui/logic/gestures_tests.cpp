#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "gestures.h"
#include "grid_commands.h"
#include "no_legend_host.h"
#include "scripted_bulk_chooser.h"
#include "scripted_dialogs.h"
#include "thread_tool.h"
#include "undo_commands.h"

namespace {

using B = TMouseButton;

// A 10 x 8 floor of surface 1, status ssHidden; the surface tool with tile 5 and "Normální".
class GestureTest : public ::testing::Test {
  protected:
    // The starting surface and status both differ from what the tool paints, so either change
    // shows up on its own in a comparison.
    GestureTest() {
        InitMap(state.CurrentMap, "a", "m");
        InsertFloor(state.CurrentMap, "Patro 1", 10, -1, 8);
        for (auto& column : state.CurrentMap.Floors[0].Squares)
            for (TSquare& sq : column) sq = TSquare{1, ssHidden};
        state.MapOpen = state.HasFloors = true;
        state.CurrentFloor = 0;
        window.ActiveTool = toolSurface;
        window.ToolParam = 5;
        window.PaintStatus = ssNormal;
    }
    TGestureEffects Press(int c, int r, B b = B::Left, bool ctrl = false, bool alt = false) {
        return machine.Press({c, r, b, ctrl, alt});
    }
    TGestureEffects Release(int c, int r, B b = B::Left, bool ctrl = false) {
        return machine.Release({c, r, b, ctrl, false});
    }
    // Aims at the middle of a corner field, numbered row by row: field 1 gives pixel (25, 5),
    // field 2 gives (5, 25) and field 3 gives (25, 25).
    TGestureEffects Corner(int field) {
        return machine.Press(
            {0, 0, B::Left, false, false, 20 * (field % 2) + 5, 20 * (field / 2) + 5});
    }
    const TSquare& Sq(int x, int y) { return state.CurrentMap.Floors[0].Squares[x][y]; }
    const THighlightRect& Slot(int i) { return window.HighlightSlots[i]; }
    TRect SlotRect(int i) { return {Slot(i).Left, Slot(i).Top, Slot(i).Right, Slot(i).Bottom}; }

    TEditorState state;
    TWindowState window;
    TScriptedDialogs dialogs;
    TScriptedBulkChooser chooser;
    TNoLegendHost legends;
    // Declared last, so the objects it holds references to are built before it and destroyed after
    // it.
    TGestureMachine machine{state, window, dialogs, chooser, legends};
};

// Overlaps the two buttons: the left one goes down first and up first, and the right one outlasts
// it by one square. Square (4, 3) is reached with both held and gets tile and status, while (5, 3)
// is reached with the right one alone and keeps surface 1.
TEST_F(GestureTest, BothButtonsPaintInOneUndoStep) {
    Press(3, 3);  // square (2, 2): tile and status
    machine.Move(4, 3);
    Press(4, 3, B::Right);  // the second button joins the gesture's step
    machine.Move(5, 3);     // both buttons paint this square
    machine.Move(5, 4);
    Release(5, 4);
    machine.Move(6, 4);  // the right button alone: status only
    Release(6, 4, B::Right);
    EXPECT_EQ(Sq(2, 2), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(4, 3), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(5, 3), (TSquare{1, ssNormal}));
    EXPECT_FALSE(window.LeftDrag || window.RightDrag);
    // The history holds a single step although two buttons went down, so one undo must restore the
    // whole floor. The second undo finds nothing and beeps.
    ASSERT_EQ(state.UndoHistory.Size(), 1u);
    ASSERT_TRUE(UndoCommand(state, dialogs));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 8; ++y) ASSERT_EQ(Sq(x, y), (TSquare{1, ssHidden})) << x << "," << y;
    EXPECT_FALSE(UndoCommand(state, dialogs));
    EXPECT_EQ(dialogs.Beeps, 1);
}

TEST_F(GestureTest, PaintingNeedsStatusAndTile) {
    struct Case {
        // Status -1 and tile 0 stand for nothing chosen. When both could matter, the missing
        // status is what gets reported. The last case expects ssNormal from the status 3 it sets.
        int status, tile;
        B button;
        const char* message;
    };
    const Case cases[] = {
        {-1, 5, B::Left, GestureTexts::ChooseStatusFirst},
        {3, 0, B::Left, GestureTexts::ChooseTileFirst},
        {-1, 5, B::Right, GestureTexts::ChooseStatusFirst},
        {3, 0, B::Right, nullptr},  // the right button paints statuses without a tile
    };
    for (const Case& c : cases) {
        window.PaintStatus = c.status;
        window.ToolParam = c.tile;
        dialogs.Shown.clear();
        // Emptied for each case, so the check below concerns this press alone: a refused press
        // must not leave an undo step behind.
        ClearUndo(state.UndoHistory);
        Press(2, 2, c.button);
        if (c.message) {
            ASSERT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(state.UndoHistory.Empty());
            EXPECT_FALSE(window.LeftDrag || window.RightDrag);
        } else {
            EXPECT_TRUE(dialogs.Shown.empty());
            EXPECT_EQ(Sq(1, 1), (TSquare{1, ssNormal}));
        }
        // Ends the gesture of the accepted case and is harmless after a refused one, which never
        // started a drag.
        Release(2, 2, c.button);
    }
}

TEST_F(GestureTest, CtrlRectanglesPaintOnRelease) {
    struct Case {
        B button;
        int releaseC, releaseR;
        TRect painted;
    };
    const Case cases[] = {
        {B::Left, 6, 5, {2, 2, 5, 4}},
        {B::Left, -1, 5, {0, 2, 2, 4}},   // left of the grid: column 0
        {B::Left, 14, 20, {2, 2, 9, 7}},  // right of and below the floor: the last ones
        {B::Right, 1, 1, {0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        GestureTest::SetUp();
        TEditorState fresh = state;
        // Left drags draw their rectangle in slot 1, right drags in slot 2.
        const int slot = c.button == B::Left ? 1 : 2;
        Press(3, 3, c.button, true);
        EXPECT_EQ(SlotRect(slot), (TRect{2, 2, 2, 2}));
        // Moves to a cell that differs from most of the release cells, so the painted rectangle is
        // shown to come from the release and not from the last movement.
        const TGestureEffects fx = machine.Move(6, 5);
        EXPECT_EQ(SlotRect(slot), (TRect{2, 2, 5, 4}));
        EXPECT_FALSE(fx.Repaint);
        EXPECT_FALSE(fx.DirtySquares.empty());
        EXPECT_EQ(Sq(2, 2), (TSquare{1, ssHidden}));  // nothing painted while dragging
        // CTRL is not passed here: holding it at the press is what makes the gesture a rectangle.
        // A release at cell (14, 20) would be square (13, 19) and is pulled back to (9, 7).
        Release(c.releaseC, c.releaseR, c.button);
        EXPECT_TRUE(Slot(slot).Empty());
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 8; ++y) {
                const bool in = PointInRect({x, y}, c.painted);
                const TSquare expected =
                    !in ? TSquare{1, ssHidden}
                        : (c.button == B::Left ? TSquare{5, ssNormal} : TSquare{1, ssNormal});
                ASSERT_EQ(Sq(x, y), expected) << x << "," << y;
            }
        EXPECT_EQ(state.UndoHistory.Size(), 1u);
        // The fixture is built once per test, not per case, so the map, the history and the window
        // are put back by hand.
        state = fresh;
        ClearUndo(state.UndoHistory);
        window = TWindowState{};
        window.ActiveTool = toolSurface;
        window.ToolParam = 5;
        window.PaintStatus = ssNormal;
    }
}

TEST_F(GestureTest, HeaderSelectionsOpenTheirMenus) {
    struct Case {
        TGridMouse press;
        int releaseC, releaseR;
        B button;
        TGridMenu menu;
        TRect area;
        int tool = toolNone;  // header presses start a gesture with any tool
    };
    const Case cases[] = {
        {{0, 4}, 0, 7, B::Left, TGridMenu::Row, {0, 3, 9, 6}},
        {{0, 7}, 0, 4, B::Left, TGridMenu::Row, {0, 3, 9, 6}},
        {{0, 3, B::Right}, 0, 3, B::Right, TGridMenu::Row, {0, 2, 9, 2}},
        {{2, 0}, 5, 0, B::Left, TGridMenu::Column, {1, 0, 4, 7}},
        {{2, 0}, 30, 0, B::Left, TGridMenu::Column, {1, 0, 9, 7}},  // past the last column
        // Started on the square of row index 5: marks from row index 4.
        {{3, 6}, 0, 8, B::Left, TGridMenu::Row, {0, 4, 9, 7}, toolArea},
    };
    for (const Case& c : cases) {
        window.ActiveTool = c.tool;
        window.ToolParam = 0;
        window.EmptySlot(hlArea);
        machine.Press(c.press);
        const TGestureEffects fx = Release(c.releaseC, c.releaseR, c.button);
        EXPECT_EQ(fx.Menu, c.menu);
        EXPECT_EQ(SlotRect(3), c.area);
        EXPECT_EQ(Slot(3).Color, AreaColor);
        EXPECT_FALSE(window.LeftDrag || window.RightDrag);
    }
    EXPECT_EQ(window.RightEnd, (TGridPoint{0, 3}));
    EXPECT_EQ(window.LeftEnd, (TGridPoint{0, 8}));
    EXPECT_EQ(window.LeftStart, (TGridPoint{2, 5}));

    // A CTRL rectangle released on a header paints nothing and leaves no outline.
    window.ActiveTool = toolSurface;
    Press(3, 3, B::Left, true);
    Release(0, 5);
    EXPECT_TRUE(Slot(1).Empty());
    EXPECT_EQ(Sq(2, 2), (TSquare{1, ssHidden}));
    Press(0, 0 + 2);
    EXPECT_EQ(Release(0, 0).Menu, TGridMenu::None);  // the corner: a beep
    EXPECT_EQ(dialogs.Beeps, 1);
}

// The steps build on each other: expert mode stays on after the first part, and the rows inserted
// later change the floor's size for the checks that follow.
TEST_F(GestureTest, CornerFields) {
    // Question mark: the picture help, asked first unless expert.
    dialogs.Answers = {TDlgResult::No};
    EXPECT_FALSE(Corner(0).PictureHelp);
    EXPECT_EQ(dialogs.Messages().back(), GestureTexts::PictureHelpQuestion);
    state.ExpertMode = true;
    dialogs.Shown.clear();
    EXPECT_TRUE(Corner(0).PictureHelp);
    EXPECT_TRUE(dialogs.Shown.empty());

    // Insert fields: refused silently under the partner-site guard, asked (always) otherwise.
    state.UlmarMode = true;
    EXPECT_FALSE(Corner(1).GridRebuild);
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(state.CurrentMap.Floors[0].Width(), 10);
    state.UlmarMode = false;
    dialogs.Answers = {TDlgResult::Yes};
    // Two rows are typed in, taking the height from 8 to 10. Expert mode is on here, yet the
    // question still has to appear.
    dialogs.Inputs = {"2"};
    chooser.Answers = {TBulkChoice{}};
    EXPECT_TRUE(Corner(2).GridRebuild);
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::InsertRowsQuestion);
    EXPECT_EQ(state.CurrentMap.Floors[0].Height(), 10);

    // Whole floor, by tool.
    chooser.Answers = {TBulkChoice{-1, ssPencil}};
    Corner(3);
    EXPECT_EQ(chooser.Shown.back(), TBulkPurpose::WholeFloor);
    // Square (9, 9) exists only because of the two rows inserted above. The history holds one
    // step, since the insertion emptied it and the fill added its own.
    EXPECT_EQ(Sq(9, 9).Status, ssPencil);
    EXPECT_EQ(state.UndoHistory.Size(), 1u);

    window.ActiveTool = toolArea;
    window.ToolParam = apPickHotspot;
    dialogs.Shown.clear();
    // Marking the whole floor also takes the area tool out of hotspot picking and back to
    // apSelect.
    Corner(3);  // expert: no question
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(SlotRect(3), (TRect{0, 0, 9, 9}));
    EXPECT_EQ(Slot(3).Color, WholeFloorAreaColor);
    EXPECT_EQ(window.ToolParam, apSelect);

    state.CurrentMap.Legends.push_back({"Pozor", 0});
    // LegendIndex counts from 1, with 0 for no legend, so 1 is the first entry of Legends.
    state.CurrentMap.Floors[0].Squares[4][4].LegendIndex = 1;
    state.CurrentMap.Floors[0].Squares[5][4].LegendIndex = 1;
    window.ActiveTool = toolLegend;
    for (bool expert : {false, true}) {
        state.ExpertMode = expert;
        dialogs.Shown.clear();
        // Without expert mode there are two questions, and the No to the second keeps the legends.
        // In expert mode only the first is asked, and its Yes removes both. That adds two undo
        // steps to the one from the fill.
        dialogs.Answers = {TDlgResult::Yes, TDlgResult::No};
        Corner(3);
        EXPECT_EQ(dialogs.Messages().size(), expert ? 1u : 2u);
        EXPECT_EQ(Sq(4, 4).LegendIndex, expert ? 0 : 1);
    }
    EXPECT_EQ(state.UndoHistory.Size(), 3u);  // one step per removed legend
}

// The surface tool is active with a tile and a status chosen, so a plain press would paint. ALT
// must prevent that for both buttons, and only the right one opens the menu.
TEST_F(GestureTest, AltRightOpensSquareMenu) {
    EXPECT_EQ(Press(4, 5, B::Right, false, true).Menu, TGridMenu::Square);
    EXPECT_EQ(window.RightStart, (TGridPoint{3, 4}));
    EXPECT_EQ(Press(4, 5, B::Left, false, true).Menu, TGridMenu::None);
    EXPECT_EQ(Sq(3, 4), (TSquare{1, ssHidden}));
    EXPECT_TRUE(state.UndoHistory.Empty());
    EXPECT_FALSE(window.LeftDrag || window.RightDrag);
}

TEST_F(GestureTest, AreaSelectionAndCancel) {
    window.ActiveTool = toolArea;
    window.ToolParam = apSelect;
    Press(5, 5);
    EXPECT_EQ(SlotRect(3), (TRect{4, 4, 4, 4}));
    machine.Move(2, 7);
    EXPECT_EQ(SlotRect(3), (TRect{1, 4, 4, 6}));
    Release(0 - 1, 8);  // outside on the left: column 0
    EXPECT_EQ(SlotRect(3), (TRect{0, 4, 4, 7}));
    EXPECT_EQ(window.LeftEnd, (TGridPoint{0, 7}));
    EXPECT_EQ(Slot(3).Floor, 0);
    window.ToolParam = apPlacePrefab;
    window.SetSlotSquare(hlPrefabOutline, 1, 1, 0, 0);
    Press(3, 3, B::Right);
    EXPECT_EQ(window.ToolParam, apSelect);
    for (int i = 1; i <= HighlightSlotCount; ++i) EXPECT_TRUE(Slot(i).Empty());
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[0][0], (TSquare{1, ssHidden}));
}

// Repainting follows real changes in the map: a square painted with the values it already has is
// not reported.
TEST_F(GestureTest, DragRepaintsOnlyChangedSquares) {
    Press(2, 2);
    TGestureEffects fx = machine.Move(2, 2);  // same square: nothing
    EXPECT_TRUE(fx.DirtySquares.empty());
    fx = machine.Move(3, 2);
    EXPECT_FALSE(fx.Repaint);
    EXPECT_EQ(fx.DirtySquares, (std::vector<TRect>{{2, 1, 2, 1}}));
    Release(3, 2);
    Press(3, 2);  // already painted: no repaint needed while moving back over it
    machine.Move(4, 2);
    fx = machine.Move(3, 2);
    EXPECT_TRUE(fx.DirtySquares.empty());
    Release(3, 2);
    // The button is up and the cell lies past the last column, so no full repaint may be asked
    // for.
    EXPECT_FALSE(machine.Move(30, 2).Repaint);  // off the floor: nothing to do
}

// A fast pointer reports few positions (Qt merges moves); the squares between two of them on
// the straight line are painted all the same, with either button, and only they.
TEST_F(GestureTest, FastDragPaintsEverySquareOnTheLine) {
    struct TCase {
        B Button;
        int FromC, FromR, ToC, ToR;
        std::set<std::pair<int, int>> Painted;  // squares
    };
    const TCase cases[] = {
        {B::Left, 2, 3, 8, 3, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}},
        // Centre to centre at 45 degrees passes the corners on the grid lines, which belong to
        // the square before them: the diagonal alone.
        {B::Right, 2, 2, 6, 6, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {B::Left,
         9,
         1,
         2,
         3,
         {{8, 0}, {7, 0}, {6, 0}, {6, 1}, {5, 1}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}}},
    };
    const TEditorState fresh = state;
    for (const TCase& c : cases) {
        state = fresh;
        SCOPED_TRACE(testing::Message()
                     << c.FromC << "," << c.FromR << " -> " << c.ToC << "," << c.ToR);
        machine.Press({c.FromC, c.FromR, c.Button, false, false, 0, 0, 20, 20});
        const TGestureEffects fx = machine.Move(c.ToC, c.ToR, 20, 20);
        machine.Release({c.ToC, c.ToR, c.Button});
        const TSquare painted = c.Button == B::Left ? TSquare{5, ssNormal} : TSquare{1, ssNormal};
        std::set<std::pair<int, int>> dirty;
        for (const TRect& r : fx.DirtySquares) dirty.insert({r.Left, r.Top});
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 8; ++y) {
                const bool on = c.Painted.count({x, y}) > 0;
                EXPECT_EQ(Sq(x, y), on ? painted : (TSquare{1, ssHidden})) << x << "," << y;
                // Every square the move painted is repainted (the press paints its own).
                if (on && !(x == c.FromC - 1 && y == c.FromR - 1)) {
                    EXPECT_TRUE(dirty.count({x, y})) << x << "," << y;
                }
            }
        ASSERT_EQ(state.UndoHistory.Size(), 1u);
        ASSERT_TRUE(UndoCommand(state, dialogs));
        EXPECT_EQ(state.CurrentMap, fresh.CurrentMap);
    }
}

// A thread stroke gives the same squares whether the pointer reports every pixel or only the
// corners of its path; every direction mask has its own tile, so any zone missed would show.
TEST_F(GestureTest, ThreadStrokeDoesNotDependOnPointerSpeed) {
    TThreadDef thread;
    thread.BasicOnly = false;
    for (int mask = 1; mask < 256; ++mask) thread.MaskTiles[mask] = uint16_t(1000 + mask);
    const int pitch = window.SquareSize + window.GridLineWidth();
    const std::vector<std::pair<int, int>> corners = {{20, 20},  {385, 250}, {45, 300},
                                                      {400, 12}, {133, 171}, {150, 175}};
    auto stroke = [&](bool everyPixel) {
        TEditorState s;
        InitMap(s.CurrentMap, "a", "m");
        InsertFloor(s.CurrentMap, "Patro 1", 10, -1, 8);
        s.MapOpen = s.HasFloors = true;
        s.CurrentFloor = 0;
        TWindowState w;
        w.ActiveTool = toolThread;
        w.ToolParam = 1000;
        TThreadTool tool;
        tool.Choose(s, thread);
        TGestureMachine m{s, w, dialogs, chooser, legends};
        m.ThreadStroke = [&](int col, int row, bool left, int x, int y) {
            return tool.Stroke(s, col, row, x, y, w.SquareSize, left);
        };
        auto at = [&](int x, int y) {
            return std::tuple{x / pitch + 1, y / pitch + 1, x % pitch, y % pitch};
        };
        auto [c0, r0, x0, y0] = at(corners[0].first, corners[0].second);
        m.Press({c0, r0, B::Left, false, false, 0, 0, x0, y0});
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const auto [ax, ay] = corners[i - 1];
            const auto [bx, by] = corners[i];
            const int n = everyPixel ? std::max(std::abs(bx - ax), std::abs(by - ay)) : 1;
            for (int k = 1; k <= n; ++k) {
                const int x = ax + int(std::lround(double(bx - ax) * k / n));
                const int y = ay + int(std::lround(double(by - ay) * k / n));
                auto [c, r, cx, cy] = at(x, y);
                m.Move(c, r, cx, cy);
            }
        }
        m.Release({1, 1, B::Left});
        return s.CurrentMap.Floors[0].Squares;
    };
    const auto slow = stroke(true);
    const auto fast = stroke(false);
    int changed = 0;
    for (const auto& column : slow)
        for (const TSquare& sq : column) changed += sq.Surface != 0;
    EXPECT_GT(changed, 20);
    EXPECT_EQ(fast, slow);
}

TEST_F(GestureTest, LegendHints) {
    state.CurrentMap.Legends.push_back({"Truhla", 0});
    state.CurrentMap.Floors[0].Squares[2][2].LegendIndex = 1;
    // An index past the table must read as no legend. The hint still counts as changed, because
    // the text of the square before it has to go away.
    state.CurrentMap.Floors[0].Squares[3][2].LegendIndex = 7;  // past the table
    TGestureEffects fx = machine.Move(3, 3);
    EXPECT_TRUE(fx.HintChanged);
    EXPECT_EQ(fx.HintText, "Truhla");
    // A hint is reported only when its text differs from the last one, so resting on a square
    // stays quiet.
    EXPECT_FALSE(machine.Move(3, 3).HintChanged);
    fx = machine.Move(4, 3);
    EXPECT_TRUE(fx.HintChanged);
    EXPECT_EQ(fx.HintText, "");
    machine.Move(3, 3);
    fx = machine.Move(0, 3);  // the header: no hint
    EXPECT_EQ(fx.HintText, "");
    window.LegendsAsHints = false;
    // The last hint was already empty, so with hints switched off there is nothing new to report,
    // even over a square with a legend.
    EXPECT_FALSE(machine.Move(3, 3).HintChanged);
}

// The legend tool works at the release: remove and remember, then CTRL+click places it again.
TEST_F(GestureTest, LegendToolActsOnRelease) {
    state.CurrentMap.Legends.push_back({"Truhla", 0});
    state.CurrentMap.Floors[0].Squares[1][1].LegendIndex = 1;
    window.ActiveTool = toolLegend;
    Press(2, 2);
    // Still in place after the press, since the release does the work.
    EXPECT_EQ(Sq(1, 1).LegendIndex, 1);
    EXPECT_TRUE(Release(2, 2).HelpUpdate);
    EXPECT_EQ(Sq(1, 1).LegendIndex, 0);
    EXPECT_EQ(window.RepeatLegend, 1);
    Press(5, 3);
    // CTRL is given only at the release, which shows that it is read there and not at the press.
    // The legend placed is the one remembered in RepeatLegend when it was removed, and the right
    // button does the same below.
    Release(5, 3, B::Left, true);
    EXPECT_EQ(Sq(4, 2).LegendIndex, 1);
    Press(6, 3, B::Right);
    Release(6, 3, B::Right, true);
    EXPECT_EQ(Sq(5, 2).LegendIndex, 1);
    EXPECT_EQ(state.UndoHistory.Size(), 3u);  // one step per placement or removal
    EXPECT_FALSE(window.LeftDrag || window.RightDrag);
}

TEST_F(GestureTest, IgnoredWithoutFloors) {
    state.HasFloors = false;
    EXPECT_FALSE(Press(2, 2).Repaint);
    EXPECT_FALSE(window.LeftDrag);
    state.HasFloors = true;
    EXPECT_FALSE(Press(20, 2).Repaint);  // outside the cells
}

// Every square whose look depends on a slot change (covered or not, on the border or not) is
// among the reported rectangles.
TEST(SlotChangeTest, CoversEverySquareThatLooksDifferent) {
    // The fixed seed makes a failing case repeat on every run, and the message gives its number.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coord(0, 9);
    auto randomRect = [&]() {
        THighlightRect r;
        // About one rectangle in ten stays empty, which covers slots that appear or vanish.
        if (coord(random) == 0) return r;
        r.Left = coord(random), r.Right = coord(random), r.Top = coord(random),
        r.Bottom = coord(random);
        if (r.Right < r.Left) std::swap(r.Left, r.Right);
        if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
        r.Floor = 0;
        return r;
    };
    // Sums up how a square looks: 0 when not covered, otherwise 1 plus one bit for each border
    // line on it. A one-square rectangle gives 31, an inner square 1.
    auto look = [](const THighlightRect& r, int x, int y) {
        if (!r.Covers(x, y)) return 0;
        return 1 + (x == r.Left) * 2 + (x == r.Right) * 4 + (y == r.Top) * 8 + (y == r.Bottom) * 16;
    };
    for (int i = 0; i < 500; ++i) {
        const THighlightRect a = randomRect(), b = randomRect();
        std::vector<TRect> dirty;
        AddSlotChange(dirty, a, b);
        int reported = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                bool in = false;
                for (const TRect& d : dirty) in = in || PointInRect({x, y}, d);
                reported += in;
                if (look(a, x, y) != look(b, x, y)) {
                    ASSERT_TRUE(in) << i << ": " << x << "," << y;
                }
            }
        // Reporting too much is allowed, except when nothing changed at all.
        if (a == b) {
            EXPECT_EQ(reported, 0);
        }
    }
    // Growing a large rectangle by one column repaints its border, not its inside.
    THighlightRect big{0, 0, 99, 99, 0, 1};
    THighlightRect bigger{0, 0, 100, 99, 0, 1};
    std::vector<TRect> dirty;
    AddSlotChange(dirty, big, bigger);
    long area = 0;
    // Overlapping rectangles are counted twice, so the sum is never below the number of squares
    // reported.
    for (const TRect& d : dirty) area += long(d.Right - d.Left + 1) * (d.Bottom - d.Top + 1);
    EXPECT_LT(area, 1000);
}

}  // namespace
