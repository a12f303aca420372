/*
 * Checks how prefabs are cut from a floor, classified against a dragged rectangle and placed on a
 * small map built in memory. Floor squares and prefab squares carry numbers that encode their
 * coordinates, so a wrong mapping shows up as a wrong value. The placement tests copy the map,
 * call PlacePrefab, work out what each floor square should hold and compare, then undo the single
 * step and expect the copy back. Stretched placements run from a table of cases; placements at the
 * prefab's own size and refusals have separate tests.
 */
#include <gtest/gtest.h>

#include "prefab.h"

namespace {

// A w x h prefab whose square (i, j) holds 100 + 10 * i + j, so every square says where it
// came from.
TPrefab Numbered(int w, int h, int hx, int hy) {
    TPrefab p;
    p.PrefabName = "P";
    // Columns come first, as PrefabTiles[x][y]. The code stays unique only while h is at most 10;
    // the largest prefab here, 5 x 5, ends at 144, well below the floor's 1000.
    p.PrefabTiles.assign(w, std::vector<int32_t>(h));
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) p.PrefabTiles[i][j] = 100 + 10 * i + j;
    p.HotspotX = hx;
    p.HotspotY = hy;
    return p;
}

// A 12 x 9 floor: surface 1000 + 100 * x + y, status ssHidden, a legend on (3, 3).
TEditorState Editor() {
    TEditorState s;
    InitMap(s.CurrentMap, "a", "m");
    InsertFloor(s.CurrentMap, "F", 12, -1, 9);
    TFloor& f = s.CurrentMap.Floors[0];
    for (int x = 0; x < f.Width(); ++x)
        for (int y = 0; y < f.Height(); ++y)
            f.Squares[x][y] = TSquare{uint16_t(1000 + 100 * x + y), ssHidden};
    f.Squares[3][3].LegendIndex = 1;
    s.MapOpen = s.HasFloors = true;
    s.CurrentFloor = 0;
    return s;
}

TEST(Prefab, ExtractTakesSurfacesAndTheHotspotRelativeToTheRectangle) {
    const TEditorState s = Editor();
    TPrefab p;
    p.PrefabName = "kept";
    // Both ends of the rectangle are included: {2, 3, 4, 4} spans columns 2..4 and rows 3..4.
    // Floor square (3, 4) becomes hotspot (3 - 2, 4 - 3) = (1, 1).
    ASSERT_TRUE(ExtractPrefab(s.CurrentMap.Floors[0], {2, 3, 4, 4}, 3, 4, p));
    EXPECT_EQ(p.PrefabTiles,
              (std::vector<std::vector<int32_t>>{{1203, 1204}, {1303, 1304}, {1403, 1404}}));
    EXPECT_EQ(p.HotspotX, 1);
    EXPECT_EQ(p.HotspotY, 1);
    EXPECT_EQ(p.PrefabName, "kept");
    // Refused are a left edge of -1, a right edge of 12 where the last column is 11, and a left
    // edge beyond the right one.
    for (const TRect& outside : {TRect{-1, 0, 2, 2}, TRect{10, 0, 12, 2}, TRect{3, 0, 2, 2}})
        EXPECT_FALSE(ExtractPrefab(s.CurrentMap.Floors[0], outside, 0, 0, p));
}

