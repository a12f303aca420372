/*
 * Paints tile textures that come out the same on each run. Hash turns a seed and a position into
 * numbers, from which the noise and cell functions build patterns; Shade and Mix turn those into
 * colours, and the fill, shadow and outline helpers put them into a picture. Lattices wrap at the
 * tile edge so that tiles join without seams, and colours are held to coarse steps because a GIF
 * palette takes at most 256.
 */
#include "demo_paint.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace demo {

// Uses only its arguments and unsigned arithmetic, which wraps by definition. A change to any
// constant or step changes each picture built on it.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t h = 0x9E3779B9u ^ a;
    for (uint32_t v : {b, c, d}) {
        h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
    }
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// The 32-bit FNV-1a hash. Reading unsigned char keeps bytes above 127 from being sign-extended.
uint32_t SeedOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return h;
}

// The top 24 bits over 2^24 give a value from 0 up to but not including 1.
double Rand01(uint32_t seed, int x, int y) {
    return (Hash(seed, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) >> 8) / 16777216.0;
}

namespace {
// The % of a negative number is negative in C++, so n is added: Wrap(-1, 4) gives 3. n must be
// positive.
int Wrap(int v, int n) {
    return ((v % n) + n) % n;
}
double SmoothStep(double t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

// Blends the random values of the four lattice points around (x, y). Lattice index cells wraps to
// 0, so the right edge continues into the left. Adding cells to the seed gives each density its
// own values.
double ValueNoise(uint32_t seed, double x, double y, int cells) {
    const double cell = static_cast<double>(TileSide) / cells;
    const double fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = SmoothStep(fx - ix), ty = SmoothStep(fy - iy);
    auto at = [&](int i, int j) { return Rand01(seed + cells, Wrap(i, cells), Wrap(j, cells)); };
    const double top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
    const double bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

// The weights add up to 1, so the sum keeps the 0 to 1 range.
double Fbm(uint32_t seed, double x, double y) {
    return 0.5 * ValueNoise(seed, x, y, 4) + 0.3 * ValueNoise(seed, x, y, 8) +
           0.2 * ValueNoise(seed, x, y, 20);
}

TCell Voronoi(uint32_t seed, int x, int y, int cells) {
    const double cell = static_cast<double>(TileSide) / cells;
    const double px = x + 0.5, py = y + 0.5;
    const int cx = static_cast<int>(std::floor(px / cell)),
              cy = static_cast<int>(std::floor(py / cell));
    double best = 1e9, second = 1e9;
    uint32_t bestId = 0;
    for (int j = cy - 1; j <= cy + 1; ++j) {
        for (int i = cx - 1; i <= cx + 1; ++i) {
            const int wi = Wrap(i, cells), wj = Wrap(j, cells);
            const uint32_t id = Hash(seed, wi, wj, 77);
            // Hashing uses the wrapped index but the position uses the plain one; otherwise a
            // neighbour across the tile edge would land on the far side.
            const double sx = (i + 0.2 + 0.6 * Rand01(seed, wi, wj)) * cell;
            const double sy = (j + 0.2 + 0.6 * Rand01(seed ^ 0xABCDu, wi, wj)) * cell;
            const double d = std::hypot(px - sx, py - sy);
            if (d < best) {
                second = best;
                best = d;
                bestId = id;
            } else if (d < second) {
                second = d;
            }
        }
    }
    // Half the gap between the two nearest distances approximates the distance to the cell border:
    // 3 and 7 give 2.
    return {bestId, (second - best) / 2, best};
}

QRgb Shade(QColor c, double f) {
    // Steps of 1/16 keep the number of shades small: 1.03 becomes 1.0.
    f = std::round(f * 16) / 16;
    auto ch = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
    return qRgb(ch(c.red()), ch(c.green()), ch(c.blue()));
}

QRgb Mix(QColor a, QColor b, double t) {
    // Eighths allow nine blends per colour pair: 0.3 becomes 0.25.
    t = std::clamp(std::round(t * 8) / 8, 0.0, 1.0);
    auto ch = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return qRgb(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

void FillAll(QImage& img, const TPixelFn& fn) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, fn(x, y));
}

void FillWhere(QImage& img, const std::function<bool(int, int)>& inside, const TPixelFn& fn) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (inside(x, y)) img.setPixel(x, y, fn(x, y));
}

// The shadow falls right and down, up to reach pixels. The break darkens a pixel once, however
// many tests hit. inside is also asked about points off the picture.
void CastShadow(QImage& img, const std::function<bool(int, int)>& inside, int reach, double f) {
    const QImage before = img.copy();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (inside(x, y)) continue;
            for (int d = 1; d <= reach; ++d) {
                if (inside(x - d, y - d) || inside(x - d, y) || inside(x, y - d)) {
                    img.setPixel(x, y, Shade(QColor(before.pixel(x, y)), f));
                    break;
                }
            }
        }
    }
}

// Draws within the shape, so its size does not grow.
void Outline(QImage& img, const std::function<bool(int, int)>& inside, QColor c, int width) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!inside(x, y)) continue;
            for (int d = 1; d <= width; ++d) {
                if (!inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) ||
                    !inside(x, y + d)) {
                    img.setPixel(x, y, c.rgb());
                    break;
                }
            }
        }
    }
}

int CountColours(const QImage& img) {
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y) & 0xFFFFFFu);
    return static_cast<int>(colours.size());
}

// Doubles the step until the picture fits; at step 4 a channel of 13 becomes 14. Step 64 leaves
// four levels per channel, at most 64 colours, so the loop ends. A picture that already fits is
// unchanged.
void LimitColours(QImage& img) {
    for (int step = 2; CountColours(img) > 256; step *= 2) {
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                auto q = [step](int v) { return std::min(255, v / step * step + step / 2); };
                img.setPixel(x, y, qRgb(q(c.red()), q(c.green()), q(c.blue())));
            }
        }
    }
}

}  // namespace demo
