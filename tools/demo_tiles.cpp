/*
 * Paints 40 by 40 pixel tiles from noise and simple shapes, and lists them in two numbered sets. A
 * painter first covers the whole image with a ground texture, then adds shadow, body, outline and
 * details in that order, since later layers overwrite earlier ones. Shapes are predicates on pixel
 * coordinates, and the same predicate is passed to the shadow, fill and outline steps so that
 * their edges agree. The set builders store painters as closures and paint nothing themselves.
 * Wall and road tiles take their numbers, captions and file stems from the order of
 * BasicMaskOrder.
 */
#include "demo_tiles.h"

#include <algorithm>
#include <cmath>

#include "demo_paint.h"

namespace demo {

// The sixteen sums of 2, 8, 16 and 64, ascending. A mask's position equals the four bits packed
// together: 74 = 64 + 8 + 2 becomes 8 + 2 + 1 = 11. Tile numbers and the caption table depend on
// this order.
const int BasicMaskOrder[16] = {0, 2, 8, 10, 16, 18, 24, 26, 64, 66, 72, 74, 80, 82, 88, 90};

// Exact match: a mask with a diagonal bit, such as 1 or 255, gives -1, so callers have to clear
// diagonals beforehand if they want a tile.
int BasicMaskIndex(int mask) {
    for (int i = 0; i < 16; ++i)
        if (BasicMaskOrder[i] == mask) return i;
    return -1;
}

// Mask 74 has index 11 and so gives WallFirst + 11. A mask that is not in the table gives 0
// instead of a number.
int WallTile(int mask) {
    const int index = BasicMaskIndex(mask);
    return index < 0 ? 0 : WallFirst + index;
}

namespace {

// Shared seeds: tiles that show floor around something use the floor's own texture, so they
// line up with the plain floor tile beside them.
const uint32_t StoneSeed = SeedOf("floor_stone");
const uint32_t GrassSeed = SeedOf("grass");
const uint32_t WaterSeed = SeedOf("water_deep");

// Both ends are inclusive: 4 to 35 is 32 pixels wide.
bool InRect(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

// Measures from the middle of the pixel, so a circle centred on 20, 20 is symmetric on the tile:
// columns 19 and 20 both lie half a pixel from the centre.
double Dist(int x, int y, double cx, double cy) {
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy);
}

// ---- base textures -------------------------------------------------------------------------

// Flagstones: two rows of slabs, the lower row shifted, 1-pixel mortar joints, bevelled edges.
QRgb StoneAt(uint32_t seed, int x, int y, QColor base) {
    // Rows are 20 pixels high. Vertical joints stand at x = 0 and 24 in the upper row, and at 12
    // and 32 in the lower one.
    const int row = y / 20;
    const int shift = row == 0 ? 0 : 12;
    const int joint2 = row == 0 ? 24 : 32;
    // Distance from the row's first joint, wrapped round the tile; the added 40 keeps the left
    // operand of % from going negative when x is less than shift.
    const int sx = (x - shift + 40) % 40;
    const int top = row * 20;
    if (y == top || x == shift || x == joint2) return Shade(base, 0.52);
    // In the lower row x = 35 gives sx 23 and x = 5 gives sx 33, both past 20, so both belong to
    // slab 3. That slab runs over the tile's edge and keeps one brightness on either side of it.
    const int slab = row * 2 + (sx < joint2 - shift ? 0 : 1);
    // The first random term depends on the slab number alone and tints a slab as a whole; the
    // other two vary by pixel.
    double f = 0.9 + 0.16 * Rand01(seed, slab, 99) + 0.12 * (Fbm(seed, x, y) - 0.5) +
               0.1 * (Rand01(seed, x, y) - 0.5);
    if (y == top + 1 || x == shift + 1 || x == joint2 + 1) f += 0.12;
    // The modulo finds the column before the first joint: 39 in the upper row, where the joint is
    // at 0, and 11 in the lower. With the lightened pixels just after the joints this makes the
    // slabs look raised.
    if (y == top + 19 || x == (shift + 39) % 40 || x == joint2 - 1) f -= 0.1;
    return Shade(base, f);
}
const QColor StoneColour(132, 128, 121);
QRgb FloorStone(int x, int y) {
    return StoneAt(StoneSeed, x, y, StoneColour);
}

QRgb GrassAt(uint32_t seed, int x, int y) {
    const QColor base(72, 128, 48);
    double f = 0.85 + 0.3 * Fbm(seed, x, y) + 0.12 * (Rand01(seed, x, y) - 0.5);
    // Short dark blades.
    const uint32_t h = Hash(seed, x, y / 3, 5);
    // Dividing y by 3 above makes three pixels in a column share a hash, which gives upright
    // blades. The two tests are independent: h = 154 passes both and ends only 0.05 darker.
    if (h % 11 == 0) f -= 0.25;
    if (h % 17 == 1) f += 0.2;
    return Shade(base, f);
}
QRgb Grass(int x, int y) {
    return GrassAt(GrassSeed, x, y);
}

// The seed is a parameter so that a tile can either have soil of its own or, as PaintRubble does,
// repeat the texture of the dirt floor.
QRgb DirtAt(uint32_t seed, int x, int y) {
    const QColor base(122, 92, 62);
    double f = 0.8 + 0.35 * Fbm(seed, x, y) + 0.16 * (Rand01(seed, x, y) - 0.5);
    return Shade(base, f);
}

QRgb WaterAt(uint32_t seed, int x, int y, QColor base) {
    constexpr double Pi = 3.14159265358979;
    const double n = Fbm(seed, x, y);
    // Over 40 pixels the phase advances four whole turns in y and one in x, so the sine itself
    // meets its own start at the opposite edge. The noise term bends the crests.
    const double wave = std::sin(2 * Pi * (y / 10.0 + x / 40.0 + n * 0.8));
    double f = 0.88 + 0.2 * n;
    // Cutting the sine near its peaks turns a smooth wave into narrow bright crests and dark
    // troughs; a pixel cannot be in both.
    if (wave > 0.86) f += 0.3;
    if (wave < -0.9) f -= 0.12;
    return Shade(base, f);
}
QRgb WaterDeep(int x, int y) {
    return WaterAt(WaterSeed, x, y, QColor(38, 84, 156));
}

QRgb SandAt(uint32_t seed, int x, int y) {
    constexpr double Pi = 3.14159265358979;
    const QColor base(214, 190, 132);
    double f = 0.9 + 0.14 * Fbm(seed, x, y) + 0.1 * (Rand01(seed, x, y) - 0.5);
    // Ripples repeat every 8 pixels, five to a tile, and the threshold darkens about a fifth of
    // each period. The noise shifts the phase so the lines are not straight.
    if (std::sin(2 * Pi * (y / 8.0 + 0.6 * ValueNoise(seed, x, y, 4))) > 0.8) f -= 0.08;
    return Shade(base, f);
}

QRgb WoodAt(uint32_t seed, int x, int y, bool vertical, QColor base) {
    // From here on the code works in plank coordinates, v across and u along, so one set of rules
    // serves both directions.
    const int u = vertical ? y : x, v = vertical ? x : y;  // u runs along the planks
    const int plank = v / 8;
    // Staggers the end joints: planks 0 to 4 have them at 0, 17, 34, 11 and 28, so neighbouring
    // planks do not break in line.
    const int joint = (plank * 17) % 40;
    if (v % 8 == 7) return Shade(base, 0.45);
    if (u == joint) return Shade(base, 0.55);
    // Coordinates are stretched by 5 across the plank and squeezed to a quarter along it, which
    // draws the noise out into long streaks. Adding the plank number to the seed gives
    // neighbouring planks different grain.
    const double grain =
        ValueNoise(seed + plank, vertical ? v * 5.0 : u * 0.25, vertical ? u * 0.25 : v * 5.0, 8);
    double f = 0.82 + 0.18 * Rand01(seed, plank, 3) + 0.28 * (grain - 0.5) +
               0.06 * (Rand01(seed, x, y) - 0.5);
    if (v % 8 == 0) f += 0.1;
    // Assigns instead of adjusting, so a nail has the same darkness whatever the grain beneath it.
    if ((u == joint + 2 || u == joint - 2) && v % 8 == 3) f = 0.4;  // nails
    return Shade(base, f);
}
const QColor WoodColour(156, 108, 62);

// ---- tiles ---------------------------------------------------------------------------------

void PaintStone(QImage& img) {
    FillAll(img, FloorStone);
}

void PaintStoneMoss(QImage& img) {
    const uint32_t seed = SeedOf("moss");
    FillAll(img, [&](int x, int y) {
        const double m = Fbm(seed, x, y);
        // Moss grows where the noise is high. Elsewhere the pixel is exactly that of the plain
        // stone floor, so the two tiles can lie side by side.
        if (m > 0.58) {
            const double f = 0.8 + 0.5 * (m - 0.58) + 0.15 * Rand01(seed, x, y);
            return Shade(QColor(84, 116, 56), f);
        }
        return FloorStone(x, y);
    });
}

void PaintCobble(QImage& img) {
    const uint32_t seed = SeedOf("floor_cobble");
    FillAll(img, [&](int x, int y) {
        const TCell c = Voronoi(seed, x, y, 5);
        if (c.Edge < 0.9) return qRgb(62, 58, 54);
        // Bits of the cell's Id choose a shade for the stone, and the Centre term darkens it away
        // from its middle, so it looks domed.
        const double f = 0.82 + 0.22 * ((c.Id >> 4) % 100) / 100.0 - 0.018 * c.Centre +
                         0.08 * (Rand01(seed, x, y) - 0.5);
        return Shade(QColor(150, 144, 134), f + (c.Edge < 1.8 ? -0.1 : 0.05));
    });
}

void PaintWood(QImage& img, bool vertical) {
    // The two directions have separate seeds. PaintTable and PaintBed use the horizontal version
    // as their floor and so match that floor tile.
    const uint32_t seed = SeedOf(vertical ? "floor_wood_v" : "floor_wood_h");
    FillAll(img, [&](int x, int y) { return WoodAt(seed, x, y, vertical, WoodColour); });
}

void PaintDirt(QImage& img) {
    const uint32_t seed = SeedOf("floor_dirt");
    FillAll(img, [&](int x, int y) {
        // Halving both coordinates makes pebbles 2 by 2 pixels; about one block in 37 becomes one.
        const uint32_t h = Hash(seed, x / 2, y / 2, 9);
        if (h % 37 == 0) return Shade(QColor(150, 140, 126), 1.0);  // pebbles
        return DirtAt(seed, x, y);
    });
}

void PaintMarble(QImage& img) {
    const uint32_t seed = SeedOf("floor_marble");
    FillAll(img, [&](int x, int y) {
        const bool light = ((x / 20) + (y / 20)) % 2 == 0;
        // The dark line is the first row and column of a square, at 0 and 20. The right and lower
        // borders have none, as the next tile's own line at 0 closes them.
        if (x % 20 == 0 || y % 20 == 0) return qRgb(90, 86, 82);
        // The distance of the noise from its middle value is small only along the curves where it
        // crosses 0.5, so the threshold below traces thin winding veins.
        const double vein = std::abs(ValueNoise(seed, x, y, 5) - 0.5);
        double f = 0.94 + 0.08 * Fbm(seed, x, y);
        if (vein < 0.03) f -= 0.18;
        return Shade(light ? QColor(226, 220, 208) : QColor(70, 74, 86), f);
    });
}

void PaintRubble(QImage& img) {
    const uint32_t seed = SeedOf("floor_rubble");
    const uint32_t dirtSeed = SeedOf("floor_dirt");
    FillAll(img, [&](int x, int y) {
        const TCell c = Voronoi(seed, x, y, 6);
        // Two in five Id values carry a stone. The limit on Centre keeps it from filling its cell,
        // and dirt shows in the gaps.
        const bool stone = c.Id % 5 < 2 && c.Centre < 3.6;
        if (stone) {
            const double f = 0.75 + 0.3 * ((c.Id >> 8) % 100) / 100.0 - 0.06 * c.Centre;
            return Shade(QColor(150, 146, 138), f + (c.Centre > 2.8 ? -0.25 : 0));
        }
        return DirtAt(dirtSeed, x, y);
    });
}

void PaintCarpet(QImage& img) {
    const uint32_t seed = SeedOf("floor_carpet");
    FillAll(img, [&](int x, int y) {
        // Mirrors the tile about its middle: columns 19 and 20 both give 0, columns 0 and 39 both
        // give 19. The sum d is then constant along diamonds, so x = 7, y = 19 has d = 12 and is
        // gold.
        const int dx = std::abs(x - 19.5 < 0 ? 19 - x : x - 20);
        const int dy = std::abs(y - 19.5 < 0 ? 19 - y : y - 20);
        const double n = 0.06 * (Rand01(seed, x, y) - 0.5);
        const int d = dx + dy;
        if (d == 12 || d == 13) return Shade(QColor(214, 170, 62), 1.0 + n);  // gold diamond
        if (d < 5) return Shade(QColor(30, 48, 112), 1.0 + n);                // blue centre
        if ((x + y) % 4 == 0 && d > 14) return Shade(QColor(150, 30, 34), 0.85 + n);
        return Shade(QColor(162, 34, 38), 1.0 + n);
    });
}

void PaintCaveFloor(QImage& img) {
    const uint32_t seed = SeedOf("floor_cave");
    FillAll(img, [&](int x, int y) {
        const TCell c = Voronoi(seed, x, y, 3);
        double f = 0.8 + 0.2 * ((c.Id >> 3) % 100) / 100.0 + 0.2 * (Fbm(seed, x, y) - 0.5) +
                   0.1 * (Rand01(seed, x, y) - 0.5);
        if (c.Edge < 0.8) f -= 0.3;
        return Shade(QColor(116, 104, 90), f);
    });
}

void PaintGrass(QImage& img) {
    FillAll(img, Grass);
}

void PaintFlowers(QImage& img) {
    const uint32_t seed = SeedOf("grass_flowers");
    PaintGrass(img);
    const QColor colours[] = {QColor(250, 232, 70), QColor(246, 246, 240), QColor(214, 60, 72),
                              QColor(150, 110, 220)};
    for (int i = 0; i < 14; ++i) {
        // The range is 2 to 37, so the 2 by 2 flower, which also writes x + 1 and y + 1, stays
        // within the tile.
        const int x = 2 + Hash(seed, i, 1) % 36, y = 2 + Hash(seed, i, 2) % 36;
        const QColor c = colours[Hash(seed, i, 3) % 4];
        img.setPixel(x, y, c.rgb());
        img.setPixel(x + 1, y, c.rgb());
        img.setPixel(x, y + 1, c.rgb());
        img.setPixel(x + 1, y + 1, Shade(c, 0.75));
    }
}

void PaintWaterDeep(QImage& img) {
    FillAll(img, WaterDeep);
}

void PaintWaterShallow(QImage& img) {
    const uint32_t seed = SeedOf("water_shallow");
    FillAll(img, [&](int x, int y) {
        // The altered seed gives the sandbanks a noise of their own; with the plain seed they
        // would follow the shading of the waves.
        const double n = Fbm(seed ^ 0x55, x, y);
        const QRgb water = WaterAt(seed, x, y, QColor(72, 146, 190));
        return n > 0.62 ? Mix(QColor(water), QColor(SandAt(seed, x, y)), 0.5) : water;
    });
}

void PaintSand(QImage& img) {
    const uint32_t seed = SeedOf("sand");
    FillAll(img, [&](int x, int y) { return SandAt(seed, x, y); });
}

// A round crown seen from above, lit from the north-west, with a shadow on the grass.
void PaintCrown(QImage& img, double radius, QColor leaf, uint32_t seed, bool spiky) {
    PaintGrass(img);
    const double cx = 19.5, cy = 19.0;
    // The crown's radius varies around its rim. The spiky form loses 3 times |sin 5a|, which is
    // zero ten times a turn: ten tips at the full radius, with notches 3 pixels deep between them.
    // The other form is dented by noise.
    auto radiusAt = [&](int x, int y) {
        if (!spiky) return radius - 2.2 * ValueNoise(seed, x, y, 8);
        const double a = std::atan2(y + 0.5 - cy, x + 0.5 - cx);
        return radius - 3.0 * std::abs(std::sin(a * 5));
    };
    auto inside = [&](int x, int y) { return Dist(x, y, cx, cy) <= radiusAt(x, y); };
    // The shadow comes before the crown so that the crown covers whatever falls beneath it; the
    // outline comes last so the fill cannot paint over it.
    CastShadow(img, inside, 4, 0.6);
    FillWhere(img, inside, [&](int x, int y) {
        const double d = Dist(x, y, cx, cy) / radius;
        // Positive towards the upper left and negative towards the lower right. With radius 16.5
        // the pixel 9, 9 gets 20.5 / 33 = 0.62, which brightens it by about 0.28.
        const double light = -((x - cx) + (y - cy)) / (radius * 2.0);
        double f = 0.95 + 0.45 * light - 0.25 * d + 0.25 * (Fbm(seed, x, y) - 0.5);
        if (spiky) {
            const double a = std::atan2(y + 0.5 - cy, x + 0.5 - cx);
            // sin 10a is near zero on twenty rays, which run to the tips and to the notches of
            // radiusAt.
            if (std::abs(std::sin(a * 10)) < 0.15) f -= 0.2;  // branch lines
        } else if (Hash(seed, x / 3, y / 3) % 7 == 0) {
            f += 0.15;  // leaf clusters
        }
        return Shade(leaf, f);
    });
    Outline(img, inside, Shade(leaf, 0.38));
}

void PaintTree(QImage& img) {
    PaintCrown(img, 16.5, QColor(52, 120, 40), SeedOf("tree"), false);
}
void PaintPine(QImage& img) {
    PaintCrown(img, 16.5, QColor(30, 88, 62), SeedOf("pine"), true);
}
void PaintBush(QImage& img) {
    PaintCrown(img, 10.5, QColor(70, 138, 46), SeedOf("bush"), false);
}

void PaintBoulder(QImage& img) {
    const uint32_t seed = SeedOf("boulder");
    PaintGrass(img);
    const double cx = 19.5, cy = 20.5;
    auto inside = [&](int x, int y) {
        const double dx = (x + 0.5 - cx) / 15.0, dy = (y + 0.5 - cy) / 12.0;
        // Subtracting noise from the ellipse's limit of 1 dents the 15 by 12 outline, so the
        // boulder is not a perfect oval.
        return dx * dx + dy * dy <= 1.0 - 0.25 * ValueNoise(seed, x, y, 5);
    };
    CastShadow(img, inside, 3, 0.6);
    FillWhere(img, inside, [&](int x, int y) {
        const double light = -((x - cx) + (y - cy)) / 28.0;
        const TCell c = Voronoi(seed, x, y, 4);
        double f = 0.95 + 0.5 * light + 0.1 * (Rand01(seed, x, y) - 0.5);
        if (c.Edge < 0.7) f -= 0.2;
        return Shade(QColor(146, 142, 136), f);
    });
    Outline(img, inside, QColor(52, 50, 48));
}

void PaintSwamp(QImage& img) {
    const uint32_t seed = SeedOf("swamp");
    FillAll(img, [&](int x, int y) {
        const double n = Fbm(seed, x, y);
        // The low parts of the noise are pools and the rest is mud. The mud's brightness is
        // counted from the same 0.4, so it darkens towards the water.
        if (n < 0.4) return WaterAt(seed, x, y, QColor(60, 84, 70));
        double f = 0.8 + 0.4 * (n - 0.4) + 0.12 * (Rand01(seed, x, y) - 0.5);
        if (Hash(seed, x, y / 2) % 13 == 0) f += 0.25;  // reeds
        return Shade(QColor(96, 104, 50), f);
    });
}

void PaintLava(QImage& img) {
    const uint32_t seed = SeedOf("lava");
    FillAll(img, [&](int x, int y) {
        const TCell c = Voronoi(seed, x, y, 4);
        // The tests run outwards from a cell border: glowing crack, then red rim, and crust for
        // what is left.
        if (c.Edge < 1.2) return Mix(QColor(255, 214, 80), QColor(255, 110, 20), c.Edge);
        if (c.Edge < 2.2) return qRgb(220, 70, 18);
        const double f = 0.7 + 0.5 * Fbm(seed, x, y);
        return Shade(QColor(70, 34, 28), f);
    });
}

void PaintRock(QImage& img) {
    const uint32_t seed = SeedOf("rock");
    FillAll(img, [&](int x, int y) {
        const TCell c = Voronoi(seed, x, y, 4);
        double f = 0.72 + 0.22 * ((c.Id >> 5) % 100) / 100.0 + 0.3 * (Fbm(seed, x, y) - 0.5);
        if (c.Edge < 1.0) f -= 0.3;
        // The light strip just inside the dark crack gives the stones a raised edge.
        if (c.Edge > 1.0 && c.Edge < 2.0) f += 0.1;
        return Shade(QColor(78, 72, 68), f + 0.06 * (Rand01(seed, x, y) - 0.5));
    });
}

// ---- walls ---------------------------------------------------------------------------------

constexpr int BandLow = 12, BandHigh = 27;

// The wall body for a mask of side connections; asked also past the tile edge, where only the
// arms that run out of the square continue.
bool WallInside(int mask, int x, int y) {
    // The band from 12 to 27 is 16 pixels wide and leaves 12 on both sides, so an arm meets the
    // arm of the neighbouring tile without a step.
    const bool inX = x >= BandLow && x <= BandHigh, inY = y >= BandLow && y <= BandHigh;
    // The middle block belongs to the wall whatever the mask, so mask 0 leaves a lone post.
    if (inX && inY) return true;
    // Beyond the middle block the pixel must lie in one band and the matching bit must be set.
    // With mask 18, west and south, 5, 20 is wall but 20, 5 is not. Coordinates such as -1 or 40
    // pass through the same tests, so a connected arm does not end at the tile's border.
    if (inX && y < BandLow) return (mask & MaskN) != 0;
    if (inX && y > BandHigh) return (mask & MaskS) != 0;
    if (inY && x < BandLow) return (mask & MaskW) != 0;
    if (inY && x > BandHigh) return (mask & MaskE) != 0;
    return false;
}

// Walls and doors share this seed, so the masonry beside a door has the same stones as a straight
// wall.
const uint32_t WallSeed = SeedOf("wall");
QRgb WallStone(int x, int y) {
    const TCell c = Voronoi(WallSeed, x, y, 5);
    if (c.Edge < 0.7) return qRgb(150, 142, 130);
    double f = 0.92 + 0.12 * ((c.Id >> 6) % 100) / 100.0 + 0.06 * (Rand01(WallSeed, x, y) - 0.5);
    if (c.Edge < 1.5) f -= 0.05;
    return Shade(QColor(206, 198, 182), f);
}
const QColor WallEdge(34, 30, 28);

// Expects the ground to be painted already. PaintWall and PaintDoor both use it, which keeps
// shadow, stones and edge alike on the two.
void PaintWallBody(QImage& img, const std::function<bool(int, int)>& inside) {
    CastShadow(img, inside, 3, 0.5);
    FillWhere(img, inside, WallStone);
    Outline(img, inside, WallEdge, 2);
}

void PaintWall(QImage& img, int mask) {
    FillAll(img, FloorStone);
    PaintWallBody(img, [mask](int x, int y) { return WallInside(mask, x, y); });
}

// ---- features on the stone floor -----------------------------------------------------------

void PaintDoor(QImage& img, bool vertical) {
    // A wooden door set into a wall; "horizontal" is a door in a wall running west to east.
    const int mask = vertical ? (MaskN | MaskS) : (MaskW | MaskE);
    // Swapping the coordinates turns the picture about its diagonal, so the door is described
    // once, along u and v, for both directions.
    auto t = [vertical](int& x, int& y) {
        if (vertical) std::swap(x, y);
    };
    FillAll(img, FloorStone);
    PaintWallBody(img, [mask](int x, int y) { return WallInside(mask, x, y); });
    const uint32_t seed = SeedOf("door");
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            int u = x, v = y;  // u along the wall
            t(u, v);
            // The leaf takes 7 to 32 along the wall and 13 to 26 across it, one pixel inside the
            // wall's band on either side. Other pixels keep the wall and floor painted before.
            if (u < 7 || u > 32 || v < BandLow + 1 || v > BandHigh - 1) continue;
            QRgb c;
            // The first match wins: jambs, then the long edges, then the plank joints at u = 13,
            // 18, 23 and 28, then plain wood. The bands and the ring below replace that choice.
            if (u <= 8 || u >= 31)
                c = qRgb(56, 52, 50);  // iron-shod jambs
            else if (v == BandLow + 1 || v == BandHigh - 1)
                c = Shade(QColor(92, 56, 30), 0.9);
            else if ((u - 9) % 5 == 4)
                c = Shade(QColor(92, 56, 30), 0.75);  // plank joints
            else
                c = Shade(QColor(150, 94, 46), 0.9 + 0.2 * ValueNoise(seed, u * 0.3, v * 3.0, 8) +
                                                   0.06 * (Rand01(seed, u, v) - 0.5));
            if (u >= 12 && u <= 27 && (v == BandLow + 4 || v == BandHigh - 4))
                c = qRgb(60, 60, 64);                                                  // iron bands
            if ((u == 25 || u == 26) && (v == 19 || v == 20)) c = qRgb(230, 196, 80);  // ring
            img.setPixel(x, y, c);
        }
    }
}

