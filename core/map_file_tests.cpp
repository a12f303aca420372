/*
 * Checks the text that maps are written as and the rules by which such text is read back,
 * including the log of each load. Maps built in memory are compared with literal text, while
 * hand-written texts go through a real file into LoadMapFile, after which the result code, the
 * map, the report and the log are examined. A test's files and its log share one temporary folder.
 * Each load with that folder rewrites the log, so LogText() speaks for the latest load and has to
 * be read before the next one. POSIX calls supply FIFOs, inode numbers, the user id and peak
 * memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>

#include "file_io.h"
#include "load_log.h"
#include "map_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The name a loaded floor gets when its header has no quoted name or an empty one, in cp1250 bytes
// (E9 is e with an acute accent).
const std::string kUnnamed = "Nepojmenovan\xE9 patro";

// GoogleTest builds a new fixture object for each test, so no test sees the files or the log of
// another.
class MapFileTest : public ::testing::Test {
  protected:
    // Binary mode keeps LF and CR LF as given, which the line-end tests depend on. The temporary
    // stream is closed at the end of its statement, so the file is complete before its path is
    // returned.
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = m_dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Loads a text; the log goes into the test folder.
    int Load(const std::string& text, TMorvaneMap& map) {
        // The name is the same for every call, so a second Load in one test overwrites the first
        // text.
        return LoadMapFile(Write("in.arm", text), map, m_dir);
    }
    std::string LogText() { return ReadWholeFile(m_dir / "LoadingDBG.rep"); }

    // Must stay above m_dir: members are initialized in the order of declaration, and m_dir takes
    // its value from this one.
    TTempFolder m_temp{"qal_map_file"};
    const fs::path m_dir = m_temp.Path();
};

// A map file text from LF-separated lines, with CR LF line ends.
std::string CrLf(const std::string& lf) {
    // Expects bare LF line ends; a CR LF passed in would come out as CR CR LF.
    std::string out;
    for (char c : lf) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Announces exactly one floor, so a text built on it needs one block. Its default size of 10 x 10
// matches ExampleMap(), because the default sizes are part of the comparison of whole maps.
const std::string kHeader =
    "MORVANEMAPFILE\nMAPAUTHOR Jan\nMAPNAME Hrad\nDEFAULTFLOORWIDTH 10\nDEFAULTFLOORHEIGHT "
    "10\nFLOORCOUNT 1\n";

// One 10 x 10 floor of (5;3;0;0;0;0;0) whose very last square is (7;2;0;0;0;0;0).
TMorvaneMap ExampleMap() {
    TMorvaneMap map;
    InitMap(map, "Jan", "Hrad");
    map.DefaultFloorWidth = map.DefaultFloorHeight = 10;
    // The first number is the width and the last the height. With -1 between them, the floors in
    // these tests end up in the order of the calls.
    InsertFloor(map, "Patro 1", 10, -1, 10);
    for (auto& column : map.Floors[0].Squares)
        for (TSquare& sq : column) sq = TSquare{5, 3};
    // Makes the tenth column differ from the nine before it, so the text needs both kinds of run:
    // nine equal columns, and nine equal squares followed by a single one.
    map.Floors[0].Squares[9][9] = TSquare{7, 2};
    return map;
}

// The nine equal columns become the count line "9;" and one column "[10;(5;3;0;0;0;0;0)]", ten
// equal squares. The last column is a run of 9 and then a square without a count, since a run of
// one is written bare. The legend "0 X" was not set here; it comes from InitMap.
TEST_F(MapFileTest, ExampleIsWrittenByteForByte) {
    // A \x escape takes in every hex digit that follows it. When changing these texts, end the
    // literal after the escape if the next character is a digit or a letter from a to f.
    const std::string expected = CrLf(
        "# Hlavi\xE8ka:\n"
        "MORVANEMAPFILE\n"
        "MAPAUTHOR Jan\n"
        "MAPNAME Hrad\n"
        "DEFAULTFLOORWIDTH 10\n"
        "DEFAULTFLOORHEIGHT 10\n"
        "FLOORCOUNT 1\n"
        "{\n"
        "# N\xE1zev patra, \x9A\xED\xF8ka (X), d\xE9lka (Y), posun X, posun Y:\n"
        "(\"Patro 1\";10;10;0;0);\n"
        "# Jednotliv\xE9 sloupce patra:\n"
        "9;\n"
        "[10;(5;3;0;0;0;0;0)];\n"
        "[9;(5;3;0;0;0;0;0);(7;2;0;0;0;0;0)]\n"
        "}\n"
        "# Footer here...\n"
        "FOOTER\n"
        "LEGENDS\n"
        "0 X\n");
    // The same expected text is used for the string and for the saved file, so SaveMapFile must
    // put the bytes on disk without converting line ends or characters.
    EXPECT_EQ(MapFileText(ExampleMap()), expected);
    const fs::path file = m_dir / "hrad.arm";
    SaveMapFile(ExampleMap(), file);
    EXPECT_EQ(ReadWholeFile(file), expected);
}

// A line is broken once its count has gone above 60, not when it reaches 60. Four squares of 15
// make exactly 60, so a fifth still joins them (75) and the break follows it. The "[" and the ";"
// between squares are not counted, or the break would come one square earlier.
TEST_F(MapFileTest, SquaresWrapAfterSixtyCountedCharacters) {
    TMorvaneMap map;
    InitMap(map, "a", "b");
    InsertFloor(map, "F", 2, -1, 9);
    // Column 0: eight different squares of 15 characters, then one of 16.
    for (int y = 0; y < 9; ++y) map.Floors[0].Squares[0][y] = TSquare{uint16_t(y + 1), 3};
    // Turns (9;3;...) into (10;3;...), 16 characters. The second line then counts 3 x 15 + 16 =
    // 61, above the limit, but no break follows because this is the last square and "]" has to
    // come directly after it.
    map.Floors[0].Squares[0][8].Surface = 10;
    // Column 1: runs count their digits and ";" (3 + 15 = 18 each).
    auto& c1 = map.Floors[0].Squares[1];
    // Gives runs of 2, 2, 2 and 3; the next statement takes the last square away, which leaves
    // four runs of two and a single square. Three runs stay below 60 and the fourth goes above it,
    // so the break falls before (99;0;0;0;0;0;0).
    for (int y = 0; y < 9; ++y) c1[y] = TSquare{uint16_t(y < 2 ? 1 : y < 4 ? 2 : y < 6 ? 3 : 4)};
    c1[8] = TSquare{99};
    // A second floor is needed to see both endings: a floor with another one after it closes with
    // "};", a blank line and the next "{", while the last closes with a plain "}".
    InsertFloor(map, "G", 1, -1, 1);
    const std::string text = MapFileText(map);
    const std::string floorA = CrLf(
        "[(1;3;0;0;0;0;0);(2;3;0;0;0;0;0);(3;3;0;0;0;0;0);(4;3;0;0;0;0;0);(5;3;0;0;0;0;0);\n"
        "(6;3;0;0;0;0;0);(7;3;0;0;0;0;0);(8;3;0;0;0;0;0);(10;3;0;0;0;0;0)];\n"
        "[2;(1;0;0;0;0;0;0);2;(2;0;0;0;0;0;0);2;(3;0;0;0;0;0;0);2;(4;0;0;0;0;0;0);\n"
        "(99;0;0;0;0;0;0)]\n"
        "};\n"
        "\n"
        "{\n");
    EXPECT_NE(text.find(floorA), std::string::npos) << text;
    // The last floor's "}" ends its line without ";".
    EXPECT_NE(text.find(CrLf("[(0;0;0;0;0;0;0)]\n}\n# Footer here...")), std::string::npos);
}

// Twelve equal columns of seven equal squares shrink from 84 squares to two lines: the count of
// columns, then one column holding one run.
TEST_F(MapFileTest, EqualFloorIsOneCountLineAndOneColumn) {
    TMorvaneMap map;
    InitMap(map, "a", "b");
    InsertFloor(map, "F", 12, -1, 7);
    EXPECT_NE(MapFileText(map).find(CrLf("12;\n[7;(0;0;0;0;0;0;0)]\n}")), std::string::npos);
}

// A map of several megabytes reaches the file in pieces: the file holds exactly the text.
TEST_F(MapFileTest, LargeMapFileIsItsTextExactly) {
    // Squares next to each other in a column differ by 1 modulo 97 and neighbouring columns by 7,
    // so neither kind of run shortens anything. The 540,000 squares of at least 15 characters give
    // about 8 MB of text.
    TMorvaneMap map;
    InitMap(map, "Jan", "Hrad");
    for (int f = 0; f < 6; ++f) {
        InsertFloor(map, "Patro " + std::to_string(f + 1), 300, -1, 300);
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 300; ++y)
                map.Floors.back().Squares[x][y].Surface = static_cast<uint16_t>((x * 7 + y) % 97);
    }
    SaveMapFile(map, m_dir / "big.arm");
    const std::string text = MapFileText(map);
    // Makes sure the map really is a large one; if the format or the pattern above shrank the text
    // below 2 MiB, the comparison would no longer cover writing in pieces.
    ASSERT_GT(text.size(), std::size_t{2} << 20);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(ReadWholeFile(m_dir / "big.arm") == text);
}

TEST_F(MapFileTest, EveryFieldSurvivesARoundTrip) {
    TMorvaneMap map;
    InitMap(map, "Jan \x8A\x9E\xE8", "Hrad \xA5\xB9\xFF");
    map.DefaultFloorWidth = 33;
    map.DefaultFloorHeight = 44;
    // Spaces at both ends must survive here because floor names stand in quotes. The author and
    // the map name are trimmed by the reader, so the ones above have no outer spaces.
    InsertFloor(map, " Sklep \x80\x81\xF8 ", 5, -1, 3);
    InsertFloor(map, "Patro 2", 3, -1, 4);
    map.Floors[0].OffsetX = -7;
    map.Floors[0].OffsetY = 12;
    map.Floors[1].OffsetX = 2147483647;
    // The smallest int has to be written as a subtraction, because 2147483648 does not fit an int
    // before the minus sign is applied.
    map.Floors[1].OffsetY = -2147483647 - 1;
    // The fixed seed gives the same map on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (TFloor& floor : map.Floors)
        for (auto& column : floor.Squares)
            for (TSquare& sq : column) {
                // The calls inside braces are evaluated from left to right, which keeps the
                // sequence the same for every compiler; with parentheses the order would be open.
                // The small ranges allow only 48 combinations, so equal neighbours and therefore
                // runs do occur.
                sq = TSquare{uint16_t(rng() % 4), uint16_t(rng() % 4), uint16_t(rng() % 3)};
                if (rng() % 3 == 0) sq.Reserved1 = uint16_t(rng());
                if (rng() % 3 == 0) sq.Reserved4 = 65535;
            }
    // Every field is nonzero here, and the largest 16-bit value stands in the first, third and
    // last, so a field that is dropped or swapped shows up.
    map.Floors[0].Squares[4][2] = TSquare{65535, 1, 65535, 1, 2, 3, 65535};
    // Indexes 1, 4, 5, 6 and 8 stay empty and must come back empty. The file holds no number of
    // legends: the reader's list reaches to the highest index it stored, so the last entry needs a
    // text for the size to survive.
    map.Legends.resize(10);
    // These flags come to 66, which the search for "2-66-Past" at the end of the test relies on.
    map.Legends[2] = {"Past \x8A\xE8", MakeLegendFlags(false, true, false, false, 0, lcFriendly)};
    // Leading spaces of a legend text are kept. Trailing ones are not (ReaderRules loads "Truhla
    // " as "Truhla"), so a text ending in spaces would not pass this comparison.
    map.Legends[3] = {"  odsazen\xE1", 0};
    // Both values are at the edge of what is read unchanged: a longer text is cut to 128 bytes and
    // flags above 255 become 0, as LegendLines shows.
    map.Legends[7] = {std::string(128, '\xE9'), 255};
    map.Legends[9] = {"posledn\xED", 1};
    const fs::path file = m_dir / "round.arm";
    SaveMapFile(map, file);
    TMorvaneMap back;
    ASSERT_EQ(LoadMapFile(file, back, m_dir), 0);
    EXPECT_EQ(back, map);
    EXPECT_NE(MapFileText(map).find("2-66-Past"), std::string::npos);
}

// Files that hand editing produces; each must load.
TEST_F(MapFileTest, ReaderIsTolerant) {
    // The squares of ExampleMap() without the floor header. It ends in "}" and a line end, two
    // characters that the last case below cuts off to put its own ending there.
    const std::string body = "9;\n[10;(5;3;0;0;0;0;0)];\n[9;(5;3;0;0;0;0;0);(7;2;0;0;0;0;0)]\n}\n";
    const TMorvaneMap example = ExampleMap();
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text has to give a map equal to the example in everything, not only in its squares.
    // Several end without a LEGENDS section and still match, because legend 0 with the text "X" is
    // there without being read.
    const Case cases[] = {
        {"LF only", kHeader + "{\n(\"Patro 1\";10;10;0;0);\n" + body + "FOOTER\nLEGENDS\n0 X\n"},
        {"CR LF", CrLf(kHeader + "{\n(\"Patro 1\";10;10;0;0);\n" + body)},
        {"header on the brace line", kHeader + "{(\"Patro 1\";10;10;0;0);\n" + body},
        {"comments and blank lines before the header",
         kHeader + "{\n# c\n\n(\"Patro 1\";10;10;0;0);\n" + body},
        {"line breaks inside columns",
         kHeader + "{\n(\"Patro 1\";10;10;0;0);\n9\n;\n[10;(5;3;0;0\n;0;0;0;0)];\n[9;(5;3;0;0;0;"
                   "0;0);\n(7;2;0;0;0;0;0)]\n}\n"},
        {"comments and blank lines in the body",
         kHeader + "{\n(\"Patro 1\";10;10;0;0);\n9;\n# note\n\n[10;(5;3;0;0;0;0;0)];\n\n# x\n" +
             "[9;(5;3;0;0;0;0;0);(7;2;0;0;0;0;0)]\n}\n"},
        {"spaces around pieces and empty last pieces",
         kHeader + "{\n(\"Patro 1\";10;10;0;0);\n  9;\n[ 10;(5;3;0;0;0;0;0) ; ];\n" +
             "[9;(5;3;0;0;0;0;0);;(7;2;0;0;0;0;0);]\n};\n"},
        {"indented keywords and extra text after the last }",
         "# c\n  MORVANEMAPFILE  \n MAPAUTHOR   Jan  \nMAPNAME Hrad \nDEFAULTFLOORWIDTH 10\n"
         "DEFAULTFLOORHEIGHT 10\nFLOORCOUNT 1\n{\n(\"Patro 1\";10;10;0;0);\n" +
             body.substr(0, body.size() - 2) + "}; zbytek\n# Footer\nFOOTER\nLEGENDS\n0 X\n"},
    };
    for (const Case& c : cases) {
        TMorvaneMap map;
        ASSERT_EQ(Load(c.text, map), 0) << c.what;
        EXPECT_EQ(map, example) << c.what;
    }
}

// A floor body is its data lines joined: a line break, a comment (even one holding a "}") or a
// blank line anywhere in it changes neither the map nor the load log, wherever it cuts a piece.
TEST_F(MapFileTest, LineBreaksAnywhereInABodyChangeNothing) {
    // Leaves out both default sizes, which shows that the header counts as complete without them.
    const std::string head =
        "MORVANEMAPFILE\nMAPAUTHOR a\nMAPNAME b\nFLOORCOUNT 1\n{\n(\"F\";4;6;0;0);\n";
    // Fills 4 columns of 6 squares. The "2;" doubles the first column: three squares (5;3), one
    // cut to seven fields, the "x" skipped, and one with odd fields. The third column is (7;2)
    // twice and then (1). In the last, the run of 12 is clamped to 6, which leaves no room for
    // (4).
    const std::string body =
        "  2;[ 3;(5;3;0;0;0;0;0) ; (1;2;3;4;5;6;7;8);x;(-5;70000;x;1 ;;9)];[2;(7;2);(1)];"
        "[12;(9;3;0;0;0;0;0);;(4)]};zbytek";
    const std::string tail = "\nFOOTER\nLEGENDS\n1 A\n";
    TMorvaneMap expected;
    ASSERT_EQ(Load(head + body + tail, expected), 0);
    // The log of the unbroken body is the standard for the broken ones, so the reader has to log
    // joined pieces and not the lines as they stand in the file.
    const std::string expectedLog = LogText();
    ASSERT_EQ(expected.Floors.at(0).Squares[1][3], (TSquare{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(expected.Floors[0].Squares[2][2], (TSquare{1}));
    ASSERT_EQ(expected.Floors[0].Squares[3][5], (TSquare{9, 3}));
    // Breaks are tried up to the position just before the closing "}". After it the body is over,
    // and a break there would leave the rest as a line outside the block.
    const std::size_t end = body.rfind('}');
    // Each insert begins with a line end, so its "#" stands at the start of a line and is read as
    // a comment even when the break cuts a number in two.
    for (const std::string insert : {"\r\n", "\n# c\n\n", "\n# }\n"}) {
        for (std::size_t at = 0; at <= end; ++at) {
            const std::string text = head + body.substr(0, at) + insert + body.substr(at) + tail;
            TMorvaneMap map;
            ASSERT_EQ(Load(text, map), 0) << at;
            EXPECT_EQ(map, expected) << "break at " << at;
            EXPECT_EQ(LogText(), expectedLog) << "break at " << at;
        }
    }
}

// The reader's rules, one at a time.
TEST_F(MapFileTest, ReaderRules) {
    TMorvaneMap map;
    // Unnamed floors, default sizes below 10 or not numbers, spaces of names and legend texts.
    ASSERT_EQ(Load("MORVANEMAPFILE\nMAPAUTHOR  Jan Novak \nMAPNAME  Hrad \nDEFAULTFLOORWIDTH 5\n"
                   "DEFAULTFLOORHEIGHT abc\nFLOORCOUNT 3\n{\n(\"\";2;1;0;0);\n2;[(1)]\n}\n{\n"
                   "(\"  v  \";1;1;-3;4);\n[(12;3)]\n}\n{\n(2;2);\n[2;(1;2;3;4;5;6;7;8)];[(-5;7000"
                   "0;x;1 ;;9)]\n}\nFOOTER\nLEGENDS\n3 Truhla   \n",
                   map),
              0);
    // Outer spaces go and the inner one stays.
    EXPECT_EQ(map.MapAuthor, "Jan Novak");
    EXPECT_EQ(map.MapName, "Hrad");
    EXPECT_EQ(map.DefaultFloorWidth, 10);
    EXPECT_EQ(map.DefaultFloorHeight, 10);
    ASSERT_EQ(map.Floors.size(), 3u);
    EXPECT_EQ(map.Floors[0].Name, kUnnamed);
    // The "2;" before the single column fills both columns of this 2 x 1 floor, so the second one
    // is checked.
    EXPECT_EQ(map.Floors[0].Squares[1][0], (TSquare{1}));
    EXPECT_EQ(map.Floors[1].Name, "  v  ");
    EXPECT_EQ(map.Floors[1].OffsetX, -3);
    EXPECT_EQ(map.Floors[1].OffsetY, 4);
    EXPECT_EQ(map.Floors[1].Squares[0][0], (TSquare{12, 3}));
    // No quotes: the numbers follow the "("; an eighth field is ignored.
    EXPECT_EQ(map.Floors[2].Name, kUnnamed);
    // The run of two covers both squares of column 0; the second is the one checked.
    EXPECT_EQ(map.Floors[2].Squares[0][1], (TSquare{1, 2, 3, 4, 5, 6, 7}));
    // Negative gives 0, 70000 wraps in 16 bits, non-numbers give 0, an empty field ends.
    EXPECT_EQ(map.Floors[2].Squares[1][0], (TSquare{0, 70000 - 65536, 0, 0}));
    // The only legend line has index 3, so the list grows to four entries with 1 and 2 empty.
    EXPECT_EQ(map.Legends.size(), 4u);
    EXPECT_EQ(map.Legends[3].Text, "Truhla");
    EXPECT_EQ(map.Legends[0], (TLegend{"X", 0}));
}

TEST_F(MapFileTest, LegendLines) {
    struct Case {
        const char* what;
        std::string legends;
        // The whole list is compared, so its length counts too: a refused line must not leave an
        // empty entry at the end.
        std::vector<TLegend> expected;  // from index 0
    };
    const TLegend x{"X", 0};
    // A legend line starts with its index and must hold a space or a dash somewhere. In
    // "9x3yStar\xE1 truhla" the space inside the text is enough, and x and y then serve as
    // separators: index 9, flags 3. "7x3yTruhla" has neither and ends the section. A blank line
    // ends it only directly after LEGENDS. "2-12" runs out within its flags, so index 2 is not
    // stored.
    const Case cases[] = {
        {"three forms",
         "LEGENDS\n7 Truhla\n8-3-Truhla\n9x3yStar\xE1 truhla\n",
         {x, {}, {}, {}, {}, {}, {}, {"Truhla", 0}, {"Truhla", 3}, {"Star\xE1 truhla", 3}}},
        {"a line without digit ends", "LEGENDS\n1 A\nTruhla\n2 B\n", {x, {"A", 0}}},
        {"neither space nor dash ends", "LEGENDS\n1 A\n7x3yTruhla\n2 B\n", {x, {"A", 0}}},
        {"blank line right after LEGENDS", "LEGENDS\n\n1 A\n", {x}},
        {"blank line before LEGENDS", "\nLEGENDS\n1 A\n", {x}},
        {"blank lines between legends are skipped",
         "LEGENDS\n1 A\n\n\n2 B\n",
         {x, {"A", 0}, {"B", 0}}},
        {"comment line ends", "LEGENDS\n1 A\n# c\n2 B\n", {x, {"A", 0}}},
        {"index 0 ignored, later lines overwrite", "LEGENDS\n0 Y\n2 A\n2-4-B\n", {x, {}, {"B", 4}}},
        {"flags above 255 become 0, line ending in flags stores nothing",
         "LEGENDS\n1-300-A\n2-12\n3-\n",
         {x, {"A", 0}}},
        {"text cut to 128",
         "LEGENDS\n1 " + std::string(130, 'a') + "\n",
         {x, {std::string(128, 'a'), 0}}},
        {"index no square can hold is not stored",
         "LEGENDS\n99999999999 A\n70000 B\n1 C\n",
         {x, {"C", 0}}},
    };
    for (const Case& c : cases) {
        TMorvaneMap map;
        ASSERT_EQ(Load(kHeader + "{\n(\"F\";1;1;0;0);\n[(1)]\n}\nFOOTER\n" + c.legends, map), 0)
            << c.what;
        EXPECT_EQ(map.Legends, c.expected) << c.what;
    }
    // Reads the log of the last case in the table, where "1 C" comes after two indexes that were
    // not stored. A case added behind it would change what is checked here.
    EXPECT_NE(LogText().find("1 C Analyzis: [Potential OK - Seems basic - Index: 1 - Text: C]"),
              std::string::npos);
}

// Floors that are announced but missing, blocks beyond the count, bodies cut off or malformed.
TEST_F(MapFileTest, IncompleteAndMalformedFloors) {
    struct Case {
        const char* what;
        std::string text;
        // Expected width and height of each floor; the number of entries is also the expected
        // number of floors.
        std::vector<std::pair<int, int>> sizes;
        // The square at the last column and last row, the one reached only when the whole floor
        // was filled. TSquare{} here means that the data ended earlier or did not reach it.
        TSquare lastSquare;  // of the first floor
        // The defaults let a case leave out the lists that are expected to be empty.
        std::vector<int> filled = {};
        std::vector<int> cut = {};
        int skipped = 0;
    };
    // Width and height differ from each other and from the fallback of 10, so a floor filled with
    // the default size can be told from other mistakes.
    const std::string h2 =
        "MORVANEMAPFILE\nMAPAUTHOR a\nMAPNAME b\nDEFAULTFLOORWIDTH 12\nDEFAULTFLOORHEIGHT 11\n";
    // Counts of 2147483647 are clamped to the 3 columns and 4 squares of their floor. In
    // "[(1;3;(2];[2;(5)]" the missing ")" spoils neither the body nor the next column, so the
    // floor is not reported as cut. A header on the last line of the file does not count as a read
    // floor: (3;3) is announced, yet the floor gets 12 x 11. A later FLOORCOUNT replaces the
    // earlier one, and the floor it drops also disappears from the report.
    const Case cases[] = {
        {"missing floors get the default size",
         h2 + "FLOORCOUNT 3\n{(\"a\";2;2;0;0);\n[2;(1)];"
              "[2;(1)]\n}\nFOOTER\n",
         {{2, 2}, {12, 11}, {12, 11}},
         TSquare{1},
         {2, 3}},
        {"no floor block at all", h2 + "FLOORCOUNT 1\n", {{12, 11}}, TSquare{}, {1}},
        {"the last line opens a floor block", h2 + "FLOORCOUNT 1\n{\n", {{12, 11}}, TSquare{}, {1}},
        {"the last line opens a floor block with its header",
         h2 + "FLOORCOUNT 2\n{(\"a\";1;1;0;0);\n[(1)]\n};\n{(\"b\";3;3;0;0);",
         {{1, 1}, {12, 11}},
         TSquare{1},
         {2}},
        {"blocks beyond the count are not stored",
         h2 + "FLOORCOUNT 1\n{(\"a\";1;1;0;0);\n[(1)]\n}\n{(\"b\";3;3;0;0);\n[(2)]\n}\nFOOTER\n",
         {{1, 1}},
         TSquare{1},
         {},
         {},
         1},
        {"a body without } reads as zeros",
         h2 + "FLOORCOUNT 2\n{(\"a\";2;2;0;0);\n[2;(1)];\n",
         {{2, 2}, {12, 11}},
         TSquare{},
         {2},
         {1}},
        {"repeat counts clamped to the floor",
         h2 + "FLOORCOUNT 1\n{(\"a\";3;4;0;0);\n2147483647;[2147483647;(4)];[(9)]\n}\n",
         {{3, 4}},
         TSquare{4}},
        {"squares and columns beyond the header are dropped",
         h2 + "FLOORCOUNT 1\n{(\"a\";2;2;0;0);\n[(1);(2);(3)];[(4)];[(5)];3;[(6)]\n}\n",
         {{2, 2}},
         TSquare{}},
        {"[ without ]",
         h2 + "FLOORCOUNT 1\n{(\"a\";2;2;0;0);\n[2;(1)];[(3);(3)\n}\n",
         {{2, 2}},
         TSquare{},
         {},
         {1}},
        {"count with no column",
         h2 + "FLOORCOUNT 1\n{(\"a\";2;2;0;0);\n2;(1)\n}\n",
         {{2, 2}},
         TSquare{},
         {},
         {1}},
        {"count and ] with no [",
         h2 + "FLOORCOUNT 1\n{(\"a\";2;2;0;0);\n2;x];[2;(1)]\n}\n",
         {{2, 2}},
         TSquare{},
         {},
         {1}},
        {"( without )",
         h2 + "FLOORCOUNT 1\n{(\"a\";2;2;0;0);\n[(1;3;(2];[2;(5)]\n}\n",
         {{2, 2}},
         TSquare{5}},
        {"garbage without separators",
         h2 + "FLOORCOUNT 1\n{(\"a\";2;2;0;0);\nxyz\n}\n",
         {{2, 2}},
         TSquare{},
         {},
         {1}},
        {"a floor cut and then dropped by a smaller count",
         h2 + "FLOORCOUNT 2\n{(\"a\";1;1;0;0);\n[(1)]\n};\n{(\"b\";2;2;0;0);\nxyz\n};\nFLOORCOUNT "
              "1\nFOOTER\n",
         {{1, 1}},
         TSquare{1}},
    };
    for (const Case& c : cases) {
        TMorvaneMap map;
        TLoadReport report;
        ASSERT_EQ(LoadMapFile(Write("in.arm", c.text), map, m_dir, &report), 0) << c.what;
        EXPECT_EQ(report.FilledFloors, c.filled) << c.what;
        EXPECT_EQ(report.CutFloors, c.cut) << c.what;
        EXPECT_EQ(report.SkippedBlocks, c.skipped) << c.what;
        EXPECT_EQ(report.Incomplete(), !c.filled.empty() || !c.cut.empty() || c.skipped > 0);
        ASSERT_EQ(map.Floors.size(), c.sizes.size()) << c.what;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(map.Floors[i].Width(), c.sizes[i].first) << c.what;
            EXPECT_EQ(map.Floors[i].Height(), c.sizes[i].second) << c.what;
            // Floors must stay rectangular, including those that were cut or filled, because the
            // height is the same for all columns.
            for (const auto& column : map.Floors[i].Squares)
                EXPECT_EQ(column.size(), map.Floors[i].Squares[0].size()) << c.what;
            EXPECT_FALSE(map.Floors[i].Name.empty());
        }
        EXPECT_EQ(map.Floors[0].Squares.back().back(), c.lastSquare) << c.what;
    }
}

// Every failure returns -1 and leaves the caller's map as it was, also hostile sizes, fast.
TEST_F(MapFileTest, FailuresLeaveTheMapUntouched) {
    const std::string h =
        "MORVANEMAPFILE\nMAPAUTHOR a\nMAPNAME b\nDEFAULTFLOORWIDTH 12\nDEFAULTFLOORHEIGHT 11\n";
    const std::string floor = "{(\"a\";1;1;0;0);\n[(1)]\n}\n";
    // Both sides are just within MaxFloorSide, but one such floor has 100,000,000 squares against
    // a MaxMapSquares of 16,777,216. It is therefore the sum that refuses it and not the side.
    const std::string big = "{(\"a\";10000;10000;0;0);\n[(1)]\n}\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // Where the file ends decides the outcome. With the floor header on a line of its own after
    // "{" and nothing behind it, the load fails, while IncompleteAndMalformedFloors loads a file
    // that ends on "{" or on "{" with the header in the same line. An indented "# c" is no comment
    // once the header is complete, so it fails like any other unexpected line.
    const Case cases[] = {
        {"empty file", ""},
        {"only comments", "# a\n\n# b\n"},
        {"not a map file", "MORVANEMAP\n"},
        {"floor count 0 with blocks", h + "FLOORCOUNT 0\n" + floor},
        {"negative floor count", h + "FLOORCOUNT -2\n" + floor},
        {"floor count not a number", h + "FLOORCOUNT x\n" + floor},
        {"header incomplete at the end", "MORVANEMAPFILE\nMAPAUTHOR a\nFLOORCOUNT 1\n"},
        {"non-keyword line before the header is complete",
         "MORVANEMAPFILE\nMAPAUTHOR a\nFLOORCOUNT 1\n" + floor + "MAPNAME b\n"},
        {"indented comment once the header is complete", h + "FLOORCOUNT 1\n # c\n" + floor},
        {"unexpected line between blocks", h + "FLOORCOUNT 2\n" + floor + "xyz\n" + floor},
        {"no floor header", h + "FLOORCOUNT 1\n{\n}\nFOOTER\n"},
        {") before (", h + "FLOORCOUNT 1\n{ ) (\n[(1)]\n}\n"},
        {"file ends right after the floor header", h + "FLOORCOUNT 1\n{\n(\"a\";1;1;0;0);"},
        {"zero width", h + "FLOORCOUNT 1\n{(\"a\";0;5;0;0);\n[(1)]\n}\n"},
        {"negative height", h + "FLOORCOUNT 1\n{(\"a\";5;-1;0;0);\n[(1)]\n}\n"},
        {"huge floor", h + "FLOORCOUNT 1\n{(\"a\";2147483647;2147483647;0;0);\n[(1)]\n}\n"},
        {"side just above the bound", h + "FLOORCOUNT 1\n{(\"a\";10001;1;0;0);\n[(1)]\n}\n"},
        {"huge floor count", h + "FLOORCOUNT 2147483647\n" + floor},
        {"floor count beyond int", h + "FLOORCOUNT 99999999999\n" + floor},
        {"huge default size with a missing floor",
         "MORVANEMAPFILE\nMAPAUTHOR a\nMAPNAME b\nDEFAULTFLOORWIDTH 2147483647\nFLOORCOUNT 1\n"},
        {"too many squares in all", h + "FLOORCOUNT 2\n" + big + big},
        {"missing floors too large in all",
         "MORVANEMAPFILE\nMAPAUTHOR a\nMAPNAME b\nDEFAULTFLOORWIDTH 10000\nDEFAULTFLOORHEIGHT "
         "10000\nFLOORCOUNT 10000\n"},
    };
    // A map with content, so that a reader which empties or half fills the caller's map before
    // failing is noticed.
    TMorvaneMap original = ExampleMap();
    for (const Case& c : cases) {
        TMorvaneMap map = original;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Load(c.text, map), -1) << c.what;
        EXPECT_EQ(map, original) << c.what;
        // The limit catches a reader that allocates or loops over an announced size before
        // refusing it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
    }
    TMorvaneMap map = original;
    EXPECT_EQ(LoadMapFile(m_dir / "missing.arm", map, m_dir), -1);
    // A folder given as the map file fails like a missing file.
    EXPECT_EQ(LoadMapFile(m_dir, map, m_dir), -1);
    EXPECT_EQ(map, original);
}

// A reader that erases from the front of its text or searches the whole remainder again takes
// minutes on this; a linear one well under a second.
TEST_F(MapFileTest, ReadingIsLinear) {
    // The first 10,000 of the 100,000 squares fill column 0; the others and the (9) have no room
    // and are dropped, but still have to be read past. The "2;" after them is clamped to the one
    // column left. The line end and comment behind every square make the reader join 100,000
    // pieces.
    std::string text = kHeader + "{\n(\"F\";2;10000;0;0);\n[";
    for (int i = 0; i < 100000; ++i) text += "(1;2;3;4;5;6;7);\r\n# c\r\n";
    text += "(9)];2;[2;(4)]\n}\n";
    TMorvaneMap map;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Load(text, map), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(map.Floors[0].Squares[0][9999], (TSquare{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(map.Floors[0].Squares[1][0], (TSquare{4}));
}

TEST_F(MapFileTest, LoadLogIsRecreatedOnEveryLoad) {
    TMorvaneMap map;
    ASSERT_EQ(Load(MapFileText(ExampleMap()), map), 0);
    const std::string log = LogText();
    // These pieces are only searched for, without regard to their order; LoadLogTraces compares
    // whole logs. The nine equal columns of the example show eight bars, the copies made after the
    // first column.
    for (const char* piece :
         {"** New line loaded: MORVANEMAPFILE\r\n", "** MORVANEMAPFILE found\r\n",
          "** Map Author loaded\r\n", "** Floor count loaded\r\n",
          "\r\n\r\n =============================================\r\n",
          "               NEW FLOOR SECTION              \r\n", "** FLINE = ->{<-\r\n",
          "** Expanding FLINE to ->{(\"Patro 1\";10;10;0;0);<-\r\n",
          "Floor dimensions: 10;10\r\nFloor alignment: 0;0\r\n",
          "** Column repetition count loaded: 9\r\n10 x (5;3;0;0;0;0;0) | \r\n"
          "** Copying column [||||||||] Done\r\n\r\n",
          "** Column extracted: [9;(5;3;0;0;0;0;0);(7;2;0;0;0;0;0)]\r\n", "** FOOTER Found...\r\n",
          "0 X Analyzis: [Potential OK - Seems basic - Index: 0"})
        EXPECT_NE(log.find(piece), std::string::npos) << piece << "\n" << log;
    // This text fails at its first line and gives a much shorter log, so anything left of the log
    // before it would show.
    Load("nothing", map);
    EXPECT_EQ(LogText().find("MORVANEMAPFILE found"), std::string::npos);
    // No folder: no log, same result.
    EXPECT_EQ(LoadMapFile(Write("x.arm", MapFileText(ExampleMap())), map, {}), 0);
}

// The whole trace of small files, failures included: exactly the lines of the reader's passes.
TEST_F(MapFileTest, LoadLogTraces) {
    const std::string head = "MORVANEMAPFILE\nMAPAUTHOR a\nMAPNAME b\nFLOORCOUNT 1\n";
    // What the four lines of head log. Each is logged as loaded first and confirmed after that, so
    // a refused line has no second entry, as in the case with floor count 0.
    const std::string headLog =
        "** New line loaded: MORVANEMAPFILE\n** MORVANEMAPFILE found\n"
        "** New line loaded: MAPAUTHOR a\n** Map Author loaded\n"
        "** New line loaded: MAPNAME b\n** Map Name loaded\n"
        "** New line loaded: FLOORCOUNT 1\n** Floor count loaded\n";
    const std::string bar = " =============================================\n";
    // The opening line appears twice: as the line loaded and again between the arrows of FLINE.
    auto sectionStart = [&](const std::string& line) {
        return "** New line loaded: " + line + "\n\n\n" + bar + bar +
               "               NEW FLOOR SECTION              \n" + bar + bar + "** FLINE = ->" +
               line + "<-\n";
    };
    auto floorStart = [&](const std::string& line) {
        return sectionStart(line) + "** Floor header included. \n";
    };
    struct Case {
        const char* what;
        std::string text;
        int result;
        // Written with LF for legibility and turned into CR LF by CrLf() when compared.
        std::string log;
    };
    // In the last case the counts add up to 1+1+3+1+1+1+2+1+2 = 13 for a floor 12 squares high,
    // and the trace ends in "!X!". A count of 03 is logged as 3, and "2;" still belongs to (7)
    // across a line end. A fifth number in the floor header makes the logged Y alignment 0:
    // "3;7;5" gives "3;0".
    const Case cases[] = {
        {"not a map file", "# c\nHELLO\nMORVANEMAPFILE\n", -1,
         "** New line loaded: # c\n** New line loaded: HELLO\n"},
        {"floor count 0", "MORVANEMAPFILE\nFLOORCOUNT 0\n", -1,
         "** New line loaded: MORVANEMAPFILE\n** MORVANEMAPFILE found\n"
         "** New line loaded: FLOORCOUNT 0\n"},
        {"file ends on a floor header", head + "{(\"F\";1;1;0;0);", 0,
         headLog + sectionStart("{(\"F\";1;1;0;0);") +
             "** Floor 1 missing in the file, given the default size\n"},
        {"file ends right after the floor header", head + "{\n(\"F\";1;1;0;0);\n", -1,
         headLog + sectionStart("{") + "** Expanding FLINE to ->{(\"F\";1;1;0;0);<-\n"},
        {"legend lines refused and ending within their flags",
         head + "{(\"F\";1;1;0;0);\n[(1)]\n}\nFOOTER\nLEGENDS\n2-12\nTruhla\n", 0,
         headLog + floorStart("{(\"F\";1;1;0;0);") +
             "** Extracted Floor header: ->(\"F\";1;1;0;0)<-\nFloor dimensions: 1;1\n"
             "Floor alignment: 0;0\n** Loading FLOOR CONTENTS...  LOADED. \n\n"
             "** Column extracted: [(1)]\n(1) | \n\n"
             "** New line loaded: FOOTER\n** FOOTER Found...\n"
             "2-12 Analyzis: [Potential OK - Seems flagged - Index: 2 - Flag: 12 - Text: ]\n"
             "Truhla Analyzis: [\n"},
        {"row counts, the fourth header number and a legend index",
         head + "{(\"F\";1;2;3;7;5);\n[1;(4);x;(5)]\n}\nFOOTER\nLEGENDS\n007 A\n", 0,
         headLog + floorStart("{(\"F\";1;2;3;7;5);") +
             "** Extracted Floor header: ->(\"F\";1;2;3;7;5)<-\nFloor dimensions: 1;2\n"
             "Floor alignment: 3;0\n** Loading FLOOR CONTENTS...  LOADED. \n\n"
             "** Column extracted: [1;(4);x;(5)]\n1 x (4) | 1 x (5) | \n\n"
             "** New line loaded: FOOTER\n** FOOTER Found...\n"
             "007 A Analyzis: [Potential OK - Seems basic - Index: 7 - Text: A]\n"},
        {"separators, counts of 0 and 1 or with a leading zero, pieces cut by line ends",
         head + "{(\"F\";1;12;0;0);\n[(1) ;(2);03;(3);1;(4);(5);\n;(6);2;\n(7);(8;1\n);2;(9)]\n}\n",
         0,
         headLog + floorStart("{(\"F\";1;12;0;0);") +
             "** Extracted Floor header: ->(\"F\";1;12;0;0)<-\nFloor dimensions: 1;12\n"
             "Floor alignment: 0;0\n** Loading FLOOR CONTENTS...  LOADED. \n\n"
             "** Column extracted: [(1) ;(2);03;(3);1;(4);(5);;(6);2;(7);(8;1);2;(9)]\n"
             "(1) | 1 x (2) | 3 x (3) | 1 x (4) | (5) | (6) | 2 x (7) | (8;1) | 2 x (9) | "
             " !X! \n\n"},
    };
    for (const Case& c : cases) {
        TMorvaneMap map;
        EXPECT_EQ(Load(c.text, map), c.result) << c.what;
        EXPECT_EQ(LogText(), CrLf(c.log)) << c.what;
    }
}

TEST_F(MapFileTest, FailedSaveKeepsThePreviousFile) {
    const fs::path file = m_dir / "map.arm";
    SaveMapFile(ExampleMap(), file);
    const std::string before = ReadWholeFile(file);
    TMorvaneMap other = ExampleMap();
    other.MapName = "Jiny";
    // A folder in place of the target.
    const fs::path dir = m_dir / "dir.arm";
    // The inner folder keeps dir.arm from being empty, and a folder with content cannot be
    // replaced by renaming a file over it or be removed by a plain delete.
    fs::create_directories(dir / "inside");
    EXPECT_THROW(SaveMapFile(other, dir), TFileError);
    EXPECT_TRUE(fs::is_directory(dir / "inside"));
    EXPECT_THROW(SaveMapFile(other, m_dir / "no" / "such" / "x.arm"), TFileError);
    // Root may write regardless of permission bits, so this part would not fail for root and is
    // left out.
    if (::geteuid() != 0) {
        // Without write permission on the folder no new file can be created in it, although
        // map.arm itself stays writable.
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THROW(SaveMapFile(other, file), TFileError);
        // Must be undone before the test ends, or the temporary folder could not be emptied.
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(ReadWholeFile(file), before);
    // The two entries are map.arm and dir.arm. The count also shows that the missing folders
    // "no/such" were not created by the save.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_dir)) ++entries;
    EXPECT_EQ(entries, 2u);  // no temporary file left behind
}

// Inputs kept from fuzzing the reader ("loads_*" load, "fails_*" fail): a map that loads must
// come back from its own text with the same squares, and the second text is a fixed point.
TEST_F(MapFileTest, FuzzInputsLoadCleanly) {
    const fs::path folder = fs::path(QAL_TESTDATA) / "fuzz";
    // Stops with a plain message when the folder is missing; the iterator below would throw
    // instead.
    ASSERT_TRUE(fs::is_directory(folder));
    for (const auto& entry : fs::directory_iterator(folder)) {
        // With a start position of 0, rfind looks only at the beginning of the name, so this is a
        // test for a prefix. A file with any other name is expected to fail.
        const bool loads = entry.path().filename().string().rfind("loads_", 0) == 0;
        TMorvaneMap first;
        ASSERT_EQ(LoadMapFile(entry.path(), first, m_dir), loads ? 0 : -1) << entry.path();
        if (!loads) continue;
        // The map read from the input is compared by its squares alone. Whole maps are compared
        // only from the second load on, when both come from text that the writer made.
        TMorvaneMap second, third;
        ASSERT_EQ(Load(MapFileText(first), second), 0) << entry.path();
        ASSERT_EQ(Load(MapFileText(second), third), 0) << entry.path();
        EXPECT_EQ(second, third) << entry.path();
        ASSERT_EQ(first.Floors.size(), second.Floors.size());
        for (std::size_t i = 0; i < first.Floors.size(); ++i)
            EXPECT_EQ(first.Floors[i].Squares, second.Floors[i].Squares) << entry.path();
    }
}

// The log has a fixed bound, whatever the size of the file, and says where it was cut.
// Whatever stands under the log's name, a small log (written at the end of the load) and a large
// one (written by the writer thread as the load goes) come out whole and exactly as in an empty
// folder, and nothing the name led to is written.
TEST_F(MapFileTest, LoadLogReplacesWhatStandsUnderItsName) {
    TMorvaneMap big;
    InitMap(big, "Jan", "Hrad");
    InsertFloor(big, "Patro 1", 300, -1, 300);
    // Neighbouring squares and columns differ, so the text has no runs and the log, which repeats
    // the columns, grows above 1 MiB.
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 300; ++y)
            big.Floors[0].Squares[x][y] = TSquare{static_cast<uint16_t>(x * 7 + y), 3};
    // The large map comes last because the size check after the loop looks at the log of the final
    // load.
    const std::string texts[] = {MapFileText(ExampleMap()), MapFileText(big)};
    const fs::path log = m_dir / "LoadingDBG.rep";
    const fs::path victim = m_dir / "victim";
    struct Case {
        const char* what;
        // Puts something under the log's name just before the load; the name is free when it runs.
        std::function<void()> plant;
    };
    // The 3 MiB of "x" are longer than either log, so a rest would remain if the file were not cut
    // to its new length. Both links lead to the victim file, one by name and one by sharing its
    // data. Opening a FIFO for writing would wait for a reader that does not exist.
    const Case cases[] = {
        {"nothing", [] {}},
        {"a longer log of a load before", [&] { std::ofstream(log) << std::string(3 << 20, 'x'); }},
        {"a symbolic link", [&] { fs::create_symlink(victim, log); }},
        {"a hard link", [&] { fs::create_hard_link(victim, log); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); }},
    };
    for (const std::string& text : texts) {
        TMorvaneMap map;
        ASSERT_EQ(Load(text, map), 0);
        // The log of a normal load of the same text, which each planted case has to reproduce.
        const std::string clean = LogText();
        ASSERT_GT(clean.size(), 1000u);
        for (const Case& c : cases) {
            fs::remove(log);
            // Written again for every case, after the link from the case before is gone.
            std::ofstream(victim) << "keep";
            c.plant();
            ASSERT_EQ(Load(text, map), 0) << c.what;
            EXPECT_EQ(ReadWholeFile(victim), "keep") << c.what;
            // symlink_status looks at the name itself; status would follow a link and report on
            // its target.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(log))) << c.what;
            EXPECT_TRUE(LogText() == clean) << c.what << ", " << text.size() << " bytes of map";
        }
    }
    EXPECT_GT(ReadWholeFile(log).size(), std::size_t{1} << 20);  // the writer thread's case
}

// Two loads at once (two windows, or two programs on one folder): the later one does not write
// over the log the first is writing; the name ends with a whole log, not a mix of the two.
TEST_F(MapFileTest, LoadLogsOfLoadsAtOnceDoNotMix) {
    std::ofstream(m_dir / "LoadingDBG.rep") << std::string(100, 'o');
    {
        // Stays open while the second log is written and finished, like a load still running in
        // another window.
        TLoadLog first(m_dir, MaxLoadLogBytes);
        first << "first load, a longer text";
        {
            TLoadLog second(m_dir, MaxLoadLogBytes);
            second << "second";
        }
        // Read while the first log is still open: the second is complete under the name as soon as
        // its object is destroyed.
        EXPECT_EQ(LogText(), "second");
    }
    // The first log ends after the second but does not take the name back.
    EXPECT_EQ(LogText(), "second");
    // With neither writing any more, the next load writes over that file again.
    const auto inode = [&] {
        // The inode number tells whether the name still leads to the same file or to a new one put
        // in its place.
        struct stat st {};
        ::stat((m_dir / "LoadingDBG.rep").c_str(), &st);
        return st.st_ino;
    };
    const auto before = inode();
    { TLoadLog(m_dir, MaxLoadLogBytes) << "third"; }
    EXPECT_EQ(LogText(), "third");
    // The same file was written again, not replaced. "third" is shorter than "second", so the
    // check of the text above also shows that the old end was cut off.
    EXPECT_EQ(inode(), before);
}

TEST_F(MapFileTest, LoadLogIsCappedAndNeverFollowsALink) {
    std::string text = "MORVANEMAPFILE\r\n";
    // 1001 bytes with its line end. Enough of them are added to go 4 MiB beyond the limit of the
    // log, which repeats every loaded line.
    const std::string comment = "#" + std::string(998, 'x') + "\r\n";
    while (text.size() < MaxLoadLogBytes + (std::size_t{4} << 20)) text += comment;
    std::ofstream(m_dir / "victim") << "keep";
    fs::create_symlink(m_dir / "victim", m_dir / "LoadingDBG.rep");
    TMorvaneMap map;
    // Fails because the text holds comments only after its first keyword, so the header is never
    // complete.
    EXPECT_EQ(Load(text, map), -1);
    EXPECT_EQ(ReadWholeFile(m_dir / "victim"), "keep");
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(m_dir / "LoadingDBG.rep")));
    const std::string log = LogText();
    // The extra 100 bytes leave room for the closing line, which is added on top of the limit.
    EXPECT_LE(log.size(), MaxLoadLogBytes + 100);
    const std::string last = "\r\n** Log too long, the rest is left out\r\n";
    // Without this check a shorter log would make the subtraction below wrap around and substr
    // throw.
    ASSERT_GE(log.size(), last.size());
    EXPECT_EQ(log.substr(log.size() - last.size()), last);
}

// A giant line (a file of NUL bytes) stops the reader before it is copied.
TEST_F(MapFileTest, GiantLineStopsTheReader) {
    const fs::path nul = Write("nul.arm", "");
    // 96 MiB without a line end form one line, six times MaxMapLineBytes. The file takes up hardly
    // any disk space because nothing is written into it.
    fs::resize_file(nul, std::uintmax_t{96} << 20);  // sparse
    // ru_maxrss is the highest memory use of the whole process so far, so the difference shows
    // only growth beyond what was reached before.
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    TMorvaneMap map;
    EXPECT_EQ(LoadMapFile(nul, map, m_dir), -1);
    ::getrusage(RUSAGE_SELF, &after);
    // Linux counts in KiB, so the limit is 130 MiB: the 96 MiB of the file fit, a second copy of
    // it does not.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 130 * 1024);  // the file itself, no copies
    // Cutting to 200 characters keeps a failure message short, and the comparison still demands
    // that nothing follows this line.
    EXPECT_EQ(LogText().substr(0, 200), "** Line too long, loading stopped\r\n");
}

// Files too large for a map are refused before they are read; a FIFO is no map file.
TEST_F(MapFileTest, OversizedAndSpecialFilesAreRefused) {
    // Starts with a valid header, so the refusal and its log line come from the size and not from
    // the content.
    const fs::path huge = Write("huge.arm", CrLf(kHeader));
    fs::resize_file(huge, MaxMapFileBytes + 1);  // sparse
    // Nothing ever writes to this FIFO, so a load that simply opened it for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo((m_dir / "fifo.arm").c_str(), 0644), 0);
    for (const fs::path& path : {huge, m_dir / "fifo.arm"}) {
        TMorvaneMap map;
        EXPECT_EQ(LoadMapFile(path, map, m_dir), -1) << path;
        EXPECT_EQ(LogText(), "** Cannot read the file\r\n");
    }
}

}  // namespace
