#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QTest>

#include "export_dialogs.h"
#include "gui_test_app.h"

namespace {

// A picture that is done quickly shows no progress window; a slow one shows floor and band
// after half a second, and its "Storno" stops the export.
TEST(ExportProgress, ShownOnlyForSlowPicturesAndCancellable) {
    EnsureTestApplication();
    QWidget parent;
    parent.show();
    TExportProgress progress(&parent);
    EXPECT_TRUE(progress.Step(0, 1, 10));
    EXPECT_FALSE(progress.Dialog()->isVisible());
    QTest::qWait(600);
    EXPECT_TRUE(progress.Step(1, 2, 10));
    ASSERT_TRUE(progress.Dialog()->isVisible());
    EXPECT_EQ(progress.Dialog()->labelText(), QStringLiteral("Patro 2, pás 2 z 10"));
    progress.Dialog()->cancel();
    EXPECT_FALSE(progress.Step(1, 3, 10));
    progress.Done();
    EXPECT_EQ(progress.Dialog(), nullptr);
}

}  // namespace
