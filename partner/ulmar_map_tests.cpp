/*
 * Checks the partner format from both sides: the reader on texts in memory, then the file
 * functions on real files in a temporary folder. Expected squares are named by their row-major
 * index, the order of the items in the text, while the map stores them column by column. The write
 * tests build a full 30 x 30 map and compare the text or the map read back, so reader and writer
 * are also held to each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "file_io.h"
#include "temp_folder.h"
#include "ulmar_map.h"

namespace fs = std::filesystem;

namespace {

// Turns an item's place in the file into the column-first storage: index 31 is Squares[1][1],
// column 1 of row 1.
const TSquare& At(const TMorvaneMap& map, int index) {
    return map.Floors[0].Squares[index % 30][index / 30];
}

std::string Items(int count, const std::string& item) {
    std::string text;
    for (int i = 0; i < count; ++i) text += item;
    return text;
}

// A 30 x 30 partner map, every square the given square.
TMorvaneMap UlmarMap(TSquare fill) {
    TMorvaneMap map;
    InitMap(map, "Autor", "Hrad");
    InsertFloor(map, "Ulmar", 30, -1, 30);
    for (auto& column : map.Floors[0].Squares) std::fill(column.begin(), column.end(), fill);
    return map;
}

TEST(UlmarReader, MapShapeAndNames) {
    // Two small floors go in to show that the reader replaces the whole map. Even an empty text
    // gives a full 30 x 30 floor, with each square at its default.
    TMorvaneMap map;
    InitMap(map, "x", "y");
    InsertFloor(map, "a", 5, -1, 5);
    InsertFloor(map, "b", 5, -1, 5);
    EXPECT_EQ(ParseUlmarMap("", map), 0);
    EXPECT_EQ(map.MapName, "Mapa z Ulmar");
    EXPECT_EQ(map.MapAuthor, "Ulmar");
    ASSERT_EQ(map.Floors.size(), 1u);
    EXPECT_EQ(map.Floors[0].Name, "Ulmar 1.patro");
    EXPECT_EQ(map.Floors[0].Width(), 30);
    EXPECT_EQ(map.Floors[0].Height(), 30);
    for (int i = 0; i < UlmarSquares; ++i) ASSERT_EQ(At(map, i), TSquare{}) << i;
}

TEST(UlmarReader, ItemCases) {
    // Squares lists only the squares worth checking; an empty one stands for a default square.
    struct TCase {
        const char* Name;
        std::string Text;
        int Count;
        std::vector<std::pair<int, TSquare>> Squares;  // index in row-major order
    };
    // A tile text that does not convert counts as 9999, and 9999 + 60000 = 69999 wraps in 16 bits
    // to 4463. In the wrap case 5536 + 60000 = 65536 gives 0, and both -1 and 2147483647 give
    // 59999. With two separators the split is at the first one, which leaves 1*x*1 as the
    // visibility: no number, so hidden.
    const std::vector<TCase> cases = {
        {"plain",
         "\"5*x*1;7*x*0;\"\r\n",
         2,
         {{0, {60005, ssNormal}}, {1, {60007, ssHidden}}, {2, {}}}},
        {"quotes and line ends anywhere",
         "\"5*\r\nx*1\";\"\"7\n*x*\r0;\r\n",
         2,
         {{0, {60005, ssNormal}}, {1, {60007, ssHidden}}}},
        // "abc" has no "*x*": it glues to the next item, whose tile no longer converts.
        {"stray word", "5*x*1;abc;7*x*1;", 2, {{0, {60005, ssNormal}}, {1, {4463, ssNormal}}}},
        {"empty items", ";;5*x*1;;", 1, {{0, {60005, ssNormal}}, {1, {}}}},
        {"tile does not convert", "zed*x*1;", 1, {{0, {4463, ssNormal}}}},
        // Anything but 1 is hidden; 99 (no number) would give the undrawable 297.
        {"visibility other than 0 and 1",
         "1*x*zz;2*x*2;3*x*-1;4*x*3;",
         4,
         {{0, {60001, ssHidden}},
          {1, {60002, ssHidden}},
          {2, {60003, ssHidden}},
          {3, {60004, ssHidden}}}},
        {"second separator belongs to the visibility", "1*x*1*x*1;", 1, {{0, {60001, ssHidden}}}},
        {"tile numbers wrap to 16 bits",
         "5535*x*1;5536*x*1;-1*x*1;2147483647*x*1;",
         4,
         {{0, {65535, ssNormal}},
          {1, {0, ssNormal}},
          {2, {59999, ssNormal}},
          {3, {static_cast<uint16_t>(2147483647u + 60000u), ssNormal}}}},
        {"spaces before a number", " 5*x* 1;", 1, {{0, {60005, ssNormal}}}},
        {"text after the last semicolon", "5*x*1;6*x*1\"", 1, {{0, {60005, ssNormal}}, {1, {}}}},
        {"item 31 starts the second row",
         Items(30, "1*x*0;") + "9*x*1;",
         31,
         {{29, {60001, ssHidden}}, {30, {60009, ssNormal}}, {31, {}}}},
        {"items after the 900th are ignored",
         Items(899, "1*x*0;") + "2*x*1;3*x*1;4*x*1;",
         900,
         {{898, {60001, ssHidden}}, {899, {60002, ssNormal}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMorvaneMap map;
        EXPECT_EQ(ParseUlmarMap(c.Text, map), c.Count);
        for (const auto& [index, square] : c.Squares) EXPECT_EQ(At(map, index), square) << index;
    }
}

// A run of items without a separator must not make each ";" search the whole glued text again.
TEST(UlmarReader, LongGlueStaysLinear) {
    std::string text;
    // The semicolons fall away and 800000 characters pile up in front of the 5, so the tile no
    // longer converts and becomes 4463. Searching from the front at each semicolon would pass over
    // about 160 billion characters; no time is measured here, the test would just run very long.
    for (int i = 0; i < 400000; ++i) text += "ab;";
    text += "5*x*1;";
    TMorvaneMap map;
    EXPECT_EQ(ParseUlmarMap(text, map), 1);
    EXPECT_EQ(At(map, 0), (TSquare{4463, ssNormal}));
}

class UlmarFileTest : public ::testing::Test {
  protected:
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = m_temp / name;
        // Names such as folder.dat/mapa.dat bring a folder of their own, which the stream would
        // not create.
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    TTempFolder m_temp{"qal_ulmar"};
};

TEST_F(UlmarFileTest, FileNameTest) {
    struct TCase {
        const char* Name;
        bool Read;
    };
    // Only the last part of the path counts, so folder.dat/mapa.dat passes. In mapa.dat.dat the
    // first .dat is at 4, and 4 + 4 is not the length 12, so the name is refused although it ends
    // in .dat.
    for (const TCase& c :
         {TCase{"mapa.dat", true}, TCase{"sklep.dat", true}, TCase{"folder.dat/mapa.dat", true},
          TCase{"mapa.DAT", false}, TCase{"mapa.Dat", false}, TCase{"mapa.dat.dat", false},
          TCase{"mapa.datum.dat", false}, TCase{"mapa.data", false}, TCase{"mapa.txt", false},
          TCase{"mapa", false}}) {
        SCOPED_TRACE(c.Name);
        const fs::path path = Write(c.Name, "\"5*x*1;\"\r\n");
        EXPECT_EQ(IsUlmarFileName(path), c.Read);
        TMorvaneMap map;
        // The name Hrad is the mark: it survives only if the reader left the map alone.
        InitMap(map, "Autor", "Hrad");
        const int result = ReadUlmarMap(path, map);
        if (c.Read) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(map.MapName, "Mapa z Ulmar");
        } else {
            EXPECT_EQ(result, UlmarNameRefused);
            EXPECT_EQ(map.MapName, "Hrad");
        }
    }
}

TEST_F(UlmarFileTest, UnreadableFileLeavesTheMap) {
    TMorvaneMap map;
    InitMap(map, "Autor", "Hrad");
    const TMorvaneMap before = map;
    EXPECT_THROW(ReadUlmarMap(m_temp / "missing.dat", map), TFileError);
    fs::create_directories(m_temp / "folder.dat");
    EXPECT_THROW(ReadUlmarMap(m_temp / "folder.dat", map), TFileError);
    const fs::path big = Write("big.dat", "");
    // One byte over the limit, reached without writing the content out. All three names end in
    // .dat, so each failure comes from ReadWholeFile, before the parser runs.
    fs::resize_file(big, MaxUlmarFileSize + 1);
    EXPECT_THROW(ReadUlmarMap(big, map), TFileError);
    EXPECT_EQ(map, before);
}

TEST_F(UlmarFileTest, WriteAndReadBack) {
    TMorvaneMap map = UlmarMap({60001, ssPencil});
    const uint16_t states[4] = {ssHidden, ssMixed, ssPencil, ssNormal};
    for (int i = 0; i < UlmarSquares; ++i) {
        TSquare& sq = map.Floors[0].Squares[i % 30][i / 30];
        // Tiles stay within 60000 to 65535 and so fit 16 bits. The first are 0, 7 and 14, with
        // states that are all written as 0, which gives the start of the text checked below. The
        // third field, 3, is not in the file, so it comes back at its default.
        sq = {static_cast<uint16_t>(60000 + i * 7 % 5536), states[i % 4], 3};
    }
    const fs::path path = m_temp / "mapa.dat";
    ASSERT_TRUE(WriteUlmarMap(map, path));
    const std::string text = ReadWholeFile(path);
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 900);
    EXPECT_EQ(text.substr(0, 19), "\"0*x*0;7*x*0;14*x*0");
    EXPECT_EQ(text.substr(text.size() - 3), "\"\r\n");

    TMorvaneMap back;
    EXPECT_EQ(ReadUlmarMap(path, back), 900);
    for (int i = 0; i < UlmarSquares; ++i) {
        const TSquare& sq = map.Floors[0].Squares[i % 30][i / 30];
        // Only seen squares come back seen; pencil and mixed come back hidden.
        ASSERT_EQ(At(back, i), (TSquare{sq.Surface, sq.Status == ssNormal ? ssNormal : ssHidden}))
            << i;
    }
}

TEST_F(UlmarFileTest, SquaresWithoutPartnerTileAreLeftOut) {
    TMorvaneMap map = UlmarMap({60002, ssNormal});
    // Places 1 and 64 (column 4, row 2) are skipped; 59999 is the highest surface that is no
    // partner tile. Only 898 items are written, so the last square moves from place 899 to 897 and
    // the last two places stay at their default.
    map.Floors[0].Squares[1][0] = {0, ssNormal};
    map.Floors[0].Squares[4][2] = {59999, ssNormal};
    map.Floors[0].Squares[29][29] = {60009, ssNormal};
    EXPECT_EQ(SquaresWithoutPartnerTile(map), 2);
    const std::string text = UlmarMapText(map);
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 898);
    // Read back, everything after a left-out square sits one place earlier.
    TMorvaneMap back;
    EXPECT_EQ(ParseUlmarMap(text, back), 898);
    EXPECT_EQ(At(back, 897), (TSquare{60009, ssNormal}));
    EXPECT_EQ(At(back, 898), TSquare{});
    EXPECT_EQ(SquaresWithoutPartnerTile(UlmarMap({60000, ssHidden})), 0);
}

TEST_F(UlmarFileTest, WrongShapeIsRefused) {
    struct TCase {
        const char* Name;
        TMorvaneMap Map;
        bool Open;
    };
    TMorvaneMap tall;
    InsertFloor(tall, "x", 30, -1, 31);
    TMorvaneMap wide;
    InsertFloor(wide, "x", 31, -1, 30);
    TMorvaneMap twoFloors = UlmarMap({60001, ssNormal});
    InsertFloor(twoFloors, "x", 30, -1, 30);
    TMorvaneMap noFloor;
    InitMap(noFloor, "a", "b");
    const std::vector<TCase> cases = {{"30 x 31", tall, true},
                                      {"31 x 30", wide, true},
                                      {"two floors", twoFloors, true},
                                      {"no floor", noFloor, true},
                                      {"no map open", UlmarMap({60001, ssNormal}), false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(UlmarShapeOk(c.Map, c.Open));
        // WriteUlmarMap takes no open flag and tests the shape as for an open map, so it would
        // write the last case.
        if (c.Open) {
            EXPECT_FALSE(WriteUlmarMap(c.Map, m_temp / "x.dat"));
            EXPECT_FALSE(fs::exists(m_temp / "x.dat"));
        }
    }
    EXPECT_TRUE(UlmarShapeOk(UlmarMap({}), true));
}

TEST_F(UlmarFileTest, FailedWriteKeepsWhatWasThere) {
    const fs::path folder = m_temp / "folder.dat";
    // A folder with something in it cannot be replaced by a file, so the write must throw and
    // leave it as it was.
    fs::create_directories(folder / "keep");
    EXPECT_THROW(WriteUlmarMap(UlmarMap({60001, ssNormal}), folder), TFileError);
    EXPECT_TRUE(fs::exists(folder / "keep"));
    EXPECT_THROW(WriteUlmarMap(UlmarMap({60001, ssNormal}), m_temp / "none" / "x.dat"), TFileError);
    EXPECT_FALSE(fs::exists(m_temp / "none"));
}

}  // namespace
