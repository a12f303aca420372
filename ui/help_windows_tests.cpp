// GUI tests of the help windows: the help window with its topic files and its F1 item.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "help_central.h"
#include "main_window_testing.h"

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
    // help5.txt in cp1250 with CR LF; help6.txt is a folder, help2.txt is missing.
    WriteHelp("help5.txt", "TIPY A TRIKY\r\n\r\nP\xF8idr\x9Ete CTRL\r\n");
    WriteHelp("help1.txt", "Prefabrik\xE1ty\n");
    fs::create_directories(Folders.HelpFolder / "help6.txt");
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
        {5, "TIPY A TRIKY\n\nPřidržte CTRL"},
        {1, "Prefabrikáty"},
        {2, "Soubor s nápovědou nenalezen."},
        {6, "Soubor s nápovědou nenalezen."},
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

TEST_F(HelpWindowsTest, F1TogglesTheHelpWindow) {
    Start();
    auto* help = new TQALhelpCentral(Folders.HelpFolder, Win.get());
    QAction* about = Win->AddMenuItem(TMainMenu::Help, "QALmenuitemAbout", "O programu");
    QAction* item = AddContextHelpItem(*Win, *help);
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

}  // namespace
