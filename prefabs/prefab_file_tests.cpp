/*
 * Checks the text form of prefabs in both directions, and how a folder of such files becomes a
 * library. The writer tests send one sample record through the text and compare it with what the
 * reader makes of it. The reader rules are a table of small texts, run one by one through a single
 * test body that builds on a shared file head. Tests that need real files work in a temporary
 * folder of their own, while the last one reads the demo prefabs from the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "cp1250.h"
#include "file_io.h"
#include "prefab_file.h"
#include "temp_folder.h"

namespace {

// Ends right after the TILES line, so a case only appends its rows and, if needed, a HOTSPOT line.
// Its name, Room, is also the default that TReadCase expects.
const std::string Head = "MORVANEPREFAB\r\nPREFABNAME Room\r\nPREFABAUTHOR Me\r\nTILES \r\n";

// The tiles are stored column first: four columns of three rows each. The values include both ends
// of the accepted range, -1 and 65535.
TPrefab Room() {
    TPrefab p;
    p.PrefabName = "Kruhov\xE1 m\xEDstnost";  // cp1250
    p.PrefabAuthor = "";
    p.PrefabTiles = {{1, 2, 3}, {4, -1, 6}, {7, 8, 65535}, {0, 0, 0}};
    p.HotspotX = 1;
    p.HotspotY = 1;
    return p;
}

// Compares the complete text, so a change of spacing, order or line ends shows up here before the
// reader hides it by being tolerant.
TEST(PrefabFile, WriterLaysOutTheFileAndTheReaderTakesItBack) {
    TTempFolder dir;
    const TPrefab room = Room();
    WritePrefabFile(room, dir / "room.apf");
    const std::string text = ReadWholeFile(dir / "room.apf");
    // The file turns columns into rows: the first row 1 4 7 0 takes the first value of each
    // column. Every value fills five places plus a space, which 65535 uses up completely.
    EXPECT_EQ(text, Utf8ToCp1250("# Lines beginning with # are comments.\r\n"
                                 "# Toto je soubor s prefabrikátem pro Morvane Map Editor.\r\n"
                                 "# Měl by být umístěn v MorvaneMapEditor\\Prefabs\\\r\n"
                                 "MORVANEPREFAB\r\n"
                                 "PREFABNAME Kruhová místnost\r\n"
                                 "PREFABAUTHOR \r\n"
                                 "# Dlaždice tvořící prefabrikát:\r\n"
                                 "TILES \r\n"
                                 "    1     4     7     0 \r\n"
                                 "    2    -1     8     0 \r\n"
                                 "    3     6 65535     0 \r\n"
                                 "# Hotspot:\r\n"
                                 "HOTSPOT 1 1\r\n"
                                 "# Konec souboru. End of file.\r\n"));
    // The empty author survives as well: its line is just the keyword and a space, 13 characters,
    // and the reader takes text only from the 14th on.
    TPrefab back;
    ASSERT_TRUE(ReadPrefabFile(back, dir / "room.apf"));
    EXPECT_EQ(back, room);
}

// With a hotspot of -1 the writer leaves out the HOTSPOT line, so the reader reaches the end of
// the text and accepts the rows there, keeping the -1 of a reset record.
TEST(PrefabFile, APrefabWithoutHotspotIsWrittenReadably) {
    TPrefab p = Room();
    p.HotspotX = p.HotspotY = -1;
    TPrefab back;
    ASSERT_TRUE(ParsePrefabText(back, PrefabFileText(p)));
    EXPECT_EQ(back, p);
}

// An unchanged line break in the name would put "lines" on a line of its own and lose it. CR and
// LF each become one space, hence the two spaces expected, and the 60 letters of the author are
// cut to 40.
TEST(PrefabFile, WriterKeepsNameAndAuthorOnTheirLines) {
    TPrefab p = Room();
    p.PrefabName = "two\r\nlines";
    p.PrefabAuthor = std::string(60, 'a');
    TPrefab back;
    ASSERT_TRUE(ParsePrefabText(back, PrefabFileText(p)));
    EXPECT_EQ(back.PrefabName, "two  lines");
    EXPECT_EQ(back.PrefabAuthor, std::string(40, 'a'));
    EXPECT_EQ(back.PrefabTiles, p.PrefabTiles);
}

// One text and the record it must give. Tiles are listed by column, so the rows "1 2" and "3 4"
// are expected as {{1, 3}, {2, 4}}. Invalid cases leave the other fields at their defaults, as
// they are not compared.
struct TReadCase {
    const char* Name;
    std::string Text;
    bool Valid;
    std::vector<std::vector<int32_t>> Tiles = {};
    int Hx = -1, Hy = -1;
    std::string PrefabName = "Room";
};

class PrefabReader : public ::testing::TestWithParam<TReadCase> {};

TEST_P(PrefabReader, FollowsTheReaderRules) {
    const TReadCase& c = GetParam();
    TPrefab p;
    // A value from before the call must not survive, whether the text is valid or not.
    p.PrefabName = "left over";
    ASSERT_EQ(ParsePrefabText(p, c.Text), c.Valid);
    if (!c.Valid) {
        // A refused text leaves a fresh record, even if its name or rows had already been read.
        EXPECT_EQ(p, TPrefab{});
        return;
    }
    EXPECT_EQ(p.PrefabName, c.PrefabName);
    EXPECT_EQ(p.PrefabTiles, c.Tiles);
    EXPECT_EQ(p.HotspotX, c.Hx);
    EXPECT_EQ(p.HotspotY, c.Hy);
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters, digits and underscores, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabReader,
    ::testing::Values(
        TReadCase{"plain", Head + "1 2\r\n3 4\r\nHOTSPOT 1 0\r\n", true, {{1, 3}, {2, 4}}, 1, 0},
        TReadCase{"lf_comments_blank_lines",
                  "# c\n\nMORVANEPREFAB\n#x\nPREFABNAME Room\nother\nTILES\n\n# c\n5\n",
                  true,
                  {{5}}},
        // Spaces around and between values; words and numbers out of range read as -1.
        TReadCase{"values",
                  Head + "   7    x   -1  \r\n 70000 -2 +3\r\n",
                  true,
                  {{7, -1}, {-1, -1}, {-1, 3}}},
        // A later, longer row widens the prefab; the earlier rows read 0 there.
        TReadCase{"longer_row", Head + "1\r\n2 3\r\n", true, {{1, 2}, {0, 3}}},
        TReadCase{"no_hotspot_line", Head + "1 2\r\n", true, {{1}, {2}}},
        // A last row of spaces adds no value to any column: the rectangle stays complete.
        TReadCase{"blank_last_row",
                  Head + "1 2\r\n3 4\r\n   \r\nHOTSPOT 0 1\r\n",
                  true,
                  {{1, 3}, {2, 4}},
                  0,
                  1},
        TReadCase{"blank_last_rows_no_hotspot", Head + "1 2\r\n \r\n  \r\n", true, {{1}, {2}}},
        // Between two rows it is a row of zeros.
        TReadCase{"blank_middle_row", Head + "1 2\r\n  \r\n3 4\r\n", true, {{1, 0, 3}, {2, 0, 4}}},
        TReadCase{"lines_after_hotspot_unread",
                  Head + "1\r\nHOTSPOT 0 0\r\nnot a row\r\nHOTSPOT 9 9\r\n",
                  true,
                  {{1}},
                  0,
                  0},
        TReadCase{"hotspot_spaces", Head + "1 2\r\nHOTSPOT   1    0  \r\n", true, {{1}, {2}}, 1, 0},
        TReadCase{"name_from_12th_char_cut_to_40",
                  "MORVANEPREFAB\r\nPREFABNAME " + std::string(50, 'n') + "\r\nTILES\r\n1\r\n",
                  true,
                  {{1}},
                  -1,
                  -1,
                  std::string(40, 'n')},
        // The keyword test needs no space after the keyword: the 11th character is dropped.
        TReadCase{"name_glued_to_keyword",
                  "MORVANEPREFAB\r\nPREFABNAMEXRoom\r\nTILES\r\n1\r\n",
                  true,
                  {{1}}},
        TReadCase{"no_magic", "PREFABNAME Room\r\nTILES\r\n1\r\n", false},
        TReadCase{"indented_magic", " MORVANEPREFAB\r\nPREFABNAME Room\r\nTILES\r\n1\r\n", false},
        TReadCase{"lower_case_keyword", "MORVANEPREFAB\r\nprefabname Room\r\nTILES\r\n1\r\n",
                  false},
        TReadCase{"tiles_before_name", "MORVANEPREFAB\r\nTILES\r\nPREFABNAME Room\r\n1\r\n", false},
        TReadCase{"indented_tiles_keyword", "MORVANEPREFAB\r\nPREFABNAME Room\r\n TILES\r\n1\r\n",
                  false},
        TReadCase{"hotspot_before_rows", Head + "HOTSPOT 0 0\r\n1\r\n", false},
        TReadCase{"hotspot_column_equals_width", Head + "1 2\r\nHOTSPOT 2 0\r\n", false},
        TReadCase{"hotspot_negative_row", Head + "1 2\r\nHOTSPOT 0 -1\r\n", false},
        TReadCase{"hotspot_on_blank_last_row", Head + "1 2\r\n  \r\nHOTSPOT 0 1\r\n", false},
        TReadCase{"only_blank_rows", Head + "  \r\n   \r\n", false},
        TReadCase{"hotspot_word", Head + "1 2\r\nHOTSPOT a 0\r\n", false},
        TReadCase{"hotspot_one_number", Head + "1 2\r\nHOTSPOT 1\r\n", false},
        // Rows that leave columns short, with or without a valid hotspot, and no rows at all.
        TReadCase{"ragged_with_hotspot", Head + "1 2 3\r\n4 5\r\nHOTSPOT 0 0\r\n", false},
        TReadCase{"ragged_at_end", Head + "1 2 3\r\n4 5\r\n", false},
        TReadCase{"no_rows", Head, false},
        TReadCase{"no_tiles_keyword", "MORVANEPREFAB\r\nPREFABNAME Room\r\n", false},
        TReadCase{"empty_file", "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The reader's running count sees only 6000 values here, far below the limit of 4194304. Only the
// size of the finished rectangle, 3000 columns by 3001 rows or 9003000 squares, gives the text
// away.
TEST(PrefabFile, HugeRectanglesAreRefusedBeforeTheyAreMade) {
    // One value per row for many rows and then a wide row would make millions of squares.
    std::string text = Head;
    for (int i = 0; i < 3000; ++i) text += "1\n";
    // The wide row has to come last: anywhere else the rows would be refused for being ragged, and
    // the size limit would stay untested.
    for (int i = 0; i < 3000; ++i) text += "1 ";
    TPrefab p;
    EXPECT_FALSE(ParsePrefabText(p, text));
}

// Neither path may let an exception out: the reader turns errors of the file system into a plain
// false.
TEST(PrefabFile, MissingFileAndFolderAreInvalid) {
    TTempFolder dir;
    TPrefab p;
    EXPECT_FALSE(ReadPrefabFile(p, dir / "missing.apf"));
    EXPECT_FALSE(ReadPrefabFile(p, dir.Path()));
}

TEST(PrefabLibrary, ReadsValidFilesInNameOrderAndListsThem) {
    TTempFolder dir;
    // Binary mode keeps the line ends as given on every platform.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    };
    TPrefab b = Room();
    b.PrefabName = "B";
    // Written first but expected second, and with an upper-case extension that must still match.
    WritePrefabFile(b, dir / "b.APF");
    TPrefab a = Room();
    a.PrefabName = "A";
    WritePrefabFile(a, dir / "A.apf");
    // Three files that must not be listed: one that fails to parse, and two with valid text that
    // are left out for their leading dot and their extension.
    write("c.apf", "not a prefab");
    write(".hidden.apf", PrefabFileText(a));
    write("d.txt", PrefabFileText(a));
    TPrefabs library;
    EXPECT_EQ(PrefabListItems(library), std::vector<std::string>{Utf8ToCp1250(NoPrefabsItem)});
    LoadKnownPrefabs(dir.Path(), library);
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(PrefabListItems(library), (std::vector<std::string>{"A", "B"}));
    // Loading appends to the library, so a missing folder leaves the two entries as they were.
    LoadKnownPrefabs(dir / "missing", library);
    EXPECT_EQ(library.size(), 2u);
}

}  // namespace

namespace {

TEST(DemoPrefabs, TheShippedLibraryHoldsTheStretchableAndStaticPieces) {
    TPrefabs library;
    // The test data folder of this one need not exist, so the path is resolved by its text.
    LoadKnownPrefabs(
        (std::filesystem::path(QAL_TESTDATA) / "../../data/Prefabs").lexically_normal(), library);
    // Keyed by UTF-8 names to match the literals below. A missing name makes at() throw, which
    // fails the test.
    std::map<std::string, bool> dynamic;
    for (const TPrefab& p : library) dynamic[Cp1250ToUtf8(p.PrefabName)] = CanPlaceDynamically(p);
    EXPECT_EQ(dynamic.at("Kruhová místnost"), true);
    EXPECT_EQ(dynamic.at("Křižovatka chodeb"), true);
    EXPECT_EQ(dynamic.at("Roh věže"), false);
    // Counted on the library, since equal names would fall together in the map.
    EXPECT_EQ(library.size(), 5u);
}

}  // namespace
