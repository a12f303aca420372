// GUI tests of the map commands of "Soubor" on the real main window: new map through its dialog,
// close and exit with every answer, save as, failed saves and failed opens.

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "cp1250.h"
#include "edit_grid.h"
#include "floor_list.h"
#include "main_window_testing.h"
#include "new_map_dialog.h"

namespace fs = std::filesystem;

namespace {

// Works on the window, editor state, folders and recording dialogs that TMainWindowFixture
// supplies. Answers for message boxes and file dialogs are queued in Dialogs before a command
// runs, and what was shown is read back from it afterwards. The new-map dialog is a real one, so
// it is driven by WhenNewMapShown instead.
class MapCommandWindowTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    // Runs answer on the new-map dialog as soon as it is shown modally.
    void WhenNewMapShown(std::function<void(TQALnewmap&)> answer, int tries = 200) {
        // Must be armed before the command that opens the dialog, because that call returns only
        // once the dialog is closed; the timer fires inside the dialog's own event loop. Each miss
        // re-arms with one try fewer, so 200 tries of 5 ms give the dialog about a second to
        // appear, after which the polling stops and answer never runs.
        QTimer::singleShot(5, [this, answer, tries] {
            auto* dialog = Win->findChild<TQALnewmap*>();
            if (dialog && dialog->isVisible())
                answer(*dialog);
            else if (tries > 0)
                WhenNewMapShown(answer, tries - 1);
        });
    }
    // A disabled size field is skipped because setText would change it all the same, which a user
    // could not do. Texts are taken as UTF-8, so Czech literals can be passed as they stand.
    static void Fill(TQALnewmap& d, const char* author, const char* name, const char* width,
                     const char* height) {
        d.AuthorEdit()->setText(QString::fromUtf8(author));
        d.NameEdit()->setText(QString::fromUtf8(name));
        if (d.WidthEdit()->isEnabled()) d.WidthEdit()->setText(QString::fromUtf8(width));
        if (d.HeightEdit()->isEnabled()) d.HeightEdit()->setText(QString::fromUtf8(height));
    }
    // Edits the model directly instead of going through the window, so the map counts as changed
    // and its saved text will differ from the sample file.
    void Modify() { SetSurfaceInRect(Editor, 0, 2, 3, 2, 3, 4, ssPencil); }
    // The raw contents of the sample on disk. Comparing them before and after a command shows
    // whether it wrote the file; this relies on Modify having made the contents differ.
    std::string SampleText() const { return ReadWholeFile(Folders.MapsFolder / "hrad.arm"); }
};

