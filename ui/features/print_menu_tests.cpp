#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "export_menu.h"
#include "file_io.h"
#include "main_window_testing.h"
#include "print_menu.h"

namespace {

class PrintMenuTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    void StartPrint(const std::string& config = {}) {
        const std::string path = SaveSample(Folders.MapsFolder / "hrad.arm");
        WriteHomeFile("qalconfig.cfg", "LASTMAP " + path + "\r\n" + config);
        LoadStartupConfig(Config, Home, {});
        Win = std::make_unique<TQALmain>(Editor, Dialogs, Folders, Config);
        Menu = new TPrintMenu(*Win, Dialogs);
        Win->show();
        Win->Activate();
    }
    TPrintMenu* Menu = nullptr;
};

// The print and export menus both keep their choices in the saved settings, whichever of
// them was attached first: neither silently replaces what the other reads and writes.
TEST_F(PrintMenuTest, SettingsSurviveBesideTheExportMenuInEitherOrder) {
    for (const bool printFirst : {true, false}) {
        SCOPED_TRACE(printFirst);
        Win.reset();
        Config = {};
        Editor = {};
        const std::string path = SaveSample(Folders.MapsFolder / "hrad.arm");
        WriteHomeFile("qalconfig.cfg",
                      "LASTMAP " + path + "\r\nPRT-SQUAREMM 30.0\r\nHTM-GRIDWIDTH 3\r\n");
        LoadStartupConfig(Config, Home, {});
        Win = std::make_unique<TQALmain>(Editor, Dialogs, Folders, Config);
        TPrintMenu* print = printFirst ? new TPrintMenu(*Win, Dialogs) : nullptr;
        auto* exportMenu = new TExportMenu(*Win, Dialogs);
        if (!printFirst) print = new TPrintMenu(*Win, Dialogs);
        Win->show();
        Win->Activate();
        // Both read their part of the configuration ...
        EXPECT_DOUBLE_EQ(print->Commands().Choice.SquareMm, 30.0);
        EXPECT_EQ(exportMenu->Commands().Params.GridWidth, 3);
        // ... and both write back what changed since.
        print->Commands().Choice.SquareMm = 35.0;
        exportMenu->Commands().Params.GridWidth = 1;
        const TSavedSettings settings = Win->CurrentSettings();
        EXPECT_DOUBLE_EQ(settings.Print.SquareMm, 35.0);
        EXPECT_EQ(settings.GridWidth, 1);
    }
}

