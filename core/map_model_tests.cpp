/*
 * Tests the map model in two groups. The floor operations run on a map of four distinguishable
 * floors, whose order is read back as a string of names. The rectangle setters and undo run on a
 * fixture with one 3 x 3 floor, where the recorded entries are inspected and then replayed. Tests
 * that set surfaces or statuses open an undo step first, because the setters add to the step that
 * is open.
 */
#include <gtest/gtest.h>

#include "map_model.h"

namespace {

// A map with floors named A, B, C, D; floor i is i+1 squares wide so copies are told apart.
TMorvaneMap Abcd() {
    TMorvaneMap map;
    InitMap(map, "a", "m");
    for (int i = 0; i < 4; ++i) {
        InsertFloor(map, std::string(1, char('A' + i)), i + 1, -1, 2);
        map.Floors.back().OffsetX = i;
        // Row 1 of column 0 exists on every floor, even on A with its single column, so each can
        // carry its own mark from 10 to 13.
        map.Floors.back().Squares[0][1].Surface = static_cast<uint16_t>(10 + i);
    }
    return map;
}

// Joins the floor names in order and checks that each floor's width, offset and mark still match
// its letter. This catches a move that shifts names without their contents, but it works only for
// floors made by Abcd.
std::string Names(const TMorvaneMap& map) {
    std::string s;
    for (const TFloor& f : map.Floors) {
        s += f.Name;
        // Every floor kept its own grid and offsets.
        EXPECT_EQ(f.Width(), f.Name[0] - 'A' + 1);
        EXPECT_EQ(f.OffsetX, f.Name[0] - 'A');
        EXPECT_EQ(f.Squares[0][1].Surface, 10 + f.Name[0] - 'A');
    }
    return s;
}

TEST(MapModel, InitMapHasOnePlaceholderLegendAndNoFloors) {
    // Starts from a map with floors, so the test shows that InitMap removes them.
    TMorvaneMap map = Abcd();
    // A value other than the default 40, to show that InitMap keeps it.
    map.DefaultFloorWidth = 33;
    InitMap(map, std::string(50, 'x'), "Hrad");
    EXPECT_TRUE(map.Floors.empty());
    ASSERT_EQ(map.Legends.size(), 1u);
    EXPECT_EQ(map.Legends[0], (TLegend{"X", 0}));
    EXPECT_EQ(map.MapAuthor, std::string(40, 'x'));
    EXPECT_EQ(map.DefaultFloorWidth, 33);
}

TEST(MapModel, MoveAndSwapFloors) {
    struct Case {
        bool swap;
        int a, b;
        const char* expected;
    };
    // For moves, b is the position before the floor is taken out: 1 to 4 puts B behind D, while 1
    // to 2 leaves the order as it is. For swaps, the order of the two indexes makes no difference.
    const Case cases[] = {
        {false, 0, 3, "BCAD"}, {false, 3, 0, "DABC"}, {false, 1, 4, "ACDB"},
        {false, 2, 2, "ABCD"}, {false, 1, 2, "ABCD"}, {false, 0, 4, "BCDA"},
        {true, 0, 2, "CBAD"},  {true, 3, 1, "ADCB"},  {true, 1, 1, "ABCD"},
    };
    for (const Case& c : cases) {
        TMorvaneMap map = Abcd();
        if (c.swap)
            SwapFloors(map, c.a, c.b);
        else
            MoveFloor(map, c.a, c.b);
        EXPECT_EQ(Names(map), c.expected) << c.swap << " " << c.a << " " << c.b;
    }
}

TEST(MapModel, InsertCopyAndDeleteFloors) {
    TMorvaneMap map = Abcd();
    // The name has 51 characters and must be cut to 40. Index 1 places the floor between A and B.
    InsertFloor(map, "N" + std::string(50, 'n'), 3, 1, 5);
    // Index 99 lies past the end, so the floor is appended.
    InsertFloor(map, "E", 1, 99, 1);
    ASSERT_EQ(map.Floors.size(), 6u);
    const TFloor& inserted = map.Floors[1];
    EXPECT_EQ(inserted.Name.size(), 40u);
    EXPECT_EQ(inserted.Width(), 3);
    EXPECT_EQ(inserted.Height(), 5);
    EXPECT_EQ(inserted.OffsetX, 0);
    for (const auto& column : inserted.Squares)
        for (const TSquare& sq : column) EXPECT_EQ(sq, TSquare{});
    EXPECT_EQ(map.Floors[2].Name, "B");
    EXPECT_EQ(map.Floors[5].Name, "E");
    // The list is now A, N, B, C, D, E, so this overwrites A with D, and the target grows from one
    // column to four.
    CopyFloor(map, 4, 0);
    EXPECT_EQ(map.Floors[0], map.Floors[4]);
    map.Floors[0].Squares[0][0].Surface = 99;  // a deep copy
    EXPECT_EQ(map.Floors[4].Squares[0][0].Surface, 0);
    // Removes the inserted floor, so B moves up from index 2 to 1.
    DeleteFloor(map, 1);
    EXPECT_EQ(map.Floors.size(), 5u);
    EXPECT_EQ(map.Floors[1].Name, "B");
}

TEST(MapModel, SquareAndColumnComparisons) {
    TMorvaneMap map = Abcd();
    TSquares& s = map.Floors[3].Squares;
    // On floor D only column 0 carries a mark, so columns 1 and 2 start out equal.
    EXPECT_TRUE(ColumnsEqual(map, 3, 1, 2));
    EXPECT_TRUE(SquaresEqual(map, 3, 1, 0, 2, 1));
    s[2][1].Reserved3 = 1;  // every field counts
    EXPECT_FALSE(SquaresEqual(map, 3, 1, 1, 2, 1));
    EXPECT_FALSE(ColumnsEqual(map, 3, 1, 2));
    // Copying column 2 over column 1 brings the changed reserved field along, which makes the two
    // equal again.
    CopyColumn(s[2], s[1]);
    EXPECT_TRUE(ColumnsEqual(map, 3, 1, 2));
}

class RectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitMap(m_state.CurrentMap, "a", "m");
        InsertFloor(m_state.CurrentMap, "F", 3, -1, 3);
        m_state.MapOpen = m_state.HasFloors = true;
        m_state.CurrentFloor = 0;
        // The center square already has surface 4 and status 3, so setters given these values must
        // skip it. The 9 in Reserved1 shows whether they leave the other fields alone.
        Sq(1, 1) = TSquare{4, 3, 0, 9};
    }
    TSquare& Sq(int x, int y) { return m_state.CurrentMap.Floors[0].Squares[x][y]; }
    // The surface entries of the newest step. At least one step must be open, since back() on an
    // empty list is undefined.
    const TSurfArray& Entries() { return m_state.UndoHistory.Steps.back().Surface.Changes; }
    TEditorState m_state;
};

