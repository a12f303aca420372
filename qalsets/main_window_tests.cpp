// GUI tests of the tile-set editor's windows, driven by mouse clicks on the real widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <optional>

#include "english_ui.h"
#include "folder_window.h"
#include "gui_test_app.h"
#include "main_window.h"
#include "qt_path.h"
#include "qt_sets_dialogs.h"
#include "scripted_sets_dialogs.h"
#include "sheet_dialog.h"
#include "temp_folder.h"
#include "widget_clicks.h"

namespace fs = std::filesystem;

namespace {

using TButton = TQALSEmain::TButton;

// The parent folders are made first, since an output stream creates a file but no directory. The
// one byte of content is no picture, which is enough wherever files are only listed by name.
void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Gives one flag for each row in row order, so a list of three with just the last row selected
// reads {false, false, true}.
QList<bool> SelectedRows(QListWidget* list) {
    QList<bool> rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->isSelected();
    return rows;
}

// Each test gets a new temporary folder with empty Tiles and Web folders in it, and dialogs with
// empty answer queues. Answers must be queued before the click that asks for them. The windows are
// locals of the tests, so they are gone before the members they use.
class SetsWindowTest : public ::testing::Test {
  protected:
    // The application object has to exist before the first widget is made. Both folders are made
    // on disk because the editor accepts a root only when it is an existing folder.
    void SetUp() override {
        EnsureTestApplication();
        fs::create_directories(m_temp / "Tiles");
        fs::create_directories(m_temp / "Web");
    }
    // The window shown with both roots set, so that its first activation asks nothing.
    std::unique_ptr<TQALSEmain> Shown() {
        auto window = std::make_unique<TQALSEmain>(m_dialogs, Q(m_temp / "Tiles") + "/");
        // The web root must be in place before the window is shown; otherwise the activation would
        // ask for it and find the Folders queue empty.
        window->RootEdit(TListKind::Web)->setText(Q(m_temp / "Web") + "/");
        window->show();
        // Delivers the pending show and activation events now, so that they cannot fall between
        // the clicks of a test.
        QCoreApplication::processEvents();
        return window;
    }
    // The root of every file a test creates.
    TTempFolder m_temp;
    // Holds the queued answers and the record of what was asked, for one test only.
    TScriptedSetsDialogs m_dialogs;
};

// The window is built but not shown, so nothing asks for a root, and "/opt/qal/" only has to come
// back as text.
TEST_F(SetsWindowTest, StartsWithItsDefaultsAndHints) {
    TQALSEmain window(m_dialogs, "/opt/qal/");
    EXPECT_EQ(window.windowTitle(), "QAL Vovozi Ror");
    EXPECT_EQ(window.AuthNameEdit()->text(), QString::fromUtf8("( - Zadejte své jméno - )"));
    EXPECT_EQ(window.SetNameEdit()->text(), QString::fromUtf8("( - Zadejte název sady - )"));
    QSpinBox* spin = window.SpinEdit1();
    EXPECT_EQ(spin->value(), 500);
    EXPECT_EQ(spin->minimum(), 500);
    EXPECT_EQ(spin->maximum(), 60000);
    EXPECT_EQ(spin->singleStep(), 100);
    EXPECT_EQ(spin->toolTip(),
              QString::fromUtf8("Vaše dlaždice budou postupně číslovány od tohoto čísla výš"));
    EXPECT_EQ(window.RootEdit(TListKind::Bmp)->text(), "/opt/qal/");
    EXPECT_EQ(window.RootEdit(TListKind::Web)->text(),
              QString::fromUtf8("( - zadejte základ webové cesty - )"));
    EXPECT_EQ(window.RootEdit(TListKind::Bmp)->toolTip(),
              QString::fromUtf8("Tato část názvů souborů se nebude do sady zapisovat. Text zde "
                                "by měl končit \"Tiles\\\" "));
    EXPECT_TRUE(window.SaveSetButton()->font().bold());
    EXPECT_EQ(window.SaveSetButton()->text(), QString::fromUtf8("Uložit!"));
    EXPECT_EQ(window.List(TListKind::Bmp)->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());  // fixed size
    const char* texts[] = {"+ Soubor", "+ Složka", "- Soubory", "^", "v", "..."};
    // The index is cast to TButton, so the texts must stand in the order of that enumeration. Both
    // lists have the same six buttons.
    for (TListKind kind : {TListKind::Bmp, TListKind::Web})
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(window.Button(kind, TButton(b))->text(), QString::fromUtf8(texts[b]));
}

// The BMP root is an existing folder and passes, while the web root still holds its hint text,
// which is no folder. So only the web question appears, and the queued folder answers it.
TEST_F(SetsWindowTest, TheFirstShowAsksForTheWebRoot) {
    m_dialogs.Folders = {Q(m_temp / "Web")};
    TQALSEmain window(m_dialogs, Q(m_temp / "Tiles") + "/");
    window.show();
    QCoreApplication::processEvents();
    // Comparing the whole list of texts also proves that nothing was asked about the BMP root.
    EXPECT_EQ(m_dialogs.Texts(), QStringList({QString::fromUtf8("Určete kořen WEBových souborů")}));
    // The queued folder has no slash at its end; ChooseRoot adds it.
    EXPECT_EQ(window.RootEdit(TListKind::Web)->text(), Q(m_temp / "Web") + "/");
}

// One window goes through adding, moving, removing and saving. Every step starts from the rows and
// the selection left by the step before, so a change in one place shifts the expectations below
// it.
TEST_F(SetsWindowTest, ListButtonsAndSavingThroughClicks) {
    auto window = Shown();
    QListWidget* bmp = window->List(TListKind::Bmp);
    // One entry of OpenAnswers is the whole result of one dialog, here three files. They are never
    // created on disk, as this test only follows their names.
    m_dialogs.OpenAnswers = {{Q(m_temp / "Tiles/Hrad/a.bmp"), Q(m_temp / "Tiles/Hrad/b.bmp"),
                              Q(m_temp / "Tiles/c.bmp")}};
    Click(window->Button(TListKind::Bmp, TButton::AddFile));
    // The part of each path up to the BMP root is cut off, so a file directly in Tiles keeps just
    // its name.
    EXPECT_EQ(Rows(bmp), QStringList({"Hrad/a.bmp", "Hrad/b.bmp", "c.bmp"}));

    // The first row down twice, staying selected.
    ClickRow(bmp, 0);
    // Row 0 goes to 1 and then to 2: a, b, c becomes b, a, c and then b, c, a. The second click
    // works only because the selection travels with the moved item.
    Click(window->Button(TListKind::Bmp, TButton::Down));
    Click(window->Button(TListKind::Bmp, TButton::Down));
    EXPECT_EQ(Rows(bmp), QStringList({"Hrad/b.bmp", "c.bmp", "Hrad/a.bmp"}));
    EXPECT_EQ(SelectedRows(bmp), QList<bool>({false, false, true}));
    // The item is already in the last row, so the target 3 is outside the list of three. The move
    // is refused with a message and one beep.
    Click(window->Button(TListKind::Bmp, TButton::Down));
    EXPECT_EQ(m_dialogs.Beeps, 1);

    // Two rows selected: no move; removed after "Ano".
    ClickRow(bmp, 0, Qt::ControlModifier);
    // The click with Ctrl added row 0 to the selected row 2, and Move refuses unless exactly one
    // row is selected.
    Click(window->Button(TListKind::Bmp, TButton::Up));
    EXPECT_EQ(m_dialogs.Texts().last(), "Přesouvat lze pouze jeden soubor.");
    // Answers the question of the Remove button; with an empty queue the answer would be no and
    // the rows would stay.
    m_dialogs.Answers = {true};
    // Rows 0 and 2, b.bmp and Hrad/a.bmp, go together, which leaves the middle one.
    Click(window->Button(TListKind::Bmp, TButton::Remove));
    EXPECT_EQ(Rows(bmp), QStringList({"c.bmp"}));

    // A web folder, one file too many, then a save with the typed fields.
    Touch(m_temp / "Web/a.gif");
    // The upper-case extension checks that the type is matched without regard to case and that the
    // list keeps the spelling found on disk.
    Touch(m_temp / "Web/b.JPG");
    m_dialogs.Folders = {Q(m_temp / "Web")};
    Click(window->Button(TListKind::Web, TButton::AddFolder));
    EXPECT_EQ(Rows(window->List(TListKind::Web)), QStringList({"a.gif", "b.JPG"}));
    window->AuthNameEdit()->setText(QString::fromUtf8("Jiří"));
    window->SetNameEdit()->setText("Hrad");
    window->SpinEdit1()->setValue(9900);
    // Two web files against one BMP make SaveChecks ask whether to go on. This yes lets the save
    // reach the file dialog.
    m_dialogs.Answers = {true};
    // The path that the save dialog returns, inside the temporary folder.
    m_dialogs.Saves = {Q(m_temp / "Tiles/hrad.txt")};
    Click(window->SaveSetButton());
    QFile file(Q(m_temp / "Tiles/hrad.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The expected text is built from values written out here, so the test covers the way from the
    // widgets into the file and leaves the format itself to TileSetControlText.
    EXPECT_EQ(file.readAll(),
              TileSetControlText(
                  {QString::fromUtf8("Jiří"), "Hrad", 9900, {"c.bmp"}, {"a.gif", "b.JPG"}}));
    // The warning is still the last message, so the save after it reported no error.
    EXPECT_TRUE(m_dialogs.Texts().last().contains(QString::fromUtf8("více WEBových souborů")));
}

// Both edits share one warning label, so each round must end with it hidden for the next one to
// start clean.
TEST_F(SetsWindowTest, NameAndAuthorWarnOfCharactersTheFileCannotHold) {
    auto window = Shown();
    // isHidden reads the label's own flag and does not depend on whether its parents are visible.
    EXPECT_TRUE(window->Cp1250Warning()->isHidden());
    for (QLineEdit* edit : {window->SetNameEdit(), window->AuthNameEdit()}) {
        // Removes the hint, so that the edit holds nothing but the typed characters.
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, "Hrad ");
        // The check mark has no key of its own, so the key event is built by hand with the
        // character as its text, which is what a line edit inserts.
        QKeyEvent check(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("✓"));
        QApplication::sendEvent(edit, &check);
        // The character that cannot be held arrives as a question mark, while the ASCII text
        // before it is unchanged.
        EXPECT_EQ(edit->text(), QString::fromUtf8("Hrad ?"));
        EXPECT_FALSE(window->Cp1250Warning()->isHidden());
        // Replacing the text with one that fits takes the warning back, without any key being
        // pressed.
        edit->setText(QStringLiteral("Hrad"));
        EXPECT_TRUE(window->Cp1250Warning()->isHidden());
    }
}

// Files outside the roots must stop the save, and the lists must show which ones they are.
TEST_F(SetsWindowTest, SavingMarksMisplacedFilesInTheLists) {
    auto window = Shown();
    // The queue is used from the front: the first entry answers the BMP button and the second the
    // web button. The files in /jinde lie outside both roots.
    m_dialogs.OpenAnswers = {{Q(m_temp / "Tiles/a.bmp"), "/jinde/b.bmp"}, {"/jinde/w.gif"}};
    Click(window->Button(TListKind::Bmp, TButton::AddFile));
    Click(window->Button(TListKind::Web, TButton::AddFile));
    // Selects the correct file first. The expected {false, true} then shows that the check
    // replaces the user's selection instead of adding to it.
    ClickRow(window->List(TListKind::Bmp), 0);
    // One web file against two BMP files raises the count warning, which comes before the check
    // for misplaced files. Without this yes the save would end before marking anything.
    m_dialogs.Answers = {true};
    Click(window->SaveSetButton());
    EXPECT_EQ(SelectedRows(window->List(TListKind::Bmp)), QList<bool>({false, true}));
    EXPECT_EQ(SelectedRows(window->List(TListKind::Web)), QList<bool>({true}));
    EXPECT_TRUE(m_dialogs.Texts().last().contains(QString::fromUtf8("CHYBNĚ umístěné")));
    // The two recorded setups belong to the two add buttons; a save dialog would have recorded a
    // third.
    EXPECT_TRUE(m_dialogs.Saves.empty() && m_dialogs.FileSetups.size() == 2u);  // no save dialog

    // "..." sets the root from the folder window.
    m_dialogs.Folders = {Q(m_temp / "Web")};
    Click(window->Button(TListKind::Bmp, TButton::Root));
    // The chosen folder replaces the root set by Shown and gets its closing slash.
    EXPECT_EQ(window->RootEdit(TListKind::Bmp)->text(), Q(m_temp / "Web") + "/");
}

// First the window is used directly to look at its file list, then through TQtSetsDialogs to see
// what its two buttons return.
TEST_F(SetsWindowTest, FolderWindowListsTheMatchingFilesOfTheOpenedFolder) {
    Touch(m_temp / "Tiles/Hrad/zed.bmp");
    // The upper-case extension has to match "*.bmp" too.
    Touch(m_temp / "Tiles/Hrad/ZED2.BMP");
    Touch(m_temp / "Tiles/Hrad/notes.txt");
    Touch(m_temp / "Tiles/Hrad/README");
    TQALSEdir window;
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Zvolte adresář (\"Otevřená složka\"!)"));
    window.Prepare(Q(m_temp / "Tiles/Hrad"), "*.bmp");
    EXPECT_EQ(window.Folder(), Q(m_temp / "Tiles/Hrad"));
    QStringList files;
    for (int i = 0; i < window.Files()->count(); ++i) files << window.Files()->item(i)->text();
    // The order ignores case: after "zed" the dot sorts before the 2. With case counted, the
    // capital Z would put ZED2.BMP first.
    EXPECT_EQ(files, QStringList({"zed.bmp", "ZED2.BMP"}));
    window.Prepare(Q(m_temp / "Tiles/Hrad"), "*.*");
    // All four files count, README included, although its name has no dot.
    EXPECT_EQ(window.Files()->count(), 4);

    // OK gives the folder opened in the tree; Zrušit gives nothing.
    TQtSetsDialogs dialogs;
    // ChooseFolder blocks until its window closes, so the click has to be queued beforehand. The
    // timer fires inside the window's own event loop, when it is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dir = qobject_cast<TQALSEdir*>(QApplication::activeModalWidget());
        ASSERT_NE(dir, nullptr);
        Click(dir->OkButton());
    });
    // Nothing else is opened in the tree, so OK returns the folder the window started with.
    EXPECT_EQ(dialogs.ChooseFolder(Q(m_temp / "Tiles"), "*.bmp"), Q(m_temp / "Tiles"));
    QTimer::singleShot(0, [] {
        auto* dir = qobject_cast<TQALSEdir*>(QApplication::activeModalWidget());
        ASSERT_NE(dir, nullptr);
        Click(dir->CancelButton());
    });
    // Cancelling gives no value at all, which callers can tell apart from a chosen folder.
    EXPECT_EQ(dialogs.ChooseFolder(Q(m_temp / "Tiles"), "*.bmp"), std::nullopt);
}

