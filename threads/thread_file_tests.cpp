/*
 * Checks thread files from the smallest piece up: key texts, the cell layout, the reading rules,
 * the exact bytes written and the scan of a folder. The parsing and text cases work on strings in
 * memory, while the cases about unwritable targets and folder listing build real files in a
 * temporary folder. Expected masks, cells and texts are spelled out by hand, so a change of the
 * file format or of the layout shows up here as a failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "file_io.h"
#include "temp_folder.h"
#include "thread_file.h"

namespace {

// Binary mode keeps CR and LF exactly as the test gives them. The stream is a temporary, so the
// file is closed before the next statement resizes or reads it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// Key texts both ways: every mask round-trips, and the text lists its directions from the
// highest bit down.
TEST(ThreadKeys, AllMasksRoundTrip) {
    // Covers the full range of a mask, so a direction text mistaken for another, such as N inside
    // NE, would show up.
    for (int mask = 0; mask < 256; ++mask) EXPECT_EQ(KeyTextMask(MaskKeyText(mask)), mask) << mask;
    EXPECT_EQ(MaskKeyText(0), "_");
    EXPECT_EQ(MaskKeyText(90), "_N_W_E_S_");
    EXPECT_EQ(MaskKeyText(255), "_NW_N_NE_W_E_SW_S_SE_");
    // Neighbouring directions share one underscore: 64 + 32 gives "_N_NE_", not "_N__NE_".
    EXPECT_EQ(MaskKeyText(cmNorth | cmNorthEast), "_N_NE_");
}

TEST(ThreadKeys, ForeignTextInKeysIsIgnored) {
    // A direction counts only with an underscore on both sides and in capitals. "N_S_" therefore
    // yields just S, 2, while "x_SE_y_NW_" yields 1 + 128 = 129 despite the letters between.
    const struct {
        const char* Key;
        int Mask;
    } cases[] = {{"Zed_N_S_", 66},    {"_", 0},       {"Zed", 0},     {"_n_", 0},    {"N_S_", 2},
                 {"x_SE_y_NW_", 129}, {"_E_SW_", 12}, {"_S__W_", 18}, {"_NE_W_", 48}};
    for (const auto& c : cases) EXPECT_EQ(KeyTextMask(c.Key), c.Mask) << c.Key;
}

TEST(ThreadEditorLayout, PermutationWithFixedBlockAndMovedMasks) {
    const TEditorLayout& layout = EditorLayout();
    std::set<int> seen;
    for (const auto& row : layout)
        for (uint8_t mask : row) seen.insert(mask);
    // There are 256 cells and 256 possible values, so 256 different ones mean that no mask is
    // missing or doubled.
    EXPECT_EQ(seen.size(), 256u);

    // This copy must be changed together with the table in BuildEditorLayout; the arrangement also
    // decides the order of lines in saved files.
    const int block[4][4] = {{0, 8, 26, 18}, {2, 10, 90, 82}, {66, 74, 80, 64}, {72, 88, 24, 16}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(layout[r][c], block[r][c]) << r << "," << c;
    // The masks pushed out of the block sit where the basic masks would have been.
    const struct {
        // Row and column give the basic mask that would have been there: (4, 10) is 4 * 16 + 10 =
        // 74, and it now holds 35.
        int Row, Col, Mask;
    } moved[] = {{0, 8, 1},  {0, 10, 3},  {1, 8, 17}, {1, 10, 19}, {4, 0, 32}, {4, 2, 33},
                 {4, 8, 34}, {4, 10, 35}, {5, 0, 48}, {5, 2, 49},  {5, 8, 50}, {5, 10, 51}};
    for (const auto& m : moved) EXPECT_EQ(layout[m.Row][m.Col], m.Mask) << m.Row << "," << m.Col;
    // These three cells were neither in the block nor freed, so they keep 16 * row + column, as in
    // 4 * 16 + 1 = 65.
    EXPECT_EQ(layout[0][4], 4);
    EXPECT_EQ(layout[15][15], 255);
    EXPECT_EQ(layout[4][1], 65);
}

TEST(ThreadFileReading, Rules) {
    // Each case gives the text, the name expected and the complete list of tiles expected. An
    // empty list therefore asserts that nothing was accepted.
    const struct {
        const char* Name;
        std::string Text;
        std::string ThreadName;
        std::vector<std::pair<int, int>> Tiles;  // mask, tile
    } cases[] = {
        {"plain",
         "MORVANETHREAD\r\nTHREADNAME Zed\r\n_N_S_ 12\r\n_ 7\r\n",
         "Zed",
         {{66, 12}, {0, 7}}},
        {"comments, blanks and spaces",
         "# x\n\n  MORVANETHREAD  \n#THREADNAME no\n  THREADNAME  Z  \n   _E_   5  \n",
         " Z",
         {{8, 5}}},  // the name is everything after "THREADNAME" and one character
        {"an indented # is a comment after trimming",
         "MORVANETHREAD\nTHREADNAME a\n  #_E_ 5\n",
         "a",
         {}},
        {"no magic", "THREADNAME Zed\n_N_ 3\n", "", {}},
        {"magic not first", "THREADNAME Zed\nMORVANETHREAD\n_N_ 3\n", "", {}},
        {"lowercase magic", "morvanethread\nTHREADNAME Zed\n_N_ 3\n", "", {}},
        {"entries before the name are ignored",
         "MORVANETHREAD\n_N_ 3\nTHREADNAME Z\n_S_ 4\n",
         "Z",
         {{2, 4}}},
        {"name from the 12th character", "MORVANETHREAD\nTHREADNAMEXAbc\n", "Abc", {}},
        {"empty name still takes the entries", "MORVANETHREAD\nTHREADNAME\n_W_ 9\n", "", {{16, 9}}},
        {"values out of range or not numbers",
         "MORVANETHREAD\nTHREADNAME a\n_N_ 0\n_S_ 65536\n_E_ x\n_W_ -1\n_N_S_ 65535\n",
         "a",
         {{66, 65535}}},
        {"a line without a space", "MORVANETHREAD\nTHREADNAME a\n_N_9\n", "a", {}},
        {"later entry of the same mask wins",
         "MORVANETHREAD\nTHREADNAME a\n_N_S_ 1\nfoo_S_N_ 2\n",
         "a",
         {{66, 2}}},
    };
    for (const auto& c : cases) {
        const TThreadDef t = ParseThreadText(c.Text);
        EXPECT_EQ(t.Name, c.ThreadName) << c.Name;
        // Starts with no tiles and compares the whole array, so a tile stored under a wrong mask
        // fails as well as a missing one. BasicOnly is not compared here; the next test covers it.
        TThreadDef expected;
        for (auto [mask, tile] : c.Tiles) expected.MaskTiles[mask] = uint16_t(tile);
        EXPECT_EQ(t.MaskTiles, expected.MaskTiles) << c.Name;
    }
}

TEST(ThreadFileReading, BasicOnlyAndLongName) {
    // The masks are 90 and 0, both made of sides only; below, "_SE_" is mask 1, and that single
    // diagonal is enough to clear the flag.
    EXPECT_TRUE(ParseThreadText("MORVANETHREAD\nTHREADNAME a\n_N_W_E_S_ 4\n_ 1\n").BasicOnly);
    EXPECT_FALSE(ParseThreadText("MORVANETHREAD\nTHREADNAME a\n_N_ 4\n_SE_ 1\n").BasicOnly);
    // Without tiles there is no mask to break the rule, so an empty thread counts as basic.
    EXPECT_TRUE(ParseThreadText("").BasicOnly);
    EXPECT_EQ(ParseThreadText("MORVANETHREAD\nTHREADNAME " + std::string(300, 'x')).Name.size(),
              255u);
}

TEST(ThreadFileWriting, EditorOrderHeaderAndRoundTrip) {
    TThreadDef thread;
    thread.Name = "Hradn\xED ze\xEF";
    thread.MaskTiles[90] = 31;
    thread.MaskTiles[0] = 30;
    thread.MaskTiles[1] = 77;   // a hidden cell of the 4 x 4 grid, at row 0, column 8
    thread.MaskTiles[255] = 5;  // the last cell
    // The expected lines follow the cells: mask 0 at (0, 0), mask 1 at (0, 8), mask 90 at (1, 2)
    // and mask 255 at (15, 15). That is why 77 comes before 31.
    const std::string text = ThreadFileText(thread.Name, EditorTilesOf(thread));
    EXPECT_EQ(text,
              "# Lines beginning with # are comments.\r\n"
              "# Toto je soubor s definic\xED vl\xE1kna pro Morvane Map Editor.\r\n"
              "MORVANETHREAD\r\n"
              "THREADNAME Hradn\xED ze\xEF\r\n"
              "_ 30\r\n"
              "_SE_ 77\r\n"
              "_N_W_E_S_ 31\r\n"
              "_NW_N_NE_W_E_SW_S_SE_ 5\r\n"
              "# End of thread definition.\r\n");
    TThreadDef back = ParseThreadText(text);
    // The thread built by hand still has the default true, whereas the parser works the flag out
    // and finds masks 1 and 255. It has to be set before the whole structs can be equal.
    thread.BasicOnly = false;
    EXPECT_EQ(back, thread);

    // A line break in the name cannot start a line of its own.
    const TThreadDef joined =
        ParseThreadText(ThreadFileText("a\r\n_SE_ 99", EditorTilesOf(thread)));
    // CR and LF each become a space, hence two of them; tile 77 below shows that the "_SE_ 99" in
    // the name was not read as an entry.
    EXPECT_EQ(joined.Name, "a  _SE_ 99");
    EXPECT_EQ(joined.MaskTiles[1], 77);
    // A lone CR read inside a name (found by the fuzzer) is written as a space too.
    const std::string read("MORVANETHREAD\r\nTHREADNAME diag\r\0_SE_ 2019\n_E_ 208\r\n", 51);
    const TThreadDef lone = ParseThreadText(read);
    // A lone CR does not end a line, so the name runs on to the LF: 4 + 1 + 1 + 9 = 15 bytes. The
    // lengths are given explicitly because a plain literal would stop at the NUL.
    ASSERT_EQ(lone.Name, std::string("diag\r\0_SE_ 2019", 15));
    EXPECT_EQ(ParseThreadText(ThreadFileText(lone.Name, EditorTilesOf(lone))).Name,
              std::string("diag \0_SE_ 2019", 15));

    // Nothing but the header when every cell is empty.
    EXPECT_EQ(ThreadFileText("", TEditorTiles{}),
              "# Lines beginning with # are comments.\r\n"
              "# Toto je soubor s definic\xED vl\xE1kna pro Morvane Map Editor.\r\n"
              "MORVANETHREAD\r\nTHREADNAME \r\n# End of thread definition.\r\n");
}

TEST(ThreadFileWriting, UnwritableTargetKeepsTheOldFileAndThrows) {
    TTempFolder dir;
    // A folder with content stands where the file should go, so the write has to fail, and the
    // check on "inside" would notice if it had been cleared away.
    std::filesystem::create_directories(dir / "x.atf" / "inside");
    EXPECT_THROW(WriteThreadFile(dir / "x.atf", "a", TEditorTiles{}), TFileError);
    EXPECT_TRUE(std::filesystem::exists(dir / "x.atf" / "inside"));
    // The writer does not create a missing parent folder.
    EXPECT_THROW(WriteThreadFile(dir / "missing" / "x.atf", "a", TEditorTiles{}), TFileError);
}

TEST(KnownThreads, ByNameSkippingHiddenAndUnreadable) {
    TTempFolder dir;
    // The capital extension must still match, and "A.atf" must come before "b.ATF" although it is
    // written later.
    Write(dir / "b.ATF", "MORVANETHREAD\nTHREADNAME Beta\n_N_ 3\n");
    Write(dir / "A.atf", "MORVANETHREAD\nTHREADNAME Alfa\n");
    Write(dir / "c.atf", "no magic at all");
    Write(dir / ".hidden.atf", "MORVANETHREAD\nTHREADNAME Hidden\n");
    Write(dir / "d.txt", "MORVANETHREAD\nTHREADNAME Other\n");
    std::filesystem::create_directories(dir / "e.atf");  // a folder, not a thread file
    Write(dir / "f.atf", "MORVANETHREAD\nTHREADNAME Huge\n");
    std::filesystem::resize_file(dir / "f.atf", MaxTextFileBytes + 1);  // refused, not read
    // Far above any thread file (sparse): refused unread.
    Write(dir / "f.atf", "MORVANETHREAD\nTHREADNAME Huge\n");
    std::filesystem::resize_file(dir / "f.atf", std::uintmax_t{20} << 20);
    const TKnownThreads threads = LoadKnownThreads(dir.Path());
    // The three left are A.atf, b.ATF and c.atf; the hidden file, the text file, the folder and
    // the oversized file are gone.
    ASSERT_EQ(threads.size(), 3u);
    EXPECT_EQ(threads[0].Name, "Alfa");
    EXPECT_EQ(threads[1].Name, "Beta");
    EXPECT_EQ(threads[1].MaskTiles[64], 3);
    EXPECT_EQ(threads[2].Name, "");  // a file without the magic is an empty thread
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(LoadKnownThreads(dir / "missing").empty());

    TThreadDef t;
    // Filled beforehand to show that a failed read resets its target and does not leave old data
    // in it.
    t.Name = "kept?";
    EXPECT_FALSE(ReadThreadFile(dir / "missing.atf", t));
    EXPECT_EQ(t, TThreadDef{});
}
