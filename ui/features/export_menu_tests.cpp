/*
 * Runs the export menu in an activated main window with a sample map loaded, from the menu texts
 * to the files written. File names, colours and messages go through scripted dialogs, while the
 * parameter and floor windows are real modal dialogs. Each of those blocks its caller, so a test
 * hands its steps to WhileModal before triggering the action that opens the window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "export_dialogs.h"
#include "export_menu.h"
#include "main_window_testing.h"
#include "ulmar_menu.h"

namespace {

class ExportMenuTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    // Order matters here: the configuration is loaded before the window is built from it, and the
    // menu is attached before Activate(), so that it receives the settings the window reads then.
    void StartExport(const std::string& config = {}) {
        const std::string path = SaveSample(Folders.MapsFolder / "hrad.arm");
        WriteHomeFile("qalconfig.cfg", "LASTMAP " + path + "\r\n" + config);
        LoadStartupConfig(Config, Home, {});
        Win = std::make_unique<TQALmain>(Editor, Dialogs, Folders, Config);
        // The export menu looks for the ULMAR button once, in its constructor, and places its own
        // buttons in front of it.
        new TUlmarMenu(*Win);  // attached first, as the program does
        Menu = new TExportMenu(*Win, Dialogs);
        Win->show();
        Win->Activate();
    }
    TExportMenu* Menu = nullptr;
};

TEST_F(ExportMenuTest, MenuItemsAndToolbarButtons) {
    StartExport();
    QMenu* menu = Win->Menu(TMainMenu::Export);
    EXPECT_TRUE(menu->menuAction()->isVisible());
    QStringList top;
    for (QAction* a : menu->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"Do HTML (Morvane)", "Do obrázku",
                                "Export pro virtuální stůl (Universal VTT)...", "Parametry..."}));
    for (const char* name :
         {"QALmenuitemAreaOnly", "QALmenuitemVisibleAreasOnly", "QALmenuitemWholeMap",
          "QALmenuitemAreaOnlyIMG", "QALmenuitemVisibleAreasOnlyIMG", "QALmenuitemWholeMapIMG"})
        EXPECT_NE(Win->Action(name), nullptr) << name;
    EXPECT_EQ(Win->Action("QALmenuitemWholeMapIMG")->text(), "Celá mapa");

    // Toolbar: pencil, picture, HTML, then ULMAR; a click on either shows the parameters.
    QToolBar* bar = Win->FastRunBar();
    QStringList order;
    // Separators and unnamed widgets are left out, so the positions below compare named buttons
    // only.
    for (QAction* a : bar->actions())
        if (QWidget* w = bar->widgetForAction(a); w && !w->objectName().isEmpty())
            order << w->objectName();
    const int image = order.indexOf("FastRunImage");
    EXPECT_GE(image, 0);
    EXPECT_EQ(order.indexOf("FastRunHtml"), image + 1);
    EXPECT_EQ(order.indexOf("FastRunUlmar"), image + 2);
    auto* html = bar->findChild<QToolButton*>("FastRunHtml");
    EXPECT_EQ(html->menu()->actions().size(), 3);
    bool shown = false;
    WhileModal([&shown](QWidget* modal) {
        shown = modal->windowTitle() == QStringLiteral("Parametry exportu");
        static_cast<QDialog*>(modal)->accept();
    });
    html->click();
    EXPECT_TRUE(shown);
}

TEST_F(ExportMenuTest, ConfigurationGivesTheFirstValuesAndGetsThemBack) {
    StartExport("HTM-GRIDWIDTH 3\r\nIMG-LEGENDS ON\r\nIMG-LEGENDLENGTH 50\r\nHTM-FLOORNAME ON\r\n");
    const TExportParams& p = Menu->Commands().Params;
    EXPECT_EQ(p.GridWidth, 3);
    EXPECT_EQ(p.LegendLengthText, "50");
    EXPECT_FALSE(p.SimpleLegends);
    EXPECT_FALSE(p.BiggerFloorName);
    // The change is made in the live parameters only; CurrentSettings() shows it because the menu
    // writes them back when the window collects its settings.
    Menu->Commands().Params.GridWidth = 1;
    EXPECT_EQ(Win->CurrentSettings().GridWidth, 1);
}

// The dialog itself: a legend length out of range becomes "10" when the field is left, the
// grid width may go to 0 once an export lowered the minimum, "Jiná..." selects the palette
// entry of its colour.
TEST_F(ExportMenuTest, ParametersDialogBehaviour) {
    StartExport();
    Dialogs.Files.push_back((Folders.ExportFolder / "hrad.htm").string());
    // The dialog's colour has red in the low byte and the HTML colour has it in the high byte, so
    // 0x0000FF here is expected as 0xFF0000 below.
    Dialogs.Colors.push_back(0x0000FF);  // red
    WhileModal([](QWidget* modal) {
        auto* length = modal->findChild<QLineEdit*>("LegDispLengthEdit");
        length->setFocus();
        length->setText("200");
        // setText does not emit editingFinished, so the signal that applies the range rule is sent
        // by hand.
        emit length->editingFinished();
        EXPECT_EQ(length->text(), "10");
        auto* grid = modal->findChild<QSpinBox*>("gridSizespin");
        EXPECT_EQ(grid->minimum(), 0);
        grid->setValue(0);
        modal->findChild<QPushButton*>("btnOtherGridColor")->click();
        EXPECT_TRUE(modal->findChild<QToolButton*>("ColGrid9")->isChecked());
        modal->findChild<QCheckBox*>("cbDispCoordSystem")->setChecked(false);
        EXPECT_FALSE(modal->findChild<QCheckBox*>("cbRelativeCoordSystem")->isEnabled());
        modal->findChild<QPushButton*>("Button1")->click();
    });
    // The dialog opens inside this call, and the queued file name and colour are used before it
    // returns.
    Win->Action("QALmenuitemWholeMap")->trigger();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Export úspěšně proveden."});
    const std::string page = ReadWholeFile(Folders.ExportFolder / "hrad.htm");
    EXPECT_EQ(Menu->Commands().Params.GridWidth, 0);
    EXPECT_EQ(HtmlGridColorOf(Menu->Commands().Params), 0xFF0000u);
    EXPECT_EQ(page.find("<small>"), std::string::npos);  // no coordinates
}

// Enter in the length field closes the dialog through its default button; the typed value
// goes through the same rule as when the field is left.
TEST_F(ExportMenuTest, LegendLengthConfirmedWithEnter) {
    StartExport();
    // 128 and 0 are within the range and stay as typed; 200 is too large and "abc" is no number,
    // so both become "10".
    for (const auto& [typed, kept] : {std::pair{"128", "128"}, std::pair{"200", "10"},
                                      std::pair{"abc", "10"}, std::pair{"0", "0"}}) {
        SCOPED_TRACE(typed);
        bool closed = false;
        // The binding is copied by name because a structured binding cannot be captured by the
        // default capture before C++20.
        WhileModal([&, typed = typed](QWidget* modal) {
            modal->findChild<QCheckBox*>("cbWriteLegends")->setChecked(true);
            auto* length = modal->findChild<QLineEdit*>("LegDispLengthEdit");
            ASSERT_TRUE(length->isEnabled());
            modal->activateWindow();
            length->setFocus();
            length->selectAll();
            QTest::keyClicks(length, QString::fromLatin1(typed));
            QTest::keyClick(length, Qt::Key_Return);
            closed = !modal->isVisible();
            // If Return did not close the dialog, its modal loop would go on and the test would
            // hang, so it is closed here and the check after the trigger reports the failure.
            if (!closed) static_cast<QDialog*>(modal)->reject();
        });
        Win->Action("QALmenuitemExportParams")->trigger();
        EXPECT_TRUE(closed);
        EXPECT_EQ(Menu->Commands().Params.LegendLengthText, kept);
    }
}

// The picture of the marked area through the menu: the area's rectangle of its floor, the file
// without an extension written as BMP.
TEST_F(ExportMenuTest, AreaPictureFromTheMenu) {
    StartExport();
    THighlightRect& area = Win->Window().HighlightSlots[hlArea];
    // The bounds are inclusive: columns 1 to 3 and row 2 alone give an area of three squares by
    // one.
    area.Left = 1;
    area.Top = 2;
    area.Right = 3;
    area.Bottom = 2;
    area.Floor = 1;
    Dialogs.Files.push_back((Folders.ExportFolder / "sklep").string());
    WhileModal([](QWidget* modal) {
        // The floor name is switched off so that the expected size below holds without it.
        modal->findChild<QCheckBox*>("cbDispFloorName")->setChecked(false);
        modal->findChild<QPushButton*>("Button1")->click();
    });
    Win->Action("QALmenuitemAreaOnlyIMG")->trigger();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Export byl úspěšně proveden."});
    const QImage picture(QString::fromStdString((Folders.ExportFolder / "sklep.bmp").string()));
    // The width is 3 * 42 - 2 + 40 = 164 pixels for the three columns, and the height is 40 + 40 =
    // 80 for the single row.
    EXPECT_EQ(picture.size(), QSize(3 * 42 - 2 + 40, 40 + 40));
}

TEST_F(ExportMenuTest, FloorQueryAnswers) {
    StartExport();
    TQALexportFloorQuery* query = Menu->FloorQuery();
    EXPECT_EQ(query->windowTitle(), "Exportovaná patra");
    // Each button carries its answer in its object name, and Run() must return that same number, 0
    // included.
    for (int answer : {kFloorQueryAll, kFloorQueryCurrent, 0}) {
        WhileModal([answer](QWidget* modal) {
            modal->findChild<QPushButton*>(QStringLiteral("FloorQuery%1").arg(answer))->click();
        });
        EXPECT_EQ(query->Run(), answer);
    }
}

}  // namespace