TEST_F(SetsWindowTest, QuestionsHaveCzechButtons) {
    TQtSetsDialogs dialogs;
    // One round for each button, because a message box closes with the first click.
    for (const char* button : {"Ano", "Ne"}) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->buttons().size(), 2);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String(button)) Click(b);
        });
        // Message is true only for the yes button, so the expected result follows from the button
        // clicked in this round.
        EXPECT_EQ(dialogs.Message(TSetsMessage::Confirmation, "?", true),
                  std::string(button) == "Ano");
    }
}

// The window's texts and a question's title and buttons, exactly, in each language.
TEST_F(SetsWindowTest, WindowAndQuestionsInBothLanguages) {
    // One row holds the expected texts of one language. They are UTF-8 bytes and need fromUtf8
    // before they are compared.
    struct TCase {
        bool English;
        const char* Author;
        const char* SetName;
        const char* Save;
        // The first three buttons in the order of TButton; those with symbols for texts are not
        // compared here.
        const char* ListButtons[3];
        const char* QuestionTitle;
        const char* Yes;
        const char* No;
    };
    const TCase cases[] = {
        {false,
         "( - Zadejte své jméno - )",
         "( - Zadejte název sady - )",
         "Uložit!",
         {"+ Soubor", "+ Složka", "- Soubory"},
         "Potvrzení",
         "Ano",
         "Ne"},
        {true,
         "( - Enter your name - )",
         "( - Enter the name of the set - )",
         "Save!",
         {"+ File", "+ Folder", "- Files"},
         "Confirmation",
         "Yes",
         "No"},
    };
    for (const TCase& c : cases) {
        // Adds the language to each failure message, since both rounds run the same lines.
        SCOPED_TRACE(c.English ? "English" : "Czech");
        // Must exist before the window and the dialogs, which look up their texts while they are
        // built or called. Being declared first, it is also destroyed last in its round.
        std::optional<TEnglishUi> language;
        if (c.English) language.emplace();
        TQALSEmain window(m_dialogs, "/opt/qal/");
        EXPECT_EQ(window.AuthNameEdit()->text(), QString::fromUtf8(c.Author));
        EXPECT_EQ(window.SetNameEdit()->text(), QString::fromUtf8(c.SetName));
        EXPECT_EQ(window.SaveSetButton()->text(), QString::fromUtf8(c.Save));
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(window.Button(TListKind::Web, TButton(b))->text(),
                      QString::fromUtf8(c.ListButtons[b]));

        TQtSetsDialogs dialogs;
        QString title;
        QStringList buttons;
        // Capturing by reference is sound here, because Message returns only after the box has
        // closed, while all these locals still exist.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            QAbstractButton* no = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
                if (b->text() == QString::fromUtf8(c.No)) no = b;
            }
            ASSERT_NE(no, nullptr);
            // Clicking no closes the box and makes Message return false, which is expected below.
            Click(no);
        });
        EXPECT_FALSE(dialogs.Message(TSetsMessage::Confirmation, "?", true));
        EXPECT_EQ(title, QString::fromUtf8(c.QuestionTitle));
        QStringList expected{QString::fromUtf8(c.Yes), QString::fromUtf8(c.No)};
        // Both lists are sorted because the order of buttons in a message box depends on the
        // platform's style.
        buttons.sort();
        expected.sort();
        EXPECT_EQ(buttons, expected);
    }
}

