/*
 * Checks the GIF encoder by encoding generated pictures into memory and reading them back with
 * giflib, or by comparing the bytes of two ways to encode the same picture. Pattern supplies
 * pixels with a known number of colours, VectorSink collects the output and Decode turns it back
 * into colours. The remaining tests cover the refusals: too many colours, a failing sink, an
 * unknown colour, missing rows and an excessive width.
 */
#include <fcntl.h>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gif_encoder.h"

namespace {

struct TPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
    int tableSize = 0;
};

// The read position that giflib's callback advances; it only points to the bytes, which must
// outlive the decoding.
struct TReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};

// Decodes with giflib itself, so the test checks what any reader of the file would see.
TPicture Decode(const std::vector<std::uint8_t>& bytes) {
    TReader reader{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(
        &reader,
        [](GifFileType* g, GifByteType* out, int n) {
            auto* r = static_cast<TReader*>(g->UserData);
            const int left = static_cast<int>(r->bytes->size() - r->pos);
            // A truncated file gives a short read, which giflib reports, instead of a copy past
            // the end.
            n = std::min(n, left);
            std::memcpy(out, r->bytes->data() + r->pos, static_cast<std::size_t>(n));
            r->pos += static_cast<std::size_t>(n);
            return n;
        },
        &error);
    EXPECT_NE(gif, nullptr);
    TPicture pic;
    // EXPECT_NE does not stop the function, and the ASSERT forms cannot be used where a value is
    // returned.
    if (!gif) return pic;
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, 1);
    pic.width = gif->SWidth;
    pic.height = gif->SHeight;
    const ColorMapObject* map = gif->SColorMap;
    pic.tableSize = map ? map->ColorCount : 0;
    // Otherwise pixels stays empty and the caller's comparison fails. The encoder makes its image
    // as large as the screen, so the screen's size fits RasterBits.
    if (gif->ImageCount == 1 && map) {
        const SavedImage& img = gif->SavedImages[0];
        for (int i = 0; i < pic.width * pic.height; ++i) {
            const GifColorType c = map->Colors[img.RasterBits[i]];
            pic.pixels.push_back((std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) |
                                 c.Blue);
        }
    }
    DGifCloseFile(gif, &error);
    return pic;
}

// Holds out by reference, so the vector must outlive the sink; a second picture sent to the same
// vector is appended.
TGifSink VectorSink(std::vector<std::uint8_t>& out) {
    return [&out](const std::uint8_t* d, std::size_t n) {
        out.insert(out.end(), d, d + n);
        return true;
    };
}

// width x height pixels of `colours` distinct colours in a scrambled order; the top byte
// carries noise that the encoder must ignore.
std::vector<std::uint32_t> Pattern(int width, int height, int colours) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < p.size(); ++i) {
        // 7919 is a prime above the colour counts used here, so any run of `colours` pixels meets
        // each k once: for 3 colours k goes 0, 2, 1, 0. The picture needs at least that many
        // pixels.
        const std::uint32_t k = static_cast<std::uint32_t>((i * 7919u) % colours);
        // Multiplying by an odd number is one-to-one in the low 24 bits, so distinct k stay
        // distinct colours.
        p[i] = ((k * 0x9E3779B1u) & 0xFFFFFFu) | ((i & 1) ? 0xFF000000u : 0x12000000u);
    }
    return p;
}

// The form that Decode gives back, without the noise in the top byte.
std::vector<std::uint32_t> Rgb(std::vector<std::uint32_t> p) {
    for (auto& c : p) c &= 0xFFFFFFu;
    return p;
}