TEST_F(MapCommandWindowTest, NewMapDialogValidatesAndReplacesTheOpenMap) {
    StartWithSample();
    Modify();
    // Filled inside the callback but checked after NewMapClick returns, when the dialog has
    // closed. The callback captures these locals by reference, which works because the modal call
    // ends before they go out of scope.
    TNewMapSetup seen;
    bool stayedOpen = false;
    std::array<bool, 4> red{};
    WhenNewMapShown([&](TQALnewmap& d) {
        seen.Author = d.AuthorEdit()->text().toStdString();
        seen.Width = d.WidthEdit()->text().toStdString();
        seen.SizesEnabled = d.WidthEdit()->isEnabled() && d.HeightEdit()->isEnabled();
        // All four fields are wrong at once: two empty texts, a width of 9 and a height of 81.
        // Each one must be marked, not just the first.
        Fill(d, "", "", "9", "81");
        d.CreateButton()->click();
        // click() runs the validation before it returns, so the dialog's visibility already tells
        // whether the input was refused.
        stayedOpen = d.isVisible();
        // Taken before the events below, since those clear the marks again.
        red = {TQALnewmap::IsRed(d.AuthorEdit()), TQALnewmap::IsRed(d.NameEdit()),
               TQALnewmap::IsRed(d.WidthEdit()), TQALnewmap::IsRed(d.HeightEdit())};
        // Entering a red field turns it white; the height field turns white as it changes.
        QFocusEvent enter(QEvent::FocusIn, Qt::TabFocusReason);
        // Sent straight to the field, so the result does not depend on whether the test window
        // really has the keyboard focus. The name field must stay red: entering one field clears
        // that field's mark alone.
        QApplication::sendEvent(d.AuthorEdit(), &enter);
        EXPECT_FALSE(TQALnewmap::IsRed(d.AuthorEdit()));
        EXPECT_TRUE(TQALnewmap::IsRed(d.NameEdit()));
        d.HeightEdit()->setText("15");
        EXPECT_FALSE(TQALnewmap::IsRed(d.HeightEdit()));
        // Valid input this time, so the second click closes the dialog and lets NewMapClick
        // return.
        Fill(d, "Já", "Nová věž", "20", "15");
        d.CreateButton()->click();
    });
    Win->NewMapClick();

    EXPECT_EQ(seen.Author, "Autor");
    EXPECT_EQ(seen.Width, "40");
    EXPECT_TRUE(seen.SizesEnabled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(red, (std::array<bool, 4>{true, true, true, true}));
    // Only the error box was shown: the modified map is replaced without a question.
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{NewMapErrorText()});
    EXPECT_EQ(Dialogs.Shown[0].Kind, TDlgKind::Error);

    const TMorvaneMap& map = Editor.CurrentMap;
    // The model keeps its texts in code page 1250, so they are converted before being compared
    // with the UTF-8 literals.
    EXPECT_EQ(Cp1250ToUtf8(map.MapName), "Nová věž");
    EXPECT_EQ(Cp1250ToUtf8(map.MapAuthor), "Já");
    ASSERT_EQ(map.Floors.size(), 1u);
    EXPECT_EQ(map.Floors[0].Name, "Patro 1");
    EXPECT_EQ(map.Floors[0].Width(), 20);
    EXPECT_EQ(map.Floors[0].Height(), 15);
    // A new map starts as unsaved work: modified, without a file name, and with no undo steps that
    // could lead back into the map it replaced.
    EXPECT_TRUE(Editor.MapModified);
    EXPECT_TRUE(Editor.MapFileName.empty());
    EXPECT_TRUE(Editor.UndoHistory.Steps.empty());
    EXPECT_EQ(Title(), "QAL - [Nová věž] - (1) Patro 1 *");
    EXPECT_EQ(Win->FloorList()->item(0)->text(), "01 - Patro 1");
    // The grid has one column more than the map is wide: 20 + 1 = 21.
    EXPECT_EQ(Win->Grid()->ColCount(), 21);
}

TEST_F(MapCommandWindowTest, NewMapCancelledKeepsTheMap) {
    StartWithSample();
    // The cancelled dialog must leave the model and the title alone; the title has no " *" because
    // nothing was changed beforehand.
    WhenNewMapShown([](TQALnewmap& d) { d.CancelButton()->click(); });
    Win->NewMapClick();
    EXPECT_EQ(Editor.CurrentMap.MapName, "Hrad");
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1");
}

TEST_F(MapCommandWindowTest, PartnerModeSizes) {
    struct TCase {
        const char* UserCfg;
        bool Enabled;
    };
    for (const TCase& c :
         {TCase{"ULMARMODE\r\n", false}, TCase{"ULMARMODE\r\nULMARGUARD OFF\r\n", true}}) {
        SCOPED_TRACE(c.UserCfg);
        // The window holds a reference to the configuration, so it is destroyed before Config is
        // reset. The reset keeps switches of the first round out of the second, and user.cfg has
        // to be in place before Start.
        Win.reset();
        Config = {};
        WriteHomeFile("user.cfg", c.UserCfg);
        Start();
        std::string width, height;
        // Starts as the opposite of the expected value, so the check fails if the callback never
        // ran.
        bool enabled = !c.Enabled;
        WhenNewMapShown([&](TQALnewmap& d) {
            width = d.WidthEdit()->text().toStdString();
            height = d.HeightEdit()->text().toStdString();
            enabled = d.WidthEdit()->isEnabled();
            // In the first round the size fields are disabled and Fill leaves them at 30. In the
            // second they really receive 50 and 12, and the floor must still come out as 30 x 30.
            Fill(d, "Pán jeskyně", "Doupě", "50", "12");
            d.CreateButton()->click();
        });
        Win->NewMapClick();
        EXPECT_EQ(width, "30");
        EXPECT_EQ(height, "30");
        EXPECT_EQ(enabled, c.Enabled);
        // Whatever the size fields held: one floor "Ulmar" of 30 x 30.
        ASSERT_EQ(Editor.CurrentMap.Floors.size(), 1u);
        EXPECT_EQ(Editor.CurrentMap.Floors[0].Name, "Ulmar");
        EXPECT_EQ(Editor.CurrentMap.Floors[0].Width(), 30);
        EXPECT_EQ(Editor.CurrentMap.Floors[0].Height(), 30);
        EXPECT_EQ(Title(), "QAL - [Doupě] - (1) Ulmar *");
    }
}