TEST(Prefab, StretchableNeedsThreeByThreeAndAnInnerHotspot) {
    // The hotspot needs at least one column and one row on each side of it, so in a 5 x 5 prefab
    // the indexes 0 and 4 do not qualify.
    struct {
        int W, H, Hx, Hy;
        bool Dynamic;
    } cases[] = {{5, 5, 2, 2, true},  {3, 3, 1, 1, true},   {5, 5, 0, 2, false},
                 {5, 5, 4, 2, false}, {5, 5, 2, 4, false},  {2, 5, 1, 2, false},
                 {5, 2, 2, 1, false}, {5, 5, -1, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CanPlaceDynamically(Numbered(c.W, c.H, c.Hx, c.Hy)), c.Dynamic)
            << c.W << "x" << c.H << " hotspot " << c.Hx << "," << c.Hy;
}

TEST(Prefab, ClassifiesDragRectangles) {
    // Tw x Th is the dragged size, W x H the prefab's. Without its hotspot column and row a prefab
    // still needs W - 1 by H - 1, so 3 x 6 is too small for 5 x 5 because 3 < 4. Both sides
    // exactly one short give pkCorners, only one side short gives pkPartial, and neither short
    // gives pkDynamic.
    struct {
        int Tw, Th, W, H;
        uint8_t Kind;
    } cases[] = {{2, 2, 3, 3, pkCorners}, {1, 3, 3, 3, pkTooSmall}, {2, 5, 3, 3, pkPartial},
                 {4, 4, 3, 3, pkDynamic}, {3, 3, 3, 3, pkDynamic},  {3, 6, 5, 5, pkTooSmall},
                 {4, 4, 5, 5, pkCorners}, {8, 6, 5, 5, pkDynamic},  {4, 9, 5, 5, pkPartial}};
    for (const auto& c : cases)
        EXPECT_STREQ(PlaceKindName(ClassifyPlacement(c.Tw, c.Th, c.W, c.H)), PlaceKindName(c.Kind))
            << c.Tw << "x" << c.Th << " for " << c.W << "x" << c.H;
}

// A placement over a rectangle: which prefab column and row each target column and row takes
// (empty: refused, the map stays as it was).
struct TStretchCase {
    const char* Name;
    TPrefab Prefab;
    TRect Rect;
    int Status;
    // Indexed by the offset from the rectangle's left and top edges, so a placed case needs as
    // many Cols as the rectangle is wide and as many Rows as it is high.
    std::vector<int> Cols, Rows;
};

class PrefabStretch : public ::testing::TestWithParam<TStretchCase> {};

TEST_P(PrefabStretch, MapsTargetSquaresToPrefabSquares) {
    const TStretchCase& c = GetParam();
    TEditorState s = Editor();
    const TMorvaneMap before = s.CurrentMap;
    const bool placed = PlacePrefab(s, 0, c.Prefab, c.Status, c.Rect);
    ASSERT_EQ(placed, !c.Cols.empty());
    const TFloor& f = s.CurrentMap.Floors[0];
    const TFloor& old = before.Floors[0];
    for (int x = 0; x < f.Width(); ++x)
        for (int y = 0; y < f.Height(); ++y) {
            // Starting from the old square means that a write outside the rectangle fails the
            // comparison too.
            TSquare want = old.Squares[x][y];
            if (placed && PointInRect({x, y}, c.Rect)) {
                const int v = c.Prefab.PrefabTiles[c.Cols[x - c.Rect.Left]][c.Rows[y - c.Rect.Top]];
                if (v != -1) want.Surface = uint16_t(v);
                if (c.Status != StatusUnchanged) want.Status = uint16_t(c.Status);
            }
            ASSERT_EQ(f.Squares[x][y], want) << "square " << x << "," << y;
        }
    if (!placed) {
        EXPECT_TRUE(s.UndoHistory.Empty());
        return;
    }
    // One step holding every square of the rectangle, which takes the map back.
    ASSERT_EQ(s.UndoHistory.Size(), 1u);
    // Squares that keep their surface because of a -1 count as well: the 4 x 5 case with holes
    // expects 20 changes.
    EXPECT_EQ(s.UndoHistory.Steps[0].Surface.Changes.size(),
              std::size_t(c.Cols.size() * c.Rows.size()));
    UndoLast(s.UndoHistory, s.CurrentMap);
    EXPECT_EQ(s.CurrentMap, before);
}

TPrefab WithHoles() {
    // The hole at (1, 1) is the hotspot, so stretching to 4 x 5 repeats it over 2 x 3 squares,
    // while the corner hole (0, 2) stays a single square.
    TPrefab p = Numbered(3, 3, 1, 1);
    p.PrefabTiles[1][1] = -1;
    p.PrefabTiles[0][2] = -1;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabStretch,
    ::testing::Values(
        // The hotspot column fills target columns 2..5 (repeated 4 times), its row 2..3.
        TStretchCase{"room_8x6",
                     Numbered(5, 5, 2, 2),
                     {1, 2, 8, 7},
                     ssNormal,
                     {0, 1, 2, 2, 2, 2, 3, 4},
                     {0, 1, 2, 2, 3, 4}},
        // Corners only: the hotspot column and row are left out.
        TStretchCase{
            "room_4x4", Numbered(5, 5, 2, 2), {0, 0, 3, 3}, ssPencil, {0, 1, 3, 4}, {0, 1, 3, 4}},
        TStretchCase{"room_5x4_partial",
                     Numbered(5, 5, 2, 2),
                     {6, 4, 10, 7},
                     StatusUnchanged,
                     {0, 1, 2, 3, 4},
                     {0, 1, 3, 4}},
        TStretchCase{"room_3x6_too_small", Numbered(5, 5, 2, 2), {0, 0, 2, 5}, ssNormal, {}, {}},
        TStretchCase{"off_centre_hotspot",
                     Numbered(4, 3, 1, 1),
                     {0, 0, 5, 3},
                     ssNormal,
                     {0, 1, 1, 1, 2, 3},
                     {0, 1, 1, 2}},
        // -1 keeps the surface, but the status is set on the whole rectangle.
        TStretchCase{"holes_with_status",
                     WithHoles(),
                     {2, 2, 5, 6},
                     ssNormal,
                     {0, 1, 1, 2},
                     {0, 1, 1, 1, 2}},
        // Static prefabs and prefabs without hotspot take one square only.
        TStretchCase{"static_over_rectangle", Numbered(5, 5, 0, 2), {0, 0, 6, 6}, ssNormal, {}, {}},
        TStretchCase{
            "no_hotspot_over_rectangle", Numbered(5, 5, -1, -1), {0, 0, 6, 6}, ssNormal, {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Static placements: where each prefab square lands, squares outside the floor skipped.
TEST(PrefabStatic, PlacesAtOwnSizeWithTheHotspotOnTheSquare) {
    struct {
        const char* Name;
        TPrefab Prefab;
        int X, Y;
    } cases[] = {
        {"dynamic_prefab_clicked", Numbered(5, 5, 2, 2), 5, 4},
        {"top_left_corner", Numbered(3, 3, 1, 1), 0, 0},
        {"bottom_right_corner", Numbered(3, 4, 0, 0), 11, 8},
        {"clipboard_hotspot", Numbered(2, 2, 0, 0), 4, 4},
        {"holes", WithHoles(), 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditorState s = Editor();
        const TMorvaneMap before = s.CurrentMap;
        ASSERT_TRUE(PlacePrefab(s, 0, c.Prefab, ssPencil, {c.X, c.Y, c.X, c.Y}));
        const TFloor& f = s.CurrentMap.Floors[0];
        std::size_t placed = 0;
        for (int x = 0; x < f.Width(); ++x)
            for (int y = 0; y < f.Height(); ++y) {
                // Goes back from the floor to the prefab, with the hotspot on the clicked square.
                // In top_left_corner, floor square (1, 0) gives i = 1 - 0 + 1 = 2 and j = 0 - 0 +
                // 1 = 1.
                const int i = x - c.X + c.Prefab.HotspotX;
                const int j = y - c.Y + c.Prefab.HotspotY;
                TSquare want = before.Floors[0].Squares[x][y];
                // Unlike in a stretched placement, a -1 here leaves the status alone too and adds
                // nothing to the undo step: the 3 x 3 prefab with two holes records 7 changes.
                if (i >= 0 && j >= 0 && i < c.Prefab.Width() && j < c.Prefab.Height() &&
                    c.Prefab.PrefabTiles[i][j] != -1) {
                    want.Surface = uint16_t(c.Prefab.PrefabTiles[i][j]);
                    want.Status = ssPencil;
                    ++placed;
                }
                ASSERT_EQ(f.Squares[x][y], want) << "square " << x << "," << y;
            }
        ASSERT_EQ(s.UndoHistory.Size(), 1u);
        EXPECT_EQ(s.UndoHistory.Steps[0].Surface.Changes.size(), placed);
        UndoLast(s.UndoHistory, s.CurrentMap);
        EXPECT_EQ(s.CurrentMap, before);
    }
}

TEST(PrefabStatic, ThePlacedPartNearTheEdgeIsWhatFits) {
    // A 3 x 3 prefab with its hotspot in the middle, clicked on the floor's first square: only
    // its bottom-right 2 x 2 lands.
    TEditorState s = Editor();
    ASSERT_TRUE(PlacePrefab(s, 0, Numbered(3, 3, 1, 1), StatusUnchanged, {0, 0, 0, 0}));
    const TFloor& f = s.CurrentMap.Floors[0];
    EXPECT_EQ(f.Squares[0][0], (TSquare{111, ssHidden}));
    EXPECT_EQ(f.Squares[1][1], (TSquare{122, ssHidden}));
    EXPECT_EQ(f.Squares[2][0].Surface, 1200);
    EXPECT_EQ(s.UndoHistory.Steps[0].Surface.Changes.size(), 4u);
}

TEST(Prefab, RefusesWhatCannotBePlaced) {
    TEditorState s = Editor();
    TPrefab ragged = Numbered(3, 3, 1, 1);
    // Column 2 now has two squares where the others have three. The refusals after it are an empty
    // prefab and floor index 1 on a map whose only floor is 0; none of them may leave an undo
    // step.
    ragged.PrefabTiles[2].pop_back();
    EXPECT_FALSE(PlacePrefab(s, 0, ragged, ssNormal, {0, 0, 5, 5}));
    EXPECT_FALSE(PlacePrefab(s, 0, TPrefab{}, ssNormal, {0, 0, 0, 0}));
    EXPECT_FALSE(PlacePrefab(s, 1, Numbered(3, 3, 1, 1), ssNormal, {0, 0, 0, 0}));
    EXPECT_TRUE(s.UndoHistory.Empty());
}

}  // namespace