void PaintStairs(QImage& img, bool up) {
    FillAll(img, FloorStone);
    const uint32_t seed = SeedOf(up ? "stairs_up" : "stairs_down");
    auto inside = [](int x, int y) { return InRect(x, y, 4, 3, 35, 36); };
    CastShadow(img, inside, 2, 0.55);
    FillWhere(img, inside, [&](int x, int y) {
        if (x <= 6 || x >= 33) return Shade(QColor(96, 90, 84), 0.9 + 0.1 * Rand01(seed, x, y));
        // Steps are 5 rows deep from y = 3. The last one, from 33 to 36, is a row short and
        // therefore has no dark line under it.
        const int step = (y - 3) / 5;  // 0 at the top .. 6 at the bottom
        if ((y - 3) % 5 == 4) return qRgb(40, 36, 34);
        // Up stays light towards the top; down sinks into the dark.
        const double level = up ? 1.3 - step * 0.07 : 0.95 - step * 0.14;
        // Going up, level falls from 1.3 on step 0 to 0.88 on step 6; going down, it falls from
        // 0.95 to 0.11.
        return Shade(QColor(170, 164, 154), level + 0.08 * (Rand01(seed, x, y) - 0.5));
    });
    Outline(img, inside, WallEdge);
    // A chevron shows the way: up points north, down points south.
    const QColor arrow = up ? QColor(36, 96, 40) : QColor(250, 214, 90);
    // Each i moves one column outwards on both sides of the middle, and w makes the stroke three
    // pixels thick. The tip is at y = 13 for up and y = 26 for down, and the arms span columns 12
    // to 27.
    for (int i = 0; i < 8; ++i) {
        for (int w = 0; w < 3; ++w) {
            const int y = up ? 13 + i + w : 26 - i - w;
            img.setPixel(19 - i, y, arrow.rgb());
            img.setPixel(20 + i, y, arrow.rgb());
        }
    }
}

