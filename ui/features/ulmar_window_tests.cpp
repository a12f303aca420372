// GUI tests of partner mode in the main window: the "ULMAR" submenu and its toolbar button as
// the configuration sets them, opening and saving partner maps through the menu, and the legend
// tool that partner maps never get.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

#include "edit_grid.h"
#include "file_io.h"
#include "grid_controller.h"
#include "main_window_testing.h"
#include "thread_panel.h"
#include "thread_tools.h"
#include "ulmar_map.h"
#include "ulmar_menu.h"

namespace fs = std::filesystem;
using R = TDlgResult;

namespace {

// Runs the real main window with the ULMAR menu attached. The tests write the configuration, start
// the window, queue the answers in Dialogs and then trigger actions by object name, checking the
// editor state and what Dialogs recorded.
class UlmarWindowTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    UlmarWindowTest() {
        // The hook is set before any start, because the menu must be there when the window is
        // first activated. The window is the menu's QObject parent and deletes it, so no pointer
        // is kept.
        Attach = [](TQALmain& win) { new TUlmarMenu(win); };
    }
    QToolButton* UlmarButton() const {
        return Win->FastRunBar()->findChild<QToolButton*>(QStringLiteral("FastRunUlmar"));
    }
    // The toolbar's action of the drop-down button (hidden with the toolbar's own flag).
    QAction* UlmarButtonAction() const {
        for (QAction* a : Win->FastRunBar()->actions())
            if (Win->FastRunBar()->widgetForAction(a) == UlmarButton()) return a;
        return nullptr;
    }
    // The file is written first because the settings are taken from it during the restart.
    void Restart(const std::string& userCfg) {
        WriteHomeFile("user.cfg", userCfg);
        RestartWithSample();
    }
};

// Starts the window once per configuration and checks that menu, button, check mark and editor
// state agree, then flips the guard through the menu.
TEST_F(UlmarWindowTest, SubmenuGuardAndLastMapFollowTheConfiguration) {
    struct TCase {
        const char* UserCfg;
        bool Partner;
        bool Guard;
    };
    // The cases fix how the lines are read: "ULMARMODE x" still turns partner mode on, and "OFF"
    // ends the guard while lower-case "off" leaves it on. With no lines at all partner mode is off
    // and the guard on.
    for (const TCase& c : {TCase{"", false, true}, TCase{"ULMARMODE\r\n", true, true},
                           TCase{"ULMARMODE x\r\nULMARGUARD OFF\r\n", true, false},
                           TCase{"ULMARMODE\r\nULMARGUARD off\r\n", true, true}}) {
        SCOPED_TRACE(c.UserCfg);
        Restart(c.UserCfg);
        QAction* submenu = Win->findChild<QMenu*>(QStringLiteral("QALsubmenuUlmar"))->menuAction();
        EXPECT_EQ(submenu->isVisible(), c.Partner);
        EXPECT_EQ(submenu->toolTip(), "Nabídka pro ULMAR");
        ASSERT_NE(UlmarButtonAction(), nullptr);
        EXPECT_EQ(UlmarButtonAction()->isVisible(), c.Partner);
        // Button and submenu share one QMenu, so the captions and the check mark need testing only
        // once.
        EXPECT_EQ(UlmarButton()->menu(), submenu->menu());
        QStringList captions;
        for (QAction* a : submenu->menu()->actions()) captions << a->text();
        EXPECT_EQ(captions,
                  (QStringList{"Otevřít Ulmar-mapu", "Uložit jako Ulmar-mapu", "Hlídání"}));
        EXPECT_EQ(Editor.UlmarMode, c.Partner);
        EXPECT_EQ(Editor.UlmarGuard, c.Guard);
        EXPECT_EQ(Win->Action("QALmenuitemUlmarGuard")->isChecked(), c.Guard);
        // The last map is not reopened in partner mode.
        EXPECT_EQ(Editor.MapOpen, !c.Partner);
        // trigger() toggles the checkable item first and hands the new state to SetGuard, so a
        // guard that began on must now be off in the editor.
        Win->Action("QALmenuitemUlmarGuard")->trigger();
        EXPECT_EQ(Editor.UlmarGuard, !c.Guard);
    }
}

