#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <csignal>
#include <fstream>

#include "file_io.h"
#include "temp_folder.h"
#include "tile_bitmaps.h"

namespace fs = std::filesystem;

namespace {
void Put(std::string& out, std::size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

// The first 54 bytes of a bitmap with a BITMAPINFOHEADER.
std::string Header(int32_t width, int32_t height, int bits, uint32_t compression = 0,
                   uint32_t dataOffset = 54) {
    std::string head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    Put(head, 10, dataOffset, 4);
    Put(head, 14, 40, 4);
    Put(head, 18, uint32_t(width), 4);
    Put(head, 22, uint32_t(height), 4);
    Put(head, 26, 1, 2);
    Put(head, 28, uint32_t(bits), 2);
    Put(head, 30, compression, 4);
    return head;
}

std::string BitmapBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return bytes.toStdString();
}

long PeakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(TileBitmaps, DeclaredSizes) {
    struct TCase {
        std::string Head;
        std::size_t Bytes;
    };
    const TCase cases[] = {
        {Header(40, 40, 24), 54 + 120 * 40},
        {Header(40, -40, 24), 54 + 120 * 40},  // top-down rows
        {Header(41, 40, 1), 54 + 8 * 40},      // rows padded to 4 bytes
        {Header(4096, 4096, 32), 54 + std::size_t{4096} * 4096 * 4},
        {Header(10, 10, 8, 1, 54 + 1024), 54 + 1024 + 2 * 11 * 10 + 2},  // RLE8
        {Header(4097, 40, 24), 0},
        {Header(40, -4097, 24), 0},
        {Header(0, 40, 24), 0},
        {Header(40, 40, 7), 0},
        {Header(40, 40, 24, 4), 0},      // JPEG inside
        {Header(40, 40, 24, 0, 20), 0},  // pixels inside the headers
        {Header(40, 40, 24).substr(0, 30), 0},
        {"PK" + Header(40, 40, 24).substr(2), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(DeclaredBitmapBytes(c.Head), c.Bytes);
    }
}

// A tile picture padded to hundreds of megabytes is read as far as its header says, no further.
TEST(TileBitmaps, ReadsOnlyTheDeclaredBytes) {
    TTempFolder temp("qal_tile_bitmaps");
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const fs::path padded = temp / "padded.bmp";
    std::ofstream(padded, std::ios::binary) << BitmapBytes(image);
    fs::resize_file(padded, std::uintmax_t{300} << 20);  // sparse
    const long before = PeakKilobytes();
    const QImage read = ReadTileBitmap(padded);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.pixel(5, 5), qRgb(10, 200, 30));
    EXPECT_LT(PeakKilobytes() - before, 32 * 1024);

    // A header that declares a picture no tile can be is refused before its pixels are read.
    const fs::path giant = temp / "giant.bmp";
    std::ofstream(giant, std::ios::binary) << Header(20000, 20000, 24);
    fs::resize_file(giant, std::uintmax_t{20000} * 60000 + 54);
    EXPECT_TRUE(ReadTileBitmap(giant).isNull());
    EXPECT_TRUE(ReadTileBitmap(temp.Path()).isNull());
    EXPECT_TRUE(ReadTileBitmap(temp / "missing.bmp").isNull());
}

// A cut bitmap reads as if the missing bytes were zeros, the same on every read: the decoder
// would leave its missing rows as whatever memory held before.
TEST(TileBitmaps, CutBitmapsReadTheSameEveryTime) {
    QImage bright(40, 40, QImage::Format_RGB32);
    bright.fill(qRgb(250, 240, 230));
    const std::string full = BitmapBytes(bright);
    const std::string cut = full.substr(0, 54 + 120 * 10);  // the ten bottom rows
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(DecodeTileBitmap(full), bright);
        const QImage read = DecodeTileBitmap(cut);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.pixel(5, 39), qRgb(250, 240, 230));
        EXPECT_EQ(read.pixel(5, 0), qRgb(0, 0, 0));
    }
    // RLE8 whose codes end after the bottom row: the rows it leaves out are black, although
    // palette entry 0 (what zeros would give) is red.
    std::string rle = Header(40, 40, 8, 1, 54 + 8);
    Put(rle, 46, 2, 4);
    rle += std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8);  // red, green
    rle += std::string("\x28\x01\x00\x01", 4);
    for (int i = 0; i < 3; ++i) {
        std::vector<std::vector<char>> soil;  // freed blocks full of a pattern, for the reader
        for (int n = 0; n < 16; ++n) soil.emplace_back(1600 + n % 4, char(0x55 * i + 1));
        soil.clear();
        const QImage read = DecodeTileBitmap(rle);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.pixel(7, 39), qRgb(0, 255, 0));
        for (int y : {0, 20, 38}) EXPECT_EQ(read.pixel(7, y), qRgb(0, 0, 0)) << y;
    }
    // Inputs the fuzzer found, each decoded twice.
    for (const auto& entry :
         fs::directory_iterator(fs::path(QAL_TESTDATA) / "bitmap_regressions")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(DecodeTileBitmap(bytes), DecodeTileBitmap(bytes));
        EXPECT_EQ(ReadTileBitmap(entry.path()), DecodeTileBitmap(bytes));
    }
}

TEST(TileBitmaps, PencilCacheRoundTripAndPlantedLinks) {
    QImage pencil(40, 40, QImage::Format_RGB32);
    pencil.fill(qRgb(255, 255, 255));
    for (int i = 0; i < 40; ++i) pencil.setPixel(i, (i * 7) % 40, qRgb(0, 0, 0));
    TTempFolder temp("qal_tile_bitmaps");
    const fs::path cache = temp / "cache" / "t.bmp";
    fs::create_directories(cache.parent_path());
    // A link planted where the cache file goes: its target is never written.
    std::ofstream(temp / "victim") << "keep";
    fs::create_symlink(temp / "victim", cache);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(SavePencilBitmap(pencil, cache));
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(cache)));
    EXPECT_EQ(fs::file_size(temp / "victim"), 4u);
    EXPECT_EQ(ReadTileBitmap(cache), pencil);
    EXPECT_EQ(DecodeTileBitmap(MonoBitmap(pencil)), pencil);
    EXPECT_FALSE(SavePencilBitmap(pencil, temp / "no" / "t.bmp"));
    EXPECT_FALSE(fs::exists(temp / "no"));
    // Nothing else left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache.parent_path()), fs::directory_iterator()),
              1);
    // A cache file that a killed save left half written is refused as a cache, where a tile
    // picture cut alike is read with its missing rows black.
    bool found = false;
    struct timespec stamp {};
    EXPECT_EQ(ReadPencilCache(cache, found, stamp), pencil);
    const std::string bytes = MonoBitmap(pencil);
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 4);
    EXPECT_TRUE(ReadPencilCache(cache, found, stamp).isNull());
    EXPECT_TRUE(found);
    EXPECT_FALSE(ReadTileBitmap(cache).isNull());
    // A save that cannot write the whole file (here a file size limit) removes what it made.
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small { 100, limit.rlim_max };
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SavePencilBitmap(pencil, cache);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(fs::exists(fs::symlink_status(cache)));
}

}  // namespace
