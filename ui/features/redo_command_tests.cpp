// GUI tests of "Znovu": every kind of step made with the mouse in the real window comes back
// exactly after "Zpět", by menu, both shortcuts and the toolbar button.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "area_panel.h"
#include "area_tools.h"
#include "edit_grid.h"
#include "grid_controller.h"
#include "main_window_testing.h"
#include "prefab_file.h"
#include "redo_command.h"
#include "scripted_bulk_chooser.h"
#include "thread_panel.h"
#include "thread_tools.h"
#include "tile_table.h"

namespace {

// Each tile is 500 plus its sides, with N = 64, W = 16, E = 8 and S = 2: _W_E_ is 500 + 16 + 8 =
// 524. Only single sides and pairs are listed.
const char* const WallFile =
    "MORVANETHREAD\r\nTHREADNAME Zed\r\n_N_ 564\r\n_W_ 516\r\n_E_ 508\r\n_S_ 502\r\n"
    "_W_E_ 524\r\n_N_S_ 566\r\n_N_E_ 572\r\n_W_S_ 518\r\n";

// Answers both legend questions without a dialog: the editor yields one fixed legend, and the pick
// is entry 0 whatever index is passed in.
class TOneLegendHost : public TLegendToolHost {
  public:
    std::optional<TLegend> RunLegendEditor() override { return TLegend{"Studna", 0}; }
    int32_t PickLegend(int32_t) override { return 0; }
};

class RedoWindowTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    void SetUp() override {
        WriteRoomPrefab();
        // Must be on disk before TThreadTools is made below, as its constructor loads the thread
        // folder.
        std::ofstream(Folders.ThreadsFolder / "zed.atf", std::ios::binary) << WallFile;
        StartWithSample();
        grid = ConnectGrid();
        grid->SetBulkChooser(&chooser);
        grid->SetLegendHost(&legends);
        area = new TAreaTools(*Win, *grid);
        threads = new TThreadTools(*Win, *grid, nullptr, nullptr, false);
        redo = (new TRedoCommand(*Win))->Item();
        // Every column starts with its own surface, column 0 with 1 and column 5 with 6, so a
        // square brought back into the wrong column makes the maps differ. Writing the squares
        // directly leaves no step in the history.
        TFloor& f = Editor.CurrentMap.Floors[0];
        for (int x = 0; x < f.Width(); ++x)
            for (int y = 0; y < f.Height(); ++y) f.Squares[x][y] = TSquare{uint16_t(x + 1)};
        Win->SetExpertMode(true);  // the bulk changer without its question
        QApplication::processEvents();
    }
    void Move(QPoint p, Qt::MouseButtons held) {
        // A move is caused by no button, hence NoButton; the held ones go into the button state,
        // which marks it as part of a drag.
        QMouseEvent move(QEvent::MouseMove, p, View()->mapToGlobal(p), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
    }
    // Press on one square, pass through the squares of the row and release on the last.
    void DragRow(int y, int x0, int x1, Qt::MouseButton button) {
        QTest::mousePress(View(), button, {}, At(x0, y));
        // Needs x0 <= x1, otherwise no moves are sent between press and release. With 40-pixel
        // squares dx runs from -20 to 19, so each square gets 40 moves, and x0 == x1 still moves
        // within the one square.
        for (int x = x0; x <= x1; ++x) {
            // Pixel by pixel, as a real pointer passes (the thread tool follows its zones).
            for (int dx = -Win->Window().SquareSize / 2; dx < Win->Window().SquareSize / 2; ++dx)
                Move(At(x, y) + QPoint(dx, 0), button);
        }
        QTest::mouseRelease(View(), button, {}, At(x1, y));
    }
    void Ctrl(Qt::Key key, Qt::KeyboardModifiers more = {}) {
        QTest::keyClick(Win.get(), key, Qt::ControlModifier | more);
        // A step must not leave the tile-set filter dropped down over the grid.
        Win->Schemes()->hidePopup();
    }

    TGridController* grid = nullptr;
    TAreaTools* area = nullptr;
    TThreadTools* threads = nullptr;
    QAction* redo = nullptr;
    TScriptedBulkChooser chooser;
    TOneLegendHost legends;
};

// Each case is undone and redone twice, first by Ctrl+Z and Ctrl+Y, then by the menu item and
// Ctrl+Shift+Z. It ends with its change in place, so the cases pile up into one history that the
// second half walks back and forth.
TEST_F(RedoWindowTest, EveryKindOfStepComesBackExactly) {
    struct TCase {
        const char* kind;
        std::function<void()> act;
    };
    // The order matters, since the cases share one window: "states" chooses no tab itself and
    // draws on the surface tab left by "surfaces".
    const std::vector<TCase> cases = {
        {"surfaces",
         [&] {
             Win->ChooseToolTab(TabSurface);
             Win->TileChosen(7);
             DragRow(1, 1, 4, Qt::LeftButton);
         }},
        {"states",
         [&] {
             Win->SetStatusItem(1);  // "Tužka"
             DragRow(2, 0, 5, Qt::RightButton);
         }},
        {"legends",
         [&] {
             Win->ChooseToolTab(TabLegend);
             QTest::mouseClick(View(), Qt::LeftButton, {}, At(6, 6));
         }},
        {"prefab placement",
         [&] {
             Win->ChooseToolTab(TabArea);
             QListWidget* list = area->Panel()->PrefabList();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->item(0)).center());
             QTest::mousePress(View(), Qt::LeftButton, {}, At(5, 5));
             QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
         }},
        {"thread stroke",
         [&] {
             QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
             // Leads to TThreadTools::ChooseThread, which sets 40-pixel squares. DragRow reads the
             // square size only when it runs, so it follows the change.
             emit threads->Panel()->ThreadList()->activated(0);
             DragRow(8, 2, 6, Qt::LeftButton);
         }},
        {"bulk change",
         [&] {
             Win->ChooseToolTab(TabSurface);
             chooser.Answers = {TBulkChoice{12, ssNormal}};
             const QPoint field(25, 25);  // the corner's whole-floor field
             QTest::mousePress(View(), Qt::LeftButton, {}, field);
             QTest::mouseRelease(View(), Qt::LeftButton, {}, field);
         }},
    };
    // maps[0] is the start and maps[i] the state after case i, so six cases give seven maps.
    std::vector<TMorvaneMap> maps{Editor.CurrentMap};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const TMorvaneMap before = Editor.CurrentMap;
        c.act();
        const TMorvaneMap after = Editor.CurrentMap;
        // A case that changed nothing would let all the comparisons below pass without proving
        // anything.
        ASSERT_NE(after, before);
        maps.push_back(after);

        // A new legend stays in the table when its mark is taken back; the squares are as before.
        Ctrl(Qt::Key_Z);
        ASSERT_EQ(Editor.CurrentMap.Floors, before.Floors);
        // Clears the mark left by the change itself, so the two checks after Ctrl+Y show that redo
        // sets it and renews the title.
        Editor.MapModified = false;
        Win->UpdateTitle();
        Ctrl(Qt::Key_Y);
        ASSERT_EQ(Editor.CurrentMap, after);
        EXPECT_TRUE(Editor.MapModified);
        EXPECT_TRUE(Title().ends_with(" *"));

        Win->Action("QALmenuitemUndo")->trigger();
        ASSERT_EQ(Editor.CurrentMap.Floors, before.Floors);
        Ctrl(Qt::Key_Z, Qt::ShiftModifier);
        ASSERT_EQ(Editor.CurrentMap, after);
    }

    // All the way back and forth again, then the toolbar button; each stop is one of the maps.
    for (std::size_t i = maps.size() - 1; i > 0; --i) {
        // From maps[6] the first undo must give maps[5], the last one maps[0]. Only floors are
        // compared, because undo leaves new legends in the table.
        Ctrl(Qt::Key_Z);
        ASSERT_EQ(Editor.CurrentMap.Floors, maps[i - 1].Floors) << i;
    }
    QAction* button = Win->Action("QALmenuitemRedoButton");
    ASSERT_NE(button, nullptr);
    for (std::size_t i = 1; i < maps.size(); ++i) {
        button->trigger();
        ASSERT_EQ(Editor.CurrentMap.Floors, maps[i].Floors) << i;
    }
    // No step so far ran into an empty history. The one redo beyond the end beeps once and leaves
    // the map alone.
    EXPECT_EQ(Dialogs.Beeps, 0);
    Ctrl(Qt::Key_Y);  // nothing left to bring back
    EXPECT_EQ(Dialogs.Beeps, 1);
    EXPECT_EQ(Editor.CurrentMap, maps.back());
}