TEST_F(PrintMenuTest, ItemsInTheFileMenu) {
    StartPrint();
    QStringList items;
    for (QAction* a : Win->Menu(TMainMenu::File)->actions())
        if (a->isVisible()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const int print = items.indexOf("Tisk...");
    ASSERT_GE(print, 1);
    EXPECT_EQ(items.mid(print - 2, 5),
              (QStringList{"Zavřít mapu", "-", "Tisk...", "Tisk do PDF...", "-"}));
    EXPECT_EQ(items.last(), "Konec");
    EXPECT_EQ(Win->Action("QALmenuitemPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

// The dialog counts the sheets as the values change and shows them over the floor; its
// values are the next print's and go to the configuration.
TEST_F(PrintMenuTest, DialogPreviewCountAndThePdf) {
    StartPrint("PRT-SQUAREMM 25.0\r\nPRT-PAPER 2\r\nPRT-OVERVIEW OFF\r\n");
    const std::filesystem::path pdf = Folders.ExportFolder / "stul.pdf";
    Dialogs.Files.push_back(pdf.string());
    Dialogs.Colors.push_back(0x0000FF);  // red, as the colour dialog gives it (BGR)
    WhileModal([](QWidget* modal) {
        modal->findChild<QPushButton*>("PrintGridColor")->click();
        auto* square = modal->findChild<QDoubleSpinBox*>("PrintSquareMm");
        EXPECT_DOUBLE_EQ(square->value(), 25);
        EXPECT_EQ(modal->findChild<QComboBox*>("PrintPaper")->currentIndex(), 2);
        auto* count = modal->findChild<QLabel*>("PrintCount");
        // "Patro 1", 12 x 10 squares of 25 mm: 300 x 250 mm fit one A3 sheet lying.
        EXPECT_EQ(count->text().toStdString(), "Listů: 1 (1 × 1, na šířku), stran: 1");
        modal->findChild<QComboBox*>("PrintPaper")->setCurrentIndex(0);
        modal->findChild<QComboBox*>("PrintOrientation")->setCurrentIndex(0);
        square->setValue(50);  // 600 x 500 mm on upright A4: 4 x 2
        modal->findChild<QCheckBox*>("PrintOverview")->setChecked(true);
        EXPECT_EQ(count->text().toStdString(), "Listů: 8 (4 × 2, na výšku), stran: 9");
        const auto* preview = static_cast<TQALprintDialog*>(modal)->Preview();
        EXPECT_EQ(preview->Sheets().Sheets(), 8);
        EXPECT_FALSE(modal->findChild<QCheckBox*>("PrintAreaOnly")->isEnabled());
        EXPECT_EQ(modal->findChild<QPushButton*>("PrintOk")->text(), "Uložit PDF...");
        modal->findChild<QPushButton*>("PrintOk")->click();
    });
    Win->Action("QALmenuitemPrintPdf")->trigger();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Tisk byl uložen do souboru PDF."});
    EXPECT_EQ(ReadWholeFile(pdf).rfind("%PDF", 0), 0u);
    const TSavedSettings saved = Win->CurrentSettings();
    EXPECT_DOUBLE_EQ(saved.Print.SquareMm, 50);
    EXPECT_EQ(saved.Print.Paper, 0);
    EXPECT_TRUE(saved.Print.Overview);
    EXPECT_EQ(saved.Print.GridColor, 0xFF0000u);

    // Cancelled: nothing is asked further and the values stay.
    WhileModal([](QWidget* modal) {
        modal->findChild<QDoubleSpinBox*>("PrintSquareMm")->setValue(12);
        modal->findChild<QPushButton*>("PrintCancel")->click();
    });
    Win->Action("QALmenuitemPrintPdf")->trigger();
    EXPECT_DOUBLE_EQ(Menu->Commands().Choice.SquareMm, 50);
    EXPECT_EQ(Dialogs.Messages().size(), 1u);
}

// The printer path with a printer that writes a file: the marked area only, its pages.
TEST_F(PrintMenuTest, PrinterGetsTheAreaPages) {
    StartPrint();
    THighlightRect& area = Win->Window().HighlightSlots[hlArea];
    area = {};
    area.Left = 0;
    area.Top = 0;
    area.Right = 9;  // 254 mm wide at 25.4 mm: two upright A4 sheets, or one lying
    area.Bottom = 1;
    area.Floor = Win->Editor().CurrentFloor;
    const std::filesystem::path out = Folders.ExportFolder / "printer.pdf";
    int asked = 0;
    Menu->AskPrinter = [&](QPrinter& printer) {
        ++asked;
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(out.string()));
        return true;
    };
    WhileModal([](QWidget* modal) {
        auto* areaOnly = modal->findChild<QCheckBox*>("PrintAreaOnly");
        EXPECT_TRUE(areaOnly->isEnabled());
        EXPECT_TRUE(areaOnly->isChecked());
        EXPECT_EQ(modal->findChild<QLabel*>("PrintCount")->text().toStdString(),
                  "Listů: 1 (1 × 1, na šířku), stran: 2");
        modal->findChild<QPushButton*>("PrintOk")->click();
    });
    Win->Action("QALmenuitemPrint")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_EQ(ReadWholeFile(out).rfind("%PDF", 0), 0u);
}

TEST_F(PrintMenuTest, ProgressWindowCountsPagesAndStops) {
    StartPrint();
    TPrintProgress& progress = Menu->ProgressWindow();
    EXPECT_TRUE(progress.Step(1, 7));
    ASSERT_NE(progress.Dialog(), nullptr);
    EXPECT_EQ(progress.Dialog()->maximum(), 7);
    EXPECT_EQ(progress.Dialog()->labelText(), "Strana 1 z 7");
    progress.Dialog()->cancel();
    EXPECT_FALSE(progress.Step(2, 7));
    progress.Done();
    EXPECT_EQ(progress.Dialog(), nullptr);
}

}  // namespace