// ---- close and exit ----

enum class TSaved { Before, Never };

// One row of the tables for closing the map and for exiting. Modified selects the question
// expected, Saved tells whether the map still has a file name, and Answers are the replies queued
// for the message boxes.
struct TQuitCase {
    const char* Name;
    bool Modified;
    TSaved Saved;
    std::vector<TDlgResult> Answers;
    std::optional<std::string> SaveTo;  // file name given to the save dialog, if one is asked for
    bool MapStays;                      // close: the map stays open; exit: the program runs on
    bool NoticeUnlessExpert;            // close: "Mapa nebyla uložena, nebude ani zavřena."
    bool FileWritten;
};

// Runs all rows in both modes, 2 x 7 = 14 times. Expert mode may change only one thing: the notice
// after a cancelled save is left out.
TEST_F(MapCommandWindowTest, CloseMapWithEveryAnswer) {
    using R = TDlgResult;
    const TQuitCase cases[] = {
        {"modified, yes, saved before", true, TSaved::Before, {R::Yes}, {}, false, false, true},
        {"modified, yes, save as", true, TSaved::Never, {R::Yes}, "nový.arm", false, false, true},
        {"modified, yes, save cancelled",
         true,
         TSaved::Never,
         {R::Yes},
         std::nullopt,
         true,
         true,
         false},
        {"modified, no", true, TSaved::Before, {R::No}, {}, false, false, false},
        {"modified, cancel", true, TSaved::Before, {R::Cancel}, {}, true, false, false},
        {"saved, yes", false, TSaved::Before, {R::Yes}, {}, false, false, false},
        {"saved, cancel", false, TSaved::Before, {R::Cancel}, {}, true, false, false},
    };
    for (bool expert : {false, true}) {
        for (const TQuitCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (expert ? ", expert" : ""));
            // A fresh start for each row, because an earlier one may have closed the map or
            // rewritten the sample file.
            RestartWithSample();
            Win->SetExpertMode(expert);
            const std::string before = SampleText();
            if (c.Modified) Modify();
            // Without a file name a Yes has to go through the save dialog, as for a map that was
            // never saved.
            if (c.Saved == TSaved::Never) Editor.MapFileName.clear();
            Dialogs.Answers.assign(c.Answers.begin(), c.Answers.end());
            // A row with SaveTo confirms that name in the save dialog. A never-saved row without
            // one gets an empty reply, which stands for Cancel. The other rows queue nothing, as
            // no file dialog is expected.
            if (c.SaveTo)
                Dialogs.Files.push_back((Folders.MapsFolder / *c.SaveTo).string());
            else if (c.Saved == TSaved::Never)
                Dialogs.Files.push_back(std::nullopt);

            const bool closed = !c.MapStays;
            EXPECT_EQ(Win->Commands().CloseMap(), closed);
            EXPECT_EQ(Editor.MapOpen, !closed);
            std::vector<std::string> expected{c.Modified ? TextCloseModified : TextCloseSaved};
            // For the row with the cancelled save, normal mode expects two messages, the question
            // and then the notice, while expert mode expects the question alone.
            if (c.NoticeUnlessExpert && !expert) expected.push_back(TextNotSavedNotClosed);
            EXPECT_EQ(Dialogs.Messages(), expected);
            // An unmodified map has nothing to save, so its question offers no No button.
            EXPECT_EQ(Dialogs.Shown[0].Buttons,
                      c.Modified ? TDlgButtons::YesNoCancel : TDlgButtons::YesCancel);
            if (closed) {
                EXPECT_EQ(Title(), "QAL - [Žádná mapa]");
                EXPECT_EQ(Win->FloorList()->item(0)->text(), "- žádná mapa -");
                EXPECT_FALSE(Win->Grid()->isVisible());
                EXPECT_TRUE(Editor.MapFileName.empty());
            } else {
                // Only the start is compared, because the rows that keep the map include both
                // modified and unmodified ones, which differ in the " *".
                EXPECT_TRUE(Title().starts_with("QAL - [Hrad] - (1) Patro 1"));
            }
            // Rows without a file name are left out: their save goes to the file in SaveTo, which
            // is checked below, and not to the sample.
            if (c.Saved == TSaved::Before) {
                EXPECT_EQ(SampleText() != before, c.FileWritten);
            }
            if (c.SaveTo) {
                EXPECT_TRUE(fs::exists(Folders.MapsFolder / *c.SaveTo));
            }
        }
    }
}