TEST_F(RedoWindowTest, NewChangesAndMapCommandsEmptyIt) {
    Win->ChooseToolTab(TabSurface);
    Win->TileChosen(7);
    QTest::mouseClick(View(), Qt::LeftButton, {}, At(7, 7));
    DragRow(1, 1, 2, Qt::LeftButton);
    const TMorvaneMap painted = Editor.CurrentMap;
    Ctrl(Qt::Key_Z);
    // A click that changes nothing keeps the way forward; a real change drops it.
    QTest::mouseClick(View(), Qt::LeftButton, {}, At(7, 7));
    // These two are the first click and the repeated one, which is recorded although it changed
    // nothing; the undone drag still waits for redo. The next Ctrl+Z therefore takes back only the
    // empty step, and it takes two Ctrl+Y to regain the drag, which makes three steps.
    ASSERT_EQ(Editor.UndoHistory.Size(), 2u);
    Ctrl(Qt::Key_Z);
    Ctrl(Qt::Key_Y);
    Ctrl(Qt::Key_Y);
    EXPECT_EQ(Editor.CurrentMap, painted);
    EXPECT_EQ(Editor.UndoHistory.Size(), 3u);
    Ctrl(Qt::Key_Z);
    DragRow(3, 0, 0, Qt::RightButton);
    EXPECT_FALSE(Editor.UndoHistory.CanRedo());

    // Opening a map empties both directions.
    Ctrl(Qt::Key_Z);
    // There must be something to redo before the map is opened, or the check after it would hold
    // anyway.
    ASSERT_TRUE(Editor.UndoHistory.CanRedo());
    Dialogs.Files = {Editor.MapFileName};
    Win->OpenMapClick();
    EXPECT_TRUE(Editor.UndoHistory.Empty());
    EXPECT_FALSE(Editor.UndoHistory.CanRedo());
    Ctrl(Qt::Key_Y);
    EXPECT_EQ(Dialogs.Beeps, 1);
}

TEST_F(RedoWindowTest, ItemFollowsUndoInTheMenuAndTheToolbar) {
    const QList<QAction*> items = Win->Menu(TMainMenu::Edit)->actions();
    const qsizetype undo = items.indexOf(Win->Action("QALmenuitemUndo"));
    ASSERT_GE(undo, 0);
    // Guards the items[undo + 1] below, which must not go past the end; value(), used for the bar,
    // returns null there instead.
    ASSERT_LT(undo + 1, items.size());
    EXPECT_EQ(items[undo + 1], redo);
    EXPECT_EQ(redo->text(), "Znovu");
    // The order counts too: the first sequence is the action's primary shortcut.
    EXPECT_EQ(redo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    const QList<QAction*> bar = Win->FastRunBar()->actions();
    const qsizetype undoButton = bar.indexOf(Win->Action("QALmenuitemUndoButton"));
    ASSERT_GE(undoButton, 0);
    EXPECT_EQ(bar.value(undoButton + 1), Win->Action("QALmenuitemRedoButton"));
}

}  // namespace