// The first filter already names its pattern and keeps its text. The second has three pairs whose
// semicolons become spaces, and the third has a single pair with nothing to split.
TEST(SetsNameFilters, NamePatternsOnceEach) {
    EXPECT_EQ(SetsNameFilters("Bitmaps (*.bmp)|*.bmp"), QStringList({"Bitmaps (*.bmp)"}));
    EXPECT_EQ(SetsNameFilters(QString::fromUtf8(
                  "Všechny povolené typy|*.gif;*.jpg;*.jpeg|GIF|*.gif|JPG,JPEG|*.jpg;*.jpeg")),
              QStringList({QString::fromUtf8("Všechny povolené typy (*.gif *.jpg *.jpeg)"),
                           "GIF (*.gif)", "JPG,JPEG (*.jpg *.jpeg)"}));
    EXPECT_EQ(SetsNameFilters(QString::fromUtf8("Řídící soubor sady pro QAL|*.txt")),
              QStringList({QString::fromUtf8("Řídící soubor sady pro QAL (*.txt)")}));
}

TEST_F(SetsWindowTest, TheBmpFileDialogTakesSeveralFilesAndShowsAPreview) {
    // The preview decodes the file, so these have to be real pictures, not the one-byte files of
    // Touch.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* name : {"a.bmp", "b.bmp"})
        ASSERT_TRUE(picture.save(Q(m_temp / "Tiles" / name), "BMP"));
    TQtSetsDialogs dialogs;
    bool previewShown = false;
    // The lambda runs inside the dialog's event loop, and the flag it sets is read only after
    // OpenFiles has returned.
    QTimer::singleShot(0, [&previewShown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog->windowTitle(),
                  QString::fromUtf8("Načíst Editorovou podobu dlaždic z..."));
        EXPECT_EQ(dialog->nameFilters(), QStringList({"Bitmaps (*.bmp)"}));
        // Emitted by hand in place of moving the cursor in the file list; it runs the handler that
        // AddPreview connected.
        emit dialog->currentChanged(dialog->directory().filePath("a.bmp"));
        // The dialog has labels of its own and the preview has no name to look for, so one label
        // with a picture is enough.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            previewShown = previewShown || (label->pixmap().width() > 0);
        // Several files go in as one string of quoted names, the form that the name field of Qt's
        // dialog uses.
        dialog->selectFile(QStringLiteral("\"b.bmp\" \"a.bmp\""));
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    TSetsFileDialog setup;
    setup.Title = QString::fromUtf8("Načíst Editorovou podobu dlaždic z...");
    setup.Filter = "Bitmaps (*.bmp)|*.bmp";
    setup.StartFolder = Q(m_temp / "Tiles");
    setup.Preview = true;
    const QStringList files = dialogs.OpenFiles(setup);
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(files.size(), 2);
    // Looks for each path separately, so the order of the selected files does not matter.
    EXPECT_TRUE(files.contains(Q(m_temp / "Tiles/a.bmp")) &&
                files.contains(Q(m_temp / "Tiles/b.bmp")));
}

}  // namespace