// A solid round or oblong object lit from the north-west.
void PaintRound(QImage& img, double cx, double cy, double r, QColor base, uint32_t seed) {
    // Works on top of whatever the image holds, so the caller paints the ground first. Its shadow
    // falls on that ground.
    auto inside = [=](int x, int y) { return Dist(x, y, cx, cy) <= r; };
    CastShadow(img, inside, 3, 0.5);
    FillWhere(img, inside, [=](int x, int y) {
        // Dividing by the diameter makes the shading independent of size: the upper left rim gets
        // about 0.71 and the lower right one the same below zero.
        const double light = -((x + 0.5 - cx) + (y + 0.5 - cy)) / (r * 2);
        return Shade(base, 0.95 + 0.55 * light + 0.06 * (Rand01(seed, x, y) - 0.5));
    });
    Outline(img, inside, WallEdge);
}

void PaintPillar(QImage& img) {
    FillAll(img, FloorStone);
    auto base = [](int x, int y) { return InRect(x, y, 6, 6, 33, 33); };
    CastShadow(img, base, 2, 0.6);
    FillWhere(img, base, [](int, int) { return Shade(QColor(160, 154, 144), 0.95); });
    Outline(img, base, QColor(70, 66, 62));
    // Drawn after the square base, so the round shaft casts its shadow on the base and not under
    // it.
    PaintRound(img, 20, 20, 11.5, QColor(206, 200, 190), SeedOf("pillar"));
}

