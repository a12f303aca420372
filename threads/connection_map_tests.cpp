#include <gtest/gtest.h>

#include "connection_map.h"
#include "thread_tool.h"

namespace {

// Direction bits by name, for readable tables.
constexpr int SE = 0, S = 1, SW = 2, E = 3, W = 4, NE = 5, N = 6, NW = 7, C = NoSector;

// A full thread: tile 100 + mask for every mask but 0.
TThreadDef FullThread() {
    TThreadDef t;
    t.Name = "full";
    for (int m = 1; m < 256; ++m) t.MaskTiles[m] = uint16_t(100 + m);
    t.BasicOnly = false;
    return t;
}

// A thread of side masks: tile 500 + mask for the basic masks but 0.
TThreadDef WallThread() {
    TThreadDef t;
    t.Name = "wall";
    for (uint8_t m : BasicMasks)
        if (m) t.MaskTiles[m] = uint16_t(500 + m);
    return t;
}

TEditorState MapWithFloor(int width, int height, uint16_t surface = 1) {
    TEditorState s;
    InsertFloor(s.CurrentMap, "f", width, 0, height);
    for (auto& column : s.CurrentMap.Floors[0].Squares)
        for (TSquare& sq : column) sq = {surface, ssHidden};
    s.MapOpen = true;
    s.HasFloors = true;
    s.CurrentFloor = 0;
    return s;
}

}  // namespace

TEST(CellSector, DiagonalZonesOfSideThreads) {
    const struct {
        int X, Y, Sector;
    } cases[] = {
        {39, 0, N},  {39, 1, E},  {0, 39, W}, {1, 39, S},  {0, 38, W},  {0, 0, N},
        {39, 39, S}, {20, 0, N},  {0, 20, W}, {39, 20, E}, {20, 39, S}, {10, 10, C},
        {29, 29, C}, {9, 10, W},  {10, 9, N}, {30, 29, E}, {29, 30, S}, {9, 9, N},
        {20, 20, C}, {30, 30, S}, {5, 24, W}, {35, 14, E},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCellSector(c.X, c.Y, true), c.Sector) << c.X << "," << c.Y;
}

