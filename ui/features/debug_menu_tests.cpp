/*
 * Drives the debug menu through its actions in a real main window, with scripted dialog answers,
 * and checks ticks, beeps and the report files written to the home folder. Each test calls
 * StartDebug first, because it creates the window, the tile viewer and the menu that the later
 * lookups by action name rely on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "debug_menu.h"
#include "export_menu.h"
#include "main_window_testing.h"
#include "qal_gfx.h"
#include "thread_tool.h"
#include "tile_catalogue.h"

namespace {

class DebugMenuTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    // Writes the configuration before the window starts, because the menu's visibility is decided
    // at the first activation. The password line is present in both modes, so only the DEBUGMODE
    // line differs.
    void StartDebug(bool debugMode) {
        std::string cfg = debugMode ? "DEBUGMODE\r\n" : "";
        cfg += std::string(DebugPasswordKey) + " " + DebugPasswordValue("klic") + "\r\n";
        WriteHomeFile("user.cfg", cfg);
        Start();
        // The viewer has the window as its Qt parent and is also held here; as a member of the
        // derived fixture it is destroyed before the base's window, so it is not deleted twice.
        Tiles = std::make_unique<TQALgfx>(&Catalogue, Win.get());
        // The menu is a QObject child of the window, which deletes it; this pointer does not own
        // it.
        Menu = new TDebugMenu(*Win, *Tiles);
    }
    QStringList Captions() const {
        QStringList captions;
        for (QAction* a : Win->Menu(TMainMenu::Debug)->actions()) captions << a->text();
        return captions;
    }
    TTileCatalogue Catalogue;
    std::unique_ptr<TQALgfx> Tiles;
    TDebugMenu* Menu = nullptr;
};

TEST_F(DebugMenuTest, HiddenWithoutDebugMode) {
    StartDebug(false);
    EXPECT_FALSE(Win->Menu(TMainMenu::Debug)->menuAction()->isVisible());
}

TEST_F(DebugMenuTest, ShownInDebugModeWithItsItemsInOrder) {
    StartDebug(true);
    EXPECT_TRUE(Win->Menu(TMainMenu::Debug)->menuAction()->isVisible());
    EXPECT_EQ(Captions(), (QStringList{"Enter Debug password", "DBG Show Tile window",
                                       "DBG Report tiles", "Test image saving", "Dump history",
                                       "Show CONFIG", "DBG Report Conns"}));
}

TEST_F(DebugMenuTest, LockedItemsWithWrongPrefilledAndRightPassword) {
    StartDebug(true);
    QAction* report = Win->Action("QALmenuitemDebugReportTiles");
    QAction* show = Win->Action("QALmenuitemDebugShowTiles");
    const auto reportFile = Home / TilesReportFileName;

    // Each trigger takes one answer from the queue. Both are refused, so there are two beeps, no
    // ticks and no report file.
    Dialogs.Inputs = {std::string("-cptoej-"), std::string("spatne")};
    report->trigger();
    report->trigger();
    EXPECT_EQ(Dialogs.Beeps, 2);
    EXPECT_FALSE(report->isChecked());
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(std::filesystem::exists(reportFile));

    // One right answer unlocks both items at once and also lets the pending report run.
    Dialogs.Inputs = {std::string("klic")};
    report->trigger();
    EXPECT_TRUE(report->isChecked());
    EXPECT_TRUE(show->isChecked());
    EXPECT_EQ(ReadWholeFile(reportFile), "No tiles.\r\n\r\nNo sets.\r\n");

    // Both stay ticked; the tile window opens modally without another question.
    const std::size_t asked = Dialogs.Shown.size();
    bool shown = false;
    // The timer has to be set before the trigger, since exec() blocks there. It fires inside the
    // dialog's own event loop, notes the visibility and ends the loop with done(0).
    QTimer::singleShot(0, Tiles.get(), [&] {
        shown = Tiles->isVisible();
        Tiles->done(0);
    });
    show->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(show->isChecked());
    report->trigger();
    EXPECT_TRUE(report->isChecked());
    EXPECT_EQ(Dialogs.Shown.size(), asked);
}

TEST_F(DebugMenuTest, PasswordItemTicksTheLockedItems) {
    StartDebug(true);
    Dialogs.Inputs = {std::string("klic")};
    Win->Action("QALmenuitemDebugPassword")->trigger();
    EXPECT_TRUE(Win->Action("QALmenuitemDebugShowTiles")->isChecked());
    Win->Action("QALmenuitemDebugDumpHistory")->trigger();
    Win->Action("QALmenuitemDebugShowConfig")->trigger();
    EXPECT_EQ(ReadWholeFile(Home / HistoryReportFileName), "");
    EXPECT_EQ(ReadWholeFile(Home / "config.rep"), ConfigDumpText(Config));
}

TEST_F(DebugMenuTest, ConnsReportOfTheChosenThread) {
    StartDebug(true);
    QAction* conns = Win->Action("QALmenuitemDebugReportConns");
    conns->trigger();  // no thread tool: no squares
    // With no squares only two line ends are left.
    EXPECT_EQ(ReadWholeFile(Home / ConnsReportFileName), "\r\n\r\n");

    TEditorState editor;
    editor.CurrentMap = SampleMap();
    editor.MapOpen = editor.HasFloors = true;
    editor.CurrentFloor = 1;  // "Sklep", 8 x 6
    TThreadDef wall;
    wall.MaskTiles[0] = 0;
    TThreadTool tool;
    ASSERT_TRUE(tool.Choose(editor, wall));
    Menu->SetThreadTool(&tool);
    conns->trigger();
    const std::string text = ReadWholeFile(Home / ConnsReportFileName);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "   0   1   2   3   4   5   6   7");
    // The map is 8 x 6: eight column numbers, each four characters wide, make up the first line,
    // and the file has 2 + 2 * 6 = 14 line ends, two for each of the six rows besides the two of
    // an empty report.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 2 * 6);
}

TEST_F(DebugMenuTest, TestImageSavingWritesTheViewersTile) {
    StartDebug(true);
    auto* exporter = new TExportMenu(*Win, Dialogs);
    Menu->SetExport(&exporter->Commands());
    QImage tile(40, 40, QImage::Format_RGB32);
    tile.fill(QColor(10, 200, 30));
    // The viewer was built on this same catalogue while it was empty. With a single tile the
    // handler's range check accepts only index 0.
    Catalogue.TileList.push_back(tile);
    Win->SetTiles(&Catalogue, nullptr);

    const std::string file = (Home / "pokus.bmp").string();
    Dialogs.Files = {file};
    Dialogs.Answers = {TDlgResult::Ok};
    Win->Action("QALmenuitemDebugTestImageSaving")->trigger();
    ASSERT_GE(Dialogs.FileSetups.size(), 1u);
    EXPECT_EQ(Dialogs.FileSetups.back().Title, "Uložit do kterého souboru?");
    EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{file, "Success."}));
    // BMP keeps the exact colour, so one pixel can be compared for equality.
    EXPECT_EQ(QImage(QString::fromStdString(file)).pixel(3, 3), tile.pixel(3, 3));
}

}  // namespace
