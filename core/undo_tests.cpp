#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "map_model.h"
#include "undo.h"

namespace {

// A map of two floors of different shapes with a few legends.
TEditorState SmallMap() {
    TEditorState s;
    InitMap(s.CurrentMap, "a", "m");
    InsertFloor(s.CurrentMap, "one", 5, -1, 4);
    InsertFloor(s.CurrentMap, "two", 3, -1, 6);
    s.CurrentMap.Legends = {{"", 0}, {"x", 0}, {"y", 0}, {"z", 0}};
    s.MapOpen = s.HasFloors = true;
    s.CurrentFloor = 0;
    return s;
}

// Random edits, undos and redos against copies of the map: every undo must bring back the map
// as it was before its step, every redo the map as it was after it, a change must empty the redo
// side, and both sides must have the lengths the copies say.
TEST(UndoRedo, RandomSequencesMatchMapCopies) {
    std::mt19937 rng(18);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int sequence = 0; sequence < 10000; ++sequence) {
        TEditorState s = SmallMap();
        std::vector<TMorvaneMap> before;  // the map before each step on the undo side
        std::vector<TMorvaneMap> after;   // the map after each step on the redo side
        const int length = 1 + pick(24);
        for (int op = 0; op < length; ++op) {
            const TMorvaneMap old = s.CurrentMap;
            s.MapModified = false;
            const int what = pick(10);
            if (what < 4) {
                // One gesture: a step with a few rectangles on one floor, squares possibly
                // painted twice, both buttons.
                const int floor = pick(2);
                const TFloor& f = s.CurrentMap.Floors[floor];
                OpenUndoStep(s.UndoHistory, ukSurface);
                for (int n = 1 + pick(3); n > 0; --n) {
                    const int x0 = pick(f.Width()), x1 = pick(f.Width());
                    const int y0 = pick(f.Height()), y1 = pick(f.Height());
                    if (pick(2))
                        SetSurfaceInRect(s, floor, std::min(x0, x1), std::max(x0, x1),
                                         std::min(y0, y1), std::max(y0, y1), pick(4),
                                         pick(3) == 0 ? StatusUnchanged : pick(4));
                    else
                        SetStatusInRect(s, floor, x0, x0, y0, y0, pick(4));
                }
                before.push_back(old);
                // A square changed (maybe back again): what was taken back is gone.
                if (!s.UndoHistory.Steps.back().Surface.Changes.empty()) after.clear();
            } else if (what < 6) {
                const int floor = pick(2);
                const TFloor& f = s.CurrentMap.Floors[floor];
                const int x = pick(f.Width()), y = pick(f.Height());
                const std::size_t steps = s.UndoHistory.Size();
                SetLegendInRect(s, floor, x, x, y, y, pick(4));
                if (s.UndoHistory.Size() > steps) {
                    before.push_back(old);
                    after.clear();
                }
            } else if (what < 8) {
                const bool done = TakeBackLastStep(s);
                ASSERT_EQ(done, !before.empty());
                if (done) {
                    ASSERT_EQ(s.CurrentMap, before.back()) << "sequence " << sequence;
                    before.pop_back();
                    after.push_back(old);
                }
            } else if (what < 9 || pick(8) != 0) {
                const bool done = RedoLastStep(s);
                ASSERT_EQ(done, !after.empty());
                ASSERT_EQ(s.MapModified, done);
                if (done) {
                    ASSERT_EQ(s.CurrentMap, after.back()) << "sequence " << sequence;
                    after.pop_back();
                    before.push_back(old);
                }
            } else {
                // A structural change or a map command.
                ClearUndo(s.UndoHistory);
                before.clear();
                after.clear();
            }
            ASSERT_EQ(s.UndoHistory.Size(), before.size()) << "sequence " << sequence;
            ASSERT_EQ(s.UndoHistory.RedoSteps.size(), after.size()) << "sequence " << sequence;
        }
    }
}

TEST(UndoRedo, EdgeCases) {
    TEditorState s = SmallMap();
    // Nothing to bring back, and no map open.
    EXPECT_FALSE(RedoLastStep(s));
    OpenUndoStep(s.UndoHistory, ukSurface);
    SetSurfaceInRect(s, 1, 2, 2, 5, 5, 7, 2);
    ASSERT_TRUE(TakeBackLastStep(s));
    s.MapOpen = false;
    EXPECT_FALSE(RedoLastStep(s));
    s.MapOpen = true;

    // A step whose floor went away since changes nothing either way and stays a step.
    s.CurrentMap.Floors.pop_back();
    const TMorvaneMap shrunk = s.CurrentMap;
    ASSERT_TRUE(RedoLastStep(s));
    EXPECT_EQ(s.CurrentMap, shrunk);
    EXPECT_EQ(s.UndoHistory.Size(), 1u);
    ASSERT_TRUE(TakeBackLastStep(s));
    EXPECT_EQ(s.CurrentMap, shrunk);

    // A step that changes nothing leaves what was taken back alone; a real change empties it.
    OpenUndoStep(s.UndoHistory, ukSurface);
    SetSurfaceInRect(s, 0, 0, 0, 0, 0, 0, 0);  // the square is 0 / 0 already
    EXPECT_TRUE(s.UndoHistory.CanRedo());
    SetStatusInRect(s, 0, 0, 0, 0, 0, ssNormal);
    EXPECT_FALSE(s.UndoHistory.CanRedo());

    // Map commands and structural changes empty both directions.
    ASSERT_TRUE(TakeBackLastStep(s));
    ASSERT_TRUE(s.UndoHistory.CanRedo());
    ClearUndo(s.UndoHistory);
    EXPECT_TRUE(s.UndoHistory.Empty());
    EXPECT_FALSE(s.UndoHistory.CanRedo());
}

}  // namespace