void PaintChest(QImage& img) {
    FillAll(img, FloorStone);
    const uint32_t seed = SeedOf("chest");
    auto inside = [](int x, int y) { return InRect(x, y, 7, 11, 32, 29); };
    CastShadow(img, inside, 3, 0.5);
    FillWhere(img, inside, [&](int x, int y) {
        // Tested before the lid's edge, so the iron bands run over that line without a break.
        if (x == 12 || x == 13 || x == 26 || x == 27) return qRgb(74, 74, 80);  // iron bands
        if (y == 16) return qRgb(60, 36, 20);                                   // lid edge
        // The shift by one row puts the dark gaps between planks at y = 14 and 22, clear of the
        // lid's edge at 16.
        return WoodAt(seed, x, y + 1, false, QColor(142, 86, 40));
    });
    Outline(img, inside, QColor(40, 24, 14));
    // The lock goes on after the outline as a plate 4 pixels wide and 5 high; the two dark pixels
    // that follow are its keyhole.
    for (int y = 17; y <= 21; ++y)
        for (int x = 18; x <= 21; ++x) img.setPixel(x, y, qRgb(236, 198, 70));  // lock
    img.setPixel(19, 19, qRgb(40, 30, 10));
    img.setPixel(20, 19, qRgb(40, 30, 10));
}

