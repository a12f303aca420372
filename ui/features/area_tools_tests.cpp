#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "area_panel.h"
#include "area_tools.h"
#include "edit_grid.h"
#include "grid_controller.h"
#include "main_window_testing.h"
#include "prefab_commands.h"
#include "prefab_file.h"

namespace {

// The program's window with the sample map, its grid controller and the area tools as the
// start-up makes them, driven by mouse and keys. Floor "Patro 1" (12 x 10) gets the surfaces
// 10 * x + y + 1, status 0.
class AreaToolsWindowTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    void SetUp() override {
        // A stretchable room waits in the library: 3 x 3, hotspot in the middle.
        WriteRoomPrefab();
        StartWithSample();
        grid = ConnectGrid();
        grid->PopupMenu = [this](QMenu& menu, QPoint) { opened = &menu; };
        tools = new TAreaTools(*Win, *grid);
        Number();
        Win->SetSquareSize(20);
        Win->ChooseToolTab(TabArea);
        QApplication::processEvents();
    }
    void Number() {
        TFloor& f = Editor.CurrentMap.Floors[0];
        for (int x = 0; x < f.Width(); ++x)
            for (int y = 0; y < f.Height(); ++y)
                f.Squares[x][y] = TSquare{uint16_t(10 * x + y + 1)};
    }
    void Move(int x, int y, Qt::MouseButtons held) {
        QMouseEvent move(QEvent::MouseMove, At(x, y), View()->mapToGlobal(At(x, y)), Qt::NoButton,
                         held, Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
    }
    // Press on one square, move through the squares between and release on the other.
    void Drag(int x0, int y0, int x1, int y1) {
        Move(x0, y0, Qt::NoButton);
        QTest::mousePress(View(), Qt::LeftButton, {}, At(x0, y0));
        for (int x = x0, y = y0; x != x1 || y != y1;) {
            if (x != x1) x += x1 > x ? 1 : -1;
            if (y != y1) y += y1 > y ? 1 : -1;
            Move(x, y, Qt::LeftButton);
        }
        QTest::mouseRelease(View(), Qt::LeftButton, {}, At(x1, y1));
    }
    void Keys(Qt::Key key) { QTest::keyClick(Win.get(), key, Qt::ControlModifier); }
    const TSquare& Sq(int x, int y) { return Editor.CurrentMap.Floors[0].Squares[x][y]; }
    QPushButton* Button(const char* name) { return tools->Panel()->findChild<QPushButton*>(name); }

    TGridController* grid = nullptr;
    TAreaTools* tools = nullptr;
    QMenu* opened = nullptr;
};

TEST_F(AreaToolsWindowTest, CopyPasteExtractAndStretchWithTheMouse) {
    QListWidget* list = tools->Panel()->PrefabList();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Pokoj");

    // Copy (2, 1)..(3, 2) with Ctrl+C and paste it twice with Ctrl+V and a click.
    Drag(3, 2, 2, 1);
    Keys(Qt::Key_C);
    EXPECT_EQ(tools->Tools().ClipboardPrefab.Width(), 2);
    EXPECT_TRUE(Win->Action("QALmenuitemPastePrefab")->isChecked());
    EXPECT_TRUE(Win->Window().HighlightSlots[hlArea].Empty());
    EXPECT_EQ(Button("btnPastePrefab")->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
    Keys(Qt::Key_V);
    EXPECT_EQ(Win->Window().ToolParam, apPlacePrefab);
    Drag(7, 7, 7, 7);
    EXPECT_EQ(Sq(7, 7), (TSquare{22, ssNormal}));
    EXPECT_EQ(Sq(8, 8), (TSquare{33, ssNormal}));
    EXPECT_TRUE(Title().ends_with(" *"));
    ASSERT_EQ(Editor.UndoHistory.Size(), 1u);
    Keys(Qt::Key_Z);
    EXPECT_EQ(Sq(8, 8), (TSquare{89, 0}));

    // Extract (0, 0)..(2, 2) with its hotspot in the middle and save it as a second prefab.
    QTest::mouseClick(View(), Qt::RightButton, {}, At(0, 0));
    EXPECT_EQ(Win->Window().ToolParam, apSelect);
    Drag(0, 0, 2, 2);
    QTest::mouseClick(Button("btnExtractPrefab"), Qt::LeftButton);
    EXPECT_EQ(Win->Window().ToolParam, apPickHotspot);
    Drag(1, 1, 1, 1);
    EXPECT_EQ(Win->Window().ToolParam, apExtractReady);
    Dialogs.Shown.clear();
    Dialogs.Inputs = {"Roh", "Autor"};
    Dialogs.Files = {(Folders.PrefabsFolder / "a_roh.apf").string()};
    QTest::mouseClick(Button("btnExtractPrefab"), Qt::LeftButton);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{PrefabTexts::Saved});
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Roh");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Win->Window().ToolParam, apExtractReady);  // listing starts no placement

    // Choose it and stretch it from (4, 3) to (8, 6): 5 x 4 squares, one undo step.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Win->Window().ToolParam, apPlacePrefab);
    EXPECT_TRUE(tools->Tools().PlacingDynamic);
    EXPECT_TRUE(Win->HelpLabel()->text().contains(QStringLiteral("Dynamické vložení")));
    QTest::mousePress(View(), Qt::LeftButton, {}, At(4, 3));
    Move(6, 5, Qt::LeftButton);
    EXPECT_EQ(Win->Window().PlaceKind, pkDynamic);
    EXPECT_TRUE(Win->HelpLabel()->text().contains(QStringLiteral("Dynamická velikost")));
    Move(8, 6, Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(8, 6));
    // Columns 4, 5..7, 8 take prefab columns 0, 1, 2 (floor columns 0, 1, 2); rows likewise.
    const int cols[] = {0, 1, 1, 1, 2}, rows[] = {0, 1, 1, 2};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            ASSERT_EQ(Sq(4 + i, 3 + j), (TSquare{uint16_t(10 * cols[i] + rows[j] + 1), ssNormal}))
                << i << "," << j;
    EXPECT_EQ(Sq(9, 3).Surface, 94);
    ASSERT_EQ(Editor.UndoHistory.Size(), 1u);
    EXPECT_EQ(Editor.UndoHistory.Steps[0].Surface.Changes.size(), 20u);
    EXPECT_EQ(Win->Window().PlaceKind, pkWaiting);
    Keys(Qt::Key_Z);
    EXPECT_EQ(Sq(5, 4), (TSquare{55, 0}));
}

TEST_F(AreaToolsWindowTest, TheClipboardOutlivesTheMapAndHeaderMenusCopyIntoIt) {
    // A click on the header of row index 2 marks the whole row; its menu's copy entry fills
    // the clipboard and keeps the area tool.
    const QPoint header = Win->Grid()->CellRect(0, 3).center();
    QTest::mouseClick(View(), Qt::LeftButton, {}, header);
    ASSERT_NE(opened, nullptr);
    QAction* copy = TGridController::FindAction(opened, "Kopírovat vybrané řady");
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->isVisible());
    copy->trigger();
    EXPECT_EQ(tools->Tools().ClipboardPrefab.Width(), 12);
    EXPECT_EQ(tools->Tools().ClipboardPrefab.Height(), 1);
    EXPECT_EQ(Win->Window().ActiveTool, toolArea);

