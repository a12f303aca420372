// GUI tests of Ctrl + wheel zoom around the pointer and of the status bar text.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "cp1250.h"
#include "edit_grid.h"
#include "grid_geometry.h"
#include "main_window_testing.h"
#include "zoom_status_bar.h"

namespace {

// Sends made-up wheel and mouse events to the grid's view and reads back the square size, the
// scroll position and the label text.
class ZoomStatusTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    // A floor much larger than the window, so the grid can scroll in every direction.
    void StartWithLargeFloor() {
        TMorvaneMap map = SampleMap();
        // The large floor is put in front of the sample's, so it is Floors[0], and "Patro 1"
        // becomes the second floor.
        InsertFloor(map, Utf8ToCp1250("Velké"), 200, 0, 150);  // names are cp1250
        const std::string path = (Folders.MapsFolder / "velka.arm").string();
        SaveMapFile(map, path);
        WriteHomeFile("qalconfig.cfg", "LASTMAP " + path + "\r\n");
        Start();
        // Attached to the running window, which owns it as QObject parent; the pointer here is
        // only for reading the label.
        bar = new TZoomStatusBar(*Win);
        Win->resize(900, 700);
        // The new layout must have taken effect before the tests work with pixel positions.
        QApplication::processEvents();
    }
    void Wheel(QPoint at, int delta, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        // Only the angle is filled in, 120 being one notch, and the pixel delta stays empty.
        QWheelEvent e(at, View()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, m,
                      Qt::NoScrollPhase, false);
        // sendEvent runs the event filters at once, so the result can be checked straight after
        // the call.
        QApplication::sendEvent(View(), &e);
    }
    void Hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, View()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
    }
    std::string Text() { return bar->Label()->text().toStdString(); }
    TZoomStatusBar* bar = nullptr;
};

TEST_F(ZoomStatusTest, CtrlWheelKeepsTheSquareUnderThePointer) {
    StartWithLargeFloor();
    TEditGrid* grid = Win->Grid();
    grid->ScrollTo(60, 50);
    // Pixels over squares at different places of the view, each through every size and back.
    for (const QPoint at : {QPoint(300, 250), QPoint(75, 61), QPoint(500, 380)}) {
        SCOPED_TRACE(at.x());
        const TGridMouseEvent start = grid->EventAt(at);
        ASSERT_GE(start.Col, 1);
        ASSERT_GE(start.Row, 1);
        // Starts at 40 and goes down to 10, where one more notch changes nothing. On the way up
        // the first 60 is only saved and the second completes the step to 30. The last 240 is two
        // notches: one reaches 40, the other has no effect.
        for (const auto& [delta, size] : std::vector<std::pair<int, int>>{{-120, 30},
                                                                          {-120, 20},
                                                                          {-120, 10},
                                                                          {-120, 10},
                                                                          {120, 20},
                                                                          {60, 20},
                                                                          {60, 30},
                                                                          {240, 40}}) {
            Wheel(at, delta);
            ASSERT_EQ(Win->Window().SquareSize, size) << delta;
            EXPECT_EQ(grid->Geometry().SquareSize, size);
            const TGridMouseEvent now = grid->EventAt(at);
            EXPECT_EQ(now.Col, start.Col) << size;
            EXPECT_EQ(now.Row, start.Row) << size;
        }
        // The size menu follows.
        Wheel(at, -120);
        EXPECT_TRUE(Win->Action("QALmenuitemSubLargeSquares")->isChecked());
        // Back to 40, the size from which the next point's list of steps begins.
        Wheel(at, 120);
    }
    // Without Ctrl the wheel scrolls and leaves the size alone.
    const int top = grid->TopRow();
    // With no modifier the event filter lets the wheel through to the grid, which scrolls down by
    // itself.
    Wheel({300, 250}, -120, Qt::NoModifier);
    EXPECT_EQ(Win->Window().SquareSize, 40);
    EXPECT_GT(grid->TopRow(), top);
}

// The refusal comes from SetSquareSize, so a zoom by wheel gives the same beep and message and
// leaves the size at 40.
TEST_F(ZoomStatusTest, ThreadToolKeepsTheLargestSquares) {
    StartWithLargeFloor();
    Win->ChooseToolTab(TabThread);
    Wheel({300, 250}, -120);
    EXPECT_EQ(Win->Window().SquareSize, 40);
    EXPECT_EQ(Dialogs.Beeps, 1);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{
                                      "Vlákna lze používat POUZE při největší velikosti políček."});
    Wheel({300, 250}, 120);  // 40 is the largest: nothing to refuse
    EXPECT_EQ(Dialogs.Beeps, 1);
}

// Follows the text from a full square to a header, another floor and finally no map.
TEST_F(ZoomStatusTest, StatusBarNamesTheSquareUnderThePointer) {
    StartWithLargeFloor();
    TFloor& f = Editor.CurrentMap.Floors[0];
    // The square below names legend 1. Its line break is two characters and each shows as a space,
    // hence the two spaces in the expected text.
    Editor.CurrentMap.Legends = {{"", 0}, {Utf8ToCp1250("Studna\r\nhluboká"), 0}};
    // Index 11 is shown as column 0012. Row index 27 is 1 x 26 + 1, which gives the letters BB,
    // written AABB.
    f.Squares[11][27] = TSquare{512, ssPencil, 1};
    f.Squares[0][0] = TSquare{0, ssHidden};
    // No legend number is given, so it is 0, and the text shows a dash.
    f.Squares[3][1] = TSquare{7, ssMixed};
    TEditGrid* grid = Win->Grid();
    grid->ScrollTo(10, 20);
    // CellRect counts the header cells, so (12, 28) is the square set at [11][27].
    Hover(grid->CellRect(12, 28).center());
    EXPECT_EQ(Text(),
              "Patro 01 - Velké   |   Sloupec 0012   |   Řada AABB   |   Povrch 512   |   Stav "
              "Tužka   |   Legenda \"Studna  hluboká\"   |   Zoom 40 px");
    grid->ScrollTo(1, 1);
    Hover(grid->CellRect(4, 2).center());
    EXPECT_EQ(Text(),
              "Patro 01 - Velké   |   Sloupec 0004   |   Řada AAAB   |   Povrch 7   |   Stav "
              "Smíšené   |   Legenda -   |   Zoom 40 px");
    // Over a header, after leaving the grid, and on another floor at another size.
    Hover(grid->CellRect(0, 2).center());
    EXPECT_EQ(Text(), "Patro 01 - Velké   |   Zoom 40 px");
    Win->SetSquareSize(20);
    Editor.CurrentFloor = 1;
    Win->PrepareEditGrid(1);
    QEvent leave(QEvent::Leave);
    // Leaving the view makes the grid report mouseLeft, which clears the remembered square.
    QApplication::sendEvent(View(), &leave);
    EXPECT_EQ(Text(), "Patro 02 - Patro 1   |   Zoom 20 px");
    // Without a map: the size menu alone changes it.
    Dialogs.Answers = {TDlgResult::Yes};
    // The answer queued above confirms the question about closing the map.
    Win->CloseMapClick();
    EXPECT_EQ(Text(), "Žádná mapa   |   Zoom 20 px");
    // No mouse event is sent here, so the new text can only come from the menu action itself.
    Win->Action("QALmenuitemSmallSquares")->trigger();
    EXPECT_EQ(Text(), "Žádná mapa   |   Zoom 10 px");
}

}  // namespace
