#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <random>

#include "pencil_look.h"
#include "tile_masks.h"

namespace {
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

QImage Flat(QRgb colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Black left of column 20, white from there on.
QImage Border() {
    QImage image = Flat(kWhite);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) image.setPixel(x, y, kBlack);
    return image;
}

int Blacks(const QImage& image) {
    int n = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) n += image.pixel(x, y) == kBlack;
    return n;
}

// The rule written out pixel by pixel, for a draw that is always the same number.
QImage ReferenceLook(const QImage& picture, int draw) {
    QImage result = Flat(kWhite);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QRgb c = picture.pixel(x, y);
            int window = 0, differ = 0;
            for (int v = y - 2; v <= y + 2; ++v) {
                for (int u = x - 2; u <= x + 2; ++u) {
                    if (u < 0 || v < 0 || u > 39 || v > 39) continue;
                    ++window;
                    const QRgb d = picture.pixel(u, v);
                    const int diff =
                        (std::abs(qRed(d) - qRed(c)) + std::abs(qGreen(d) - qGreen(c)) +
                         std::abs(qBlue(d) - qBlue(c))) /
                        3;
                    differ += diff >= 48;
                }
            }
            const int p = differ * 100 / window;
            const int b = (qRed(c) + qGreen(c) + qBlue(c)) / 3 / 32;
            if (draw + p + (8 - b) - 10 >= 40) result.setPixel(x, y, kBlack);
        }
    }
    return result;
}
}  // namespace

TEST(PencilLook, FlatTilesAreAllWhite) {
    for (QRgb colour : {kBlack, kWhite, qRgb(12, 200, 77), qRgb(128, 128, 128)}) {
        const QImage look = MakePencilLook(Flat(colour), [] { return 19; });
        EXPECT_EQ(look.size(), QSize(40, 40));
        EXPECT_EQ(look.format(), QImage::Format_RGB32);
        EXPECT_EQ(Blacks(look), 0) << std::hex << colour;
    }
}

TEST(PencilLook, MatchesTheRuleOnNoisyPictures) {
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        QImage picture(40, 40, QImage::Format_RGB32);
        // Blocks of colour with noise: many partial windows and near-threshold differences.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const int base = ((x / 7 + y / 5 + round) % 3) * 90;
                picture.setPixel(x, y,
                                 qRgb(base + random() % 40, base + random() % 40, random() % 256));
            }
        for (int draw : {0, 7, 19}) {
            SCOPED_TRACE(round * 100 + draw);
            EXPECT_EQ(MakePencilLook(picture, [draw] { return draw; }),
                      ReferenceLook(picture, draw));
        }
    }
}

// Beside a sharp black/white border: P = 40 on both sides, so black with a chance of 18 in 20
// on the black side (B = 0) and 11 in 20 on the white side (B = 7); two columns away P = 20 and
// the pixel never turns black.
TEST(PencilLook, BorderProbabilitiesOverManySeeds) {
    const QImage border = Border();
    int blackSide = 0, whiteSide = 0, trials = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        TPencilRandom random(seed);
        const QImage look = MakePencilLook(border, random);
        for (int y = 2; y < 38; ++y) {
            ++trials;
            blackSide += look.pixel(19, y) == kBlack;
            whiteSide += look.pixel(20, y) == kBlack;
            for (int x :
                 {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39})
                ASSERT_EQ(look.pixel(x, y), kWhite) << x << "," << y << " seed " << seed;
        }
    }
    // 14,400 trials each: the standard error of the share is below 0.5 %.
    EXPECT_NEAR(double(blackSide) / trials, 18.0 / 20, 0.015);
    EXPECT_NEAR(double(whiteSide) / trials, 11.0 / 20, 0.015);
}

TEST(PencilLook, ThresholdsAndCornerWeight) {
    // Exactly at the limits: draw 19 needs P - B >= 23, draw 0 needs P - B >= 42.
    const QImage border = Border();
    EXPECT_EQ(MakePencilLook(border, [] { return 0; }).pixel(20, 10), kWhite);  // 40 - 7 = 33
    EXPECT_EQ(MakePencilLook(border, [] { return 9; }).pixel(20, 10), kBlack);  // 9 + 33 = 42
    EXPECT_EQ(MakePencilLook(border, [] { return 8; }).pixel(20, 10), kWhite);
    // A corner pixel has 9 window pixels: one differing neighbour gives P = 11.
    QImage corner = Flat(kBlack);
    corner.setPixel(1, 1, kWhite);
    corner.setPixel(0, 1, kWhite);
    corner.setPixel(1, 0, kWhite);
    corner.setPixel(2, 2, kWhite);  // 4 of 9 differ from (0,0): P = 44, always black
    EXPECT_EQ(MakePencilLook(corner, [] { return 0; }).pixel(0, 0), kBlack);
    corner.setPixel(2, 2, kBlack);  // 3 of 9: P = 33, black only with a draw of 9 or more
    EXPECT_EQ(MakePencilLook(corner, [] { return 8; }).pixel(0, 0), kWhite);
    EXPECT_EQ(MakePencilLook(corner, [] { return 9; }).pixel(0, 0), kBlack);
}

TEST(PencilLook, DrawsAreUniformAndSeedsRepeat) {
    TPencilRandom random(123);
    int counts[20] = {};
    for (int i = 0; i < 200000; ++i) {
        const int r = random.Next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 19);
        ++counts[r];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
    TPencilRandom a(5), b(5);
    EXPECT_EQ(MakePencilLook(Border(), a), MakePencilLook(Border(), b));
    EXPECT_TRUE(MakePencilLook(QImage(), a).isNull());
}

