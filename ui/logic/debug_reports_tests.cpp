/*
 * Checks the report texts byte for byte, the salted password hash, and the menu commands run
 * against scripted dialogs and a temporary folder. The text tests build catalogues and undo
 * histories in memory with two small helpers and call the report functions directly. The command
 * tests share a fixture: they queue answers in Inputs, Files or Answers, call a command, then
 * compare the recorded dialogs and the files on disk.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "config.h"
#include "debug_commands.h"
#include "debug_reports.h"
#include "file_io.h"
#include "map_model.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"
#include "tile_catalogue.h"

namespace {

// Builds one catalogue entry; the caller takes ownership, as KnownTiles holds the entries by
// unique pointer. Note that loaded is stored inverted, as NotLoaded.
std::unique_ptr<TTileInfo> Tile(bool loaded, const std::string& file, const std::string& web,
                                const std::string& declared, int index) {
    auto t = std::make_unique<TTileInfo>();
    t->NotLoaded = !loaded;
    t->FileName = file;
    t->WebName = web;
    t->DeclaredWebName = declared;
    t->TileListIndex = index;
    return t;
}

TEST(TilesReport, EmptyCatalogue) {
    TTileCatalogue c;
    EXPECT_EQ(TilesReportText(c), "No tiles.\r\n\r\nNo sets.\r\n");
    // Resizing adds null pointers, so the report has to look for real entries and not just at the
    // size of the list.
    c.KnownTiles.resize(3);  // only absent entries
    EXPECT_EQ(TilesReportText(c), "No tiles.\r\n\r\nNo sets.\r\n");
}

TEST(TilesReport, NilErrorAndFullLinesAndSets) {
    TTileCatalogue c;
    // Slot 0 stays null while later slots are filled, which gives the NIL line: gaps are listed
    // once at least one tile exists.
    c.KnownTiles.resize(3);
    c.KnownTiles[1] = Tile(false, "Hrad\\chyba.bmp", "", "", -1);
    c.KnownTiles[2] = Tile(true, "Hrad\\zed.bmp", "Hrad/zed.gif", "Hrad/zed2.gif", 7);
    // Of each item in the set the report prints the first number, so {2, 7, 8} and {1, -1, -1}
    // become "2;1;".
    c.KnownSets.push_back({"Hrad", "Hrad", "A", {{2, 7, 8}, {1, -1, -1}}});
    // A set without items gets its name line and nothing after it.
    c.KnownSets.push_back({"Prázdná", "Prázdná", "A", {}});
    EXPECT_EQ(TilesReportText(c),
              "TILES: =============\r\n"
              "    0 NIL\r\n"
              "    1 Hrad\\chyba.bmp error\r\n"
              "    2 Hrad\\zed.bmp ; Hrad/zed.gif ; Hrad/zed2.gif ; 7\r\n"
              "============= \r\n"
              "\r\n"
              "SETS: \r\n"
              "  0 Hrad\r\n"
              "2;1;\r\n"
              "------------------\r\n"
              "  1 Prázdná\r\n");
}

// Makes a surface step whose numbers show their origin: square i yields [i:10+i - 100+i;3]. Two
// squares differ: i = 1 carries 65535, the largest 16-bit value, which must print unsigned, and i
// = 2 carries 999 in the last place.
TUndoStep SurfaceStep(int floor, int squares) {
    TUndoStep s;
    s.Kind = ukSurface;
    s.Surface.Floor = floor;
    for (int i = 0; i < squares; ++i)
        s.Surface.Changes.push_back({i, 10 + i, static_cast<uint16_t>(i == 1 ? 65535 : 100 + i),
                                     static_cast<uint16_t>(i == 2 ? 999 : 3)});
    return s;
}

TEST(HistoryReport, EntriesOldestFirst) {
    TMorvaneMap map;
    // Entry 0 is empty and entry 1 holds the text, so the legend step with index 1 below finds
    // "Truhla".
    map.Legends = {{}, {"Truhla", 0}};
    TUndoHistory h;
    // An empty history gives an empty text, without even a separator line.
    EXPECT_EQ(HistoryReportText(h, map), "");

    // Squares are printed five to a line, so seven squares need a line of five and a line of two.
    h.Steps.push_back(SurfaceStep(1, 7));
    TUndoStep legend;
    legend.Kind = ukLegend;
    legend.Legend = {0, 4, 5, 1};
    h.Steps.push_back(legend);
    TUndoStep other;
    // A step of this kind adds just its separator line, hence the two separators in a row in the
    // expected text.
    other.Kind = ukFloor;
    h.Steps.push_back(other);
    // Exactly five squares fill one line, and no empty line may follow it.
    h.Steps.push_back(SurfaceStep(0, 5));
    TUndoStep missing;  // a legend index past the table has no text
    missing.Kind = ukLegend;
    // The table has two entries, so index 9 is out of range; the step is still listed as #9 with
    // an empty text.
    missing.Legend = {2, 0, 0, 9};
    h.Steps.push_back(missing);

    EXPECT_EQ(HistoryReportText(h, map),
              "---------------------\r\n"
              "== Surface change: ==========\r\n"
              "== On the floor: 1\r\n"
              "[0:10 - 100;3] [1:11 - 65535;3] [2:12 - 102;999] [3:13 - 103;3] [4:14 - 104;3] \r\n"
              "[5:15 - 105;3] [6:16 - 106;3] \r\n"
              "---------------------\r\n"
              "== Existing legend change: ==========\r\n"
              "== On the floor: 0\r\n"
              "  Original legend at [4:5] was #1, text: Truhla\r\n"
              "---------------------\r\n"
              "---------------------\r\n"
              "== Surface change: ==========\r\n"
              "== On the floor: 0\r\n"
              "[0:10 - 100;3] [1:11 - 65535;3] [2:12 - 102;999] [3:13 - 103;3] [4:14 - 104;3] \r\n"
              "---------------------\r\n"
              "== Existing legend change: ==========\r\n"
              "== On the floor: 2\r\n"
              "  Original legend at [0:0] was #9, text: \r\n");
}

TEST(ConnsReport, ZeroBytesAreBlank) {
    // The array is indexed by column first while the report prints a line per row. So bytes[1][0]
    // = 16 lands in the second column of the first row, and 5 and 255 stand below each other in
    // the first column. Each cell is four characters wide, blanks included.
    const uint8_t bytes[2][3] = {{0, 5, 255}, {16, 0, 0}};  // [column][row]
    EXPECT_EQ(ConnsReportText(2, 3, [&](int c, int r) { return bytes[c][r]; }),
              "   0   1\r\n"
              "\r\n"
              "      16\r\n\r\n"
              "   5    \r\n\r\n"
              " 255    \r\n\r\n");
    // With no columns and no rows the line ends of the heading remain.
    EXPECT_EQ(ConnsReportText(0, 0, [](int, int) { return uint8_t{0}; }), "\r\n\r\n");
}

TEST(DebugPassword, SaltedHash) {
    const std::string value = DebugPasswordValue("tajné heslo");
    // A 16-byte salt as 32 hex digits, the colon, and the 32-byte SHA-256 as 64 hex digits.
    ASSERT_EQ(value.size(), 32u + 1 + 64);
    EXPECT_EQ(value.find("tajn"), std::string::npos);
    EXPECT_TRUE(DebugPasswordMatches(value, "tajné heslo"));
    EXPECT_FALSE(DebugPasswordMatches(value, "tajné heslO"));
    EXPECT_NE(DebugPasswordValue("tajné heslo"), value);  // a fresh salt each time
    // SHA-256 of the salt byte 00 and "abc" (sha256sum), so stored lines keep working.
    EXPECT_EQ(DebugPasswordValue("abc", "00"),
              "00:609f6e36d2405585188d5cfd761f407c7cc46a7d3f314c88270469dde315fcd1");
    // The cases are an empty value, one without a colon, a salt that is not hex, a hash of the
    // wrong length, and a colon with nothing on either side. The typed password is empty too, so
    // it must not match by both sides being empty.
    for (const char* bad : {"", "nocolon", "zz:00", "00:abc", ":"})
        EXPECT_FALSE(DebugPasswordMatches(bad, "")) << bad;
}

// Commands keeps references to Dialogs and Config and takes its folder from Home, so it has to be
// declared after all three. Each test gets a new fixture and therefore starts locked.
class DebugCommandsTest : public ::testing::Test {
  protected:
    TTempFolder Home;
    TConfig Config;
    TScriptedDialogs Dialogs;
    TDebugCommands Commands{Dialogs, Config, Home.Path()};
};

TEST_F(DebugCommandsTest, LockedItemsAskUntilTheRightPassword) {
    Config.ConfigAdd(DebugPasswordKey, DebugPasswordValue("klic"));
    int runs = 0;
    // The first four calls use up two wrong passwords, a cancel and an empty answer, which gives
    // two beeps and no run. The fifth call gets the right password and runs its action at once.
    Dialogs.Inputs = {std::string("-cptoej-"), std::string("spatne"), std::nullopt, std::string(""),
                      std::string("klic")};
    for (int i = 0; i < 4; ++i) Commands.RunLocked([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Dialogs.Beeps, 2);  // cancel and an empty answer do not beep
    EXPECT_FALSE(Commands.Unlocked());
    Commands.RunLocked([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Commands.Unlocked());
    // Ticked for the rest of the run: no more questions.
    const std::size_t asked = Dialogs.Shown.size();
    Commands.RunLocked([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Dialogs.Shown.size(), asked);
    EXPECT_EQ(Dialogs.Shown.front().Text, "Enter password:");
}

TEST_F(DebugCommandsTest, NoConfiguredPasswordNeverUnlocks) {
    for (const char* typed : {"-cptoej-", "", "x"}) {
        // One answer is queued for each attempt, and the configuration holds no password entry
        // during this loop.
        Dialogs.Inputs = {std::string(typed)};
        EXPECT_FALSE(Commands.EnterPassword()) << typed;
    }
    Config.ConfigAdd(DebugPasswordKey, "-cptoej-");  // a value in clear text is no hash
    Dialogs.Inputs = {std::string("-cptoej-")};
    EXPECT_FALSE(Commands.EnterPassword());
}

TEST_F(DebugCommandsTest, ReportsGoToTheProgramFolderAndAFailureKeepsTheOld) {
    Config.ConfigAdd("DEBUGMODE", "");
    TEditorState editor;
    ASSERT_TRUE(Commands.ShowConfig());
    EXPECT_EQ(ReadWholeFile(Home / "config.rep"), ConfigDumpText(Config));
    ASSERT_TRUE(Commands.DumpHistory(editor));
    // An empty history is still a successful write, of an empty text.
    EXPECT_EQ(ReadWholeFile(Home / "historydump.rep"), "");
    EXPECT_TRUE(Dialogs.Messages().empty());

    // A folder standing where the report goes cannot be replaced.
    std::filesystem::create_directories(Home / "tiles.rep" / "keep");
    TTileCatalogue catalogue;
    EXPECT_FALSE(Commands.ReportTiles(catalogue));
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    // The reason is appended to the message after a bare CR, so the comparison covers both the
    // command's sentence and the cause from the file error.
    EXPECT_EQ(Dialogs.Messages()[0],
              "Hlášení \"tiles.rep\" se nepodařilo zapsat do složky "
              "programu \"" +
                  Home.Path().string() + "\".\rDůvod: na tom místě je složka.");
    EXPECT_TRUE(std::filesystem::exists(Home / "tiles.rep" / "keep"));
}

TEST_F(DebugCommandsTest, TestImageSavingConfirmsAndReports) {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string bmp = (Home / "test.bmp").string();
    TFileDialogSetup setup;
    setup.Title = "Uložit do kterého souboru?";

    Dialogs.Files = {bmp};
    // Cancelling the confirmation leaves two recorded dialogs, the save dialog and the question,
    // with no result message and no file.
    Dialogs.Answers = {TDlgResult::Cancel};
    Commands.TestImageSaving(picture, setup, 75);
    EXPECT_FALSE(std::filesystem::exists(bmp));
    ASSERT_EQ(Dialogs.Shown.size(), 2u);
    EXPECT_EQ(Dialogs.Shown[0].Text, setup.Title);
    EXPECT_EQ(Dialogs.Shown[1].Text, bmp);
    EXPECT_EQ(Dialogs.Shown[1].Buttons, TDlgButtons::OkCancel);

    Dialogs.Shown.clear();
    // The second name has an extension already, so it is kept and shown as it is; the writer then
    // returns non-zero for it and "Failure!" follows.
    Dialogs.Files = {bmp, (Home / "test.xyz").string()};
    Dialogs.Answers = {TDlgResult::Ok, TDlgResult::Ok};
    Commands.TestImageSaving(picture, setup, 75);
    Commands.TestImageSaving(picture, setup, 75);
    EXPECT_EQ(QImage(QString::fromStdString(bmp)).pixel(5, 5), QColor(Qt::red).rgb());
    // Messages leaves out the save dialogs, so two runs give four entries: a question and a result
    // for each.
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{
                                      bmp, "Success.", (Home / "test.xyz").string(), "Failure!"}));
    Commands.TestImageSaving(picture, setup, 75);  // the save dialog cancelled: nothing
    EXPECT_EQ(Dialogs.Messages().size(), 4u);

    // A name without an extension is written as a bitmap, as by the picture commands.
    Dialogs.Files = {(Home / "pokus").string()};
    Dialogs.Answers = {TDlgResult::Ok};
    Commands.TestImageSaving(picture, setup, 75);
    // The list was not cleared since the four earlier messages, so this run's question and result
    // are at 4 and 5.
    EXPECT_EQ(Dialogs.Messages().at(4), (Home / "pokus.bmp").string());
    EXPECT_EQ(Dialogs.Messages().at(5), "Success.");
    // Loading the file back shows that a readable picture was written under the completed name.
    EXPECT_FALSE(QImage(QString::fromStdString((Home / "pokus.bmp").string())).isNull());
}

}  // namespace
