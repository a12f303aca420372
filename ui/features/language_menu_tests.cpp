// The language submenu: what it offers, and the LANGUAGE line it leaves in user.cfg.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QMenu>

#include "config.h"
#include "file_io.h"
#include "language_menu.h"
#include "main_window_testing.h"

namespace {

class LanguageMenuTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    // Finds an action by its object name, so the lookup does not depend on the caption. Gives null
    // when there is none.
    QAction* Item(QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_F(LanguageMenuTest, ChoiceIsKeptForTheNextStartAndSaysSo) {
    // The file starts with a comment holding a non-ASCII byte and with another switch; both must
    // come through the saves byte for byte, CR LF included.
    WriteHomeFile("user.cfg", "# U\x9Eivatel\r\nDEBUGMODE\r\n");
    Start();
    QMenu* menu = (new TLanguageMenu(*Win, Home / UserConfigFileName, TLanguage::Czech))->Menu();
    EXPECT_EQ(menu->title(), "Jazyk / Language");
    EXPECT_TRUE(Win->Menu(TMainMenu::Settings)->actions().contains(menu->menuAction()));
    QAction* cs = Item(menu, "QALmenuitemLanguageCs");
    QAction* en = Item(menu, "QALmenuitemLanguageEn");
    // Stops here on a missing item, as the lines below dereference both pointers.
    ASSERT_TRUE(cs && en);
    EXPECT_EQ(cs->text(), "Čeština");
    EXPECT_EQ(en->text(), "English");
    EXPECT_TRUE(cs->isChecked());

    // trigger() acts like a click and emits triggered; setChecked() would move the tick without
    // saving.
    en->trigger();
    EXPECT_TRUE(en->isChecked());
    EXPECT_FALSE(cs->isChecked());
    EXPECT_EQ(ReadWholeFile(Home / "user.cfg"), "# U\x9Eivatel\r\nDEBUGMODE\r\nLANGUAGE en\r\n");
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_EQ(Dialogs.Messages()[0], "Jazyk se změní při příštím spuštění programu.");
    EXPECT_EQ(Dialogs.Shown[0].Kind, TDlgKind::Information);

    // The second choice must replace the LANGUAGE line: the file again ends with a single one, now
    // cs instead of en.
    cs->trigger();
    EXPECT_EQ(ReadWholeFile(Home / "user.cfg"), "# U\x9Eivatel\r\nDEBUGMODE\r\nLANGUAGE cs\r\n");
}

TEST_F(LanguageMenuTest, UnwritableUserCfgIsReported) {
    Start();
    // A folder where the file should be: nothing can be written there.
    std::filesystem::create_directories(Home / "user.cfg");
    QMenu* menu = (new TLanguageMenu(*Win, Home / UserConfigFileName, TLanguage::Czech))->Menu();
    Item(menu, "QALmenuitemLanguageEn")->trigger();
    // Exactly one dialog: the error must not be followed by the notice about the next start.
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].Kind, TDlgKind::Error);
    // rfind with position 0 tests for a prefix. The rest of the message holds the path and the
    // error text, which are not compared.
    EXPECT_EQ(Dialogs.Messages()[0].rfind("Volbu jazyka nelze uložit do ", 0), 0u)
        << Dialogs.Messages()[0];
    // The tick goes back to the language the next start will really have.
    EXPECT_TRUE(Item(menu, "QALmenuitemLanguageCs")->isChecked());
}

}  // namespace
