#include "pencil_look.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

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

template <class Draw>
QImage PencilLook(const QImage& picture, Draw&& draw) {
    const QImage source = ToTileSize(picture);
    if (source.isNull()) return {};
    // Planar channels so that the comparisons below run over plain contiguous rows.
    alignas(32) int16_t red[kSize][kSize], green[kSize][kSize], blue[kSize][kSize];
    for (int y = 0; y < kSize; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < kSize; ++x) {
            red[y][x] = static_cast<int16_t>(qRed(line[x]));
            green[y][x] = static_cast<int16_t>(qGreen(line[x]));
            blue[y][x] = static_cast<int16_t>(qBlue(line[x]));
        }
    }
    // The predicate is symmetric, so each pair of window neighbours is compared once and counted
    // for both pixels: 12 offsets cover the half window.
    alignas(32) uint8_t countA[kSize][kSize] = {};
    alignas(32) uint8_t countB[kSize][kSize] = {};
    static constexpr int kOffsets[12][2] = {{1, 0}, {2, 0},  {-2, 1}, {-1, 1}, {0, 1}, {1, 1},
                                            {2, 1}, {-2, 2}, {-1, 2}, {0, 2},  {1, 2}, {2, 2}};
    for (const auto& offset : kOffsets) {
        const int dx = offset[0], dy = offset[1];
        const int x0 = std::max(0, -dx), x1 = std::min(kSize, kSize - dx);
        for (int y = 0; y + dy < kSize; ++y) {
            const int16_t* r0 = red[y];
            const int16_t* g0 = green[y];
            const int16_t* b0 = blue[y];
            const int16_t* r1 = red[y + dy] + dx;
            const int16_t* g1 = green[y + dy] + dx;
            const int16_t* b1 = blue[y + dy] + dx;
            uint8_t* ca = countA[y];
            uint8_t* cb = countB[y + dy] + dx;
            for (int x = x0; x < x1; ++x) {
                const int sum =
                    std::abs(r0[x] - r1[x]) + std::abs(g0[x] - g1[x]) + std::abs(b0[x] - b1[x]);
                const uint8_t differs = sum >= kDifferentSum ? 1 : 0;
                ca[x] = static_cast<uint8_t>(ca[x] + differs);
                cb[x] = static_cast<uint8_t>(cb[x] + differs);
            }
        }
    }

    QImage result(kSize, kSize, QImage::Format_RGB32);
    result.fill(0xFFFFFFFFu);
    for (int y = 0; y < kSize; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const int spanY = WindowSpan(y);
        for (int x = 0; x < kSize; ++x) {
            const int count = countA[y][x] + countB[y][x];
            const int percent = count * 100 / (WindowSpan(x) * spanY);
            const int brightness = (red[y][x] + green[y][x] + blue[y][x]) / 3 / 32;
            const int score = percent - brightness;
            // r + P - B >= 42 with r in 0..19: certain from 42 on, impossible up to 22.
            if (score >= 42 || (score > 22 && draw() + score >= 42)) out[x] = 0xFF000000u;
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
    return PencilLook(picture, [&random] { return random.Next(); });
}

QImage MakePencilLook(const QImage& picture, const std::function<int()>& draw) {
    return PencilLook(picture, [&draw] { return draw(); });
}