void PaintTable(QImage& img) {
    PaintWood(img, false);
    const uint32_t seed = SeedOf("table");
    // The table top's planks run north to south, across those of the floor, which keeps the two
    // woods apart.
    auto inside = [](int x, int y) { return InRect(x, y, 5, 9, 34, 30); };
    CastShadow(img, inside, 3, 0.5);
    FillWhere(img, inside,
              [&](int x, int y) { return WoodAt(seed, x, y, true, QColor(112, 70, 36)); });
    Outline(img, inside, QColor(40, 24, 14));
    // A candle and a plate.
    PaintRound(img, 26, 17, 3.5, QColor(236, 232, 220), seed);
    for (int y = 21; y <= 24; ++y)
        for (int x = 12; x <= 13; ++x) img.setPixel(x, y, qRgb(240, 230, 200));
    // The flame sits on row 20, directly above the candle's rows 21 to 24.
    img.setPixel(12, 20, qRgb(255, 200, 60));
    img.setPixel(13, 20, qRgb(255, 200, 60));
}

void PaintBarrel(QImage& img) {
    FillAll(img, FloorStone);
    const uint32_t seed = SeedOf("barrel");
    auto inside = [](int x, int y) { return Dist(x, y, 20, 20) <= 13.5; };
    CastShadow(img, inside, 3, 0.5);
    FillWhere(img, inside, [&](int x, int y) {
        const double d = Dist(x, y, 20, 20);
        // Two dark rings, one along the rim and one between 7.2 and 8.4 from the centre; the
        // planks show between and inside them.
        if (d > 11.2 || (d > 7.2 && d < 8.4)) return qRgb(64, 62, 66);  // hoops
        return WoodAt(seed, x, y, true, QColor(150, 98, 52));
    });
    Outline(img, inside, WallEdge);
}

void PaintAltar(QImage& img) {
    FillAll(img, FloorStone);
    const uint32_t seed = SeedOf("altar");
    auto inside = [](int x, int y) { return InRect(x, y, 5, 11, 34, 28); };
    CastShadow(img, inside, 3, 0.5);
    FillWhere(img, inside, [&](int x, int y) {
        if (x >= 16 && x <= 23) return Shade(QColor(150, 24, 30), 0.95 + 0.1 * Rand01(seed, x, y));
        if (x == 17 || x == 22) return qRgb(220, 180, 60);
        return Shade(QColor(224, 220, 210), 0.9 + 0.1 * Fbm(seed, x, y));
    });
    Outline(img, inside, WallEdge);
    // Painted after the outline: a candle is two pixels wide on rows 14 to 17, with its flame on
    // row 13.
    for (int cx : {9, 30}) {  // candles
        for (int y = 14; y <= 17; ++y) {
            img.setPixel(cx, y, qRgb(248, 244, 226));
            img.setPixel(cx + 1, y, qRgb(248, 244, 226));
        }
        img.setPixel(cx, 13, qRgb(255, 190, 40));
        img.setPixel(cx + 1, 13, qRgb(255, 230, 120));
    }
}

