// The recovery timer on a real main window: a copy that cannot be written is told once, in
// Czech, in the status bar.

#include <gtest/gtest.h>

#include <QStatusBar>

#include "main_window_testing.h"
#include "recovery.h"
#include "recovery_timer.h"

namespace {

class RecoveryTimerTest : public ::testing::Test, public TMainWindowFixture {};

TEST_F(RecoveryTimerTest, AFolderThatCannotBeMadeIsToldInCzech) {
    StartWithSample();
    Editor.MapModified = true;
    // A plain file where the recovery folder's parent should be.
    const std::filesystem::path notAFolder = Home / "soubor";
    WriteHomeFile("soubor", "x");
    TRecovery recovery(notAFolder, 1);
    TRecoveryTimer timer(*Win, recovery);
    timer.Tick();
    EXPECT_EQ(Win->statusBar()->currentMessage(),
              QString::fromUtf8(
                  "Zálohu neuložené mapy se nepodařilo zapsat. Důvod: část cesty není složka."));
    // Said once: the next failing round leaves the bar alone.
    Win->statusBar()->clearMessage();
    timer.Tick();
    EXPECT_TRUE(Win->statusBar()->currentMessage().isEmpty());
}

}  // namespace
