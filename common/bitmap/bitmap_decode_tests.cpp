// Damaged bitmaps: pixels their data leaves out are black on every run, and a cut picture is
// told from a whole one.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

#include "bitmap_decode.h"

namespace {

void Put(QByteArray& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// An 8-bit bitmap of width x height with the palette red, green (index 0 is no black) and the
// given pixel data; compression 0 (plain rows) or 1 (RLE8).
QByteArray Bitmap8(int width, int height, uint32_t compression, const QByteArray& data) {
    const uint32_t offset = 14 + 40 + 2 * 4;
    QByteArray out("BM");
    Put(out, offset + uint32_t(data.size()), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, 40, 4);
    Put(out, uint32_t(width), 4);
    Put(out, uint32_t(height), 4);
    Put(out, 1, 2);
    Put(out, 8, 2);
    Put(out, compression, 4);
    Put(out, uint32_t(data.size()), 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 2, 4);
    Put(out, 2, 4);
    Put(out, 0x00FF0000, 4);  // red
    Put(out, 0x0000FF00, 4);  // green
    return out + data;
}

QByteArray Codes(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes) out += char(b);
    return out;
}

// Freed blocks of the size a decode asks for, full of a pattern: memory the reader gets without
// writing it then holds that pattern instead of zeros.
void SoilTheHeap(unsigned char pattern) {
    std::vector<std::vector<unsigned char>> blocks;
    for (std::size_t size : {64u, 256u, 1024u, 1600u, 4096u})
        for (int i = 0; i < 8; ++i) blocks.emplace_back(size, pattern);
}

TEST(DecodeBitmapBytes, PixelsTheDataLeavesOutAreBlackOnEveryRun) {
    // 4 x 3, bottom-up: row 0 (the bottom) gets two green pixels, then the picture ends.
    const QByteArray early = Bitmap8(4, 3, 1, Codes({2, 1, 0, 1}));
    // The bottom row whole, then a skip of one row up: the middle row is left out.
    const QByteArray skip = Bitmap8(4, 3, 1, Codes({4, 1, 0, 0, 0, 2, 0, 1, 4, 1, 0, 1}));
    const QRgb black = qRgb(0, 0, 0), green = qRgb(0, 255, 0);
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        std::vector<QRgb> Rows;  // top row first, one colour per pixel
    };
    const TCase cases[] = {
        {"runs end early",
         early,
         {black, black, black, black, black, black, black, black, green, green, black, black}},
        {"a row skipped",
         skip,
         {green, green, green, green, black, black, black, black, green, green, green, green}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QImage first;
        for (unsigned char pattern : {0x00, 0xA5, 0xFF}) {
            SoilTheHeap(pattern);
            const QImage image = DecodeBitmapBytes(c.Bytes);
            ASSERT_EQ(image.size(), QSize(4, 3));
            ASSERT_EQ(image.format(), QImage::Format_RGB32);
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(image.pixel(i % 4, i / 4), c.Rows[std::size_t(i)]) << i;
            if (first.isNull()) first = image;
            EXPECT_EQ(image, first);
        }
    }
    QString error;
    EXPECT_TRUE(DecodeBitmapBytes("BM no bitmap", &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(BitmapDataEndsEarly, CutDataIsToldFromWholeData) {
    const QByteArray plain = Bitmap8(4, 3, 0, QByteArray(12, char(1)));
    const QByteArray rle = Bitmap8(4, 3, 1, Codes({4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1}));
    // Without an end code, complete once the last row is full.
    const QByteArray rleNoEnd = Bitmap8(4, 3, 1, Codes({4, 1, 0, 0, 4, 1, 0, 0, 4, 1}));
    // Absolute runs are padded to whole words.
    const QByteArray rleAbsolute = Bitmap8(4, 3, 1, Codes({0, 3, 1, 1, 1, 0, 1, 1, 0, 1}));
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        bool Early;
    };
    const TCase cases[] = {
        {"plain, whole", plain, false},
        {"plain, one byte short", plain.chopped(1), true},
        {"plain, headers only", plain.left(62), true},
        {"RLE8 with its end code", rle, false},
        {"RLE8 filling the last row", rleNoEnd, false},
        {"RLE8 with an absolute run", rleAbsolute, false},
        {"RLE8 cut in its last run", rle.chopped(3), true},
        {"RLE8 cut inside an absolute run", rleAbsolute.chopped(6), true},
        {"RLE8 ending after its second row", rle.chopped(4), true},
        {"no bitmap", QByteArray("GIF89a"), false},
    };
    for (const TCase& c : cases) EXPECT_EQ(BitmapDataEndsEarly(c.Bytes), c.Early) << c.Name;
}

}  // namespace