void PaintPit(QImage& img) {
    FillAll(img, FloorStone);
    const uint32_t seed = SeedOf("pit");
    // A hole lies below the floor, so unlike the objects it gets neither a cast shadow nor an
    // outline.
    FillWhere(
        img, [](int x, int y) { return Dist(x, y, 20, 20) <= 15.5; },
        [&](int x, int y) {
            const double d = Dist(x, y, 20, 20);
            if (d > 13.5) {  // rim stones
                const TCell c = Voronoi(seed, x, y, 8);
                return c.Edge < 0.7 ? qRgb(46, 42, 40) : Shade(QColor(110, 104, 96), 0.9);
            }
            // Deeper is darker; the north-west inner wall catches a little light.
            const double lit = std::max(0.0, (x - 20 + y - 20) / 26.0);
            // Within 6 pixels of the centre the first factor is clamped to 0 and the pit is black;
            // at 13.5 it reaches 0.94. The lit term is above 0 where x + y exceeds 40, in the
            // lower right half.
            return Shade(QColor(60, 54, 50), std::max(0.0, (d - 6) / 8.0) * (0.6 + lit));
        });
}

void PaintTrap(QImage& img) {
    FillAll(img, FloorStone);
    auto plate = [](int x, int y) { return InRect(x, y, 8, 8, 31, 31); };
    FillWhere(img, plate, [](int x, int y) {
        // Holes are 2 by 2 pixels every 6, starting at 10, 16, 22 and 28. The tests for 10 are
        // needed because % keeps the sign: x = 8 gives -2, which is less than 2 and would count as
        // a hole.
        const bool hole = (x - 10) % 6 < 2 && (y - 10) % 6 < 2 && x >= 10 && y >= 10;
        return hole ? qRgb(24, 20, 20) : Shade(QColor(112, 108, 104), 0.92);
    });
    Outline(img, plate, QColor(150, 40, 36));  // a red rim: the game master sees it at once
    // Adds a second red line inside the top and left edges, at 9, so the rim is thicker there.
    FillWhere(
        img, [](int x, int y) { return InRect(x, y, 9, 9, 30, 30) && (x == 9 || y == 9); },
        [](int, int) { return qRgb(150, 40, 36); });
}

void PaintBed(QImage& img) {
    PaintWood(img, false);
    const uint32_t seed = SeedOf("bed");
    auto frame = [](int x, int y) { return InRect(x, y, 9, 3, 30, 36); };
    CastShadow(img, frame, 3, 0.5);
    FillWhere(img, frame, [&](int x, int y) {
        // The frame is settled first, so the parts below need no limits of their own: rows up to
        // 12 are sheet and pillow, the rest is blanket.
        if (x <= 10 || x >= 29 || y <= 4 || y >= 35) return qRgb(90, 54, 28);
        if (y <= 12)
            return InRect(x, y, 13, 6, 26, 11) ? Shade(QColor(240, 238, 230), 0.95)
                                               : Shade(QColor(226, 222, 210), 0.85);
        double f = 0.9 + 0.1 * Rand01(seed, x, y);
        // Folds fall on rows 15, 22 and 29; row 36 would be next but belongs to the frame.
        if (y == 15 || (y > 15 && (y - 15) % 7 == 0)) f -= 0.2;  // folds
        return Shade(QColor(54, 84, 150), f);
    });
    Outline(img, frame, QColor(40, 24, 14));
}

void PaintBrazier(QImage& img) {
    FillAll(img, FloorStone);
    const uint32_t seed = SeedOf("brazier");
    auto bowl = [](int x, int y) { return Dist(x, y, 20, 20) <= 12.5; };
    CastShadow(img, bowl, 3, 0.5);
    FillWhere(img, bowl, [&](int x, int y) {
        const double d = Dist(x, y, 20, 20);
        if (d > 10) return qRgb(60, 58, 62);
        // Falls from 1 at the centre to 0 at the bowl's inner edge. Without the noise the colours
        // would change at distances 3, 5.5 and 8; the noise makes these rings ragged like flames.
        const double heat = 1.0 - d / 10 + 0.35 * (Fbm(seed, x, y) - 0.5);
        if (heat > 0.7) return qRgb(255, 246, 170);
        if (heat > 0.45) return qRgb(255, 196, 50);
        if (heat > 0.2) return qRgb(236, 100, 24);
        return qRgb(120, 36, 20);
    });
    Outline(img, bowl, WallEdge);
}

// ---- the country set -----------------------------------------------------------------------

void PaintField(QImage& img) {
    const uint32_t seed = SeedOf("field");
    FillAll(img, [&](int x, int y) {
        const QRgb d = DirtAt(seed, x, y);
        // Two dark rows and three light ones. The period of 5 divides 40, so the furrows carry on
        // evenly into the tile below.
        return y % 5 < 2 ? Shade(QColor(d), 0.75) : Shade(QColor(d), 1.1);
    });
}

void PaintWheat(QImage& img) {
    const uint32_t seed = SeedOf("wheat");
    FillAll(img, [&](int x, int y) {
        double f = 0.85 + 0.25 * Fbm(seed, x, y) + 0.12 * (Rand01(seed, x, y) - 0.5);
        // Four pixels in a column share a hash, which gives upright stalks. The darker line every
        // 8 rows in the next test repeats five times in a tile.
        if (Hash(seed, x, y / 4) % 6 == 0) f -= 0.22;
        if (y % 8 == 0) f -= 0.15;
        return Shade(QColor(222, 186, 84), f);
    });
}

void PaintBridge(QImage& img, bool vertical) {
    FillAll(img, WaterDeep);
    const uint32_t seed = SeedOf("bridge");
    // The deck reaches both ends of the tile, 0 to 39, so bridge tiles placed in a row join up.
    auto deck = [vertical](int x, int y) {
        return vertical ? InRect(x, y, 9, 0, 30, 39) : InRect(x, y, 0, 9, 39, 30);
    };
    CastShadow(img, deck, 3, 0.55);
    FillWhere(img, deck, [&](int x, int y) {
        const int across = vertical ? x : y;
        if (across <= 10 || across >= 29) return qRgb(80, 50, 26);  // rails
        // The direction is negated because the boards lie across the way one walks.
        return WoodAt(seed, x, y, !vertical, QColor(166, 120, 70));
    });
}

