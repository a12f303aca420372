#include "pencil_look.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

#if defined(__SSE2__) && !defined(QAL_PENCIL_SCALAR)
#include <emmintrin.h>
#endif

namespace {
constexpr int kSize = 40;
// (|dR| + |dG| + |dB|) / 3 >= 48, fraction dropped, is the same as a sum of at least 144.
constexpr int kDifferentSum = 144;

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Pixels of the 5 x 5 window along one axis at position i.
constexpr int WindowSpan(int i) {
    return std::min(i, 2) + std::min(kSize - 1 - i, 2) + 1;
}

// P = C * 100 / W for every window size W (9 .. 25) and count C (0 .. 24).
struct TPercentTable {
    uint8_t Value[26][25] = {};
    constexpr TPercentTable() {
        for (int w = 1; w <= 25; ++w)
            for (int c = 0; c < 25; ++c) Value[w][c] = static_cast<uint8_t>(c * 100 / w);
    }
};
constexpr TPercentTable kPercent;

// Planes of one byte a pixel. Rows are padded on both sides so that the neighbour at x + dx can
// always be read, and are three 16-byte blocks wide (40 pixels and 8 unused); lanes whose pixel
// or neighbour lies outside the picture are masked out.
constexpr int kPad = 16;
constexpr int kBlocks = 3;
constexpr int kStride = kPad + 16 * kBlocks + kPad;
using TPlane = uint8_t[kSize][kStride];

// The half window: each pair of window neighbours is compared once and counted for both pixels,
// because the predicate is symmetric.
constexpr int kOffsets[12][2] = {{1, 0}, {2, 0},  {-2, 1}, {-1, 1}, {0, 1}, {1, 1},
                                 {2, 1}, {-2, 2}, {-1, 2}, {0, 2},  {1, 2}, {2, 2}};

// By offset and block: 1 in the lanes whose pixel and neighbour both lie in the picture.
struct TLanes {
    alignas(16) uint8_t Valid[12][kBlocks][16] = {};
    constexpr TLanes() {
        for (int o = 0; o < 12; ++o)
            for (int block = 0; block < kBlocks; ++block)
                for (int i = 0; i < 16; ++i) {
                    const int x = block * 16 + i, to = x + kOffsets[o][0];
                    Valid[o][block][i] = x < kSize && to >= 0 && to < kSize ? 1 : 0;
                }
    }
};

// count: for every pixel, how many pixels of its 5 x 5 window differ from it.
void CountDifferingNeighbours(const TPlane& red, const TPlane& green, const TPlane& blue,
                              TPlane& count) {
#if defined(__SSE2__) && !defined(QAL_PENCIL_SCALAR)
    // Two passes, so that no sum is read back right after a store that only partly overlaps
    // it. First each pixel's pairs with the later pixels of the half window: their count goes
    // to the pixel, and each pair's outcome to a plane of its offset. Then every pixel adds the
    // outcomes of the pairs in which it is the later pixel, read from those planes shifted.
    // Left and right of the pixels the planes stay zero: nothing is ever stored there.
    alignas(16) static thread_local TPlane pairs[12];
    static constexpr TLanes lanes;
    const __m128i limit = _mm_set1_epi8(static_cast<char>(kDifferentSum));
    auto at = [](const TPlane& plane, int row, int column) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&plane[row][column]));
    };
    // |a - b| of bytes; the sum of three saturates at 255, which still compares right.
    auto distance = [](__m128i a, __m128i b) {
        return _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
    };
    for (int y = 0; y < kSize; ++y)
        for (int block = 0; block < kBlocks; ++block) {
            const int x = kPad + block * 16;
            const __m128i r = at(red, y, x), g = at(green, y, x), b = at(blue, y, x);
            __m128i sum = _mm_setzero_si128();
            for (int o = 0; o < 12; ++o) {
                const int dx = kOffsets[o][0], dy = kOffsets[o][1];
                if (y + dy >= kSize) continue;  // such pairs are never read
                const __m128i d = _mm_adds_epu8(
                    _mm_adds_epu8(distance(r, at(red, y + dy, x + dx)),
                                  distance(g, at(green, y + dy, x + dx))),
                    distance(b, at(blue, y + dy, x + dx)));
                const __m128i differs = _mm_and_si128(
                    _mm_cmpeq_epi8(_mm_max_epu8(d, limit), d),
                    _mm_load_si128(reinterpret_cast<const __m128i*>(lanes.Valid[o][block])));
                _mm_store_si128(reinterpret_cast<__m128i*>(&pairs[o][y][x]), differs);
                sum = _mm_add_epi8(sum, differs);
            }
            _mm_store_si128(reinterpret_cast<__m128i*>(&count[y][x]), sum);
        }
    for (int y = 0; y < kSize; ++y)
        for (int block = 0; block < kBlocks; ++block) {
            const int x = kPad + block * 16;
            __m128i* c = reinterpret_cast<__m128i*>(&count[y][x]);
            __m128i sum = _mm_load_si128(c);
            for (int o = 0; o < 12; ++o) {
                const int dx = kOffsets[o][0], dy = kOffsets[o][1];
                if (y - dy < 0) continue;
                sum = _mm_add_epi8(sum, at(pairs[o], y - dy, x - dx));
            }
            _mm_store_si128(c, sum);
        }