    // Ctrl+C reaches the command also while the prefab list has the focus.
    QListWidget* list = tools->Panel()->PrefabList();
    list->setFocus();
    list->setCurrentRow(0);
    Drag(0, 0, 1, 1);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(tools->Tools().ClipboardPrefab.Width(), 2);
    Win->ChooseToolTab(TabArea);
    copy->trigger();  // no area any more: the copy entry reports it
    EXPECT_EQ(tools->Tools().ClipboardPrefab.Width(), 2);
    EXPECT_EQ(Dialogs.Messages().back(), PrefabTexts::NoAreaToCopy);
    Drag(0, 2, 11, 2);
    Keys(Qt::Key_C);

    // Close the map and open it again: Ctrl+V still pastes the row.
    const std::string path = Editor.MapFileName;
    Editor.MapModified = false;
    Dialogs.Answers = {TDlgResult::Yes};
    ASSERT_TRUE(Win->Commands().CloseMap());
    Dialogs.Shown.clear();
    Keys(Qt::Key_V);  // no map: the area tool is refused, nothing is placed
    EXPECT_NE(Win->Window().ToolParam, apPlacePrefab);
    EXPECT_EQ(Dialogs.Messages().size(), 1u);
    Dialogs.Files = {path};
    Win->OpenMapClick();
    ASSERT_TRUE(Editor.MapOpen);
    Number();
    Keys(Qt::Key_V);
    EXPECT_EQ(Win->Window().ActiveTool, toolArea);
    Drag(0, 6, 0, 6);
    EXPECT_EQ(Sq(0, 6), (TSquare{3, ssNormal}));
    EXPECT_EQ(Sq(11, 6), (TSquare{113, ssNormal}));
}

TEST_F(AreaToolsWindowTest, AMarkedAreaEndsWithItsMap) {
    // Marked on the map that is closed, the area must neither show on the next map nor be
    // copied from it.
    Drag(1, 1, 3, 3);
    ASSERT_FALSE(Win->Window().HighlightSlots[hlArea].Empty());
    const std::string path = Editor.MapFileName;
    Editor.MapModified = false;
    Dialogs.Answers = {TDlgResult::Yes};
    ASSERT_TRUE(Win->Commands().CloseMap());
    Dialogs.Files = {path};
    Win->OpenMapClick();
    ASSERT_TRUE(Editor.MapOpen);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(Win->Window().HighlightSlots[slot].Empty());
    Dialogs.Shown.clear();
    Keys(Qt::Key_C);
    EXPECT_EQ(tools->Tools().ClipboardPrefab.Width(), 0);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{PrefabTexts::NoAreaToCopy});
}

}  // namespace