TEST_F(MapCommandWindowTest, CloseWithoutMapAsksNothing) {
    Start();
    // With no map open there is nothing to refuse, so closing reports success.
    EXPECT_TRUE(Win->Commands().CloseMap());
    EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(MapCommandWindowTest, ExitWithEveryAnswer) {
    using R = TDlgResult;
    const TQuitCase cases[] = {
        {"modified, cancel", true, TSaved::Before, {R::Cancel}, {}, true, false, false},
        {"modified, no", true, TSaved::Before, {R::No}, {}, false, false, false},
        {"modified, yes", true, TSaved::Before, {R::Yes}, {}, false, false, true},
        {"modified, yes, save cancelled",
         true,
         TSaved::Never,
         {R::Yes},
         std::nullopt,
         true,
         false,
         false},
        {"saved, cancel", false, TSaved::Before, {R::Cancel}, {}, true, false, false},
        {"saved, yes", false, TSaved::Before, {R::Yes}, {}, false, false, false},
    };
    for (bool expert : {false, true}) {
        for (const TQuitCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (expert ? ", expert" : ""));
            RestartWithSample();
            // Removed after the restart, so that a configuration found later can only come from
            // this exit.
            fs::remove(Home / "qalconfig.cfg");
            Win->SetExpertMode(expert);
            const std::string before = SampleText();
            if (c.Modified) Modify();
            if (c.Saved == TSaved::Never) Editor.MapFileName.clear();
            Dialogs.Answers.assign(c.Answers.begin(), c.Answers.end());
            if (c.Saved == TSaved::Never) Dialogs.Files.push_back(std::nullopt);

            const bool quits = !c.MapStays;
            // close() returns whether the window accepted the close event, so a refused exit shows
            // up as false and the window stays visible.
            EXPECT_EQ(Win->close(), quits);
            EXPECT_EQ(Win->isVisible(), !quits);
            // One question and nothing more, in both modes: unlike closing the map, an exit
            // stopped by a cancelled save adds no notice.
            EXPECT_EQ(Dialogs.Messages(),
                      std::vector<std::string>{c.Modified ? TextExitModified : TextExitSaved});
            // The configuration is written only when the program really quits, not when the exit
            // is called off.
            EXPECT_EQ(ConfigWritten(), quits);
            if (quits && c.FileWritten) {
                EXPECT_NE(
                    ConfigText().find("LASTMAP " + (Folders.MapsFolder / "hrad.arm").string()),
                    std::string::npos);
            }
            // Holds for every row here, since the never-saved one cancels its save and so leaves
            // the sample untouched too.
            EXPECT_EQ(SampleText() != before, c.FileWritten);
        }
    }
}

TEST_F(MapCommandWindowTest, ExitWithoutMapWritesTheConfiguration) {
    Start();
    // The configuration is still written when there is no map and no question to ask.
    EXPECT_TRUE(Win->close());
    EXPECT_TRUE(Dialogs.Shown.empty());
    EXPECT_TRUE(ConfigText().starts_with("# Configuration for Morvane Map Editor.\r\n"));
}

// ---- save and open ----

TEST_F(MapCommandWindowTest, SaveAsCancelledWritesNothing) {
    StartWithSample();
    Modify();
    const std::string path = Editor.MapFileName;
    const std::string before = SampleText();
    Dialogs.Files = {std::nullopt};
    Win->SaveAsClick();
    ASSERT_EQ(Dialogs.FileSetups.size(), 1u);
    EXPECT_EQ(Dialogs.FileSetups[0].Title, "Uložit mapu do souboru...");
    // The dialog is offered the map's current file name and opens in the maps folder.
    EXPECT_EQ(Dialogs.FileSetups[0].FileName, path);
    EXPECT_EQ(Dialogs.FileSetups[0].StartFolder, Folders.MapsFolder.string());
    EXPECT_EQ(Editor.MapFileName, path);
    EXPECT_TRUE(Editor.MapModified);
    EXPECT_EQ(SampleText(), before);
    // Counts the entries of the maps folder: the sample alone gives 1, so a leftover partial or
    // newly named file would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folders.MapsFolder), fs::directory_iterator()),
              1);
}

