// The editor's recovery copies in the real window: a restored copy goes as soon as the map is
// saved or closed, a "Recovery" that is a link turns recovery off with one status-bar line, and a
// copy that cannot be written is told once, in Czech.

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "main_window_testing.h"
#include "recovery.h"
#include "recovery_timer.h"

namespace fs = std::filesystem;

namespace {

class RecoveryTimerTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    // A run killed with unsaved changes of "Hrad", never saved (or saved under mapFileName).
    fs::path KilledRunCopy(const std::string& mapFileName = {}) {
        TEditorState killed;
        killed.CurrentMap = SampleMap();
        killed.MapOpen = killed.HasFloors = killed.MapModified = true;
        killed.CurrentFloor = 0;
        killed.MapFileName = mapFileName;
        killed.CurrentMap.Floors[0].Squares[2][3].Surface = 77;
        TRecovery run(Home, 1);
        run.Tick(killed);
        return run.CopyPathFor(mapFileName);
    }
    std::size_t RecoveryFiles() const {
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Home / "Recovery", ec))
            n += e.path().extension() != ".run";
        return n;
    }
};

// Restored, then dropped with "Zavřít mapu" -> "Ne" or saved under a name: a kill right after
// must not bring the copy back.
TEST_F(RecoveryTimerTest, ARestoredCopyGoesWhenTheMapIsClosedOrSaved) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved as" : "closed without saving");
        if (Win) Win.reset();
        Editor = {};
        Dialogs = {};
        const fs::path copy = KilledRunCopy();
        Start();
        TRecovery recovery(Home, 2);
        new TRecoveryTimer(*Win, recovery);
        Dialogs.Answers = {TDlgResult::Yes};
        ASSERT_TRUE(OfferRecovery(recovery, Editor, Dialogs, *Win));
        EXPECT_EQ(Dialogs.Messages().back().find("soubor mapy"), std::string::npos);
        ASSERT_TRUE(Editor.MapModified);
        ASSERT_TRUE(fs::exists(copy));
        const fs::path saved = Folders.MapsFolder / "velka.arm";
        if (save) {
            Dialogs.Files = {saved.string()};
            Win->SaveMapClick();
            EXPECT_FALSE(Editor.MapModified);
            EXPECT_TRUE(fs::exists(saved));
        } else {
            Dialogs.Answers = {TDlgResult::No};
            Win->CloseMapClick();
            EXPECT_FALSE(Editor.MapOpen);
        }
        EXPECT_FALSE(fs::exists(copy));
        EXPECT_EQ(RecoveryFiles(), 0u);
        EXPECT_TRUE(recovery.Pending().empty());
        Win.reset();  // the timer goes with the window, before the recovery it uses
    }
}

TEST_F(RecoveryTimerTest, ALinkedRecoveryFolderTurnsRecoveryOffWithOneStatusLine) {
    const fs::path maps = Home / "mapy";
    fs::create_directories(maps);
    SaveSample(maps / "moje.arm");
    fs::create_directory_symlink(maps, Home / "Recovery");
    StartWithSample();
    TRecovery recovery(Home, 2);
    auto* timer = new TRecoveryTimer(*Win, recovery);
    const QList<QLabel*> lines = Win->statusBar()->findChildren<QLabel*>("StatusRecoveryOff");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines[0]->isHidden());
    EXPECT_TRUE(
        lines[0]->text().startsWith(QString::fromUtf8("Zálohy neuložených map jsou vypnuté")))
        << lines[0]->text().toStdString();
    EXPECT_FALSE(OfferRecovery(recovery, Editor, Dialogs, *Win));
    Editor.MapModified = true;
    timer->Tick();
    EXPECT_EQ(Win->statusBar()->findChildren<QLabel*>("StatusRecoveryOff").size(), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(maps), fs::directory_iterator()), 1);
    Win.reset();
}

TEST_F(RecoveryTimerTest, ACopyThatCannotBeWrittenIsToldInCzech) {
    StartWithSample();
    Editor.MapModified = true;
    // A folder where the copy should be written.
    TRecovery recovery(Home, 1);
    std::filesystem::create_directories(recovery.CopyPathFor(Editor.MapFileName));
    TRecoveryTimer timer(*Win, recovery);
    timer.Tick();
    EXPECT_EQ(Win->statusBar()->currentMessage(),
              QString::fromUtf8(
                  "Zálohu neuložené mapy se nepodařilo zapsat. Důvod: na tom místě je složka."));
    // Said once: the next failing round leaves the bar alone.
    Win->statusBar()->clearMessage();
    timer.Tick();
    EXPECT_TRUE(Win->statusBar()->currentMessage().isEmpty());
}

}  // namespace
