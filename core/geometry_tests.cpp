#include <gtest/gtest.h>

#include "geometry.h"

namespace {

// A floor where square (x, y) has surface 10 * x + y + 1, status 3 and legend x + 1, so every
// square's origin can be read off it.
TFloor Numbered(int width, int height) {
    TFloor floor;
    floor.Squares.assign(width, TSquareFlight(height));
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            floor.Squares[x][y] =
                TSquare{uint16_t(10 * x + y + 1), 3, uint16_t(x + 1), 0, 0, 0, uint16_t(y)};
    return floor;
}

void ExpectRectangular(const TFloor& floor, int width, int height) {
    ASSERT_EQ(floor.Width(), width);
    for (const auto& column : floor.Squares) ASSERT_EQ(column.size(), std::size_t(height));
}

TEST(Geometry, InsertColumns) {
    const TFloor before = Numbered(10, 10);
    {  // After the last column, surface 5, status kept: new columns 5 / 0, no legends.
        TFloor f = before;
        InsertColumns(f, 10, 3, 5, -1);
        ExpectRectangular(f, 13, 10);
        for (int x = 10; x < 13; ++x)
            for (const TSquare& sq : f.Squares[x]) EXPECT_EQ(sq, (TSquare{5, 0}));
        EXPECT_EQ(f.Squares[9], before.Squares[9]);
    }
    {  // In the middle with no surface: the column at the insertion point stands three times.
        TFloor f = before;
        InsertColumns(f, 4, 2, -1, StatusUnchanged);
        ExpectRectangular(f, 12, 10);
        for (int x = 4; x <= 6; ++x) EXPECT_EQ(f.Squares[x], before.Squares[4]);
        EXPECT_EQ(f.Squares[7], before.Squares[5]);
        EXPECT_EQ(f.Squares[11], before.Squares[9]);
        EXPECT_EQ(f.Squares[3], before.Squares[3]);
    }
    {  // In the middle with a surface and status: the rest of each square stays as it was.
        TFloor f = before;
        InsertColumns(f, 2, 2, 8, 2);
        ExpectRectangular(f, 12, 10);
        for (int x = 2; x <= 3; ++x)
            for (int y = 0; y < 10; ++y) {
                TSquare expected = before.Squares[x][y];
                expected.Surface = 8;
                expected.Status = 2;
                EXPECT_EQ(f.Squares[x][y], expected);
            }
        EXPECT_EQ(f.Squares[4], before.Squares[2]);
    }
    {  // Before the first column, surface chosen, status kept.
        TFloor f = before;
        InsertColumns(f, 0, 1, 6, StatusUnchanged);
        ExpectRectangular(f, 11, 10);
        EXPECT_EQ(f.Squares[0][4], (TSquare{6, 3, 1, 0, 0, 0, 4}));
        EXPECT_EQ(f.Squares[1], before.Squares[0]);
    }
}

TEST(Geometry, InsertRows) {
    const TFloor before = Numbered(3, 6);
    {  // Middle, nothing chosen: the square at the insertion point repeats.
        TFloor f = before;
        for (int x = 0; x < 3; ++x) InsertRows(f, x, 2, 3, -1, -1);
        ExpectRectangular(f, 3, 9);
        for (int x = 0; x < 3; ++x) {
            for (int y = 2; y < 5; ++y) {
                EXPECT_EQ(f.Squares[x][y].Surface, before.Squares[x][2].Surface);
                EXPECT_EQ(f.Squares[x][y].Status, 3);
            }
            // Other fields are those that stood there before the shift.
            EXPECT_EQ(f.Squares[x][3].Reserved4, 3);
            EXPECT_EQ(f.Squares[x][4].Reserved4, 4);
            for (int y = 5; y < 9; ++y) EXPECT_EQ(f.Squares[x][y], before.Squares[x][y - 3]);
        }
    }
    {  // Middle with a surface and status.
        TFloor f = before;
        InsertRows(f, 1, 0, 2, 9, 0);
        EXPECT_EQ(f.Squares[1][0], (TSquare{9, 0, 2, 0, 0, 0, 0}));
        EXPECT_EQ(f.Squares[1][1], (TSquare{9, 0, 2, 0, 0, 0, 1}));
        EXPECT_EQ(f.Squares[1][2], before.Squares[1][0]);
    }
    {  // At the bottom: surface -1 gives 0, the status given, everything else 0.
        TFloor f = before;
        InsertRows(f, 2, 6, 2, -1, 3);
        ASSERT_EQ(f.Squares[2].size(), 8u);
        EXPECT_EQ(f.Squares[2][6], (TSquare{0, 3}));
        EXPECT_EQ(f.Squares[2][7], (TSquare{0, 3}));
        InsertRows(f, 2, 8, 1, 4, -1);
        EXPECT_EQ(f.Squares[2][8], (TSquare{4, 0}));
    }
}

TEST(Geometry, DeleteRowsAndColumns) {
    const TFloor before = Numbered(5, 6);
    TFloor f = before;
    DeleteRows(f, 1, 2);
    ExpectRectangular(f, 5, 4);
    EXPECT_EQ(f.Squares[3][1], before.Squares[3][3]);
    DeleteRows(f, 2, 10);  // reaching past the end cuts every column to start
    ExpectRectangular(f, 5, 2);
    f = before;
    DeleteColumns(f, 0, 2);
    ExpectRectangular(f, 3, 6);
    EXPECT_EQ(f.Squares[0], before.Squares[2]);
    DeleteColumns(f, 1, 5);
    ExpectRectangular(f, 1, 6);
}

TEST(Geometry, MoveSquareToFloor) {
    TEditorState state;
    InitMap(state.CurrentMap, "a", "m");
    InsertFloor(state.CurrentMap, "Top", 6, -1, 4);
    InsertFloor(state.CurrentMap, "Bottom", 4, -1, 4);
    state.CurrentMap.Floors[1].OffsetX = 2;
    state.CurrentMap.Floors[1].OffsetY = -1;
    state.MapOpen = state.HasFloors = true;
    state.CurrentFloor = 1;
    TSquare& source = state.CurrentMap.Floors[1].Squares[3][2];
    source = TSquare{7, 1, 4, 1, 2, 3, 4};
    TSquare& target = state.CurrentMap.Floors[0].Squares[5][1];
    target = TSquare{9, 3, 1, 5, 5, 5, 5};

    EXPECT_EQ(MoveSquareToFloor(state, 3, 2, +1), TMoveSquareResult::NoFloorThere);
    // (3, 2) + offsets (2, -1) is (5, 1) on the top floor: two columns further right.
    EXPECT_EQ(MoveSquareToFloor(state, 3, 2, -1), TMoveSquareResult::Moved);
    EXPECT_EQ(target, source);
    EXPECT_EQ(source, (TSquare{7, 1, 4, 1, 2, 3, 4}));
    EXPECT_TRUE(state.MapModified);
    ASSERT_EQ(state.UndoHistory.Size(), 1u);
    ASSERT_EQ(state.UndoHistory.Steps[0].Surface.Changes.size(), 1u);
    EXPECT_EQ(state.UndoHistory.Steps[0].Surface.Floor, 0);
    // Taking it back restores surface and status only.
    EXPECT_TRUE(TakeBackLastStep(state));
    EXPECT_EQ(target, (TSquare{9, 3, 4, 1, 2, 3, 4}));

    // Just outside the floor above: refused and nothing recorded.
    state.CurrentMap.Floors[1].OffsetX = 3;
    EXPECT_EQ(MoveSquareToFloor(state, 3, 2, -1), TMoveSquareResult::OutsideTarget);
    EXPECT_TRUE(state.UndoHistory.Empty());
    state.CurrentFloor = 0;
    EXPECT_EQ(MoveSquareToFloor(state, 0, 0, -1), TMoveSquareResult::NoFloorThere);
    // Down from the top floor: (0, 0) - (3, -1) is outside, (3, 0) lands on (0, 1).
    EXPECT_EQ(MoveSquareToFloor(state, 0, 0, +1), TMoveSquareResult::OutsideTarget);
    EXPECT_EQ(MoveSquareToFloor(state, 3, 0, +1), TMoveSquareResult::Moved);
    EXPECT_EQ(state.CurrentMap.Floors[1].Squares[0][1], state.CurrentMap.Floors[0].Squares[3][0]);
}

}  // namespace