TEST(Masks, PixelsOfTheFourMasks) {
    const TTileMasks masks = PrepareMasks();
    for (const QImage* mask :
         {&masks.UnKnownMask, &masks.UnKnown2Mask, &masks.UnSeenMask, &masks.UnSeen2Mask}) {
        EXPECT_EQ(mask->size(), QSize(40, 40));
        EXPECT_EQ(mask->format(), QImage::Format_RGB32);
    }
    // The lines from (0, d) to (40, d + 40) and so on, d = 4k, are diagonals on which x - y or
    // x + y is a multiple of 8 (even k) or 4 more than one (odd k).
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int a = ((x - y) % 8 + 8) % 8, b = (x + y) % 8;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(masks.UnKnownMask.pixel(x, y),
                      a == 0 || b == 0 ? qRgb(64, 64, 64) : qRgb(160, 160, 160));
            EXPECT_EQ(masks.UnKnown2Mask.pixel(x, y),
                      a == 4 || b == 4 ? qRgb(96, 96, 96) : qRgb(32, 32, 32));
            EXPECT_EQ(masks.UnSeenMask.pixel(x, y), qRgb(160, 160, 160));
            EXPECT_EQ(masks.UnSeen2Mask.pixel(x, y), qRgb(80, 80, 80));
        }
    }
}

TEST(ComposeSquare, StatusAndPencilModeTable) {
    const TTileMasks masks = PrepareMasks();
    const QImage standard = Flat(qRgb(0xFF, 0x0F, 0x81));
    const QImage pencil = Border();
    // (x, y) = (3, 0) lies on no line; (0, 0) on an UnKnownMask line; (4, 0) on an
    // UnKnown2Mask line.
    struct TCase {
        int Status;
        bool PencilMode;
        QRgb Plain, OnFirstLines, OnSecondLines;
    } cases[] = {
        // 0xFF0F81 AND A0 then OR 20 per channel: A0 20 A0; on the lines AND 40, OR 60.
        {ssHidden, false, qRgb(0xA0, 0x20, 0xA0), qRgb(0x60, 0x20, 0x20), qRgb(0xE0, 0x60, 0xE0)},
        {ssHidden, true, qRgb(0xA0, 0x20, 0xA0), qRgb(0x60, 0x20, 0x20), qRgb(0xE0, 0x60, 0xE0)},
        {ssMixed, false, qRgb(0xA0, 0x20, 0xA0), qRgb(0xA0, 0x20, 0xA0), qRgb(0xE0, 0x60, 0xE0)},
        {ssMixed, true, qRgb(0xA0, 0x20, 0xA0), qRgb(0xA0, 0x20, 0xA0), qRgb(0xE0, 0x60, 0xE0)},
        {ssPencil, false, qRgb(0xF0, 0x50, 0xD0), qRgb(0xF0, 0x50, 0xD0), qRgb(0xF0, 0x50, 0xD0)},
        {ssPencil, true, kBlack, kBlack, kBlack},  // the pencil picture, no masks
        {ssNormal, false, standard.pixel(0, 0), standard.pixel(0, 0), standard.pixel(0, 0)},
        {ssNormal, true, standard.pixel(0, 0), standard.pixel(0, 0), standard.pixel(0, 0)},
        {7, false, standard.pixel(0, 0), standard.pixel(0, 0), standard.pixel(0, 0)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Status) + (c.PencilMode ? " pencil" : ""));
        const QImage out = ComposeSquarePicture(standard, &pencil, c.Status, c.PencilMode, masks);
        EXPECT_EQ(out.size(), QSize(40, 40));
        EXPECT_EQ(out.pixel(3, 0), c.Plain);
        EXPECT_EQ(out.pixel(0, 0), c.OnFirstLines);
        EXPECT_EQ(out.pixel(4, 0), c.OnSecondLines);
    }
    // Pencil mode without a pencil picture: the standard picture, unmasked.
    EXPECT_EQ(ComposeSquarePicture(standard, nullptr, ssPencil, true, masks), standard);
    // A picture of another size is stretched first.
    QImage big(80, 80, QImage::Format_RGB888);
    big.fill(qRgb(0xFF, 0x0F, 0x81));
    EXPECT_EQ(ComposeSquarePicture(big, nullptr, ssNormal, false, masks), standard);
}

TEST(ComposeSquare, FromTheCatalogue) {
    const TTileMasks masks = PrepareMasks();
    TTileCatalogue catalogue;
    catalogue.KnownTiles.resize(4);
    catalogue.TileList = {Flat(qRgb(10, 20, 30)), Flat(qRgb(200, 200, 200))};
    catalogue.HandDrawnList = {Border()};
    auto tile = [](bool notLoaded, int index, int pencil) {
        auto t = std::make_unique<TTileInfo>();
        t->NotLoaded = notLoaded;
        t->TileListIndex = index;
        t->PencilListIndex = pencil;
        return t;
    };
    catalogue.KnownTiles[1] = tile(false, 0, 0);
    catalogue.KnownTiles[2] = tile(true, -1, -1);
    catalogue.KnownTiles[3] = tile(false, 1, -1);
    for (int surface : {0, 2, 4, 70000, -1})
        EXPECT_TRUE(ComposeSquare(catalogue, masks, surface, ssNormal, false).isNull()) << surface;
    EXPECT_EQ(ComposeSquare(catalogue, masks, 1, ssNormal, false), catalogue.TileList[0]);
    EXPECT_EQ(ComposeSquare(catalogue, masks, 1, ssPencil, true), Border());
    EXPECT_EQ(ComposeSquare(catalogue, masks, 3, ssPencil, true), catalogue.TileList[1]);
    EXPECT_EQ(ComposeSquare(catalogue, masks, 3, ssPencil, false).pixel(0, 0),
              qRgb(0xD0, 0xD0, 0xD0));  // C8 AND A0 = 80, OR 50 = D0
}
