// GUI tests of the help windows: the help window with its topic files and its F1 item, the
// picture help from the grid's corner, the about screen.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "cell_painter.h"
#include "complex_help.h"
#include "edit_grid.h"
#include "english_ui.h"
#include "grid_controller.h"
#include "help_central.h"
#include "help_menu.h"
#include "logo_screen.h"
#include "main_window_testing.h"
#include "tile_catalogue.h"
#include "tile_masks.h"

namespace fs = std::filesystem;

namespace {

class HelpWindowsTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    void WriteHelp(const std::string& name, const std::string& bytes) {
        fs::create_directories(Folders.HelpFolder);
        std::ofstream(Folders.HelpFolder / name, std::ios::binary) << bytes;
    }
    // F1 reaches the main window only while it is the active one.
    void PressF1() {
        Win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Win.get()));
        QTest::keyClick(Win.get(), Qt::Key_F1);
    }
};

TEST_F(HelpWindowsTest, TabLoadsItsTopicFile) {
    EnsureTestApplication();
    // help5.txt in cp1250 with CR LF; help6.txt is a folder, help2.txt is missing, help3.txt a
    // FIFO that nobody writes (it used to hang the window), help4.txt a sparse 100 GB file.
    WriteHelp("help5.txt", "TIPY A TRIKY\r\n\r\nP\xF8idr\x9Ete CTRL\r\n");
    WriteHelp("help1.txt", "Prefabrik\xE1ty\n");
    fs::create_directories(Folders.HelpFolder / "help6.txt");
    ASSERT_EQ(::mkfifo((Folders.HelpFolder / "help3.txt").c_str(), 0644), 0);
    WriteHelp("help4.txt", "x");
    fs::resize_file(Folders.HelpFolder / "help4.txt", std::uintmax_t{100} << 30);
    TQALhelpCentral help(Folders.HelpFolder);
    EXPECT_EQ(help.windowTitle(), "Nápověda");
    EXPECT_EQ(help.minimumSize(), QSize(300, 450));
    EXPECT_EQ(help.TabButton(5)->text(), "Tipy a triky");
    EXPECT_EQ(help.SelectedTab(), TQALhelpCentral::NoTab);
    EXPECT_TRUE(help.HelpMemo()->isHidden());
    help.show();

    struct TCase {
        int tab;
        const char* text;
    };
    const TCase cases[] = {
        {5, "TIPY A TRIKY\n\nPřidržte CTRL"}, {1, "Prefabrikáty"},
        {2, "Soubor s nápovědou nenalezen."}, {6, "Soubor s nápovědou nenalezen."},
        {3, "Soubor s nápovědou nenalezen."}, {4, "Soubor s nápovědou nenalezen."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.tab);
        QTest::mouseClick(help.TabButton(c.tab), Qt::LeftButton);
        EXPECT_EQ(help.SelectedTab(), c.tab);
        EXPECT_TRUE(help.HelpMemo()->isVisible());
        EXPECT_TRUE(help.HelpMemo()->isReadOnly());
        EXPECT_EQ(help.HelpMemo()->toPlainText().toStdString(), c.text);
    }
    // Coming to the front again clears the choice.
    help.Activate();
    EXPECT_EQ(help.SelectedTab(), TQALhelpCentral::NoTab);
    EXPECT_TRUE(help.HelpMemo()->isHidden());
}

TEST_F(HelpWindowsTest, EnglishHelpComesFromItsOwnFiles) {
    EnsureTestApplication();
    EXPECT_EQ(HelpFolderFor(Folders.HelpFolder, TLanguage::Czech), Folders.HelpFolder);
    const fs::path english = HelpFolderFor(Folders.HelpFolder, TLanguage::English);
    EXPECT_EQ(english, Folders.HelpFolder / "en");
    WriteHelp("help5.txt", "TIPY A TRIKY\r\n");
    fs::create_directories(english);
    std::ofstream(english / "help5.txt", std::ios::binary) << "TIPS AND TRICKS\r\n\r\n- CTRL\r\n";

    TEnglishUi language;
    TQALhelpCentral help(english);
    EXPECT_EQ(help.windowTitle(), "Help");
    const char* const tabs[] = {
        "Making the program faster", "Prefabs",         "Copying areas",       "Export for Morvane",
        "Export to pictures",        "Tips and tricks", "Working with threads"};
    for (int i = 0; i < TQALhelpCentral::TopicCount; ++i)
        EXPECT_EQ(help.TabButton(i)->text(), tabs[i]);
    EXPECT_EQ(help.BottomLabel()->text(),
              "You can keep this help open and go on working. Press F1 in the main editor again "
              "to close the window.");
    help.show();
    QTest::mouseClick(help.TabButton(5), Qt::LeftButton);
    EXPECT_EQ(help.HelpMemo()->toPlainText(), "TIPS AND TRICKS\n\n- CTRL");
    QTest::mouseClick(help.TabButton(1), Qt::LeftButton);
    EXPECT_EQ(help.HelpMemo()->toPlainText(), "Help file not found.");

    // Every topic the program ships has its English file beside the Czech one.
    const fs::path shipped =
        fs::path(QAL_TESTDATA).parent_path().parent_path().parent_path() / "data" / "help";
    for (int i = 0; i < TQALhelpCentral::TopicCount; ++i) {
        const std::string name = "help" + std::to_string(i) + ".txt";
        EXPECT_TRUE(fs::is_regular_file(shipped / name)) << name;
        EXPECT_TRUE(fs::is_regular_file(HelpFolderFor(shipped, TLanguage::English) / name)) << name;
    }
}

