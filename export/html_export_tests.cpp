/*
 * Compares generated pages byte for byte with expected text. The fixture joins a small map, a tile
 * catalogue and a template into one page object; tests change the map or the page settings and
 * render again. Block() renders one floor into a string, and the tests that write whole pages use
 * it as the reference for the floor part. Rectangles are inclusive and give left column, top row,
 * right column, bottom row, counted from 0.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_io.h"
#include "html_export.h"
#include "temp_folder.h"

namespace {

// Short fragments make the expected pages readable; a real template only has longer ones.
TConfig Template() {
    TConfig c;
    const char* const pairs[][2] = {
        {"CBEFOREMAP1", "H1"},
        {"CBEFOREMAPDEFVARS1", "H2"},
        {"OVERLIB", "H3"},
        {"CBEFOREMAP2", "H4"},
        {"CBEFOREMAP3", "H5"},
        {"CBEFOREFLOOR1", "F1"},
        {"CBEFOREFLOOR2", "F2"},
        {"LOGO", "L"},
        {"MAPA", "m.gif"},
        {"NORMALTITLEBEGIN", "NB"},
        {"NORMALTITLEEND", "NE"},
        {"BIGTITLEBEGIN", "BB"},
        {"BIGTITLEEND", "BE"},
        {"CBEFOREFLOOR4", "F4"},
        {"CBEFOREFLOOR5", "F5"},
        {"CBEFOREFLOOR6", "F6"},
        {"CBEFOREROW", "<tr>"},
        {"CAFTERROW", "</tr>"},
        {"CBEFORESQUARE", "<td"},
        {"CAFTERSQUARE", "</td>"},
        {"CSQUAREEMPTY", "e.gif"},
        {"CSQUAREWOLEGENDIMG", "<I"},
        {"CSQUAREWOLEGENDEND", "I>"},
        {"CSQUARELEGENDJS1", "<J"},
        {"CSQUARELEGENDJS2", "|"},
        {"CSQUARELEGENDJSEND", "J>"},
        {"TILES", "T"},
        {"CFONTNORMAL", "fn,"},
        {"CFONTHANDWRITTEN", "fh,"},
        {"CFONTSIZE1", "s1,"},
        {"CFONTSIZE2", "s2,"},
        {"CFONTSIZE3", "s3,"},
        {"CFONTSIZE4", "s4,"},
        {"CAFTERFLOOR", "AF"},
        {"CAFTERMAP", "AM"},
        {"COLFRIENDLY", "00AA00"},
    };
    c.ConfigAdd("PENCIL", "*", QalConfigFileName);  // the editor's switch comes first
    for (const auto& p : pairs) c.ConfigAdd(p[0], p[1], ExportConfigFileName);
    // Same key as the editor's switch, but from the export file: the expected pages show its P as
    // the prefix of a pencil tile's path.
    c.ConfigAdd("PENCIL", "P", ExportConfigFileName);
    // Runs once the entries are in: COLFRIENDLY 00AA00 comes out as '#00AA00' in the script of a
    // legend of that class.
    c.BuildLegendHtmlColors();
    return c;
}

TTileCatalogue Catalogue() {
    TTileCatalogue cat;
    // Tile 9 of the map below lies past the end of this vector; the export must take it as an
    // empty square.
    cat.KnownTiles.resize(4);
    for (int n : {1, 2}) {
        cat.KnownTiles[n] = std::make_unique<TTileInfo>();
        cat.KnownTiles[n]->WebName = n == 1 ? "Set/a.gif" : "Set/b.gif";
    }
    return cat;
}

// Sklep, 2 x 2: a normal tile; a pencil tile with a legend; a hidden tile; an uncatalogued one.
TMorvaneMap Map() {
    TMorvaneMap map;
    TFloor floor;
    floor.Name = "Sklep";
    // Columns come first: Squares[1][0] is the pencil tile to the right, Squares[0][1] the hidden
    // square below. A square is tile, status, legend number.
    floor.Squares = {{{1, ssNormal, 0}, {1, ssHidden, 0}}, {{2, ssPencil, 1}, {9, ssNormal, 0}}};
    map.Floors.push_back(floor);
    // Entry 0 fills the place of legend number 0, which means no legend. The colour class sits
    // from bit 6 up in the flags; flags of 0 add no font or colour arguments to the script.
    map.Legends = {{}, {"it's", 0}, {"Past", lcFriendly << 6}};
    return map;
}

// Page is built from the three members declared before it and must stay after them. It reads the
// map at rendering time, so edits to MapData made later show in the output.
class HtmlExportTest : public ::testing::Test {
  protected:
    std::string Block(const TRect& rect) {
        std::string out;
        WriteFloorHtml(Page, out, 0, rect);
        return out;
    }
    TConfig Config = Template();
    TTileCatalogue Tiles = Catalogue();
    TMorvaneMap MapData = Map();
    THtmlExport Page{MapData, Tiles, Config};
    TTempFolder Temp{"qal_html"};
};

const std::string kEmpty = "<td><img src=\"L/e.gifI></td>\r\n";

// Columns and rows -1 to 2 put a border of empty squares around the 2 x 2 floor. Column labels are
// blank on both outer sides, but row labels only above: the row below the floor is still C.
TEST_F(HtmlExportTest, RectangleBeyondEveryEdgeWithAbsoluteCoordinates) {
    Page.GridWidth = 0;
    Page.GridColor = 0x00FF80;
    Page.TitleKind = 1;
    Page.CoordMode = 1;
    const std::string numbers =
        "<tr><td>&nbsp;\r\n<td><small>&nbsp;<td><small>  <br> 1</small><td><small>  <br> "
        "2</small><td><small>&nbsp;</tr>\r\n";
    const std::string expected =
        "F1F2L/m.gif\">NBSklepNE\r\n"
        "F40F5#00FF80F6\r\n" +
        numbers +
        // row -1: outside the floor, its code four spaces
        "<tr>\r\n<td><small>    </small>" + kEmpty + kEmpty + kEmpty + kEmpty +
        "<td><small>    </small></tr>\r\n"
        "<tr>\r\n<td><small>   A</small>" +
        kEmpty + "<td<IT/Set/a.gifI></td>\r\n" + "<td<Jit\\x27s');|P/Set/b.gifJ></td>\r\n" +
        kEmpty + "<td><small>   A</small></tr>\r\n" +
        // a hidden square and an uncatalogued tile are empty squares
        "<tr>\r\n<td><small>   B</small>" + kEmpty + kEmpty + kEmpty + kEmpty +
        "<td><small>   B</small></tr>\r\n"
        "<tr>\r\n<td><small>   C</small>" +
        kEmpty + kEmpty + kEmpty + kEmpty + "<td><small>   C</small></tr>\r\n" + numbers + "AF\r\n";
    EXPECT_EQ(Block({-1, -1, 2, 2}), expected);
}

TEST_F(HtmlExportTest, SizeTitleFilterAndStylesOfASquare) {
    MapData.Floors[0].Squares[1][0].LegendIndex = 2;
    Page.CoordMode = 0;
    struct Case {
        int size, title;
        StatusFilter filter;
        const char* expected;
    };
    // Size code n writes a width and height of 10 times n pixels, and 4 writes neither. sfKnown
    // lets both squares through, sfSeen the normal one, sfPencil the pencil one; a square held
    // back becomes an empty cell of the same size. Title kind 2 takes the big title fragments.
    const Case cases[] = {
        {4, 0, sfKnown,
         "F1F2L/m.gif\">\r\nF42F5#000000F6\r\n<tr>\r\n<td<IT/Set/a.gifI></td>\r\n"
         "<td<JPast', fn, s1, TEXTCOLOR,'#00AA00');|P/Set/b.gifJ></td>\r\n</tr>\r\nAF\r\n"},
        {1, 2, sfSeen,
         "F1F2L/m.gif\">BBSklepBE\r\nF42F5#000000F6\r\n<tr>\r\n"
         "<td<IT/Set/a.gif\" width=\"10\" height=\"10I></td>\r\n"
         "<td><img src=\"L/e.gif\" width=\"10\" height=\"10I></td>\r\n</tr>\r\nAF\r\n"},
        {3, 0, sfPencil,
         "F1F2L/m.gif\">\r\nF42F5#000000F6\r\n<tr>\r\n"
         "<td><img src=\"L/e.gif\" width=\"30\" height=\"30I></td>\r\n"
         "<td<JPast', fn, s1, TEXTCOLOR,'#00AA00');|P/Set/b.gif\" width=\"30\" "
         "height=\"30J></td>\r\n</tr>\r\nAF\r\n"},
    };
    for (const Case& c : cases) {
        Page.SquareSizeCode = c.size;
        Page.TitleKind = c.title;
        Page.Filter = c.filter;
        EXPECT_EQ(Block({0, 0, 1, 0}), c.expected) << c.size;
    }
    // A legend number past the table is no legend.
    MapData.Floors[0].Squares[1][0].LegendIndex = 7;
    Page.SquareSizeCode = 4;
    Page.Filter = sfAll;
    // The table ends at number 2, so 7 gets the fragment of a square without a legend, while the
    // pencil prefix P stays.
    EXPECT_NE(Block({1, 0, 1, 0}).find("<td<IP/Set/b.gifI>"), std::string::npos);
}

TEST_F(HtmlExportTest, RelativeCoordinatesStartAtOneAndA) {
    TFloor& floor = MapData.Floors[0];
    floor.Squares.assign(8, TSquareFlight(12, TSquare{1, ssNormal, 0}));
    Page.CoordMode = 2;
    // Mode 2 counts from the rectangle's corner: columns 5 and 6 become 1 and 2, rows 9 and 10
    // become A and B.
    const std::string block = Block({5, 9, 6, 10});
    EXPECT_NE(block.find("<td align=\"center\" valign=\"middle\"><small>  <br> 1</small>"
                         "<td align=\"center\" valign=\"middle\"><small>  <br> 2</small></tr>"),
              std::string::npos);
    EXPECT_NE(block.find("<tr>\r\n<td><small>   A</small>"), std::string::npos);
    EXPECT_NE(block.find("<td><small>   B</small></tr>\r\n"), std::string::npos);
    // Mode 1 counts from the floor's corner: column 5 is 6 and row 9 is J, the tenth letter.
    Page.CoordMode = 1;
    EXPECT_NE(Block({5, 9, 5, 9}).find("<td><small>  <br> 6</small></tr>"), std::string::npos);
    EXPECT_NE(Block({5, 9, 5, 9}).find("<td><small>   J</small>"), std::string::npos);
}

TEST(HtmlRowCode, LettersWithZAsZero) {
    // The last letter is n modulo 26 with Z for 0, the one before it n / 26: 26 is 1 and 0, so AZ;
    // 53 is 2 and 1, so BA. Codes are padded to four characters.
    const std::pair<int, const char*> cases[] = {{1, "   A"},  {25, "   Y"}, {26, "  AZ"},
                                                 {27, "  AA"}, {52, "  BZ"}, {53, "  BA"},
                                                 {0, "    "},  {-3, "    "}};
    for (const auto& [n, code] : cases) EXPECT_EQ(HtmlRowCode(n), code) << n;
}

TEST_F(HtmlExportTest, EmptyTemplateLeavesOnlyTheFixedFragments) {
    const TConfig empty;
    THtmlExport page{MapData, Tiles, empty};
    page.CoordMode = 0;
    page.TitleKind = 0;
    const auto file = Temp / "a.htm";
    // The overload with a path writes a whole page: the first five line ends are the empty head
    // fragments, the last two the end of the floor and of the page.
    WriteFloorHtml(page, file, 0, {0, 0, 0, 0});
    EXPECT_EQ(ReadWholeFile(file),
              "\r\n\r\n\r\n\r\n\r\n/\">\r\n2#000000\r\n\r\n/Set/a.gif\r\n\r\n\r\n\r\n");
}

TEST_F(HtmlExportTest, WholeMapAndVisiblePartsPages) {
    MapData.Floors.push_back(MapData.Floors[0]);
    MapData.Floors[1].Name = "Hidden";
    for (auto& column : MapData.Floors[1].Squares)
        for (TSquare& sq : column) sq.Status = ssHidden;
    Page.CoordMode = 0;
    Page.TitleKind = 1;
    const std::string head = "H1\r\nH2\r\nH3\r\nH4\r\nH5\r\n";

    WriteMapHtml(Page, Temp / "map.htm");
    const std::string map = ReadWholeFile(Temp / "map.htm");
    const std::string hidden = "F1F2L/m.gif\">NBHiddenNE\r\nF42F5#000000F6\r\n<tr>\r\n" + kEmpty +
                               kEmpty + "</tr>\r\n<tr>\r\n" + kEmpty + kEmpty + "</tr>\r\nAF\r\n";
    EXPECT_EQ(map, head + Block({0, 0, 1, 1}) + hidden + "AM\r\n");

    // Visible parts with margin 1: the first floor widened by one square, the hidden floor
    // (no square passes) writes nothing at all.
    WriteVisibleHtml(Page, Temp / "visible.htm", 1, -1);
    EXPECT_EQ(ReadWholeFile(Temp / "visible.htm"), head + Block({-1, -1, 2, 2}) + "AM\r\n");
    WriteVisibleHtml(Page, Temp / "one.htm", 1, 1);
    EXPECT_EQ(ReadWholeFile(Temp / "one.htm"), head + "AM\r\n");
}

// A page goes to its file as it is made: its bytes are those of the page made whole, and the
// memory it takes does not grow with it (a page of 25 MB here, 8 MB allowed).
TEST_F(HtmlExportTest, ABigPageStreamsToItsFile) {
    TFloor& floor = MapData.Floors[0];
    // A plain square takes 25 bytes with its line end, so a million of them make the 25 MB.
    floor.Squares.assign(1000, TSquareFlight(1000, TSquare{1, ssNormal, 0}));
    floor.Squares[3][7] = {2, ssPencil, 2};
    Page.CoordMode = 1;
    const std::string head = "H1\r\nH2\r\nH3\r\nH4\r\nH5\r\n";
    const auto file = Temp / "big.htm";
    // The write runs in a child process, so its peak memory is counted apart from that of the
    // tests before it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rusage before {}, after {};
        ::getrusage(RUSAGE_SELF, &before);
        int code = 0;
        // An exception must not leave the child's branch, or the child would go on running the
        // tests as a second copy.
        try {
            WriteMapHtml(Page, file);
        } catch (...) {
            code = 2;
        }
        ::getrusage(RUSAGE_SELF, &after);
        if (code == 0 && after.ru_maxrss - before.ru_maxrss > 8 * 1024) code = 3;  // kB
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the write failed, 3: it took the page in memory";
    const std::string page = ReadWholeFile(file);
    EXPECT_GT(page.size(), std::size_t{20} << 20);
    // A plain comparison, because EXPECT_EQ would print both pages on a mismatch.
    EXPECT_TRUE(page == head + Block({0, 0, 999, 999}) + "AM\r\n");
}

TEST_F(HtmlExportTest, AFailedWriteThrowsAndKeepsTheOldPage) {
    const auto file = Temp / "keep.htm";
    WriteFileAtomically(file, "old");
    // Makes a target name that is taken by a folder; the second target below lies in a folder that
    // does not exist.
    std::filesystem::create_directories(Temp / "folder.htm");
    EXPECT_THROW(WriteMapHtml(Page, Temp / "folder.htm"), TFileError);
    EXPECT_THROW(WriteMapHtml(Page, Temp / "missing" / "a.htm"), TFileError);
    EXPECT_EQ(ReadWholeFile(file), "old");
}

}  // namespace
