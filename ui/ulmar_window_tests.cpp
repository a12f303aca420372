// GUI tests of partner mode in the main window: the "ULMAR" submenu and its toolbar button as
// the configuration sets them, opening and saving partner maps through the menu, and the legend
// tool that partner maps never get.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

#include "edit_grid.h"
#include "file_io.h"
#include "main_window_testing.h"
#include "ulmar_map.h"

namespace fs = std::filesystem;
using R = TDlgResult;

namespace {

class UlmarWindowTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    QToolButton* UlmarButton() const {
        return Win->FastRunBar()->findChild<QToolButton*>(QStringLiteral("FastRunUlmar"));
    }
    // The toolbar's action of the drop-down button (hidden with the toolbar's own flag).
    QAction* UlmarButtonAction() const {
        for (QAction* a : Win->FastRunBar()->actions())
            if (Win->FastRunBar()->widgetForAction(a) == UlmarButton()) return a;
        return nullptr;
    }
    void Restart(const std::string& userCfg) {
        WriteHomeFile("user.cfg", userCfg);
        RestartWithSample();
    }
};

TEST_F(UlmarWindowTest, SubmenuGuardAndLastMapFollowTheConfiguration) {
    struct TCase {
        const char* UserCfg;
        bool Partner;
        bool Guard;
    };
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
        Win->Action("QALmenuitemUlmarGuard")->trigger();
        EXPECT_EQ(Editor.UlmarGuard, !c.Guard);
    }
}

TEST_F(UlmarWindowTest, LegendToolRefusedWithTheGuardOnAndOff) {
    for (const char* userCfg : {"ULMARMODE\r\n", "ULMARMODE\r\nULMARGUARD OFF\r\n"}) {
        SCOPED_TRACE(userCfg);
        Restart(userCfg);
        // A partner map open, so that only partner mode stands in the way.
        const fs::path dat = Folders.MapsFolder / "les.dat";
        std::ofstream(dat, std::ios::binary) << "\"1*x*1;\"\r\n";
        Dialogs.Files = {dat.string()};
        Win->Action("QALmenuitemOpenUlmarMap")->trigger();
        ASSERT_TRUE(Editor.MapOpen);
        QTest::mouseClick(Win->ToolTabButton(TabSurface), Qt::LeftButton);
        ASSERT_TRUE(Win->SurfaceGroup()->isVisible());
        Dialogs = {};
        QTest::mouseClick(Win->ToolTabButton(TabLegend), Qt::LeftButton);
        EXPECT_EQ(Dialogs.Beeps, 1);
        EXPECT_FALSE(Win->SurfaceGroup()->isVisible());
        EXPECT_FALSE(Win->AreaGroup()->isVisible());
        EXPECT_FALSE(Win->ThreadGroup()->isVisible());
        EXPECT_FALSE(Win->ToolTabButton(TabLegend)->isChecked());
        EXPECT_TRUE(Dialogs.Shown.empty());
        // The refused tab gives way to the tool chosen before.
        EXPECT_EQ(Win->SelectedTab(), TabSurface);
        EXPECT_EQ(Win->Window().ActiveTool, toolSurface);
    }
}

TEST_F(UlmarWindowTest, OpenAndSaveThroughTheMenu) {
    WriteHomeFile("user.cfg", "ULMARMODE\r\n");
    Start();
    const fs::path dat = Folders.MapsFolder / "sklep.dat";
    std::ofstream(dat, std::ios::binary) << "\"12*x*1;\r\n13*x*0;\"\r\n";
    Dialogs.Files = {dat.string()};
    Win->Action("QALmenuitemOpenUlmarMap")->trigger();
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_EQ(Title(), "QAL - [Mapa z Ulmar] - (1) Ulmar 1.patro");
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
    Dialogs.Answers = {R::Yes};
    Dialogs.Files = {out.string()};
    Win->Action("QALmenuitemSaveUlmarMap")->trigger();
    EXPECT_EQ(Dialogs.Messages().back(), TextUlmarSaved);
    EXPECT_EQ(ReadWholeFile(out), "\"12*x*1;13*x*0;\"\r\n");

    // A map of the editor's own format ends partner mode.
    const std::string arm = SaveSample(Folders.MapsFolder / "hrad.arm");
    Dialogs = {};
    Dialogs.Answers = {R::Yes};  // close the saved partner map
    Dialogs.Files = {arm};
    Win->OpenMapClick();
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1");
    EXPECT_FALSE(Editor.UlmarMode);
}

}  // namespace