TEST_F(RectTest, SetSurfaceRecordsOnlyChangedSquaresInOrder) {
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    SetSurfaceInRect(m_state, 0, 0, 1, 0, 1, 4, 3);
    ASSERT_EQ(Entries().size(), 3u);  // (1,1) already is 4 / 3
    // Columns are walked in the outer loop and rows in the inner one, so (0,1) comes before (1,0).
    const int expected[3][2] = {{0, 0}, {0, 1}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Entries()[i].Column, expected[i][0]);
        EXPECT_EQ(Entries()[i].Row, expected[i][1]);
        EXPECT_EQ(Entries()[i].OldSurface, 0);
        EXPECT_EQ(Entries()[i].OldStatus, 0);
    }
    EXPECT_EQ(Sq(1, 1).Reserved1, 9);
    // With the status kept, only the surface counts and the entry says so.
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    // Of the two squares (1,1) and (2,1), the first already has surface 4, so only the second is
    // recorded. Its status stays 0.
    SetSurfaceInRect(m_state, 0, 1, 2, 1, 1, 4, StatusUnchanged);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].Column, 2);
    EXPECT_EQ(Entries()[0].OldStatus, StatusUnchanged);
    EXPECT_EQ(Sq(2, 1), (TSquare{4, 0}));
    // Nothing to change: no entries, still modified.
    m_state.MapModified = false;
    // A fresh step, so Entries() does not show the entry of the previous call.
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    SetSurfaceInRect(m_state, 0, 0, 1, 0, 1, 4, 3);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(m_state.MapModified);
}

TEST_F(RectTest, SetStatusAndLegend) {
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    SetStatusInRect(m_state, 0, 1, 2, 1, 1, 3);
    ASSERT_EQ(Entries().size(), 1u);
    // The -1 passed for an untouched surface, as it reads back from a 16-bit field.
    EXPECT_EQ(Entries()[0].OldSurface, 65535);
    EXPECT_EQ(Entries()[0].OldStatus, 0);
    EXPECT_EQ(Sq(2, 1).Status, 3);

    const std::size_t before = m_state.UndoHistory.Size();
    // Set directly, without an undo entry, so that (0,0) already has the legend and only (1,0)
    // changes.
    Sq(0, 0).LegendIndex = 2;
    SetLegendInRect(m_state, 0, 0, 1, 0, 0, 2);
    ASSERT_EQ(m_state.UndoHistory.Size(), before + 1);  // one step per changed square
    const TUndoStep& step = m_state.UndoHistory.Steps.back();
    EXPECT_EQ(step.Kind, ukLegend);
    EXPECT_EQ(step.Legend.Column, 1);
    EXPECT_EQ(step.Legend.OldLegend, 0);
    // Three more squares in row 2 change, each with its own step, on top of the one counted above.
    SetLegendInRect(m_state, 0, 0, 2, 2, 2, 5);
    EXPECT_EQ(m_state.UndoHistory.Size(), before + 4);
    // Takes back only the last square written, (2,2). Its neighbor (1,2) belongs to an older step
    // and keeps legend 5.
    ASSERT_TRUE(TakeBackLastStep(m_state));
    EXPECT_EQ(Sq(2, 2).LegendIndex, 0);
    EXPECT_EQ(Sq(1, 2).LegendIndex, 5);
}