void PaintRoof(QImage& img, QColor base, bool thatch) {
    const uint32_t seed = SeedOf(thatch ? "roof_thatch" : "roof_red");
    FillAll(img, [&](int x, int y) {
        // Straw: x is stretched and y squeezed, so the noise forms vertical strands, and a dark
        // line closes a layer every 10 rows.
        if (thatch) {
            double f = 0.85 + 0.3 * ValueNoise(seed, x * 4.0, y * 0.5, 20) +
                       0.1 * (Rand01(seed, x, y) - 0.5);
            if (y % 10 == 9) f -= 0.3;
            return Shade(base, f);
        }
        // Odd rows are shifted by 4, half a roof tile, so the joints alternate like brickwork.
        const int row = y / 6, col = (x + (row % 2) * 4) / 8;
        if (y % 6 == 5) return Shade(base, 0.55);
        // The last term darkens a row from its top down to the fifth pixel, and the sixth is the
        // dark gap tested above, so the rows seem to overlap.
        double f = 0.9 + 0.12 * Rand01(seed, col, row) - 0.04 * (y % 6);
        if ((x + (row % 2) * 4) % 8 == 0) f -= 0.25;
        return Shade(base, f);
    });
}

void PaintFence(QImage& img, bool vertical) {
    PaintGrass(img);
    auto rail = [vertical](int x, int y) {
        const int u = vertical ? y : x, v = vertical ? x : y;
        // The rail has no limit along u and so runs on past the tile's edges. The posts start at 4
        // and 24, and the next tile's first one is again 20 further on.
        return (v >= 18 && v <= 21) || (InRect(u, v, 4, 15, 8, 24) || InRect(u, v, 24, 15, 28, 24));
    };
    CastShadow(img, rail, 2, 0.6);
    FillWhere(img, rail,
              [](int x, int y) { return Shade(WoodColour, 0.95 + 0.1 * ((x + y) % 3) / 3.0); });
    Outline(img, rail, QColor(56, 34, 16));
}

void PaintWell(QImage& img) {
    PaintGrass(img);
    const uint32_t seed = SeedOf("well");
    auto inside = [](int x, int y) { return Dist(x, y, 20, 20) <= 14.5; };
    CastShadow(img, inside, 3, 0.55);
    FillWhere(img, inside, [&](int x, int y) {
        const double d = Dist(x, y, 20, 20);
        // Water fills the inside up to 8.5 and the stones take the ring from there to 14.5. The
        // second outline below repeats the limit 8.5 to edge the water.
        if (d < 8.5) return WaterAt(seed, x, y, QColor(30, 62, 120));
        const TCell c = Voronoi(seed, x, y, 8);
        return c.Edge < 0.7 ? qRgb(60, 56, 52)
                            : Shade(QColor(170, 164, 154), 0.9 + 0.1 * Rand01(seed, x, y));
    });
    Outline(img, inside, WallEdge);
    Outline(
        img, [](int x, int y) { return Dist(x, y, 20, 20) < 8.5; }, QColor(40, 36, 34));
}

void PaintHaystack(QImage& img) {
    PaintGrass(img);
    PaintRound(img, 20, 20, 14, QColor(226, 194, 96), SeedOf("haystack"));
    for (int i = 0; i < 40; ++i) {  // loose straws
        // One hash serves both coordinates: x comes from the whole value and y from the bits above
        // the lowest eight.
        const uint32_t h = Hash(SeedOf("straw"), i);
        const int x = 9 + h % 22, y = 9 + (h >> 8) % 22;
        // Positions outside radius 12 are dropped, so fewer than 40 straws may appear, and none
        // touches the outline of the stack, whose radius is 14.
        if (Dist(x, y, 20, 20) < 12) img.setPixel(x, y, qRgb(160, 128, 48));
    }
}

bool RoadInside(int mask, int x, int y) {
    // Slightly narrower than a wall and with a soft, noisy edge.
    const int wobble = Hash(SeedOf("road"), (x + 40) / 4, (y + 40) / 4) % 2;
    // The road spans 11 to 28 or 12 to 27, so both sides move in together by one pixel and it
    // stays centred. The arms then follow the mask as in WallInside.
    const int lo = 11 + wobble, hi = 28 - wobble;
    const bool inX = x >= lo && x <= hi, inY = y >= lo && y <= hi;
    if (inX && inY) return true;
    if (inX && y < lo) return (mask & MaskN) != 0;
    if (inX && y > hi) return (mask & MaskS) != 0;
    if (inY && x < lo) return (mask & MaskW) != 0;
    if (inY && x > hi) return (mask & MaskE) != 0;
    return false;
}

void PaintRoad(QImage& img, int mask) {
    PaintGrass(img);
    const uint32_t seed = SeedOf("road_dirt");
    auto inside = [mask](int x, int y) { return RoadInside(mask, x, y); };
    FillWhere(img, inside, [&](int x, int y) {
        const QRgb d = DirtAt(seed, x, y);
        // Brightens the soil to 1.25, and to 1.55 on about one pixel in 23, so the road stands out
        // as trodden gravel.
        return Shade(QColor(d), 1.25 + (Hash(seed, x, y) % 23 == 0 ? 0.3 : 0.0));
    });
    Outline(img, inside, QColor(86, 72, 40));
}

// ---- sets ----------------------------------------------------------------------------------

std::string MaskCaption(int mask) {
    static const char* names[16] = {"samostatný sloup",
                                    "konec (napojení na jih)",
                                    "konec (napojení na východ)",
                                    "roh jih-východ",
                                    "konec (napojení na západ)",
                                    "roh jih-západ",
                                    "rovná západ-východ",
                                    "T (západ, východ, jih)",
                                    "konec (napojení na sever)",
                                    "rovná sever-jih",
                                    "roh sever-východ",
                                    "T (sever, východ, jih)",
                                    "roh sever-západ",
                                    "T (sever, západ, jih)",
                                    "T (sever, západ, východ)",
                                    "křížení"};
    // The captions stand in the order of BasicMaskOrder: mask 26 has index 7, "T (západ, východ,
    // jih)". Both tables must be changed together. An unlisted mask gives an empty caption.
    const int index = BasicMaskIndex(mask);
    return index < 0 ? "" : names[index];
}

// Letters come in the fixed order n, w, e, s, so a combination has one spelling: mask 74 gives
// "nes". Mask 0 would leave nothing and is called "post".
std::string MaskStem(int mask) {
    std::string s;
    if (mask & MaskN) s += "n";
    if (mask & MaskW) s += "w";
    if (mask & MaskE) s += "e";
    if (mask & MaskS) s += "s";
    return s.empty() ? "post" : s;
}

}  // namespace

