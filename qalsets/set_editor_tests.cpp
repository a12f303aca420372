// The tile-set editor's commands without windows: saving with its checks in their order, the
// list buttons, the roots, and the batch form.

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <filesystem>
#include <fstream>

#include "qt_path.h"
#include "scripted_sets_dialogs.h"
#include "set_editor.h"
#include "sets_batch.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The message texts are compared whole with what the scripted dialogs recorded, so a changed word
// or space in the editor's Czech wording fails the tests that use them.
const QString NoBmp = QStringLiteral("Není co ukládat - nepřidali jste žádné BMP soubory!");
const QString FewerWeb = QStringLiteral(
    "POZOR! K daným BMP souborům se snažíte přiřadit neodpovídající počet WEBových souborů! To "
    "zřejmě není správné! Opravdu chcete sadu uložit???");
const QString MoreWeb = QStringLiteral(
    "POZOR! K daným BMP souborům se snažíte přiřadit více WEBových souborů, než je zapotřebí! To "
    "zřejmě není správné! Opravdu chcete sadu uložit???");
const QString Misplaced = QStringLiteral(
    "Označené soubory v seznamech jsou CHYBNĚ umístěné - odstraňte je ze seznamu, zkopírujte je "
    "na správné místo a přidejte je znovu!");

// Opened without the Text flag, so "\r\n" arrives unchanged and the line ends of a control file
// can be checked. A file that cannot be opened gives an empty array, which then fails the
// comparison with the expected text.
QByteArray ReadFile(const fs::path& path) {
    QFile file(Q(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ofstream creates no folders, so the parents are made first; a name such as
// "Hrad/sub.bmp/inner.bmp" therefore also leaves a folder called "sub.bmp". The content is no
// picture, which is enough where names and existence count.
void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

class SetEditorTest : public ::testing::Test {
  protected:
    // Items(3, "b") gives b0.bmp, b1.bmp, b2.bmp. The web lists use it too, with the same .bmp
    // ending, because those cases depend on the number of items and on their being relative.
    QStringList Items(int n, const char* prefix) {
        QStringList items;
        for (int i = 0; i < n; ++i) items << QStringLiteral("%1%2.bmp").arg(prefix).arg(i);
        return items;
    }
    TTempFolder m_temp;
    TScriptedSetsDialogs m_dialogs;
    // Declared after the folder and the dialogs because its initializer uses both, and members are
    // initialized in the order of declaration. The "/" is added because the constructor expects a
    // folder that ends with a separator.
    TSetEditor m_editor{m_dialogs, Q(m_temp.Path()) + "/"};
};

// Each row gives one pair of lists and the scripted answers, then names the messages expected in
// order and whether the save dialog is reached. The rows fix the order: an empty BMP list stops
// first, then the counts are questioned, then misplaced paths are refused.
TEST_F(SetEditorTest, SaveRunsItsChecksInOrderAndStopsAtTheFirstRefusal) {
    struct TCase {
        const char* Name;
        QStringList Bmp, Web;
        // Answers to the yes/no questions, in the order asked. The row must use them up, so an
        // answer left over means that an expected question did not come.
        std::deque<bool> Answers;
        QStringList Texts;  // every message shown, in order
        bool SaveDialog;
    };
    // Two web files for three BMPs raise the question for fewer, two for one the question for
    // more, while no web file at all passes without a question. The row with "/abs/w1.gif" shows
    // that a Yes to the count does not skip the path check that follows.
    const TCase cases[] = {
        {"no BMP, web only", {}, Items(2, "w"), {}, {NoBmp}, false},
        {"fewer web, No", Items(3, "b"), Items(2, "w"), {false}, {FewerWeb}, false},
        {"fewer web, Yes", Items(3, "b"), Items(2, "w"), {true}, {FewerWeb}, true},
        {"more web, No", Items(1, "b"), Items(2, "w"), {false}, {MoreWeb}, false},
        {"more web, Yes, then misplaced",
         Items(1, "b"),
         {"w0.gif", "/abs/w1.gif"},
         {true},
         {MoreWeb, Misplaced},
         false},
        {"misplaced BMP", {"a.bmp", "C:\\Tiles\\b.bmp"}, {}, {}, {Misplaced}, false},
        {"equal counts, nothing asked", Items(2, "b"), Items(2, "w"), {}, {}, true},
        {"no web at all", Items(2, "b"), {}, {}, {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScriptedSetsDialogs dialogs;
        // A fresh editor and fresh dialogs for each row, so that neither selections nor recorded
        // messages carry over from the row before.
        TSetEditor editor(dialogs, Q(m_temp.Path()) + "/");
        editor.Bmp = {};
        editor.Web = {};
        editor.Bmp.Append(c.Bmp);
        editor.Web.Append(c.Web);
        dialogs.Answers = c.Answers;
        // Save gives false in the refused rows and in the accepted ones alike, so the result
        // cannot tell them apart; the number of recorded file dialogs below does.
        EXPECT_FALSE(editor.Save());  // the save dialog, if reached, is cancelled
        EXPECT_EQ(dialogs.Texts(), c.Texts);
        EXPECT_EQ(dialogs.FileSetups.size(), c.SaveDialog ? 1u : 0u);
        EXPECT_TRUE(dialogs.Answers.empty());
    }
}

TEST_F(SetEditorTest, SaveMarksEveryMisplacedItemInBothListsAndOnlyThose) {
    // A path with a leading slash and one with a drive letter both count as misplaced, whatever
    // the platform the test runs on. The counts are equal, three and three, so no question comes
    // before the refusal.
    m_editor.Bmp.Append({"a.bmp", "/home/x/b.bmp", "c.bmp"});
    m_editor.Web.Append({"D:\\w.gif", "w1.gif", "w2.gif"});
    m_editor.Bmp.Selected[0] = true;  // a selection of the user's goes
    EXPECT_FALSE(m_editor.Save());
    // The flags are replaced, not added to: item 0, selected before the call, is cleared, and item
    // 1 with the absolute path is set. The user can then remove the marked items with the list's
    // own button.
    EXPECT_EQ(m_editor.Bmp.Selected, QList<bool>({false, true, false}));
    EXPECT_EQ(m_editor.Web.Selected, QList<bool>({true, false, false}));
    EXPECT_EQ(m_dialogs.Shown.back().Kind, TSetsMessage::Error);
}

TEST_F(SetEditorTest, SaveRefusesWhatQalCouldNotLoad) {
    // A name the code page cannot hold, and numbers beyond what a square can carry.
    m_editor.Bmp.Append({QStringLiteral("a.bmp"), QString::fromUtf8("中.bmp")});
    EXPECT_FALSE(m_editor.Save());
    // The item whose name cannot be encoded is marked in the same way as a misplaced one, so the
    // message and the selection point to the same file.
    EXPECT_EQ(m_editor.Bmp.Selected, QList<bool>({false, true}));
    EXPECT_TRUE(m_dialogs.Texts().back().contains(QStringLiteral("neumí zapsat")));

    // Assigning an empty list drops the flags together with the items; the two must stay the same
    // length.
    m_editor.Bmp = {};
    // The pictures b0 to b5536 get the numbers 60000 to 65536, one more than the largest number
    // accepted. Start itself is within its range here, so it is the last number, not the first,
    // that causes the refusal.
    m_editor.Bmp.Append(Items(5537, "b"));
    m_editor.Start = 60000;  // 60000 + 5536 = 65536
    EXPECT_FALSE(m_editor.Save());
    EXPECT_TRUE(m_dialogs.Texts().back().contains(QStringLiteral("65536")));
    EXPECT_TRUE(m_dialogs.FileSetups.empty());
    // Items and Selected are changed directly, so both lose their last entry. With 5536 pictures
    // the last number is 60000 + 5535 = 65535, which is accepted.
    m_editor.Bmp.Items.removeLast();
    m_editor.Bmp.Selected.removeLast();
    m_dialogs.Saves.push_back(Q(m_temp / "big.txt"));
    EXPECT_TRUE(m_editor.Save());
    // The last tile line must stand directly before the end mark, which shows that the highest
    // number was written and that nothing follows it.
    EXPECT_TRUE(ReadFile(m_temp / "big.txt").contains("65535 b5535.bmp\r\n# End of Set"));
}

TEST_F(SetEditorTest, SaveWritesTheFileChosenInTheSaveDialog) {
    const fs::path target = m_temp / "sada.txt";
    // The target exists with other content, so the test also covers replacing a file. The
    // comparison of the whole content further down would fail if "old" were still there.
    std::ofstream(target) << "old";
    m_editor.Author = QString::fromUtf8("Já");
    m_editor.Bmp.Append({"Hrad/a.bmp", "Hrad/b.bmp", "c.bmp"});
    m_editor.Web.Append({"a.gif", "b.gif"});
    // Two web pictures for three BMPs raise the question about fewer web files, so one Yes is
    // needed before the save dialog opens.
    m_dialogs.Answers = {true};
    m_dialogs.Saves.push_back(Q(target));
    ASSERT_TRUE(m_editor.Save());
    ASSERT_EQ(m_dialogs.FileSetups.size(), 1u);
    const TSetsFileDialog& setup = m_dialogs.FileSetups[0];
    EXPECT_EQ(setup.DefaultExtension, "txt");
    EXPECT_EQ(setup.Filter, QString::fromUtf8("Řídící soubor sady pro QAL|*.txt"));
    EXPECT_EQ(setup.StartFolder, m_editor.BmpRoot);  // it exists
    EXPECT_EQ(ReadFile(target), TileSetControlText(m_editor.Content()));
    // The "á" must be the single byte E1. In UTF-8 it would be the two bytes C3 A1, so this
    // catches a control file written in the wrong encoding.
    EXPECT_TRUE(ReadFile(target).contains("SETAUTHOR J\xE1\r\n"));

    // A write that fails is told, and the old file stays.
    fs::create_directories(m_temp / "dir.txt");
    // The chosen name belongs to a folder, so no file can be written there. The lists still hold
    // three and two items, which is why the question comes again and needs another Yes.
    m_dialogs.Saves.push_back(Q(m_temp / "dir.txt"));
    m_dialogs.Answers = {true};
    EXPECT_FALSE(m_editor.Save());
    EXPECT_TRUE(m_dialogs.Texts().back().startsWith(QString::fromUtf8("Sadu nelze uložit")));
    EXPECT_TRUE(fs::is_directory(m_temp / "dir.txt"));
}

// The selection travels with the item, so repeated moves carry the same one along. Starting from
// a, b, c with b selected: down gives a, c, b; the next down is refused; two ups give a, b, c and
// then b, a, c; the last up is refused.
TEST_F(SetEditorTest, MovingOneItemKeepsItSelectedAndRefusesTheEdges) {
    m_editor.Bmp.Append({"a", "b", "c"});
    m_editor.Bmp.Selected = {false, true, false};
    m_editor.Move(TListKind::Bmp, +1);
    EXPECT_EQ(m_editor.Bmp.Items, QStringList({"a", "c", "b"}));
    EXPECT_EQ(m_editor.Bmp.Selected, QList<bool>({false, false, true}));
    m_editor.Move(TListKind::Bmp, +1);  // already last
    m_editor.Move(TListKind::Bmp, -1);
    m_editor.Move(TListKind::Bmp, -1);
    EXPECT_EQ(m_editor.Bmp.Items, QStringList({"b", "a", "c"}));
    m_editor.Move(TListKind::Bmp, -1);  // already first
    EXPECT_EQ(m_editor.Bmp.Items, QStringList({"b", "a", "c"}));
    const QString edge = QStringLiteral("To mě chceš vyšoupnout ven z obrazovky nebo co?");
    // One message and one beep for each of the two refused moves, and none for the three that
    // succeeded.
    EXPECT_EQ(m_dialogs.Texts(), QStringList({edge, edge}));
    EXPECT_EQ(m_dialogs.Beeps, 2);

    // No selected item and two selected items are refused alike, and the order stays. Shown is
    // cleared in each round so that the comparison sees the message of that round alone.
    for (const QList<bool>& selection : {QList<bool>{false, false, false}, {true, false, true}}) {
        m_dialogs.Shown.clear();
        m_editor.Bmp.Selected = selection;
        m_editor.Move(TListKind::Bmp, +1);
        EXPECT_EQ(m_dialogs.Texts(), QStringList({"Přesouvat lze pouze jeden soubor."}));
        EXPECT_EQ(m_editor.Bmp.Items, QStringList({"b", "a", "c"}));
    }
}

TEST_F(SetEditorTest, RemovingAsksFirstAndTakesOnlyTheSelected) {
    m_editor.Web.Append({"a", "b", "c", "d"});
    m_editor.RemoveSelected(TListKind::Web);  // nothing selected: nothing asked
    EXPECT_TRUE(m_dialogs.Shown.empty());
    m_editor.Web.Selected = {true, false, true, false};
    // The first call is answered No and must leave the four items alone; the second is answered
    // Yes and removes items 0 and 2. What remains is b and d, with one cleared flag for each.
    m_dialogs.Answers = {false, true};
    m_editor.RemoveSelected(TListKind::Web);
    EXPECT_EQ(m_editor.Web.Items.size(), 4);
    m_editor.RemoveSelected(TListKind::Web);
    EXPECT_EQ(m_editor.Web.Items, QStringList({"b", "d"}));
    EXPECT_EQ(m_editor.Web.Selected, QList<bool>({false, false}));
    EXPECT_EQ(m_dialogs.Texts(), QStringList(2, "Opravdu odstranit označené obrázky?"));
    EXPECT_TRUE(m_dialogs.Shown[0].YesNo);
}

// The folders hold names that must be left out beside those that are taken: a text file, a folder
// whose own name ends in .bmp, the file inside it, and a PNG in the web folder. Endings in
// capitals and the hidden file do count.
TEST_F(SetEditorTest, FolderAdditionsTakeTheMatchingFilesInNameOrder) {
    const fs::path tiles = m_temp / "Tiles";
    for (const char* name :
         {"Hrad/zed.bmp", "Hrad/A.BMP", "Hrad/.skryta.bmp", "Hrad/x.txt", "Hrad/sub.bmp/inner.bmp",
          "Web/a.GIF", "Web/b.jpeg", "Web/c.png", "Web/d.jpg"})
        Touch(tiles / name);
    m_editor.BmpRoot = Q(tiles) + "/";
    m_editor.WebRoot = Q(tiles) + "/";
    // One chosen folder for each of the two additions, in the order of the calls. Both lie below
    // the root, so the items come out relative to it, as "Hrad/A.BMP".
    m_dialogs.Folders = {Q(tiles / "Hrad"), Q(tiles / "Web")};
    m_editor.AddFolder(TListKind::Bmp);
    m_editor.AddFolder(TListKind::Web);
    EXPECT_EQ(m_editor.Bmp.Items, QStringList({"Hrad/.skryta.bmp", "Hrad/A.BMP", "Hrad/zed.bmp"}));
    EXPECT_EQ(m_editor.Web.Items, QStringList({"Web/a.GIF", "Web/b.jpeg", "Web/d.jpg"}));
    EXPECT_EQ(m_editor.Bmp.Selected.size(), 3);
    ASSERT_EQ(m_dialogs.FolderRequests.size(), 2u);
    // A request is recorded as the folder where the window opens and the pattern it shows. For web
    // pictures the pattern is "*.*", although the files added are still limited to the GIF and
    // JPEG endings.
    EXPECT_EQ(m_dialogs.FolderRequests[0], std::make_pair(m_editor.BmpRoot, QString("*.bmp")));
    EXPECT_EQ(m_dialogs.FolderRequests[1], std::make_pair(m_editor.WebRoot, QString("*.*")));

    // A root that is no folder: the window opens wherever it likes.
    m_editor.WebRoot = QStringLiteral("( - zadejte základ webové cesty - )");
    m_editor.AddFolder(TListKind::Web);
    // The placeholder text must not be passed on as a path; an empty start folder leaves the
    // choice to the folder window.
    EXPECT_TRUE(m_dialogs.FolderRequests[2].first.isEmpty());
}

TEST_F(SetEditorTest, FileAdditionsOpenTheirDialogsAtTheRoot) {
    // The files need not exist for this test. "Hrad/b.bmp" comes before "a.bmp" to show that a
    // file addition keeps the dialog's order, unlike a folder addition, which sorts.
    m_dialogs.OpenAnswers = {{Q(m_temp / "Hrad/b.bmp"), Q(m_temp / "a.bmp")}, {"/jinde/w.gif"}};
    m_editor.AddFiles(TListKind::Bmp);
    m_editor.AddFiles(TListKind::Web);
    EXPECT_EQ(m_editor.Bmp.Items, QStringList({"Hrad/b.bmp", "a.bmp"}));
    // The web root is still the placeholder text and the file does not lie below it, so the item
    // keeps its full path.
    EXPECT_EQ(m_editor.Web.Items, QStringList({"/jinde/w.gif"}));  // refused when saving
    ASSERT_EQ(m_dialogs.FileSetups.size(), 2u);
    EXPECT_EQ(m_dialogs.FileSetups[0].StartFolder, m_editor.BmpRoot);
    EXPECT_EQ(m_dialogs.FileSetups[0].Title,
              QString::fromUtf8("Načíst Editorovou podobu dlaždic z..."));
    // The described filter first; the pictures converted on the way in after it.
    EXPECT_TRUE(m_dialogs.FileSetups[0].Filter.startsWith("Bitmaps (*.bmp)|*.bmp|"));
    EXPECT_TRUE(m_dialogs.FileSetups[0].Preview);
    EXPECT_EQ(m_dialogs.FileSetups[1].Filter,
              QString::fromUtf8("Všechny povolené typy|*.gif;*.jpg;*.jpeg|GIF|*.gif|JPG,JPEG|"
                                "*.jpg;*.jpeg"));
}

TEST_F(SetEditorTest, ActivationAsksForEachRootThatIsNoFolder) {
    const QString program = Q(m_temp.Path()) + "/";
    fs::create_directories(m_temp / "web");
    // At the first start only the web root, a placeholder, is asked for.
    m_dialogs.Folders = {Q(m_temp / "web")};
    m_editor.Activate();
    EXPECT_EQ(m_dialogs.Texts(), QStringList({QString::fromUtf8("Určete kořen WEBových souborů")}));
    // The chosen folder is stored with a separator added at its end, so a relative name can be
    // split off or joined without further checks.
    EXPECT_EQ(m_editor.WebRoot, Q(m_temp / "web") + "/");
    EXPECT_EQ(m_dialogs.FolderRequests.at(0).first, program);  // the chooser opens there
    // Both roots are folders now, so a second activation shows nothing; the count stays at the one
    // message from before.
    m_editor.Activate();
    EXPECT_EQ(m_dialogs.Shown.size(), 1u);

    // Both missing, both choosers cancelled: the roots stay as they were.
    m_dialogs.Shown.clear();
    m_editor.BmpRoot = Q(m_temp / "gone") + "/";
    // An empty root is treated like a missing folder and is asked for as well.
    m_editor.WebRoot = QString();
    m_editor.Activate();
    EXPECT_EQ(m_dialogs.Texts(), QStringList({QString::fromUtf8("Určete kořen BMP souborů"),
                                              QString::fromUtf8("Určete kořen WEBových souborů")}));
    EXPECT_EQ(m_editor.BmpRoot, Q(m_temp / "gone") + "/");
    // The root of the file system already ends with a separator, so nothing may be added: the
    // result is "/", not "//".
    m_dialogs.Folders = {QStringLiteral("/")};
    m_editor.ChooseRoot(TListKind::Bmp);
    EXPECT_EQ(m_editor.BmpRoot, "/");
}

class SetsBatchTest : public ::testing::Test {
  protected:
    // Runs the batch form within the test process. The buffers are cleared first, so m_out and
    // m_err hold the output of the latest run alone.
    int Run(const QStringList& args) {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out), err(&m_err);
        return RunSetsBatch(args, out, err);
    }
    // A complete command line without pictures. Cases append to it, and some change it by
    // position: the name option and its value are at 2 and 3, the author's value is at 5. A new
    // option belongs at the end, or those positions shift.
    QStringList Base() {
        return {
            "--out", Q(m_temp / "set.txt"), "--name",           "Hrad", "--author", "Já", "--start",
            "9999",  "--bmp-root",          Q(m_temp / "Tiles")};
    }
    TTempFolder m_temp;
    QString m_out, m_err;
};

TEST_F(SetsBatchTest, WritesWhatTheWindowWould) {
    for (const char* f : {"Tiles/Hrad/a.bmp", "Tiles/Hrad/b.bmp", "Web/Hrad/a.gif", "Web/b.gif"})
        Touch(m_temp / f);
    QStringList args = Base();
    // The ".." in the second path must be resolved before the path is made relative, or the item
    // would not become "Hrad/b.bmp". The web root is given after the pictures, which shows that
    // options may stand between the files.
    args << Q(m_temp / "Tiles/Hrad/a.bmp") << Q(m_temp / "Tiles/Hrad/../Hrad/b.bmp") << "--web-root"
         << Q(m_temp / "Web") << "--web" << Q(m_temp / "Web/Hrad/a.gif") << Q(m_temp / "Web/b.gif");
    ASSERT_EQ(Run(args), 0) << m_err.toStdString();
    EXPECT_TRUE(m_err.isEmpty());
    TTileSetContent content{QString::fromUtf8("Já"),
                            "Hrad",
                            9999,
                            {"Hrad/a.bmp", "Hrad/b.bmp"},
                            {"Hrad/a.gif", "b.gif"}};
    EXPECT_EQ(ReadFile(m_temp / "set.txt"), TileSetControlText(content));

    // Relative paths are taken from the working folder like absolute ones.
    const fs::path old = fs::current_path();
    // The working folder belongs to the whole process, so it is restored before the assertion,
    // which could leave the test early.
    fs::current_path(m_temp.Path());
    const int rc = Run({"--out", "rel.txt", "--name", "N", "--author", "A", "--start", "500",
                        "--bmp-root", "Tiles", "Tiles/Hrad/a.bmp"});
    fs::current_path(old);
    ASSERT_EQ(rc, 0) << m_err.toStdString();
    // The number is padded with a space, and the control file separates folders with a backslash
    // although the list holds "Hrad/a.bmp".
    EXPECT_TRUE(ReadFile(m_temp / "rel.txt").contains(" 500 Hrad\\a.bmp\r\n"));
}

TEST_F(SetsBatchTest, ErrorsAreToldAndNothingIsWritten) {
    Touch(m_temp / "Tiles/a.bmp");
    Touch(m_temp / "elsewhere/b.bmp");
    Touch(m_temp / "Web/a.gif");
    const QString a = Q(m_temp / "Tiles/a.bmp");
    struct TCase {
        QStringList Args;
        const char* Told;
    };
    // Drops "--name" together with its value. Removing the option alone would leave "Hrad" behind
    // to be read as a picture.
    QStringList noName = Base();
    noName.remove(2, 2);
    // A picture whose name would add a tile line of its own, and fields that would add lines.
    const fs::path injected = m_temp / "Tiles/x\r\n9999 ..\\..\\etc\\passwd.bmp";
    // The file must really exist: the batch form refuses an argument that is no file before it
    // looks at the characters of its name.
    Touch(injected);
    QStringList badName = Base(), badAuthor = Base();
    badName[3] = "Hrad\r\n9999 x.bmp";
    badAuthor[5] = "J\n";
    // Each row names a part of the expected error. A second "--start" replaces the one from
    // Base(), so the rows with 499 and 12x test the later value. The last row gives the same BMP
    // twice with one web picture, which raises the count question that the batch form answers with
    // No.
    const TCase cases[] = {
        {Base(), "Není co ukládat"},
        {noName + QStringList{a}, "--name is missing"},
        {Base() + QStringList{a, "--bogus"}, "unknown option --bogus"},
        {Base() + QStringList{a, "--start"}, "--start needs a value"},
        {Base() + QStringList{a, "--start", "499"}, "--start must be a number from 500 to 60000"},
        {Base() + QStringList{a, "--start", "12x"}, "--start must be"},
        {Base() + QStringList{Q(m_temp / "Tiles/none.bmp")}, "is no file"},
        {Base() + QStringList{a, "--web", Q(m_temp / "Web/a.gif")}, "--web needs --web-root"},
        {Base() + QStringList{a, "--web-root", Q(m_temp / "nothing")}, "is no folder"},
        {Base() + QStringList{a, Q(m_temp / "elsewhere/b.bmp")}, "CHYBNĚ umístěné"},
        {Base() + QStringList{a, Q(injected)}, "obsahují řídicí znaky (například konec řádku)"},
        {badName + QStringList{a}, "Název sady obsahuje řídicí znak"},
        {badAuthor + QStringList{a}, "Jméno autora obsahuje řídicí znak"},
        {Base() +
             QStringList{a, a, "--web-root", Q(m_temp / "Web"), "--web", Q(m_temp / "Web/a.gif")},
         "neodpovídající počet WEBových souborů"},
    };
    // An error must give exit code 1, its text, and no output file; the last check catches a run
    // that reports a problem but has already written.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Told);
        EXPECT_EQ(Run(c.Args), 1);
        EXPECT_TRUE(m_err.contains(QString::fromUtf8(c.Told))) << m_err.toStdString();
        EXPECT_FALSE(fs::exists(m_temp / "set.txt"));
    }
    // The picture with a line break is named, its control characters shown.
    Run(Base() + QStringList{a, Q(injected)});
    // The line break appears as the visible text \r\n, so the name stays on one line of the error
    // output.
    EXPECT_TRUE(m_err.contains("  x\\r\\n9999 ..\\..\\etc\\passwd.bmp\n")) << m_err.toStdString();
    // The misplaced item is named.
    Run(Base() + QStringList{a, Q(m_temp / "elsewhere/b.bmp")});
    EXPECT_TRUE(m_err.contains("  " + Q(m_temp / "elsewhere/b.bmp") + "\n"));
    // Help is accepted without the required options and counts as success, with its text on the
    // normal output.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(m_out.startsWith("usage: qalsets --out FILE"));
}

}  // namespace
