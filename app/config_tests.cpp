/*
 * Pins down the configuration format from both ends: how single lines parse, how files combine
 * into one list, which bytes are written, and how settings survive being saved and loaded again.
 * Tests that need files use the ConfigTest fixture, which writes them into a temporary folder; the
 * others build a TConfig in memory. Many expectations are exact bytes or exact line lists, so a
 * change to the order or spelling of a written key shows up here even when reading still works.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "config.h"
#include "file_io.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {
// m_dir is initialised from m_tmp, so m_tmp has to stay declared first.
class ConfigTest : public ::testing::Test {
  protected:
    fs::path Write(const std::string& name, const std::string& content) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a test reads the file. Binary mode keeps CR LF and LF as given.
        std::ofstream(m_dir / name, std::ios::binary) << content;
        return m_dir / name;
    }
    TTempFolder m_tmp{"qal_config"};
    const fs::path m_dir = m_tmp.Path();
};

// Leaves out Source, so entries from different files can be compared by keyword and value alone.
std::vector<std::pair<std::string, std::string>> Pairs(const TConfig& c) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const TConfigEntry& e : c.ConfigEntries) out.emplace_back(e.Keyword, e.Value);
    return out;
}
}  // namespace

// Each row gives a line, whether it is an entry, and the expected parts. The odd counts show the
// left-to-right replacement: "%%%" is a line break and then "%", "@@@" is a space and then "@".
// The expected "\x9e" and "1" are separate literals because a hex escape would otherwise take in
// the digit.
TEST(ConfigLine, SyntaxTable) {
    struct TCase {
        std::string Line;
        bool Entry;
        std::string Keyword, Value;
    } cases[] = {
        {"", false, "", ""},
        {"# comment", false, "", ""},
        {"   ", false, "", ""},
        {"  # indented", true, "#", "indented"},  // indented "#" is data
        {"zoom 2", true, "ZOOM", "2"},
        {"expert", true, "expert", "*"},  // toggles keep their case
        {"  Expert  ", true, "Expert", "*"},
        {"EXPERT *", true, "EXPERT", "*"},
        {"key   value with  spaces   ", true, "KEY", "value with  spaces"},
        {"a A%%B", true, "A", "A\r\nB"},
        {"a @@x@@", true, "A", " x "},
        {"a %%%", true, "A", "\r\n%"},
        {"a @@@", true, "A", " @"},
        {"Mixed-ž1 v", true,
         "MIXED-\x9e"
         "1",
         "v"},                          // only ASCII letters are upper-cased
        {"a\tb c", true, "A\tB", "c"},  // only spaces separate
    };
    for (const TCase& c : cases) {
        // The table holds "ž" as UTF-8 for readability; the reader sees cp1250 bytes.
        std::string line = c.Line;
        if (auto p = line.find("\xc5\xbe"); p != std::string::npos) line.replace(p, 2, "\x9e");
        auto entry = ParseConfigLine(line);
        // Has to be an ASSERT: the lines below read the entry, which must not happen when the
        // parser found none.
        ASSERT_EQ(entry.has_value(), c.Entry) << c.Line;
        if (!entry) continue;
        EXPECT_EQ(entry->Keyword, c.Keyword) << c.Line;
        EXPECT_EQ(entry->Value, c.Value) << c.Line;
    }
}

// The 'k' and 'K' in the expectations are deliberate: a lone word keeps its case, while a keyword
// followed by a value is upper-cased.
TEST(ConfigLine, LongKeywordAndValueAreCutTo255) {
    const std::string longText(300, 'k');
    auto toggle = ParseConfigLine(longText);
    EXPECT_EQ(toggle->Keyword, std::string(255, 'k'));
    auto value = ParseConfigLine(longText + " " + std::string(400, 'v'));
    EXPECT_EQ(value->Keyword, std::string(255, 'K'));
    EXPECT_EQ(value->Value, std::string(255, 'v'));
    // "%%" grows the value; the cut comes after the replacement.
    auto grown = ParseConfigLine("A " + std::string(200, '%'));
    // 200 percent signs are 100 pairs, each turned into the two characters CR LF, so the value is
    // 200 long again and stays below the limit.
    EXPECT_EQ(grown->Value.size(), 200u);
    TConfig c;
    c.ConfigAdd(longText, longText);
    EXPECT_EQ(c.ConfigEntries[0].Keyword.size(), 255u);
    EXPECT_EQ(c.ConfigEntries[0].Value.size(), 255u);
}

TEST_F(ConfigTest, LoadAppendsAndLookupsTakeTheFirstMatch) {
    TConfig c;
    c.ConfigAdd("ZOOM", "3");
    // Mixes CR LF and LF, has a comment between entries and ends without a line break; the last
    // line must still be read.
    EXPECT_EQ(c.ConfigLoad(Write("a.cfg", "zoom 2\r\nexpert\r\n#ZOOM 9\nTILECOLUMNS 5")), 0);
    EXPECT_EQ(c.ConfigLoad(m_dir / "missing.cfg"), -1);
    EXPECT_EQ(Pairs(c), (std::vector<std::pair<std::string, std::string>>{
                            {"ZOOM", "3"}, {"ZOOM", "2"}, {"expert", "*"}, {"TILECOLUMNS", "5"}}));
    // The value added before the file was loaded wins, although the file holds a ZOOM as well.
    EXPECT_EQ(c.ConfigValue("ZOOM"), "3");
    EXPECT_TRUE(c.ConfigHas("expert"));
    EXPECT_FALSE(c.ConfigHas("EXPERT"));  // case-sensitive
    EXPECT_EQ(c.ConfigValue("NOPE"), "");
    EXPECT_EQ(c.ConfigEntries[1].Source, "a.cfg");
    EXPECT_EQ(c.ConfigEntries[0].Source, "");
    // A folder of that name is no file.
    fs::create_directories(m_dir / "dir.cfg");
    EXPECT_EQ(c.ConfigLoad(m_dir / "dir.cfg"), -1);
    // Nor is a pipe, which would block the reader.
    ASSERT_EQ(::mkfifo((m_dir / "pipe.cfg").c_str(), 0600), 0);
    // Must come back at once with -1; a load that opened the pipe for reading would hang the test
    // here.
    EXPECT_EQ(c.ConfigLoad(m_dir / "pipe.cfg"), -1);
    // A sparse 100 GB file of one line would ask for 100 GB at once.
    const fs::path huge = Write("huge.cfg", "ZOOM 5");
    // 100 << 30 is 107,374,182,400 bytes. The file is only extended, not filled, so on a file
    // system with sparse files it takes hardly any space.
    fs::resize_file(huge, std::uintmax_t{100} << 30);
    EXPECT_EQ(c.ConfigLoad(huge), 1);
    // Still the four entries from before: the refused file added nothing, not even its readable
    // first line.
    EXPECT_EQ(c.ConfigEntries.size(), 4u);
}

TEST_F(ConfigTest, EachFileGivesAtMostTheBoundOfEntries) {
    // Comments and blank lines do not count; the entries past the bound are not read.
    std::string text = "# comment\r\n\r\n";
    // Each "X" is a toggle and so one entry; with the comment and the blank line the file has two
    // lines more than the bound.
    for (std::size_t i = 0; i < MaxConfigFileEntries; ++i) text += "X\n";
    TConfig c;
    // Exactly at the bound is still a complete read, hence 0.
    EXPECT_EQ(c.ConfigLoad(Write("full.cfg", text)), 0);
    EXPECT_EQ(c.ConfigEntries.size(), MaxConfigFileEntries);
    // The extra X is the entry that goes over the bound and ends the reading, so the ZOOM line
    // after it is not reached.
    EXPECT_EQ(c.ConfigLoad(Write("over.cfg", text + "X\nZOOM 2\n")), 1);
    // The bound is per file: two loads of 32768 entries leave 65536 in the list.
    EXPECT_EQ(c.ConfigEntries.size(), 2 * MaxConfigFileEntries);
    EXPECT_FALSE(c.ConfigHas("ZOOM"));
    // A file read after a full one still counts.
    EXPECT_EQ(c.ConfigLoad(Write("user.cfg", "ZOOM 3")), 0);
    EXPECT_EQ(c.ConfigValue("ZOOM"), "3");
    EXPECT_EQ(c.ConfigEntries.back().Source, "user.cfg");
}

TEST_F(ConfigTest, StartupOrderDecidesWhichFileWins) {
    Write("qalconfig.cfg", "ZOOM 1\r\nLASTMAP /old/map.arm\r\nPENCIL *\r\n");
    // The three colour values have six, five and seven characters and COLDANGER is missing, so
    // only COLBASIC is taken over and the others become grey.
    Write("export.cfg",
          "PENCIL pencil\r\nTILES tiles\r\nZOOM 3\r\nCOLBASIC 00ff00\r\n"
          "COLFRIENDLY 12345\r\nCOLWARNING #123456\r\n");
    Write("user.cfg", "ZOOM 2\r\nULMARGUARD off\r\n");
    TConfig c;
    LoadStartupConfig(c, m_dir, {});
    // ZOOM stands in all three files with different values; "qalconfig.cfg" is read first and
    // wins.
    EXPECT_EQ(c.ConfigValue("ZOOM"), "1");
    EXPECT_EQ(c.ConfigValue("LASTMAP"), "/old/map.arm");
    // The pencil switch shadows the export folder in the plain lookup; the export asks its file.
    EXPECT_EQ(c.ConfigValue("PENCIL"), "*");
    EXPECT_EQ(c.ConfigValueFrom("PENCIL", ExportConfigFileName), "pencil");
    EXPECT_EQ(c.LegendHtmlColors,
              (std::array<std::string, 4>{"'#00ff00'", "'#808080'", "'#808080'", "'#808080'"}));
    EXPECT_TRUE(ReadUserSwitches(c).UlmarGuard);  // only exactly "OFF" switches it off

    LoadStartupConfig(c, m_dir, {"/maps/my", "castle.arm"});
    // The joined arguments come before the entries of the files, so they also hide the LASTMAP
    // saved in "qalconfig.cfg".
    EXPECT_EQ(c.ConfigEntries.front().Keyword, "LASTMAP");
    EXPECT_EQ(c.ConfigValue("LASTMAP"), "/maps/my castle.arm");

    // Without export.cfg the colour texts stay empty, also after an earlier load.
    fs::remove(m_dir / "export.cfg");
    LoadStartupConfig(c, m_dir, {});
    EXPECT_EQ(c.LegendHtmlColors, (std::array<std::string, 4>{}));
    // A folder in place of "export.cfg" makes ConfigLoad return -1, the same as a missing file, so
    // no grey defaults are built.
    fs::create_directories(m_dir / "export.cfg");
    LoadStartupConfig(c, m_dir, {});
    EXPECT_EQ(c.LegendHtmlColors, (std::array<std::string, 4>{}));
    // All files missing: nothing loaded, no failure.
    TConfig empty;
    LoadStartupConfig(empty, m_dir / "nowhere", {});
    EXPECT_TRUE(empty.ConfigEntries.empty());
}

// The two-byte UTF-8 sequences C5 BD and C3 BD have to arrive as the single cp1250 bytes 8E and
// FD.
TEST_F(ConfigTest, CommandLinePathIsStoredAsCp1250) {
    TConfig c;
    LoadStartupConfig(c, m_dir, {"/mapy/Hrad \xc5\xbd\x6c\x75\x74\xc3\xbd.arm"});  // "Žlutý"
    EXPECT_EQ(c.ConfigValue("LASTMAP"), "/mapy/Hrad \x8elut\xfd.arm");
}

// An empty list gives a fixed message instead of an empty report. The line break in "a\r\nb" comes
// out raw, so that value takes two lines of the report.
TEST_F(ConfigTest, DumpFormat) {
    TConfig c;
    c.ConfigDump(m_dir / "config.rep");
    EXPECT_EQ(ReadWholeFile(m_dir / "config.rep"), "NO CONFIG LOADED.\r\n");
    c.ConfigAdd("KW", "a\r\nb");
    c.ConfigDump(m_dir / "config.rep");
    const std::string expected = "-- New entry: " + std::string(97, '-') +
                                 "\r\n-KW:->>KW<<-\r\n-VL:->>a\r\nb<<-\r\n" +
                                 std::string(111, '-') + "\r\n";
    EXPECT_EQ(ReadWholeFile(m_dir / "config.rep"), expected);
}

// Compares the complete file, header and line ends included. Most values differ from the defaults,
// so a field that is not written would be noticed.
TEST_F(ConfigTest, QalconfigWrittenBytes) {
    TSavedSettings s;
    s.ExpertMode = true;
    s.FastPanel = true;
    s.TileColumns = 7;
    s.SquareSize = 20;
    s.PencilDrawing = true;
    s.MapAuthor = "Pavel \x8a";
    s.MapFileName = "/home/u/Maps/hrad.arm";
    s.LegendOffset = 4;
    s.LegendLengthText = "12";
    // This value has a name in the colour table, so the file shows clGray; the number form is
    // covered by 0x123456 further down.
    s.GridColor = 0x808080;
    SaveConfig(m_dir / "qalconfig.cfg", s);
    const std::string expected =
        "# Configuration for Morvane Map Editor.\r\n"
        "# Lines beginning with # are comments and are ignored.\r\n"
        "# Entries have either the form KEYWORD<space>VALUE (these are value entries),\r\n"
        "# or the form KEYWORD<space>* (these are toggles (Present = Yes, Absent = No).\r\n"
        "# \r\n"
        "EXPERT *\r\nFASTPANEL *\r\nTILECOLUMNS 7\r\nZOOM 2\r\nPENCIL *\r\n"
        "USERNAME Pavel \x8a\r\nLASTMAP /home/u/Maps/hrad.arm\r\n"
        "# ----- Export settings: ------------\r\n"
        "IMG-LEGENDS ON\r\nIMG-SIMPLELEGENDS ON\r\nIMG-LEGENDOFFSET 4\r\nIMG-LEGENDLENGTH 12\r\n"
        "IMG-FONT-N-NAME Arial\r\nIMG-FONT-N-SIZE 11\r\nIMG-FONT-N-CHARSET 238\r\n"
        "IMG-FONT-H-NAME Times New Roman\r\nIMG-FONT-H-SIZE 12\r\nIMG-FONT-H-CHARSET 238\r\n"
        "HTM-GRIDWIDTH 2\r\nHTM-GRIDCOLOR clGray\r\n"
        "HTM-FLOORNAME ON\r\nHTM-BIGGERFLOORNAME ON\r\n";
    EXPECT_EQ(ReadWholeFile(m_dir / "qalconfig.cfg"), expected);

    // Everything optional off: the conditional lines go, the unconditional ones stay.
    TSavedSettings bare;
    // SimpleLegends and BiggerFloorName are still true here, yet their lines must go too, because
    // they are written only together with the setting they depend on.
    bare.WriteLegends = false;
    bare.FloorNames = false;
    bare.GridColor = 0x123456;
    const auto lines = SavedSettingsLines(bare);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "TILECOLUMNS 3", "ZOOM 4", "# ----- Export settings: ------------",
                         "IMG-FONT-N-NAME Arial", "IMG-FONT-N-SIZE 11", "IMG-FONT-N-CHARSET 238",
                         "IMG-FONT-H-NAME Times New Roman", "IMG-FONT-H-SIZE 12",
                         "IMG-FONT-H-CHARSET 238", "HTM-GRIDWIDTH 2", "HTM-GRIDCOLOR $00123456"}));
}

// Values sit at the edges the reader accepts, such as 10 columns, offset 0, length 128 and font
// size 20, so a range made narrower breaks the round trip.
TEST_F(ConfigTest, SavedSettingsRoundTrip) {
    TSavedSettings s;
    s.ExpertMode = true;
    s.TileColumns = 10;
    s.SquareSize = 30;
    s.PencilDrawing = true;
    s.SimpleLegends = false;
    s.LegendOffset = 0;
    s.LegendLengthText = "128";
    s.FontNormal = {"Courier", 20, 0};
    s.GridWidth = 3;
    s.GridColor = 0x00C08040;
    s.BiggerFloorName = false;
    SaveConfig(m_dir / "qalconfig.cfg", s);
    TConfig c;
    LoadStartupConfig(c, m_dir, {});
    TSavedSettings read;
    ReadSavedSettings(c, read);
    // Compares the written lines, as TSavedSettings has no comparison of its own. MapAuthor and
    // MapFileName stay empty in s because ReadSavedSettings does not fill them.
    EXPECT_EQ(SavedSettingsLines(read), SavedSettingsLines(s));
    // Unsaved failure leaves the previous file.
    fs::create_directories(m_dir / "blocked.cfg");
    // A folder stands at the target path, so replacing it with a file fails and the error has to
    // reach the caller.
    EXPECT_THROW(SaveConfig(m_dir / "blocked.cfg", s), TFileError);
}

TEST_F(ConfigTest, PrintChoicesAreWrittenOnceChangedAndReadBack) {
    TSavedSettings s;
    const auto plain = SavedSettingsLines(s);
    // rfind with position 0 can match only at the start, so this says that no line begins with
    // "PRT-" while the print choices are the defaults.
    for (const std::string& line : plain) EXPECT_NE(line.rfind("PRT-", 0), 0u) << line;
    // Each field differs from its default, so one that is not written or not read back fails the
    // comparison below. The lengths have at most one decimal, as the file keeps no more.
    s.Print = {12.5, 2, 1, 0, 0.3, 0xC08040, 1, 2, false};
    SaveConfig(m_dir / "qalconfig.cfg", s);
    const std::string text = ReadWholeFile(m_dir / "qalconfig.cfg");
    EXPECT_NE(text.find("PRT-SQUAREMM 12.5\r\nPRT-PAPER 2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PRT-GRIDCOLOR C08040\r\n"), std::string::npos);
    TConfig c;
    LoadStartupConfig(c, m_dir, {});
    TSavedSettings read;
    ReadSavedSettings(c, read);
    EXPECT_EQ(read.Print, s.Print);

    // Values out of range or malformed keep what was there.
    TConfig bad;
    // Each line fails for its own reason: below the range, a decimal comma, above the range, a
    // character that is no hex digit, a negative number. The last one is accepted, since only OFF
    // turns the overview off.
    for (const char* line : {"PRT-SQUAREMM 9.9", "PRT-OVERLAPMM 1,5", "PRT-PAPER 3",
                             "PRT-GRIDCOLOR 12345G", "PRT-LEGENDS -1", "PRT-OVERVIEW no"})
        bad.ConfigEntries.push_back(*ParseConfigLine(line));
    TSavedSettings kept;
    ReadSavedSettings(bad, kept);
    TSavedSettings::TPrintChoice expected;
    expected.Overview = true;  // anything but OFF shows the overview
    EXPECT_EQ(kept.Print, expected);
}

// Each text tries to smuggle in a second entry after a line break. The writer has to keep it on
// its own line, or drop it in the case of the path.
TEST_F(ConfigTest, LineBreaksInValuesAddNoEntries) {
    // Texts typed by the user stay on their line; a path that holds a line break is not kept.
    TSavedSettings s;
    s.MapAuthor = "Me\r\nEXPERT *";
    s.MapFileName = "/m/a\nFASTPANEL *\n.arm";
    s.LegendLengthText = "10\nPENCIL *";
    s.FontNormal.Name = "Arial\rZOOM 1";
    // Left unjoined, the second part would form a TILECOLUMNS line of its own.
    s.ExtraLines = {"RECENTMAP /m/b.arm\r\nTILECOLUMNS 9"};
    SaveConfig(m_dir / "qalconfig.cfg", s);
    TConfig c;
    ASSERT_EQ(c.ConfigLoad(m_dir / "qalconfig.cfg"), 0);
    for (const char* key : {"EXPERT", "FASTPANEL", "PENCIL", "LASTMAP"})
        EXPECT_FALSE(c.ConfigHas(key)) << key;
    // CR and LF are replaced one by one, hence two spaces here and only one after "Arial", where
    // there was just a CR.
    EXPECT_EQ(c.ConfigValue("USERNAME"), "Me  EXPERT *");
    EXPECT_EQ(c.ConfigValue("IMG-FONT-N-NAME"), "Arial ZOOM 1");
    EXPECT_EQ(c.ConfigValue("ZOOM"), "4");
    EXPECT_EQ(c.ConfigValue("TILECOLUMNS"), "3");
}

// Each case applies its lines to the same prepared settings and checks the outcome, which tells
// three rules apart: a bad value keeps the old one, a bad value resets, or a missing key means
// off.
TEST(ConfigSettings, ReadingRules) {
    struct TCase {
        std::string Lines;
        std::function<bool(const TSavedSettings&)> Check;
        const char* What;
    };
    // Builds the list straight from text, without a file, so the entries have an empty Source.
    auto load = [](const std::string& text) {
        TConfig c;
        for (const std::string& line : SplitLines(text))
            if (auto e = ParseConfigLine(line)) c.ConfigEntries.push_back(*e);
        return c;
    };
    const TCase cases[] = {
        {"zoom 2", [](auto& s) { return s.SquareSize == 20; }, "lower-case zoom works"},
        {"ZOOM 7", [](auto& s) { return s.SquareSize == 40; }, "other numbers give 40"},
        {"ZOOM x", [](auto& s) { return s.SquareSize == 40; }, "non-numbers give 40"},
        {"", [](auto& s) { return s.SquareSize == 30 && s.TileColumns == 5; }, "absent keeps"},
        {"expert", [](auto& s) { return !s.ExpertMode; }, "lower-case toggle is not EXPERT"},
        {"EXPERT", [](auto& s) { return s.ExpertMode; }, "toggle"},
        {"FASTPANEL *", [](auto& s) { return s.FastPanel; }, "toggle written by us"},
        {"TILECOLUMNS 10", [](auto& s) { return s.TileColumns == 10; }, "columns in range"},
        {"TILECOLUMNS 11", [](auto& s) { return s.TileColumns == 5; }, "columns out of range"},
        {"TILECOLUMNS 2", [](auto& s) { return s.TileColumns == 5; }, "columns below range"},
        {"IMG-LEGENDS on\nIMG-SIMPLELEGENDS On\nIMG-LEGENDOFFSET 0\nIMG-LEGENDLENGTH 128",
         [](auto& s) {
             return s.WriteLegends && s.SimpleLegends && s.LegendOffset == 0 &&
                    s.LegendLengthText == "128";
         },
         "legend keys upper-cased"},
        {"IMG-LEGENDS ON\nIMG-LEGENDOFFSET 9\nIMG-LEGENDLENGTH 129",
         [](auto& s) {
             // 9 and 129 are each one past the top of their range, so the prepared 3 and "7" stay.
             // SimpleLegends still changes: with legends on, a missing key means off.
             return !s.SimpleLegends && s.LegendOffset == 3 && s.LegendLengthText == "7";
         },
         "legend ranges"},
        {"IMG-LEGENDS OFF\nIMG-SIMPLELEGENDS ON\nIMG-LEGENDOFFSET 1",
         [](auto& s) { return !s.WriteLegends && s.SimpleLegends && s.LegendOffset == 3; },
         "legend keys not read when off"},
        {"HTM-FLOORNAME on\nHTM-BIGGERFLOORNAME ON",
         [](auto& s) { return !s.FloorNames && s.BiggerFloorName; }, "floor names exact ON"},
        {"HTM-GRIDWIDTH 0", [](auto& s) { return s.GridWidth == 1; }, "grid width below"},
        {"HTM-GRIDWIDTH 3", [](auto& s) { return s.GridWidth == 3; }, "grid width"},
        {"HTM-GRIDCOLOR clRed", [](auto& s) { return s.GridColor == 0x0000FF; }, "name"},
        {"HTM-GRIDCOLOR clsilver", [](auto& s) { return s.GridColor == 0xC0C0C0; }, "any case"},
        {"HTM-GRIDCOLOR $00FF8000", [](auto& s) { return s.GridColor == 0xFF8000; }, "hex"},
        {"HTM-GRIDCOLOR 255", [](auto& s) { return s.GridColor == 255; }, "decimal"},
        {"HTM-GRIDCOLOR brown", [](auto& s) { return s.GridColor == 0x111111; }, "ignored"},
        {"HTM-GRIDCOLOR -16777201", [](auto& s) { return s.GridColor == 0x111111; }, "system"},
        {"IMG-FONT-N-NAME Verdana\nIMG-FONT-N-SIZE 20\nIMG-FONT-N-CHARSET 0",
         [](auto& s) {
             // Size 20 is the upper end and charset 0 the lowest accepted, so both must be taken.
             return s.FontNormal.Name == "Verdana" && s.FontNormal.Size == 20 &&
                    s.FontNormal.Charset == 0;
         },
         "font"},
        {"IMG-FONT-H-SIZE 7\nIMG-FONT-H-CHARSET -1",
         [](auto& s) {
             // Size 7 is one below the range and the charset is negative; the defaults stay, and
             // so does the name, which the lines do not mention.
             return s.FontHandwritten.Name == "Times New Roman" && s.FontHandwritten.Size == 12 &&
                    s.FontHandwritten.Charset == 238;
         },
         "font out of range"},
        {"IMG-FONT-H-SIZE 21", [](auto& s) { return s.FontHandwritten.Size == 12; }, "size 21"},
    };
    for (const TCase& c : cases) {
        TSavedSettings s;
        // These values differ from the defaults of TSavedSettings, so a check for "kept" cannot
        // pass just because the reader put a default back: an absent ZOOM must leave 30, while a
        // bad one gives 40.
        s.SquareSize = 30;
        s.TileColumns = 5;
        s.LegendOffset = 3;
        s.LegendLengthText = "7";
        s.GridWidth = 1;
        s.GridColor = 0x111111;
        ReadSavedSettings(load(c.Lines), s);
        EXPECT_TRUE(c.Check(s)) << c.What;
    }
}

TEST(ConfigSettings, PencilSwitchIgnoresTheExportFolder) {
    TConfig c;
    // Passing the file name as source stands in for an entry loaded from "export.cfg".
    c.ConfigAdd("PENCIL", "pencil", ExportConfigFileName);
    TSavedSettings s;
    ReadSavedSettings(c, s);
    EXPECT_FALSE(s.PencilDrawing);
    c.ConfigAdd("PENCIL", "*", QalConfigFileName);
    ReadSavedSettings(c, s);
    // The export entry is still the first PENCIL in the list, so this passes only because the
    // reader looks beyond the first match.
    EXPECT_TRUE(s.PencilDrawing);
    EXPECT_EQ(c.ConfigValueFrom("PENCIL", ExportConfigFileName), "pencil");
}

TEST(ConfigSettings, UserSwitches) {
    TConfig c;
    EXPECT_TRUE(ReadUserSwitches(c).UlmarGuard);  // on when absent
    c.ConfigAdd("ULMARGUARD", "OFF");
    c.ConfigAdd("ULMARMODE", "*");
    // ConfigAdd stores the keyword as given, so the lower-case spelling is not found and the mode
    // stays off.
    c.ConfigAdd("debugmode", "*");
    const TUserSwitches u = ReadUserSwitches(c);
    EXPECT_FALSE(u.UlmarGuard);
    EXPECT_TRUE(u.UlmarMode);
    EXPECT_FALSE(u.DebugMode);
}

TEST_F(ConfigTest, LanguageForTheNextStartKeepsTheRestOfUserCfg) {
    // cp1250 bytes and the commented example line must survive; the active line is replaced.
    const std::string head = "# U\x9Eivatel\r\n#LANGUAGE en\r\nDEBUGMODE\r\n";
    // The last line has no line break, and the expected text has none either: replacing a line
    // must not tidy up the rest of the file.
    const fs::path cfg = Write("user.cfg", head + "LANGUAGE cs\r\nOCTATHREADS");
    SetUserLanguage(cfg, "en");
    EXPECT_EQ(ReadWholeFile(cfg), head + "LANGUAGE en\r\nOCTATHREADS");
    TConfig c;
    c.ConfigLoad(cfg);
    // Reads the edited file back through the normal loader, which shows that the replaced line is
    // the one a later start will use.
    EXPECT_EQ(ReadUserSwitches(c).Language, "en");

    // No active line: one is appended, after a line end the file lacked.
    Write("user.cfg", "DEBUGMODE");
    SetUserLanguage(cfg, "cs");
    // Two line breaks are added: one to finish the old last line, one to end the new line.
    EXPECT_EQ(ReadWholeFile(cfg), "DEBUGMODE\r\nLANGUAGE cs\r\n");

    // No file: it is made.
    fs::remove(cfg);
    SetUserLanguage(cfg, "en");
    EXPECT_EQ(ReadWholeFile(cfg), "LANGUAGE en\r\n");
    // With no entry the language stays empty, which leaves the default to the caller.
    EXPECT_EQ(ReadUserSwitches(TConfig{}).Language, "");
}