namespace {

// A 3 x 2 sheet of 32 px cells with a margin of 2 and a spacing of 1.
QString WriteSheet(const fs::path& path) {
    // The width is 2 + 96 + 2 + 2 = 102: margin, three cells, two gaps, margin. The height is 2 +
    // 64 + 1 + 2 = 69.
    QImage sheet(2 + 3 * 32 + 2 + 2, 2 + 2 * 32 + 1 + 2, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int i = 0; i < 6; ++i) {
        // Cells start 33 px apart, 32 for the cell and 1 for the gap. Cell 5 is in column 2 and
        // row 1, so it starts at (68, 35) and ends at x = 99, which leaves the margin of 2.
        const QRect cell(2 + (i % 3) * 33, 2 + (i / 3) * 33, 32, 32);
        // right() and bottom() of a QRect are the last pixels inside it, hence the comparison with
        // <=.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                sheet.setPixel(x, y, qRgb(40 * i, 200 - 30 * i, 90));
    }
    sheet.save(Q(path));
    // Returning the path lets the call stand directly as an argument where a sheet is needed.
    return Q(path);
}

}  // namespace

// One dialog goes from no sheet, through a fitting grid and picked cells, to a tile that is too
// wide.
TEST(SheetDialogTest, TheGridThePickedCellsAndAGridThatDoesNotFit) {
    EnsureTestApplication();
    TTempFolder temp;
    TQALSEsheet dialog(Q(temp.Path()), Qt::black);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());  // no sheet yet
    ASSERT_TRUE(dialog.LoadSheet(WriteSheet(temp / "sheet.png")));
    // Margin and spacing have to be those of WriteSheet for the grid to come out as 3 x 2.
    dialog.Margin()->setValue(2);
    dialog.Spacing()->setValue(1);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.Status()->text().contains(QString::fromUtf8("sloupců 3, řad 2, vezme se buněk: 6")))
        << dialog.Status()->text().toStdString();
    ASSERT_TRUE(dialog.Choice());
    EXPECT_TRUE(dialog.Choice()->Import.Cells.isEmpty());  // all cells

    // Clicks pick cells; they are taken row by row whatever the order of the clicks.
    QTest::mouseClick(dialog.Preview(), Qt::LeftButton, {}, dialog.Preview()->CellCentre(0, 1));
    // The click in row 0 comes second on purpose, after the one in row 1.
    QTest::mouseClick(dialog.Preview(), Qt::LeftButton, {}, dialog.Preview()->CellCentre(2, 0));
    // Picking a cell switched the dialog to the marked cells without a click on that option.
    EXPECT_TRUE(dialog.MarkedCells()->isChecked());
    ASSERT_TRUE(dialog.Choice());
    // (2, 0) precedes (0, 1) because its row comes first, although it was clicked later.
    EXPECT_EQ(dialog.Choice()->Import.Cells, (QList<QPoint>{QPoint(2, 0), QPoint(0, 1)}));
    EXPECT_EQ(dialog.Choice()->Import.Grid.Spacing, 1);

    // A tile 200 px wide cannot fit into a sheet of 102, so OK is disabled and the status says
    // why.
    dialog.TileWidth()->setValue(200);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(dialog.Status()->text().contains(QString::fromUtf8("nevejde")));
}