TEST_F(HelpWindowsTest, F1TogglesTheHelpWindow) {
    Start();
    // Made in start-up order: the about screen first.
    QAction* about = (new TAboutItem(*Win, *new TQALlogoScreen(Win.get())))->Item();
    auto* help = new TQALhelpCentral(Folders.HelpFolder, Win.get());
    QAction* item = (new TContextHelpItem(*Win, *help))->Item();
    QMenu* menu = Win->Menu(TMainMenu::Help);
    EXPECT_EQ(menu->actions(), (QList<QAction*>{item, about}));
    EXPECT_EQ(item->text(), "Co mám dělat?");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(help->isVisible());

    PressF1();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    PressF1();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(help->isVisible());
    PressF1();
    EXPECT_TRUE(help->isVisible());

    // The window's own close button keeps the tick: the next F1 only unticks, the one after
    // shows the window again.
    EXPECT_TRUE(help->close());
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(item->isChecked());
    PressF1();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(help->isVisible());
    PressF1();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpWindowsTest, CornerQuestionMarkShowsPictureHelp) {
    using R = TDlgResult;
    StartWithSample();
    // The dialog is made before the tiles are loaded, as at start-up.
    TTileCatalogue catalogue;
    TGridPictures pictures{&catalogue, PrepareMasks(), MakeTopLeftImage()};
    TQALcomplexHelp help(&pictures, Win.get());
    EXPECT_EQ(help.windowTitle(), "Komplexní nápověda");
    EXPECT_EQ(help.size(), QSize(646, 523));
    const QRgb blue = qRgb(0, 0, 255);
    QImage tile(40, 40, QImage::Format_RGB32);
    tile.fill(blue);
    catalogue.TileList.push_back(tile);
    catalogue.KnownTiles.resize(2);
    catalogue.KnownTiles[1] = std::make_unique<TTileInfo>();
    catalogue.KnownTiles[1]->NotLoaded = false;
    catalogue.KnownTiles[1]->TileListIndex = 0;
    catalogue.KnownSets.push_back(TOneSet{"Sada", "Sada", "", {{1, 0, -1}}});
    Win->SetTiles(&catalogue, &pictures);
    TGridController grid(*Win->Grid(), Editor, Win->Window(), Dialogs, Win.get());
    new TPictureHelp(*Win, grid, help);

    struct TCase {
        const char* name;
        bool expert;
        R answer;
        bool shown;
    };
    const TCase cases[] = {
        {"answered Yes", false, R::Yes, true},
        {"answered No", false, R::No, false},
        {"expert mode", true, R::No, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Editor.ExpertMode = c.expert;
        Dialogs.Shown.clear();
        Dialogs.Answers = {c.answer};
        bool shown = false, closedByOk = false;
        QRgb seen = 0, hidden = 0;
        // Runs inside the dialog's own loop when it is shown, or after the click when not.
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget() != &help) return;
            shown = true;
            const QImage looks = help.Picture(2)->pixmap().toImage();
            seen = looks.pixel(23, 164);
            hidden = looks.pixel(23, 68);
            QTest::mouseClick(help.OkButton(), Qt::LeftButton);
            closedByOk = !help.isVisible();
            if (!closedByOk) help.reject();  // fails below instead of hanging
        });
        QTest::mouseClick(Win->Grid()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(20);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(closedByOk, c.shown);
        EXPECT_EQ(Dialogs.Messages().size(), c.expert ? 0u : 1u);
        if (!c.expert) {
            EXPECT_TRUE(Dialogs.Messages()[0].starts_with("Přejete si obdržet KOMPLEXNÍ"));
        }
        if (c.shown) {
            // The squares show the tile loaded after the dialog was made, in their looks.
            EXPECT_EQ(seen, blue);
            EXPECT_NE(hidden, blue);
        }
    }
}

TEST_F(HelpWindowsTest, AboutScreenClosesOnAnyClick) {
    Start();
    auto* logo = new TQALlogoScreen(Win.get());
    QAction* item = (new TAboutItem(*Win, *logo))->Item();
    EXPECT_EQ(item->text(), "O programu");
    const QScreen* screen = Win->screen();
    // Where the click goes: 0 the title text, 1 an empty spot low on the screen, 2 the "x".
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        bool shown = false, stillOpen = false;
        QRect geometry;
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget() != logo) return;
            shown = true;
            geometry = logo->geometry();
            QWidget* target = i == 2 ? logo->CloseButton() : static_cast<QWidget*>(logo);
            const QPoint at = i == 0   ? logo->TitleLabel()->geometry().center()
                              : i == 1 ? QPoint(10, logo->height() - 10)
                                       : logo->CloseButton()->rect().center();
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            // A click that did not close it fails the case instead of hanging the test.
            stillOpen = logo->isVisible();
            if (stillOpen) logo->reject();
        });
        item->trigger();
        QTest::qWait(20);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(geometry, screen->geometry());
    }
    EXPECT_TRUE(logo->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(logo->CloseButton()->toolTip(), "Zpět");
    // The button sits in the top right corner.
    EXPECT_EQ(logo->CloseButton()->geometry().right(), logo->width() - 5);
}

}  // namespace