// Partner mode alone must refuse the legend tool, whatever the guard says, and the refusal must
// also drop the tool that was active before.
TEST_F(UlmarWindowTest, LegendToolRefusedWithTheGuardOnAndOff) {
    for (const char* userCfg : {"ULMARMODE\r\n", "ULMARMODE\r\nULMARGUARD OFF\r\n"}) {
        SCOPED_TRACE(userCfg);
        Restart(userCfg);
        // A partner map open, so that only partner mode stands in the way.
        const fs::path dat = Folders.MapsFolder / "les.dat";
        std::ofstream(dat, std::ios::binary) << "\"1*x*1;\"\r\n";
        // The queued path answers the file dialog that the menu item opens next.
        Dialogs.Files = {dat.string()};
        Win->Action("QALmenuitemOpenUlmarMap")->trigger();
        ASSERT_TRUE(Editor.MapOpen);
        QTest::mouseClick(Win->ToolTabButton(TabSurface), Qt::LeftButton);
        ASSERT_TRUE(Win->SurfaceGroup()->isVisible());
        // With a tile chosen the surface tool is ready to paint, so the checks below can tell a
        // dropped tool from one that was never active.
        Win->TileChosen(60005);
        // Forgets everything recorded so far, so the single beep and the empty list below belong
        // to the legend click alone.
        Dialogs = {};
        QTest::mouseClick(Win->ToolTabButton(TabLegend), Qt::LeftButton);
        EXPECT_EQ(Dialogs.Beeps, 1);
        EXPECT_FALSE(Win->SurfaceGroup()->isVisible());
        EXPECT_FALSE(Win->AreaGroup()->isVisible());
        EXPECT_FALSE(Win->ThreadGroup()->isVisible());
        EXPECT_FALSE(Win->ToolTabButton(TabLegend)->isChecked());
        EXPECT_TRUE(Dialogs.Shown.empty());
        // No tool is left working: the surface tool chosen before is gone too, so a click on
        // the grid paints nothing.
        EXPECT_EQ(Win->SelectedTab(), TabNone);
        EXPECT_EQ(Win->Window().ActiveTool, toolNone);
        EXPECT_FALSE(Win->ToolTabButton(TabSurface)->isChecked());
        // A copy, not a reference: a reference would follow the change it is meant to detect.
        const TSquare before = Editor.CurrentMap.Floors[0].Squares[2][2];
        // The controller is connected so that clicks on the view would reach the editing code;
        // without it the square would stay the same for the wrong reason.
        TGridController* grid = ConnectGrid();
        QTest::mouseClick(View(), Qt::LeftButton, {}, At(2, 2));
        QTest::mouseClick(View(), Qt::RightButton, {}, At(2, 2));
        EXPECT_EQ(Editor.CurrentMap.Floors[0].Squares[2][2], before);
        EXPECT_FALSE(Editor.MapModified);
        EXPECT_TRUE(Dialogs.Shown.empty());
        delete grid;
    }
}

