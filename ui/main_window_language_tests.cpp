// The main window's menus, tool tabs and title in Czech and in English, text by text.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <optional>

#include "english_ui.h"
#include "main_window_testing.h"

namespace {

// Opens the real main window once per language and compares its texts with a table row written out
// in full. Describe turns a menu and its submenus into one string, so a missing, extra or
// misplaced item fails the same comparison as a wrong word. The language object is made before
// Start creates the window, because the captions are fetched with tr() while the menus are built,
// and it outlives that window.
class MainWindowLanguageTest : public ::testing::Test, public TMainWindowFixture {};

// "Title: item, item, Submenu > (item, item)" of a menu, separators and hidden items left out.
QString Describe(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // SecretSave sits hidden at the end of the File menu, so the expected text closes its
        // bracket right after "Konec" or "Exit".
        if (action->isSeparator() || !action->isVisible()) continue;
        // A submenu is described by recursion and counts as one item of the outer list: Grid
        // inside View becomes "Grid > (Show)". A menu without visible items would give "Title >
        // ()".
        items << (action->menu() ? Describe(action->menu()) : action->text());
    }
    return menu->title() + QStringLiteral(" > (") + items.join(QStringLiteral(", ")) +
           QStringLiteral(")");
}

TEST_F(MainWindowLanguageTest, MenusTabsAndTitleInBothLanguages) {
    struct TLanguageCase {
        bool English;
        const char* Menus[4];   // File, Edit, Settings, View
        const char* Others[3];  // Export, Help, Debug (titles only; their items come later)
        const char* Tabs[4];
        const char* Title;
    };
    const TLanguageCase cases[] = {
        {false,
         {"Soubor > (Nová mapa, Uložit mapu, Uložit jako..., Otevřít mapu, Zavřít mapu, Konec)",
          "Úpravy > (Zpět)",
          "Nastavení > (Expert, Rychlý panel, Šířka panelu > (3 dlaždice, 5 dlaždic, 7 dlaždic, "
          "10 dlaždic))",
          "Zobrazení > (Síť > (Zobrazit), Velikost polí > (Malá (10pix), Střední (20 pix), "
          "Středně velká (30 pix), Velká (40 pix)), Aktualizuj, Kresli tužkou, Ukazuj legendy)"},
         {"Export", "Nápověda", "Debug"},
         {"Povrch", "Legenda", "Oblast", "Vlákno"},
         "QAL - [Žádná mapa]"},
        {true,
         {"File > (New map, Save map, Save as..., Open map, Close map, Exit)", "Edit > (Undo)",
          "Settings > (Expert, Quick panel, Panel width > (3 tiles, 5 tiles, 7 tiles, 10 tiles))",
          "View > (Grid > (Show), Square size > (Small (10 pix), Medium (20 pix), Medium large "
          "(30 pix), Large (40 pix)), Refresh, Pencil drawing, Show legends)"},
         {"Export", "Help", "Debug"},
         {"Surface", "Legend", "Area", "Thread"},
         "QAL - [No map]"},
    };
    for (const TLanguageCase& c : cases) {
        SCOPED_TRACE(c.English ? "English" : "Czech");
        // Declared inside the loop, so it ends with its round, after the Win.reset() at the bottom
        // has removed the window. The Czech round leaves it empty.
        std::optional<TEnglishUi> language;
        if (c.English) language.emplace();
        Win.reset();
        Start();
        const TMainMenu described[] = {TMainMenu::File, TMainMenu::Edit, TMainMenu::Settings,
                                       TMainMenu::View};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Describe(Win->Menu(described[i])), QString::fromUtf8(c.Menus[i]));
        // UpdateMenuBar keeps these out of the bar while they are empty, but Menu() still reaches
        // them, so their titles can be compared.
        const TMainMenu titled[] = {TMainMenu::Export, TMainMenu::Help, TMainMenu::Debug};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Win->Menu(titled[i])->title(), QString::fromUtf8(c.Others[i]));
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(Win->ToolTabButton(tab)->text(), QString::fromUtf8(c.Tabs[tab]));
        EXPECT_EQ(Win->windowTitle(), QString::fromUtf8(c.Title));
        // The hints of the items are translated with them.
        EXPECT_EQ(Win->Action("QALmenuitemNewMap")->toolTip(),
                  QString::fromUtf8(c.English ? "New map (Ctrl+N)" : "Nová mapa (Ctrl+N)"));
        Win.reset();
    }
}

}  // namespace