TTileSetDef DungeonSet() {
    TTileSetDef set;
    set.FileName = "Dungeon.txt";
    set.Folder = "Dungeon";
    set.Name = "Hrad a podzemí";
    set.Notes = {
        "# Číslování dlaždic:",
        "#   1-19   podlahy (kámen, dřevo, hlína, ...)",
        "#  20-39   příroda (tráva, voda, písek, stromy, skála)",
        "#  40-59   vybavení (dveře, schody, sloupy, truhla, ...)",
        "# 100-115  zdi pro vlákno: 100 + pořadí masky napojení mezi 0, 2, 8, 10, 16, 18, 24,",
        "#          26, 64, 66, 72, 74, 80, 82, 88, 90 (sever 64, západ 16, východ 8, jih 2)",
    };
    // Captures the local set by reference, which is fine because add is used only inside this
    // function. Tiles keep the order of the calls.
    auto add = [&](int n, std::string stem, std::string caption, std::function<void(QImage&)> p) {
        set.Tiles.push_back({n, std::move(stem), std::move(caption), std::move(p)});
    };
    add(1, "floor_stone", "kamenná dlažba", PaintStone);
    add(2, "floor_stone_moss", "dlažba s mechem", PaintStoneMoss);
    add(3, "floor_cobble", "dlažební kostky", PaintCobble);
    add(4, "floor_wood_h", "prkenná podlaha (vodorovně)", [](QImage& i) { PaintWood(i, false); });
    add(5, "floor_wood_v", "prkenná podlaha (svisle)", [](QImage& i) { PaintWood(i, true); });
    add(6, "floor_dirt", "udusaná hlína", PaintDirt);
    add(7, "floor_marble", "mramorová šachovnice", PaintMarble);
    add(8, "floor_rubble", "suť", PaintRubble);
    add(9, "floor_carpet", "koberec", PaintCarpet);
    add(10, "floor_cave", "jeskynní podlaha", PaintCaveFloor);
    add(20, "grass", "tráva", PaintGrass);
    add(21, "grass_flowers", "louka s květy", PaintFlowers);
    add(22, "water_deep", "hluboká voda", PaintWaterDeep);
    add(23, "water_shallow", "mělčina", PaintWaterShallow);
    add(24, "sand", "písek", PaintSand);
    add(25, "tree", "listnatý strom", PaintTree);
    add(26, "tree_pine", "jehličnatý strom", PaintPine);
    add(27, "bush", "keř", PaintBush);
    add(28, "boulder", "balvan", PaintBoulder);
    add(29, "swamp", "bažina", PaintSwamp);
    add(30, "lava", "láva", PaintLava);
    add(31, "rock", "rostlá skála", PaintRock);
    add(40, "door_h", "dveře ve zdi západ-východ", [](QImage& i) { PaintDoor(i, false); });
    add(41, "door_v", "dveře ve zdi sever-jih", [](QImage& i) { PaintDoor(i, true); });
    add(42, "stairs_up", "schody nahoru", [](QImage& i) { PaintStairs(i, true); });
    add(43, "stairs_down", "schody dolů", [](QImage& i) { PaintStairs(i, false); });
    add(44, "pillar", "sloup", PaintPillar);
    add(45, "chest", "truhla", PaintChest);
    add(46, "table", "stůl", PaintTable);
    add(47, "barrel", "sud", PaintBarrel);
    add(48, "altar", "oltář", PaintAltar);
    add(49, "pit", "jáma", PaintPit);
    add(50, "trap", "past", PaintTrap);
    add(51, "bed", "postel", PaintBed);
    add(52, "brazier", "ohniště", PaintBrazier);
    for (int i = 0; i < 16; ++i) {
        const int mask = BasicMaskOrder[i];
        // WallFirst + i is the number WallTile returns for the same mask, since both count through
        // BasicMaskOrder. The closure copies mask because it is called after the loop has ended.
        add(WallFirst + i, "wall_" + MaskStem(mask),
            "zeď: " + MaskCaption(mask) + ", maska " + std::to_string(mask),
            [mask](QImage& img) { PaintWall(img, mask); });
    }
    return set;
}

TTileSetDef CountrySet() {
    TTileSetDef set;
    set.FileName = "Venkov.txt";
    set.Folder = "Venkov";
    set.Name = "Venkov";
    set.Notes = {
        "# Číslování dlaždic:",
        "#  20-28   příroda ze sady \"Hrad a podzemí\" (obrázky ze složky Dungeon)",
        "# 200-219  pole, mosty, střechy, ploty, studna",
        "# 220-235  cesta pro vlákno: 220 + pořadí masky napojení mezi 0, 2, 8, 10, 16, 18, 24,",
        "#          26, 64, 66, 72, 74, 80, 82, 88, 90 (sever 64, západ 16, východ 8, jih 2)",
    };
    auto add = [&](int n, std::string stem, std::string caption, std::function<void(QImage&)> p) {
        set.Tiles.push_back({n, std::move(stem), std::move(caption), std::move(p)});
    };
    // The number is taken from the size before the entry is added, so the nine pictures get 20 to
    // 28. The stems must keep the order and spelling used in DungeonSet, or a number would show a
    // different picture or name a file that set does not list.
    for (const char* stem : {"grass", "grass_flowers", "water_deep", "water_shallow", "sand",
                             "tree", "tree_pine", "bush", "boulder"})
        set.Borrowed.emplace_back(20 + static_cast<int>(set.Borrowed.size()),
                                  std::string("Dungeon\\") + stem + ".bmp");
    add(200, "field", "zorané pole", PaintField);
    add(201, "wheat", "obilné pole", PaintWheat);
    add(202, "bridge_h", "most západ-východ", [](QImage& i) { PaintBridge(i, false); });
    add(203, "bridge_v", "most sever-jih", [](QImage& i) { PaintBridge(i, true); });
    add(204, "roof_red", "tašková střecha",
        [](QImage& i) { PaintRoof(i, QColor(170, 62, 44), false); });
    add(205, "roof_thatch", "došková střecha",
        [](QImage& i) { PaintRoof(i, QColor(188, 152, 84), true); });
    add(206, "fence_h", "plot západ-východ", [](QImage& i) { PaintFence(i, false); });
    add(207, "fence_v", "plot sever-jih", [](QImage& i) { PaintFence(i, true); });
    add(208, "well", "studna", PaintWell);
    add(209, "haystack", "kupka sena", PaintHaystack);
    for (int i = 0; i < 16; ++i) {
        const int mask = BasicMaskOrder[i];
        // Roads repeat the numbering scheme of the walls from RoadFirst, with the same stems and
        // captions behind a different prefix.
        add(RoadFirst + i, "road_" + MaskStem(mask),
            "cesta: " + MaskCaption(mask) + ", maska " + std::to_string(mask),
            [mask](QImage& img) { PaintRoad(img, mask); });
    }
    return set;
}

}  // namespace demo