TEST_F(SetsWindowTest, ImportSheetButtonAddsTheConvertedCells) {
    auto window = Shown();
    // The set's name decides the folder of the converted files, so it has to be set before the
    // import.
    window->SetNameEdit()->setText(QString::fromUtf8("Lesní cesta"));
    // The grid repeats the sizes of WriteSheet, and the empty cell list takes all six cells.
    m_dialogs.Sheets = {TSheetImportChoice{
        TSheetImport{WriteSheet(m_temp / "sheet.png"), {32, 32, 2, 1}, {}, false}, Qt::black}};
    window->ImportSheetButton()->click();
    QListWidget* list = window->List(TListKind::Bmp);
    ASSERT_EQ(list->count(), 6);
    // Rows and columns in the names count from 1, row by row, so item 5 is row 2, column 3.
    EXPECT_EQ(list->item(0)->text(), "Lesni_cesta/sheet_r01c01.bmp");
    EXPECT_EQ(list->item(5)->text(), "Lesni_cesta/sheet_r02c03.bmp");
    // The file on disk is 40 x 40, although the cell cut from the sheet was 32 x 32.
    EXPECT_EQ(QImage(Q(m_temp / "Tiles" / "Lesni_cesta" / "sheet_r02c03.bmp")).size(), QSize(40, 40));
}