TEST_F(RectTest, UndoReplaysNewestFirst) {
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    // Three writes to one square in a single step. Going back from the newest, undo restores
    // status 3, then 7 / 2, then 0 / 0. In the opposite order the square would end at surface 7
    // and status 3.
    SetSurfaceInRect(m_state, 0, 0, 0, 0, 0, 7, 2);
    SetSurfaceInRect(m_state, 0, 0, 0, 0, 0, 8, 3);
    SetStatusInRect(m_state, 0, 0, 0, 0, 0, 0);
    SetSurfaceInRect(m_state, 0, 2, 2, 2, 2, 6, StatusUnchanged);
    Sq(2, 2).Status = 3;  // a status change the step did not record stays
    m_state.MapModified = false;
    ASSERT_TRUE(TakeBackLastStep(m_state));
    EXPECT_EQ(Sq(0, 0), TSquare{});
    // The surface entry was made with StatusUnchanged, so undo restores surface 0 and leaves the
    // 3.
    EXPECT_EQ(Sq(2, 2), (TSquare{0, 3}));
    EXPECT_TRUE(m_state.MapModified);
    EXPECT_TRUE(m_state.UndoHistory.Empty());
    EXPECT_FALSE(TakeBackLastStep(m_state));  // nothing left: the caller beeps
}

TEST_F(RectTest, UndoOfRemovedFloorsAndOtherKinds) {
    InsertFloor(m_state.CurrentMap, "G", 2, -1, 2);
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    // This step and the next refer to floor 1, which is deleted before they are taken back.
    SetSurfaceInRect(m_state, 1, 0, 1, 0, 1, 5, 3);
    OpenUndoStep(m_state.UndoHistory, ukLegend);
    RecordLegendChange(m_state.UndoHistory, 1, 1, 1, 4);
    OpenUndoStep(m_state.UndoHistory, ukFloor);
    RecordSurfaceChange(m_state.UndoHistory, 0, 0, 0, 9, 9);  // no open surface step: ignored
    DeleteFloor(m_state.CurrentMap, 1);
    const TMorvaneMap before = m_state.CurrentMap;
    // Each step is used up and reports success, though none of them has anything to change in the
    // remaining floor.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(TakeBackLastStep(m_state));
    EXPECT_EQ(m_state.CurrentMap, before);
    EXPECT_TRUE(m_state.UndoHistory.Empty());
    // An entry past a floor that shrank is skipped.
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    // Column 5 does not exist on the 3 x 3 floor. The entry for (0,0) in the same step must still
    // be applied.
    RecordSurfaceChange(m_state.UndoHistory, 0, 5, 0, 9, 1);
    RecordSurfaceChange(m_state.UndoHistory, 0, 0, 0, 9, 1);
    EXPECT_TRUE(TakeBackLastStep(m_state));
    EXPECT_EQ(Sq(0, 0), (TSquare{9, 1}));
    m_state.MapOpen = false;
    OpenUndoStep(m_state.UndoHistory, ukSurface);
    // A step is there to take back, but without an open map the command refuses.
    EXPECT_FALSE(TakeBackLastStep(m_state));
}

TEST(MapModel, StatusBoundsAndPointInRect) {
    TFloor floor;
    floor.Squares.assign(6, TSquareFlight(5));
    // Every square is still 0, which sfSeen does not pass, so the starting values come back: the
    // floor's size and zeros.
    EXPECT_EQ(StatusBounds(floor, 0, sfSeen), (TRect{6, 5, 0, 0}));
    floor.Squares[1][3].Status = ssMixed;
    floor.Squares[4][1].Status = ssPencil;
    floor.Squares[2][2].Status = 7;  // passes nothing
    struct Case {
        StatusFilter filter;
        int margin;
        TRect expected;
    };
    // The squares at (1,3) and (4,1) together span 1, 1 to 4, 3 for sfKnown, and a margin of 2
    // carries that past the floor on every side. The margin of -1 has no effect.
    const Case cases[] = {
        {sfAll, 0, {0, 0, 5, 4}},   {sfSeen, 0, {1, 3, 1, 3}},    {sfPencil, 0, {4, 1, 4, 1}},
        {sfKnown, 0, {1, 1, 4, 3}}, {sfKnown, 2, {-1, -1, 6, 5}}, {sfSeen, -1, {1, 3, 1, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusBounds(floor, c.margin, c.filter), c.expected) << c.filter << c.margin;
    const TRect r{1, 3, 4, 5};
    // Two opposite corners count as inside. Of the points outside, (5,4) fails by its column and
    // (2,2) by its row.
    EXPECT_TRUE(PointInRect({1, 3}, r));
    EXPECT_TRUE(PointInRect({4, 5}, r));
    EXPECT_FALSE(PointInRect({5, 4}, r));
    EXPECT_FALSE(PointInRect({2, 2}, r));
}

}  // namespace