// Every close and open leaves the default look: no tab, no tool group, no tool. Nothing of
// the tool chosen on the old map may work on the next one.
TEST_F(UlmarWindowTest, CloseAndOpenLeaveNoTool) {
    // The trace prints the path as its number: 0 for Close, 1 for OpenPartner, 2 for OpenOwn.
    enum TPath { Close, OpenPartner, OpenOwn };
    const fs::path first = Folders.MapsFolder / "les.dat";
    const fs::path second = Folders.MapsFolder / "hory.dat";
    // Two partner maps with the same squares, so that one can be opened while the other is still
    // open.
    for (const fs::path& dat : {first, second})
        std::ofstream(dat, std::ios::binary) << "\"1*x*1;2*x*1;3*x*1;\"\r\n";
    // The thread tool needs a thread to choose, so one is put into the folder before the window
    // starts.
    std::ofstream(Folders.ThreadsFolder / "zed.atf", std::ios::binary)
        << "MORVANETHREAD\r\nTHREADNAME Hradni zed\r\n_W_E_ 524\r\n_N_S_ 566\r\n";
    const std::string own = SaveSample(Folders.MapsFolder / "hrad.arm");
    // Two tools times three ways of leaving the map give six rounds, each in a freshly started
    // window, so that no round inherits a tool.
    for (const bool thread : {false, true}) {
        for (const TPath path : {Close, OpenPartner, OpenOwn}) {
            SCOPED_TRACE(testing::Message() << (thread ? "thread, " : "surface, ") << path);
            Restart("ULMARMODE\r\n");
            TGridController* grid = ConnectGrid();
            auto* threads = new TThreadTools(*Win, *grid, nullptr, nullptr, false);
            Dialogs.Files = {first.string()};
            Win->Action("QALmenuitemOpenUlmarMap")->trigger();
            ASSERT_TRUE(Editor.MapOpen);
            if (thread) {
                QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
                // Choosing a list entry from code does not emit activated, so the signal is sent
                // by hand as if the user had picked the first thread.
                emit threads->Panel()->ThreadList()->activated(0);
                ASSERT_EQ(Win->Window().ToolParam, 1000);
            } else {
                QTest::mouseClick(Win->ToolTabButton(TabSurface), Qt::LeftButton);
                Win->TileChosen(60009);
                ASSERT_EQ(Win->Window().ActiveTool, toolSurface);
            }
            // The reset comes before the answer is queued, as it would otherwise throw the answer
            // away.
            Dialogs = {};
            Dialogs.Answers = {R::Yes};  // "Opravdu zavřít mapu?"
            switch (path) {
                case Close:
                    Win->Action("QALmenuitemCloseMap")->trigger();
                    break;
                case OpenPartner:
                    Dialogs.Files = {second.string()};
                    Win->Action("QALmenuitemOpenUlmarMap")->trigger();
                    break;
                case OpenOwn:
                    Dialogs.Files = {own};
                    Win->Action("QALmenuitemOpenMap")->trigger();
                    break;
            }
            // Makes sure the path really ran: a map is open after both openings and none after
            // Close.
            ASSERT_EQ(Editor.MapOpen, path != Close);
            EXPECT_EQ(Win->SelectedTab(), TabNone);
            EXPECT_EQ(Win->Window().ActiveTool, toolNone);
            for (QGroupBox* group : {Win->SurfaceGroup(), Win->AreaGroup(), Win->ThreadGroup()})
                EXPECT_FALSE(group->isVisible()) << group->objectName().toStdString();
            // With the map closed there is nothing to drag over, so this round ends with the look
            // of the window.
            if (!Editor.MapOpen) continue;
            // A drag over the new map changes nothing.
            const auto before = Editor.CurrentMap.Floors[0].Squares;
            QTest::mousePress(View(), Qt::LeftButton, {}, At(0, 0));
            for (int x = 1; x <= 4; ++x) {
                // A move has no button of its own, but the left one is listed as held down, which
                // is what makes it a drag. The squares 1 to 4 of the top row are crossed one by
                // one.
                QMouseEvent move(QEvent::MouseMove, At(x, 0), View()->mapToGlobal(At(x, 0)),
                                 Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(View(), &move);
            }
            QTest::mouseRelease(View(), Qt::LeftButton, {}, At(4, 0));
            EXPECT_EQ(Editor.CurrentMap.Floors[0].Squares, before);
            EXPECT_FALSE(Editor.MapModified);
        }
    }
}

// Takes one partner map through opening, a refused save, a confirmed save and the change to a map
// of the editor's own format.
TEST_F(UlmarWindowTest, OpenAndSaveThroughTheMenu) {
    WriteHomeFile("user.cfg", "ULMARMODE\r\n");
    Start();
    const fs::path dat = Folders.MapsFolder / "sklep.dat";
    // The line break inside the quotes must not start a new row: the second entry, 13*x*0, lands
    // in column 1 of row 0 as tile 60013, hidden because of its last 0.
    std::ofstream(dat, std::ios::binary) << "\"12*x*1;\r\n13*x*0;\"\r\n";
    Dialogs.Files = {dat.string()};
    Win->Action("QALmenuitemOpenUlmarMap")->trigger();
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_EQ(Title(), "QAL - [Mapa z Ulmar] - (1) Ulmar 1.patro");
    // 30 columns of squares and the header column make 31, and the rows likewise; 30 x 30 is also
    // where the 900 squares of the warning below come from.
    EXPECT_EQ(Win->Grid()->ColCount(), 31);
    EXPECT_EQ(Win->Grid()->RowCount(), 31);
    EXPECT_EQ(Editor.CurrentMap.Floors[0].Squares[1][0], (TSquare{60013, ssHidden}));

    // Two partner tiles, 898 empty squares: the warning first, No writes nothing.
    const fs::path out = Folders.MapsFolder / "ven.dat";
    Dialogs = {};
    Dialogs.Answers = {R::No};
    Win->Action("QALmenuitemSaveUlmarMap")->trigger();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{UlmarMissingTilesWarning(898)});
    EXPECT_FALSE(fs::exists(out));
    // Dialogs is not reset here, so the warning of the refused save stays in its list.
    Dialogs.Answers = {R::Yes};
    Dialogs.Files = {out.string()};
    Win->Action("QALmenuitemSaveUlmarMap")->trigger();
    // Only the last message is compared, because both warnings come before it.
    EXPECT_EQ(Dialogs.Messages().back(), TextUlmarSaved);
    // The 898 empty squares are left out and the line break of the source file is gone, so the two
    // entries stand on one line.
    EXPECT_EQ(ReadWholeFile(out), "\"12*x*1;13*x*0;\"\r\n");

    // A map of the editor's own format ends partner mode.
    const std::string arm = SaveSample(Folders.MapsFolder / "hrad.arm");
    Dialogs = {};
    Dialogs.Answers = {R::Yes};  // close the saved partner map
    Dialogs.Files = {arm};
    Win->OpenMapClick();
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1");
    // Partner mode ends although user.cfg still asks for it, so opening a map overrides the
    // configured mode for this run.
    EXPECT_FALSE(Editor.UlmarMode);
}

}  // namespace
