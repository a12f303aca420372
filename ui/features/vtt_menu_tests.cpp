/*
 * Drives the Universal VTT export from its menu item to the written file. Each test starts a
 * window, queues a file name in Dialogs, leaves a callback for the modal dialog and triggers the
 * action; the exported JSON is then read back. The order matters, because trigger() returns only
 * after the dialog has closed. The second start of the first test reads the configuration the
 * first one left, which shows that the choices last.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <nlohmann/json.hpp>

#include "cp1250.h"
#include "export_menu.h"
#include "main_window_testing.h"
#include "thread_file.h"
#include "vtt_dialog.h"
#include "vtt_menu.h"

namespace {

// The source text is UTF-8, while thread files and configuration hold names in cp1250, so the
// names are converted once and compared in that form.
const std::string kWallName = Utf8ToCp1250("Zeď");
const std::string kDoorName = Utf8ToCp1250("Dveře");

// Sets up the files, the configuration and the window by hand, so that a second run can be started
// on the files of the first.
class VttMenuTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    // The sample map open, two threads in the program's folder, the configuration given (or
    // the one a previous run left when keep is set).
    void StartVtt(const std::string& config = {}, bool keep = false) {
        const std::string path = SaveSample(Folders.MapsFolder / "hrad.arm");
        // LASTMAP makes the window open the sample map when it is activated. With keep set the
        // file stays as the previous run wrote it, and config is ignored.
        if (!keep) WriteHomeFile("qalconfig.cfg", "LASTMAP " + path + "\r\n" + config);
        TThreadDef wall, door;
        // The index tells which sides the thread joins: 501 opens to the east only, 502 runs
        // through from west to east, and 503 closes the thread from the west. The door has the
        // straight piece alone.
        wall.MaskTiles[cmEast] = 501;
        wall.MaskTiles[cmWest | cmEast] = 502;
        wall.MaskTiles[cmWest] = 503;
        door.MaskTiles[cmWest | cmEast] = 510;
        WriteThreadFile(Folders.ThreadsFolder / "dvere.atf", kDoorName, EditorTilesOf(door));
        WriteThreadFile(Folders.ThreadsFolder / "zed.atf", kWallName, EditorTilesOf(wall));
        // Read only now, after the configuration file has been written, and before the window that
        // works with Config is made.
        LoadStartupConfig(Config, Home, {});
        Win = std::make_unique<TQALmain>(Editor, Dialogs, Folders, Config);
        // The export menu also brings the VTT item, and it is created before the window is
        // activated.
        Menu = new TExportMenu(*Win, Dialogs);
        Win->show();
        Win->Activate();
        // Row 0 of "Patro 1": a wall, a door in it, the wall on, its end hidden.
        TFloor& floor = Editor.CurrentMap.Floors[0];
        // The tiles go into the map in memory after it was opened, so the file on disk does not
        // have them and each start lays them again. Columns 0 to 4 hold wall start, wall, door,
        // wall and wall end.
        const uint16_t row[] = {501, 502, 510, 502, 503};
        for (int c = 0; c < 5; ++c) floor.Squares[c][0] = {row[c], ssNormal, 0};
        floor.Squares[4][0].Status = ssHidden;
    }
    void Restart() {
        // The window goes first, because it was built on the Config, Editor and Dialogs that are
        // replaced next.
        Win.reset();
        Config = {};
        Editor = {};
        Dialogs = {};
        StartVtt({}, true);
    }
    // Looks the row up by name, so the tests do not rely on the order of the threads in the table;
    // -1 means that the name is missing.
    static int RowOf(QTableWidget* table, const std::string& cp1250Name) {
        for (int i = 0; i < table->rowCount(); ++i)
            if (table->item(i, 0)->text().toStdString() == Cp1250ToUtf8(cp1250Name)) return i;
        return -1;
    }
    nlohmann::json Exported(const std::string& name) {
        // parse throws on malformed JSON, so a damaged file fails the test before any value is
        // compared.
        return nlohmann::json::parse(ReadWholeFile(Folders.ExportFolder / name));
    }
    TExportMenu* Menu = nullptr;
};

// Exports the whole floor with choices made in the dialog, closes the program and checks that the
// next run offers the same choices.
TEST_F(VttMenuTest, ExportsTheFloorWithTheChosenThreadsAndRemembersThem) {
    StartVtt();
    QStringList items;
    for (QAction* a : Win->Menu(TMainMenu::Export)->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"Do HTML (Morvane)", "Do obrázku",
                                  "Export pro virtuální stůl (Universal VTT)...", "Parametry..."}));

    Dialogs.Files.push_back((Folders.ExportFolder / "hrad.dd2vtt").string());
    // Handed over before the action is triggered, since the test itself is blocked as long as the
    // dialog is open.
    WhileModal([](QWidget* modal) {
        EXPECT_TRUE(modal->findChild<QLabel*>("VttFloorLabel")->text().contains("Patro 1"));
        // No area is marked yet, so only the whole floor can be chosen.
        EXPECT_FALSE(modal->findChild<QRadioButton*>("VttAreaRadio")->isEnabled());
        EXPECT_TRUE(modal->findChild<QRadioButton*>("VttWholeRadio")->isChecked());
        auto* table = modal->findChild<QTableWidget*>("VttThreadTable");
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Zeď");
        EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Dveře");
        ASSERT_EQ(table->rowCount(), 2);
        // Column 1 marks a thread as wall and column 2 as door; column 0 holds its name.
        table->item(RowOf(table, kWallName), 1)->setCheckState(Qt::Checked);
        table->item(RowOf(table, kDoorName), 2)->setCheckState(Qt::Checked);
        modal->findChild<QSpinBox*>("VttPixelsSpin")->setValue(60);
        modal->findChild<QRadioButton*>("VttStatus1")->setChecked(true);
        modal->findChild<QPushButton*>("VttExportButton")->click();
    });
    Win->Action("QALmenuitemVttExport")->trigger();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Export byl úspěšně proveden."});
    ASSERT_EQ(Dialogs.FileSetups.size(), 1u);
    EXPECT_EQ(Dialogs.FileSetups[0].Filter, "Universal VTT|*.dd2vtt");
    EXPECT_EQ(Dialogs.FileSetups[0].StartFolder, Folders.ExportFolder.string());

    const nlohmann::json j = Exported("hrad.dd2vtt");
    EXPECT_EQ(j["resolution"]["map_size"], (nlohmann::json{{"x", 12}, {"y", 10}}));
    EXPECT_EQ(j["resolution"]["pixels_per_grid"], 60);
    // The hidden end is left out by the filter "seen only".
    EXPECT_EQ(j["line_of_sight"], nlohmann::json::parse(R"([[{"x":0.5,"y":0.5},{"x":2,"y":0.5}],
                                                            [{"x":3,"y":0.5},{"x":4,"y":0.5}]])"));
    ASSERT_EQ(j["portals"].size(), 1u);
    // The door stands in column 2, which spans 2 to 3, so its middle is at 2.5.
    EXPECT_EQ(j["portals"][0]["position"], (nlohmann::json{{"x", 2.5}, {"y", 0.5}}));

    // The choices come back in the next run.
    Dialogs.Answers.push_back(TDlgResult::Yes);  // leave the program
    EXPECT_TRUE(Win->close());
    // Read after the close, when the choices have been written to the configuration.
    const std::string saved = ConfigText();
    // Only the beginning of the RECENTMAP line is looked for, as the rest depends on the folder of
    // the test run.
    for (const std::string& line : std::vector<std::string>{
             "VTT-PPG 60\r\n", "VTT-FILTER 1\r\n", "VTT-WALL " + kWallName + "\r\n",
             "VTT-DOOR " + kDoorName + "\r\n", std::string("RECENTMAP ")})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    Restart();
    WhileModal([](QWidget* modal) {
        auto* table = modal->findChild<QTableWidget*>("VttThreadTable");
        EXPECT_EQ(table->item(RowOf(table, kWallName), 1)->checkState(), Qt::Checked);
        // The wall thread must not come back as a door as well.
        EXPECT_EQ(table->item(RowOf(table, kWallName), 2)->checkState(), Qt::Unchecked);
        EXPECT_EQ(table->item(RowOf(table, kDoorName), 2)->checkState(), Qt::Checked);
        EXPECT_EQ(modal->findChild<QSpinBox*>("VttPixelsSpin")->value(), 60);
        EXPECT_TRUE(modal->findChild<QRadioButton*>("VttStatus1")->isChecked());
        modal->findChild<QPushButton*>("VttCancelButton")->click();
    });
    Dialogs.Shown.clear();
    Win->Action("QALmenuitemVttExport")->trigger();
    EXPECT_TRUE(Dialogs.Shown.empty());  // cancelled: no file asked, no message
}

// The marked area of the current floor is offered and exported, its coordinates from its own
// corner; a file that cannot be written is reported.
TEST_F(VttMenuTest, MarkedAreaAndFailure) {
    // The threads and the filter come from the configuration this time, so the dialog needs
    // nothing but the click on Export.
    StartVtt("VTT-WALL " + kWallName + "\r\nVTT-DOOR " + kDoorName + "\r\nVTT-FILTER 0\r\n");
    THighlightRect& area = Win->Window().HighlightSlots[hlArea];
    // Both edges belong to the area: columns 1 to 3 and rows 0 to 1 make 3 x 2 squares, which the
    // label shows as 300 x 200 at 100 pixels a square.
    area.Left = 1;
    area.Top = 0;
    area.Right = 3;
    area.Bottom = 1;
    area.Floor = 0;
    Dialogs.Files.push_back((Folders.ExportFolder / "oblast.dd2vtt").string());
    WhileModal([](QWidget* modal) {
        EXPECT_TRUE(modal->findChild<QRadioButton*>("VttAreaRadio")->isChecked());
        EXPECT_EQ(modal->findChild<QLabel*>("VttSizeLabel")->text(), "obrázek 300 x 200 pixelů");
        modal->findChild<QPushButton*>("VttExportButton")->click();
    });
    Win->Action("QALmenuitemVttExport")->trigger();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Export byl úspěšně proveden."});
    const nlohmann::json j = Exported("oblast.dd2vtt");
    EXPECT_EQ(j["resolution"]["map_size"], (nlohmann::json{{"x", 3}, {"y", 2}}));
    // Column 1 of the floor becomes 0 here, so everything lies one to the left: the walls of
    // columns 1 and 3 span 0 to 1 and 2 to 3, and the door's middle moves from 2.5 to 1.5.
    EXPECT_EQ(j["line_of_sight"], nlohmann::json::parse(R"([[{"x":0,"y":0.5},{"x":1,"y":0.5}],
                                                            [{"x":2,"y":0.5},{"x":3,"y":0.5}]])"));
    EXPECT_EQ(j["portals"][0]["position"], (nlohmann::json{{"x", 1.5}, {"y", 0.5}}));

    Dialogs = {};
    // A folder that already has the chosen name makes the writing fail on any system.
    std::filesystem::create_directories(Folders.ExportFolder / "slozka.dd2vtt");
    Dialogs.Files.push_back((Folders.ExportFolder / "slozka.dd2vtt").string());
    WhileModal([](QWidget* modal) { modal->findChild<QPushButton*>("VttExportButton")->click(); });
    Win->Action("QALmenuitemVttExport")->trigger();
    // The request for a file name is recorded first and the error second.
    ASSERT_EQ(Dialogs.Shown.size(), 2u);
    EXPECT_EQ(Dialogs.Shown[1].Kind, TDlgKind::Error);
    // rfind from position 0 tests the beginning only; the whole text is printed if the check
    // fails.
    EXPECT_EQ(Dialogs.Shown[1].Text.rfind("Export selhal!\r", 0), 0u) << Dialogs.Shown[1].Text;
}

// Without a map nothing is exported: the window offers to create one.
TEST_F(VttMenuTest, NoMapOpen) {
    // No configuration file was written, so there is no LASTMAP and the window starts without a
    // map.
    LoadStartupConfig(Config, Home, {});
    Win = std::make_unique<TQALmain>(Editor, Dialogs, Folders, Config);
    new TExportMenu(*Win, Dialogs);
    Win->show();
    Win->Activate();
    // No callback for a modal dialog is left here, because the export dialog must not open at all.
    Win->Action("QALmenuitemVttExport")->trigger();
    EXPECT_TRUE(Dialogs.FileSetups.empty());
    EXPECT_EQ(Dialogs.Shown.size(), 1u);
}

}  // namespace