TEST_F(MapCommandWindowTest, FailedSaveKeepsModifiedAndThePreviousFile) {
    StartWithSample();
    Modify();
    const std::string path = Editor.MapFileName;
    const std::string before = SampleText();
    // Save as onto a folder's name cannot succeed.
    fs::create_directories(Folders.MapsFolder / "složka.arm");
    Dialogs.Files = {(Folders.MapsFolder / "složka.arm").string()};
    Win->SaveAsClick();
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_EQ(Dialogs.Shown.back().Kind, TDlgKind::Error);
    EXPECT_TRUE(Editor.MapModified);
    // The confirmed name stays the map's name, so Ctrl+S tries it again and reports again;
    // the file the map came from is never written behind the user's back.
    EXPECT_EQ(Editor.MapFileName, (Folders.MapsFolder / "složka.arm").string());
    EXPECT_EQ(SampleText(), before);
    EXPECT_TRUE(Win->isVisible());
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1 *");
    Win->Action("QALmenuitemSaveMap")->trigger();
    ASSERT_EQ(Dialogs.Messages().size(), 2u);
    EXPECT_EQ(Dialogs.Messages()[1], Dialogs.Messages()[0]);
    // Still the one dialog from Save as: the retry used the stored name without asking for
    // another.
    EXPECT_EQ(Dialogs.FileSetups.size(), 1u);
    EXPECT_TRUE(Editor.MapModified);
    EXPECT_EQ(SampleText(), before);
    EXPECT_NE(path, Editor.MapFileName);

    // Save into a folder that is gone.
    Editor.MapFileName = (Home / "zmizelá" / "hrad.arm").string();
    // The parent folder does not exist, and a failed save must not create it.
    Win->SaveMapClick();
    EXPECT_EQ(Dialogs.Messages().size(), 3u);
    EXPECT_TRUE(Editor.MapModified);
    EXPECT_FALSE(fs::exists(Home / "zmizelá"));
}

TEST_F(MapCommandWindowTest, FailedOpenKeepsTheOpenMap) {
    StartWithSample();
    Modify();
    const std::string path = Editor.MapFileName;
    // Not a map at all, and a map file that fails after its magic line (no map name).
    std::ofstream(Home / "nesmysl.arm", std::ios::binary) << "toto není mapa\r\n";
    std::string text = SampleText();
    const std::size_t name = text.find("MAPNAME ");
    // Cuts the whole line including its line feed, hence the + 1. With "MAPNAME Hrad" and a CRLF
    // end, the line feed is 13 characters after the start, so 14 are erased and no empty line
    // remains.
    text.erase(name, text.find('\n', name) + 1 - name);
    std::ofstream(Home / "bez jména.arm", std::ios::binary) << text;
    for (const char* name : {"nesmysl.arm", "bez jména.arm"}) {
        SCOPED_TRACE(name);
        // Cleared in each round so that Messages() holds only the report for the current file.
        Dialogs.Shown.clear();
        Dialogs.Files = {(Home / name).string()};
        Win->OpenMapClick();
        EXPECT_TRUE(Editor.MapOpen);
        EXPECT_EQ(Editor.MapFileName, path);
        EXPECT_EQ(Editor.CurrentMap.Floors.size(), 2u);
        EXPECT_EQ(Editor.CurrentMap.MapName, "Hrad");
        EXPECT_TRUE(Win->isVisible());
        EXPECT_TRUE(Title().starts_with("QAL - [Hrad] - (1) Patro 1"));
        // The user learns why nothing opened, and where the load log lies.
        EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{NotAMapText(
                                          (Home / name).string(), Home / "LoadingDBG.rep")});
        EXPECT_TRUE(fs::exists(Home / "LoadingDBG.rep"));
    }
}

TEST_F(MapCommandWindowTest, OpenReplacesAModifiedMapWithoutAsking) {
    StartWithSample();
    Modify();
    TMorvaneMap other = SampleMap();
    other.MapName = Utf8ToCp1250("Jeskyně");
    // Written directly to disk from a separate map object, so the editor still holds the modified
    // sample when the open command runs.
    SaveMapFile(other, Folders.MapsFolder / "jeskyně.arm");
    Dialogs.Files = {(Folders.MapsFolder / "jeskyně.arm").string()};
    Win->OpenMapClick();
    EXPECT_TRUE(Dialogs.Messages().empty());
    EXPECT_FALSE(Editor.MapModified);
    EXPECT_EQ(Title(), "QAL - [Jeskyně] - (1) Patro 1");
    // Closing now asks the question for a map without changes.
    Dialogs.Answers = {TDlgResult::Cancel};
    Win->CloseMapClick();
    // No message had been shown until now, so this single question comes from the close, and its
    // wording confirms that opening reset the modified state.
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{TextCloseSaved});
}

}  // namespace
