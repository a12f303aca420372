/*
 * Numbers, paints and describes the creek tiles, and writes the thread files that map direction
 * masks to tile numbers. CreekMasks fixes the order, and CreekTile, CreekSet and WriteCreekThread
 * all go through it, so pictures, captions and thread entries agree on the numbers. A mask has one
 * bit per direction, and the vector and name tables are both indexed by that bit. The door thread
 * needs no pictures here, as it refers to tiles by fixed numbers.
 */
#include "demo_threads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "cp1250.h"
#include "demo_paint.h"
#include "thread_file.h"

namespace demo {
namespace {

// The creek's masks in the order of their tile numbers: none, one direction, then two.
std::vector<int> CreekMasks() {
    // Gives 1 + 8 + 28 = 37 masks, ascending within each group. Changing the order renumbers the
    // tiles, and the ranges written in the set's notes would no longer fit.
    std::vector<int> masks;
    for (int count = 0; count <= 2; ++count)
        for (int mask = 0; mask < 256; ++mask)
            if (std::popcount(unsigned(mask)) == count) masks.push_back(mask);
    return masks;
}

// Direction vectors by bit, bit 0 (south-east) first; y grows downwards.
constexpr int Directions[8][2] = {{1, 1},  {0, 1},  {-1, 1}, {1, 0},
                                  {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};

// Distance of a point to the segment from the square's centre out past its edge.
double SegmentDistance(double px, double py, int bit) {
    const double cx = 20, cy = 20;
    // A length of 30 ends at 50 or -10, beyond the 40-pixel square, so the band reaches the edge
    // at full width instead of ending in a round cap inside.
    const double dx = Directions[bit][0] * 30.0, dy = Directions[bit][1] * 30.0;
    // Projects the point on the segment; the clamp rounds the end at the centre, where two bands
    // join. East with point (30, 24): t = 300 / 900, nearest point (30, 20), distance 4, which is
    // water.
    const double t = std::clamp(((px - cx) * dx + (py - cy) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (cx + t * dx), py - (cy + t * dy));
}

// Paints from the bottom up: grass, bank, water. The bank area includes the water area, so the
// water must come last and leaves a 2.5-pixel rim. Adding 0.5 measures from pixel centres, which
// keeps the picture symmetrical about 20.
void PaintCreek(QImage& img, int mask) {
    const uint32_t grassSeed = SeedOf("creek_grass");
    const uint32_t waterSeed = SeedOf("creek_water");
    auto distance = [mask](int x, int y) {
        // A spring (no direction) is a small pool; every direction is a band of water.
        double d = mask == 0 ? std::hypot(x + 0.5 - 20, y + 0.5 - 20) - 3 : 1e9;
        for (int bit = 0; bit < 8; ++bit)
            if (mask & (1 << bit)) d = std::min(d, SegmentDistance(x + 0.5, y + 0.5, bit));
        return d;
    };
    FillAll(img, [&](int x, int y) {
        const QColor base(72, 128, 48);
        const double f = 0.85 + 0.3 * Fbm(grassSeed, x, y) + 0.1 * (Rand01(grassSeed, x, y) - 0.5);
        return Shade(base, f);
    });
    auto bank = [&](int x, int y) { return distance(x, y) < 9.5; };
    auto water = [&](int x, int y) { return distance(x, y) < 7; };
    FillWhere(img, bank, [&](int x, int y) {
        return Shade(QColor(150, 126, 82), 0.85 + 0.3 * Fbm(grassSeed ^ 7, x, y));
    });
    FillWhere(img, water, [&](int x, int y) {
        const double n = Fbm(waterSeed, x, y);
        double f = 0.85 + 0.25 * n;
        // Integer division groups pixels into blocks of 3 x 2, so the glints are small dashes
        // rather than single dots.
        if (Hash(waterSeed, x / 3, y / 2) % 9 == 0) f += 0.25;
        return Shade(QColor(52, 112, 178), f);
    });
}

const char* const DirectionNames[8] = {"jihovýchod", "jih",          "jihozápad", "východ",
                                       "západ",      "severovýchod", "sever",     "severozápad"};

}  // namespace

// The tile number is the position in the mask list: mask 3 is at position 9, so it gets 309.
int CreekTile(int mask) {
    const std::vector<int> masks = CreekMasks();
    const auto it = std::find(masks.begin(), masks.end(), mask);
    return it == masks.end() ? 0 : CreekFirst + int(it - masks.begin());
}

TTileSetDef CreekSet() {
    TTileSetDef set;
    set.FileName = "Potok.txt";
    set.Folder = "Potok";
    set.Name = "Potok";
    set.Notes = {
        "# Číslování dlaždic:",
        "# 300-336  potok pro vlákno, které vede i šikmo: 300 pramen, 301-308 potok jedním",
        "#          směrem, 309-336 potok dvěma směry (vlákno Potok.atf)",
    };
    for (int mask : CreekMasks()) {
        std::string caption = mask == 0 ? "pramen" : "potok:";
        // Runs from the high bit down, so mask 66 (64 + 2) becomes "potok: sever jih".
        for (int bit = 7; bit >= 0; --bit)
            if (mask & (1 << bit)) caption += std::string(" ") + DirectionNames[bit];
        // The painter runs after this loop has ended, so it must hold its own copy of mask.
        set.Tiles.push_back({CreekTile(mask), "creek_" + std::to_string(mask), caption,
                             [mask](QImage& img) { PaintCreek(img, mask); }});
    }
    return set;
}

void WriteCreekThread(const std::filesystem::path& threadsFolder) {
    TThreadDef thread;
    thread.Name = "Potok";
    for (int mask : CreekMasks()) thread.MaskTiles[mask] = uint16_t(CreekTile(mask));
    std::filesystem::create_directories(threadsFolder);
    WriteThreadFile(threadsFolder / "Potok.atf", thread.Name, EditorTilesOf(thread));
}

void WriteDoorThread(const std::filesystem::path& threadsFolder) {
    TThreadDef thread;
    // The letter ř has different bytes in UTF-8 and cp1250, so this name is converted; the plain
    // ASCII "Potok" needs no conversion.
    thread.Name = Utf8ToCp1250("Dveře");
    thread.MaskTiles[cmWest | cmEast] = 40;    // a door in a wall running west to east
    thread.MaskTiles[cmNorth | cmSouth] = 41;  // and in one running north to south
    std::filesystem::create_directories(threadsFolder);
    WriteThreadFile(threadsFolder / "Dvere.atf", thread.Name, EditorTilesOf(thread));
}

}  // namespace demo