TEST(CellSector, NineZonesOfFullThreads) {
    const struct {
        int X, Y, Sector;
    } cases[] = {
        {0, 0, NW},  {9, 9, NW},  {10, 0, N},  {29, 9, N},  {30, 0, NE},  {39, 9, NE},
        {0, 10, W},  {9, 29, W},  {10, 10, C}, {29, 29, C}, {30, 10, E},  {39, 29, E},
        {0, 30, SW}, {9, 39, SW}, {10, 30, S}, {29, 39, S}, {30, 30, SE}, {39, 39, SE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCellSector(c.X, c.Y, false), c.Sector) << c.X << "," << c.Y;
}

TEST(ConnectionMapBuild, HighestMaskOfASharedTileWins) {
    TEditorState s = MapWithFloor(3, 2, 7);
    TThreadDef t;
    t.MaskTiles[26] = 40;
    t.MaskTiles[24] = 40;
    t.MaskTiles[2] = 41;
    t.MaskTiles[0] = 42;
    TFloor& f = s.CurrentMap.Floors[0];
    f.Squares[0][0].Surface = 40;
    f.Squares[2][1].Surface = 41;
    f.Squares[1][1].Surface = 42;
    TConnectionMap map;
    BuildConnectionMap(f, t, map);
    ASSERT_EQ(map.Width(), 3);
    ASSERT_EQ(map.Height(), 2);
    EXPECT_EQ(map.At(0, 0), 26);
    EXPECT_EQ(map.At(2, 1), 2);
    EXPECT_EQ(map.At(1, 1), 0);
    EXPECT_EQ(map.At(1, 0), 0);  // surface 7 is no tile of the thread
}

// A left drag from the middle of one square to the middle of its east neighbour passes the
// east zone of the first and the west zone of the second.
TEST(ThreadStrokes, DragBetweenNeighboursConnectsBoth) {
    TEditorState s = MapWithFloor(3, 1);
    OpenUndoStep(s.UndoHistory, ukSurface);
    const TThreadDef t = FullThread();
    TConnectionMap map;
    BuildConnectionMap(s.CurrentMap.Floors[0], t, map);
    EXPECT_FALSE(ThreadStroke(s, map, t, 0, 0, 20, 20, true, ssNormal));  // centre
    EXPECT_TRUE(ThreadStroke(s, map, t, 0, 0, 35, 20, true, ssNormal));
    EXPECT_FALSE(ThreadStroke(s, map, t, 0, 0, 39, 20, true, ssNormal));  // bit already set
    EXPECT_TRUE(ThreadStroke(s, map, t, 1, 0, 2, 20, true, ssNormal));
    const TFloor& f = s.CurrentMap.Floors[0];
    EXPECT_EQ(f.Squares[0][0], (TSquare{108, ssNormal}));
    EXPECT_EQ(f.Squares[1][0], (TSquare{116, ssNormal}));
    EXPECT_EQ(f.Squares[2][0], (TSquare{1, ssHidden}));  // neighbours are never touched
    EXPECT_TRUE(s.MapModified);
    ASSERT_EQ(s.UndoHistory.Size(), 1u);
    EXPECT_EQ(s.UndoHistory.Steps[0].Surface.Changes.size(), 2u);
    UndoLast(s.UndoHistory, s.CurrentMap);
    EXPECT_EQ(s.CurrentMap.Floors[0].Squares[0][0], (TSquare{1, ssHidden}));
    EXPECT_EQ(s.CurrentMap.Floors[0].Squares[1][0], (TSquare{1, ssHidden}));
}

TEST(ThreadStrokes, RightButtonRemovesAndKeepsTheStatus) {
    TEditorState s = MapWithFloor(1, 1);
    OpenUndoStep(s.UndoHistory, ukSurface);
    const TThreadDef t = FullThread();
    TSquare& sq = s.CurrentMap.Floors[0].Squares[0][0];
    sq = {100 + (cmNorth | cmEast), ssPencil};
    TConnectionMap map;
    BuildConnectionMap(s.CurrentMap.Floors[0], t, map);
    EXPECT_FALSE(ThreadStroke(s, map, t, 0, 0, 20, 35, false, ssNormal));  // south not set
    EXPECT_TRUE(ThreadStroke(s, map, t, 0, 0, 20, 2, false, ssNormal));
    EXPECT_EQ(sq, (TSquare{100 + cmEast, ssPencil}));
    EXPECT_EQ(map.At(0, 0), cmEast);
}

TEST(ThreadStrokes, StatusChoiceAndMasksWithoutTile) {
    TEditorState s = MapWithFloor(1, 1);
    OpenUndoStep(s.UndoHistory, ukSurface);
    TSquare& sq = s.CurrentMap.Floors[0].Squares[0][0];
    sq.Status = ssPencil;
    TThreadDef t = WallThread();
    t.MaskTiles[cmEast] = 0;  // east alone has no tile
    TConnectionMap map;
    BuildConnectionMap(s.CurrentMap.Floors[0], t, map);
    // The bit is kept although nothing changes; the next one completes a mask with a tile.
    EXPECT_FALSE(ThreadStroke(s, map, t, 0, 0, 39, 20, true, ssNormal));
    EXPECT_EQ(map.At(0, 0), cmEast);
    EXPECT_EQ(sq, (TSquare{1, ssPencil}));
    EXPECT_TRUE(ThreadStroke(s, map, t, 0, 0, 0, 20, true, StatusUnchanged));
    EXPECT_EQ(sq, (TSquare{500 + (cmEast | cmWest), ssPencil}));
    EXPECT_TRUE(ThreadStroke(s, map, t, 0, 0, 20, 0, true, ssHidden));
    EXPECT_EQ(sq.Status, ssHidden);
}

TEST(ThreadToolSession, ChoiceFloorsScalingAndShapeChanges) {
    TEditorState s = MapWithFloor(2, 2);
    InsertFloor(s.CurrentMap, "g", 3, 1, 3);
    TThreadTool tool;
    EXPECT_FALSE(tool.Stroke(s, 0, 0, 35, 20, 40, true));  // nothing chosen

    TEditorState none;
    EXPECT_FALSE(tool.Choose(none, WallThread()));
    ASSERT_TRUE(tool.Choose(s, WallThread()));
    EXPECT_EQ(tool.ConnectionMap().Width(), 2);
    s.CurrentFloor = 1;
    tool.FloorChanged(s);
    EXPECT_EQ(tool.ConnectionMap().Width(), 3);
    EXPECT_EQ(tool.MapFloor(), 1);

    OpenUndoStep(s.UndoHistory, ukSurface);
    // At 20 pixels a square, (18, 10) is (36, 20) of the zones: east.
    EXPECT_TRUE(tool.Stroke(s, 1, 1, 18, 10, 20, true));
    EXPECT_EQ(tool.ConnectionMap().At(1, 1), cmEast);
    // The floor grew behind the tool's back: the map follows it instead of pointing past it.
    s.CurrentMap.Floors[1].Squares.push_back(s.CurrentMap.Floors[1].Squares[0]);
    EXPECT_TRUE(tool.Stroke(s, 3, 2, 0, 20, 40, true));
    EXPECT_EQ(tool.ConnectionMap().Width(), 4);
    EXPECT_EQ(s.CurrentMap.Floors[1].Squares[3][2].Surface, 500 + cmWest);

    tool.Clear();
    EXPECT_FALSE(tool.Chosen());
    EXPECT_FALSE(tool.Stroke(s, 0, 0, 0, 20, 40, true));
}