#else
    for (const auto& offset : kOffsets) {
        const int dx = offset[0], dy = offset[1];
        const int x0 = std::max(0, -dx), x1 = std::min(kSize, kSize - dx);
        for (int y = 0; y + dy < kSize; ++y) {
            for (int x = kPad + x0; x < kPad + x1; ++x) {
                const int sum = std::abs(red[y][x] - red[y + dy][x + dx]) +
                                std::abs(green[y][x] - green[y + dy][x + dx]) +
                                std::abs(blue[y][x] - blue[y + dy][x + dx]);
                const uint8_t differs = sum >= kDifferentSum ? 1 : 0;
                count[y][x] = static_cast<uint8_t>(count[y][x] + differs);
                count[y + dy][x + dx] = static_cast<uint8_t>(count[y + dy][x + dx] + differs);
            }
        }
    }
#endif
}

template <class Draw>
QImage PencilLook(const QImage& picture, Draw&& draw) {
    const QImage source = ToTileSize(picture);
    if (source.isNull()) return {};
    alignas(16) TPlane red = {}, green = {}, blue = {}, count = {};
    for (int y = 0; y < kSize; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < kSize; ++x) {
            red[y][kPad + x] = static_cast<uint8_t>(qRed(line[x]));
            green[y][kPad + x] = static_cast<uint8_t>(qGreen(line[x]));
            blue[y][kPad + x] = static_cast<uint8_t>(qBlue(line[x]));
        }
    }
    CountDifferingNeighbours(red, green, blue, count);

    QImage result(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const int spanY = WindowSpan(y);
        for (int x = 0; x < kSize; ++x) {
            const int i = kPad + x;
            const int percent = kPercent.Value[WindowSpan(x) * spanY][count[y][i]];
            const int brightness = (red[y][i] + green[y][i] + blue[y][i]) / 3 / 32;
            // Without branches: on edge-rich tiles the outcome is close to random.
            const uint32_t black = draw() + percent - brightness >= 42 ? 1u : 0u;
            out[x] = 0xFFFFFFFFu & ~(black * 0x00FFFFFFu);
        }
    }
    return result;
}
}  // namespace

TPencilRandom::TPencilRandom(uint64_t seed) {
    uint64_t s = seed;
    m_state = SplitMix(s);
}

uint64_t TPencilRandom::ClockSeed() {
    static std::atomic<uint64_t> counter{0};
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now) ^ (0xA5A5A5A5ull * ++counter);
}

TPencilRandom TPencilRandom::FromClock() {
    return TPencilRandom(ClockSeed());
}

int TPencilRandom::Next() {
    // SplitMix64 steps, reduced to 0..19 without bias (Lemire's multiply and reject).
    for (;;) {
        const uint32_t x = static_cast<uint32_t>(SplitMix(m_state) >> 32);
        const uint64_t m = static_cast<uint64_t>(x) * 20u;
        const uint32_t low = static_cast<uint32_t>(m);
        if (low >= (0u - 20u) % 20u) return static_cast<int>(m >> 32);
    }
}

QImage ToTileSize(const QImage& picture) {
    if (picture.isNull()) return {};
    QImage image = picture.format() == QImage::Format_RGB32
                       ? picture
                       : picture.convertToFormat(QImage::Format_RGB32);
    if (image.width() != kSize || image.height() != kSize) {
        image = image.scaled(kSize, kSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (image.format() != QImage::Format_RGB32)
            image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

QImage MakePencilLook(const QImage& picture, TPencilRandom& random) {
    // A local copy keeps the generator's state in a register.
    TPencilRandom local = random;
    QImage result = PencilLook(picture, [&local] { return local.Next(); });
    random = local;
    return result;
}

QImage MakePencilLook(const QImage& picture, const std::function<int()>& draw) {
    return PencilLook(picture, [&draw] { return draw(); });
}