TEST(GifEncoder, PicturesDecodeToTheirOwnColoursWithTheSmallestTable) {
    struct TCase {
        int width, height, colours, tableSize;
    };
    // The cases sit at the table's steps: 1 and 2 colours share the smallest table, 3 need 4
    // entries, 129 are just too many for 128, and 256 is the most allowed.
    for (const TCase& c : {TCase{1, 1, 1, 2}, TCase{3, 2, 2, 2}, TCase{17, 5, 3, 4},
                           TCase{40, 40, 129, 256}, TCase{64, 9, 256, 256}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto pixels = Pattern(c.width, c.height, c.colours);
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_EQ(EncodeGif(pixels.data(), c.width, c.height, c.width, VectorSink(bytes), &error),
                  0)
            << error;
        const TPicture pic = Decode(bytes);
        EXPECT_EQ(pic.width, c.width);
        EXPECT_EQ(pic.height, c.height);
        EXPECT_EQ(pic.tableSize, c.tableSize);
        EXPECT_EQ(pic.pixels, Rgb(pixels));
    }
}

TEST(GifEncoder, MoreThan256ColoursFailWithoutAByteWritten) {
    const auto pixels = Pattern(30, 30, 257);
    bool called = false;
    // The assignment records the call and also returns true, so the sink itself never causes a
    // failure.
    const TGifSink sink = [&called](const std::uint8_t*, std::size_t) { return called = true; };
    EXPECT_EQ(EncodeGif(pixels.data(), 30, 30, 30, sink, nullptr), kGifTooManyColours);
    EXPECT_FALSE(called);

    TGifPalette palette;
    // The 257th colour comes at pixel 256, in row 8; the later rows are offered all the same and
    // must leave the overflow set.
    for (int y = 0; y < 30; ++y) palette.AddRow(pixels.data() + y * 30, 30);
    EXPECT_TRUE(palette.Overflow());
    TGifEncoder encoder;
    EXPECT_EQ(encoder.Begin(30, 30, palette, sink), kGifTooManyColours);
    EXPECT_FALSE(called);
}

TEST(GifEncoder, StreamedRowsWithAStrideGiveTheSameFileAsTheWholePicture) {
    const int w = 23, h = 11, stride = 32;
    // Each row ends in 9 padding pixels of a colour that Pattern does not produce here, so reading
    // beyond the width would change the palette and the file.
    std::vector<std::uint32_t> padded(static_cast<std::size_t>(stride) * h, 0xABCDEFu);
    const auto pixels = Pattern(w, h, 40);
    for (int y = 0; y < h; ++y) std::copy_n(pixels.begin() + y * w, w, padded.begin() + y * stride);
    std::vector<std::uint8_t> whole, streamed;
    ASSERT_EQ(EncodeGif(pixels.data(), w, h, w, VectorSink(whole)), 0);

    // A banded caller: colours counted band by band in a first pass, rows fed in a second.
    TGifPalette palette;
    for (int y = 0; y < h; ++y) ASSERT_TRUE(palette.AddRow(padded.data() + y * stride, w));
    TGifEncoder encoder;
    ASSERT_EQ(encoder.Begin(w, h, palette, VectorSink(streamed)), 0);
    // PutRow takes its width from Begin, so the stride matters only to the caller.
    for (int y = 0; y < h; ++y) ASSERT_TRUE(encoder.PutRow(padded.data() + y * stride));
    ASSERT_TRUE(encoder.End()) << encoder.Error();
    EXPECT_EQ(streamed, whole);
}

TEST(GifEncoder, FdSinkWritesTheSameBytes) {
    const auto pixels = Pattern(8, 8, 5);
    std::vector<std::uint8_t> expected;
    ASSERT_EQ(EncodeGif(pixels.data(), 8, 8, 8, VectorSink(expected)), 0);
    // mkstemp writes the final name into this array, so it cannot be a string literal.
    char name[] = "/tmp/qal_gif_XXXXXX";
    const int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(EncodeGif(pixels.data(), 8, 8, 8, GifFdSink(fd)), 0);
    // The 16 spare bytes let a file that is too long show up as a difference.
    std::vector<std::uint8_t> got(expected.size() + 16);
    // Reads from offset 0 although writing left the descriptor's position at the end.
    const ssize_t n = ::pread(fd, got.data(), got.size(), 0);
    got.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    ::close(fd);
    ::unlink(name);
    EXPECT_EQ(got, expected);
}

TEST(GifEncoder, FailuresAreReported) {
    const auto pixels = Pattern(8, 4, 3);
    std::string error;
    const TGifSink refusing = [](const std::uint8_t*, std::size_t) { return false; };
    EXPECT_EQ(EncodeGif(pixels.data(), 8, 4, 8, refusing, &error), kGifWriteFailed);
    EXPECT_FALSE(error.empty());

    TGifPalette palette;
    // Eight pixels are enough to meet all three colours, so one row fills the palette for the
    // cases below.
    palette.AddRow(pixels.data(), 8);
    std::vector<std::uint8_t> bytes;
    {  // a colour the palette never saw
        TGifEncoder encoder;
        ASSERT_EQ(encoder.Begin(8, 1, palette, VectorSink(bytes)), 0);
        // Only the first pixel is foreign; the others are 0, which is Pattern's colour for k = 0.
        const std::uint32_t stranger[8] = {0x010203u};
        EXPECT_FALSE(encoder.PutRow(stranger));
        // The refused row was not counted, so the picture is incomplete as well.
        EXPECT_FALSE(encoder.End());
    }
    {  // rows missing at the end
        TGifEncoder encoder;
        ASSERT_EQ(encoder.Begin(8, 2, palette, VectorSink(bytes)), 0);
        ASSERT_TRUE(encoder.PutRow(pixels.data()));
        EXPECT_FALSE(encoder.End());
        EXPECT_NE(encoder.Error().find("rows"), std::string::npos);
    }
    TGifEncoder tooWide;
    // The width is refused before giflib is started.
    EXPECT_EQ(tooWide.Begin(70000, 1, palette, VectorSink(bytes)), kGifWriteFailed);
}

}  // namespace
