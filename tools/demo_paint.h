#pragma once
// Painting helpers for the demo tiles: deterministic, tileable noise and per-pixel texture
// fills on 40 x 40 pictures. Everything is seeded, so a regenerated data tree is identical.

#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string_view>

namespace demo {

constexpr int TileSide = 40;

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0);
uint32_t SeedOf(std::string_view name);
// White noise in [0, 1).
double Rand01(uint32_t seed, int x, int y);
// Value noise in [0, 1) over a lattice of cells x cells across the tile; wraps at the tile edge.
double ValueNoise(uint32_t seed, double x, double y, int cells);
// A few octaves of ValueNoise, in [0, 1).
double Fbm(uint32_t seed, double x, double y);

// Stone cells of a tileable Voronoi pattern with cells x cells sites across the tile.
struct TCell {
    uint32_t Id = 0;
    double Edge = 0;    // distance to the nearest border between two cells
    double Centre = 0;  // distance to the cell's own site
};
TCell Voronoi(uint32_t seed, int x, int y, int cells);

// Multiplies a colour by f, quantised to steps of 1/16 so a tile keeps few colours.
QRgb Shade(QColor c, double f);
QRgb Mix(QColor a, QColor b, double t);

using TPixelFn = std::function<QRgb(int x, int y)>;
void FillAll(QImage& img, const TPixelFn& fn);
// Calls fn only where inside(x, y) is true.
void FillWhere(QImage& img, const std::function<bool(int, int)>& inside, const TPixelFn& fn);
// Darkens pixels outside `inside` that lie up to `reach` pixels south-east of it.
void CastShadow(QImage& img, const std::function<bool(int, int)>& inside, int reach, double f);
// Gives the border pixels of `inside` the colour c. `inside` is asked about neighbours past the
// tile edge too, so a run that continues into the next square gets no border there.
void Outline(QImage& img, const std::function<bool(int, int)>& inside, QColor c, int width = 1);

// Reduces the picture to at most 256 colours (the web pictures are palette GIFs).
void LimitColours(QImage& img);
int CountColours(const QImage& img);

}  // namespace demo
