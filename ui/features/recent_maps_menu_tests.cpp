// GUI tests of "Nedávné mapy" and of the folder "Otevřít mapu" starts in.

#include <gtest/gtest.h>

#include <QMenu>

#include "main_window_testing.h"
#include "recent_maps_menu.h"

namespace {

class RecentMapsTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    QStringList Captions() {
        menu->Refresh();
        QStringList out;
        for (QAction* a : menu->Menu()->actions())
            out << (a->isEnabled() ? "" : "grey ") + a->text();
        return out;
    }
    QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
    TRecentMapsMenu* menu = nullptr;
};

TEST_F(RecentMapsTest, OpenedAndSavedMapsComeFirstAndOpenFromTheMenu) {
    // The list of the last run: one map still there, one gone.
    const std::filesystem::path other = Home / "jinde" / "dul.arm";
    SaveSample(other);
    const std::string gone = (Home / "smazana.arm").string();
    const std::string hrad = SaveSample(Folders.MapsFolder / "hrad.arm");
    WriteHomeFile("qalconfig.cfg", "LASTMAP " + hrad + "\r\nRECENTMAP " + other.string() +
                                       "\r\nRECENTMAP " + gone + "\r\n");
    Start();
    menu = new TRecentMapsMenu(*Win);

    // In the "Soubor" menu right after "Otevřít mapu"; the map opened at start comes first.
    const QList<QAction*> file = Win->Menu(TMainMenu::File)->actions();
    const qsizetype open = file.indexOf(Win->Action("QALmenuitemOpenMap"));
    EXPECT_EQ(file.value(open + 1), menu->Menu()->menuAction());
    EXPECT_EQ(menu->Menu()->title(), "Nedávné mapy");
    EXPECT_EQ(Captions(), (QStringList{"1  " + Q(hrad), "2  " + Q(other),
                                       "grey 3  " + QString::fromStdString(gone)}));

    // A click opens the map as "Otevřít mapu" would, and it moves to the front.
    Editor.MapModified = true;
    menu->Menu()->actions()[1]->trigger();
    EXPECT_EQ(Editor.MapFileName, other.string());
    EXPECT_FALSE(Editor.MapModified);
    EXPECT_TRUE(Dialogs.Shown.empty());  // no file dialog
    EXPECT_EQ(Captions().first(), "1  " + Q(other));

    // "Otevřít mapu" starts in the folder of that map; a saved map goes first too.
    Win->OpenMapClick();
    ASSERT_EQ(Dialogs.FileSetups.size(), 1u);
    EXPECT_EQ(Dialogs.FileSetups[0].StartFolder, other.parent_path().string());
    const std::filesystem::path copy = Folders.MapsFolder / "kopie.arm";
    Dialogs.Files = {copy.string()};
    Win->SaveAsClick();
    EXPECT_EQ(Captions().first(), "1  " + Q(copy));

    // The list goes into "qalconfig.cfg" with the other settings and is read at the next start.
    ASSERT_TRUE(Win->Commands().WriteConfig());
    const std::string text = ConfigText();
    EXPECT_NE(text.find("LASTMAP " + copy.string() + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("RECENTMAP " + copy.string() + "\r\nRECENTMAP " + other.string() +
                        "\r\nRECENTMAP " + hrad + "\r\nRECENTMAP " + gone + "\r\n"),
              std::string::npos);
    Win.reset();
    Config = {};
    Editor = {};
    Start();
    menu = new TRecentMapsMenu(*Win);
    EXPECT_EQ(Captions(), (QStringList{"1  " + Q(copy), "2  " + Q(other), "3  " + Q(hrad),
                                       "grey 4  " + QString::fromStdString(gone)}));
}

// Menus assign no accelerators: a "&" of a file name is shown as it is.
TEST_F(RecentMapsTest, AmpersandInAFileNameIsShownAsItIs) {
    const std::string path = SaveSample(Folders.MapsFolder / "R&D & spol.arm");
    WriteHomeFile("qalconfig.cfg", "LASTMAP " + path + "\r\n");
    Start();
    menu = new TRecentMapsMenu(*Win);
    menu->Refresh();
    QAction* item = menu->Menu()->actions().value(0);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().endsWith("R&&D && spol.arm")) << item->text().toStdString();
    EXPECT_EQ(item->text(), "1  " + Q(path).replace("&", "&&"));
    EXPECT_EQ(item->toolTip(), Q(path));
    item->trigger();
    EXPECT_EQ(Editor.MapFileName, path);
}

TEST_F(RecentMapsTest, EmptyListAndNoRememberedFolder) {
    Start();
    menu = new TRecentMapsMenu(*Win);
    EXPECT_EQ(Captions(), QStringList{"grey - žádné mapy -"});
    Win->OpenMapClick();
    ASSERT_EQ(Dialogs.FileSetups.size(), 1u);
    EXPECT_EQ(Dialogs.FileSetups[0].StartFolder, Folders.MapsFolder.string());
}

}  // namespace
