/*
 * Tests the edit grid as a live widget on a 30 x 20 floor: hit testing, how many cells an update
 * paints, the resulting pixels and the mouse signals. The fixture shows the grid and lets its
 * first paint finish, so that a test starts with nothing pending. The update methods only request
 * a repaint, so a test calls Settle before it reads the paint counter or the window's pixels. Cell
 * coordinates count the headers and square coordinates do not: square (1, 1) is cell (2, 2).
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QSignalSpy>
#include <QTest>

#include "edit_grid.h"
#include "grid_geometry.h"
#include "grid_renderer.h"
#include "gui_test_app.h"
#include "map_model.h"

namespace {

class EditGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureTestApplication();
        editor.MapOpen = editor.HasFloors = true;
        InitMap(editor.CurrentMap, "a", "m");
        InsertFloor(editor.CurrentMap, "Patro 1", 30, -1, 20);
        editor.CurrentFloor = 0;
        window.SquareSize = 20;
        pictures.TopLeftImage = MakeTopLeftImage();
        grid = std::make_unique<TEditGrid>();
        grid->SetSources(&editor, &window, &pictures);
        // Both counts include a header: 30 + 1 columns and 20 + 1 rows. At 21 pixels a column, the
        // floor is wider than the widget's 400 pixels, so the tests have squares that are out of
        // view.
        grid->SetGridSize(31, 21, 20);
        grid->resize(400, 300);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        // Handles the paints of showing the window now; otherwise they would land in a test's
        // first count.
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    long Painted() const { return grid->Renderer().Painter.CellsPainted; }
    QWidget* Viewport() const { return grid->viewport(); }
    QPoint CentreOf(int c, int r) const { return grid->CellRect(c, r).center(); }

    // The grid keeps pointers to these three, so it is declared after them and destroyed before
    // them.
    TEditorState editor;
    TWindowState window;
    TGridPictures pictures;
    std::unique_ptr<TEditGrid> grid;
};

// With squares of 20 pixels and a line of 1, a header takes 41 pixels and a square's cell 21. So x
// = 41 + 4 * 21 + 5 = 130 is 5 pixels into column 5, which is square column 4.
TEST_F(EditGridTest, HitTestingGivesCellsHeadersAndClampedSquares) {
    const int right = grid->Geometry().ContentRight();
    struct Case {
        QPoint pos;
        int col, row, squareCol, squareRow;
    } cases[] = {
        {{10, 10}, 0, 0, 0, 0},               // the corner
        {{10, 41 + 2 * 21 + 5}, 0, 3, 0, 2},  // row header of row index 2
        {{41 + 4 * 21 + 5, 20}, 5, 0, 4, 0},  // column header of column index 4
        {{41 + 4 * 21 + 5, 41 + 5}, 5, 1, 4, 0},
        {{41 + 21 - 1, 41 + 21 - 1}, 1, 1, 0, 0},  // the grid line belongs to the cell before it
        {{-7, 41 + 5}, -1, 1, 0, 0},               // left of the grid: column 0
        {{right + 3, 41 + 5}, -1, 1, 29, 0},       // right of the floor: the last column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x() << "," << c.pos.y());
        const TGridMouseEvent e = grid->EventAt(c.pos);
        EXPECT_EQ(e.Col, c.col);
        EXPECT_EQ(e.Row, c.row);
        EXPECT_EQ(e.SquareCol, c.squareCol);
        EXPECT_EQ(e.SquareRow, c.squareRow);
    }
    // Outside the cells, the side is kept: -1 before them, one past the last cell after them.
    EXPECT_EQ(grid->EventAt({-7, 50}).EdgeCol, -1);
    // Col is -1 on both sides of the grid; EdgeCol tells them apart, as the last cell is 30.
    EXPECT_EQ(grid->EventAt({right + 3, 50}).EdgeCol, 31);
    EXPECT_EQ(grid->EventAt({50, -2}).EdgeRow, -1);
    EXPECT_EQ(grid->EventAt({50, 50}).EdgeRow, 1);
    // The headers stay where they are when the grid scrolls.
    grid->ScrollTo(6, 3);
    EXPECT_EQ(grid->LeftCol(), 6);
    EXPECT_EQ(grid->TopRow(), 3);
    EXPECT_EQ(grid->ColAt(10), 0);
    // Pixel 45 is just past the 41 of the headers, where column 6 and row 3 now start; column 5 is
    // scrolled away.
    EXPECT_EQ(grid->ColAt(45), 6);
    EXPECT_EQ(grid->RowAt(45), 3);
    EXPECT_TRUE(grid->CellRect(5, 3).isNull());
}

TEST_F(EditGridTest, PaintsOnlyExposedCells) {
    // One square: one cell, and the composed square comes from the cache on the second time.
    long before = Painted();
    grid->UpdateSquare(2, 3);
    Settle();
    EXPECT_EQ(Painted() - before, 1);
    before = Painted();
    grid->UpdateSquares({{0, 0}, {5, 5}, {29, 19}});  // the last one is out of view
    Settle();
    EXPECT_EQ(Painted() - before, 2);
    // A rectangle of 3 x 2 squares.
    before = Painted();
    // The bounds come reversed on purpose: 4 to 2 and 2 to 1 must still give columns 2..4 and rows
    // 1..2.
    grid->UpdateSquareRect(4, 2, 2, 1);
    Settle();
    EXPECT_EQ(Painted() - before, 6);

    // A full repaint paints the cells in view and no others.
    const TGridGeometry& g = grid->Geometry();
    int c0, c1, r0, r1;
    g.ColRange(0, Viewport()->width() - 1, c0, c1);
    g.RowRange(0, Viewport()->height() - 1, r0, r1);
    before = Painted();
    grid->RepaintAll();
    Settle();
    // The ranges hold no headers and include both bounds, hence + 2: one for the bounds, one for
    // the header.
    EXPECT_EQ(Painted() - before, (c1 - c0 + 2) * (r1 - r0 + 2));
    EXPECT_LT(c1, 30);
}

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
  public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        // False lets the event go on to the viewport; true would swallow the paint, and no cell
        // would be painted.
        return false;
    }
};

TEST_F(EditGridTest, SeveralRectanglesReachTheScreenInOnePaint) {
    TPaintCounter counter;
    Viewport()->installEventFilter(&counter);
    const long before = Painted();
    grid->UpdateSquareRects(
        {{0, 0, 1, 0}, {5, 5, 5, 6}, {28, 18, 29, 19}});  // the last: out of view
    Settle();
    EXPECT_EQ(counter.Paints, 1);
    EXPECT_EQ(Painted() - before, 4);
    Viewport()->removeEventFilter(&counter);
}

// The viewport's pixels in the window, as they are about to reach the screen, whichever way the
// grid got them there; and a grab, which paints apart from the window.
TEST_F(EditGridTest, WindowAndGrabShowWhatTheRendererDraws) {
    grid->ScrollTo(3, 2);
    // The scroll's own repaint has to be over before the squares change, or it could paint them
    // and hide a missing update.
    Settle();
    auto& squares = editor.CurrentMap.Floors[0].Squares;
    squares[4][3].LegendIndex = squares[9][9].LegendIndex = 1;
    window.SetSlot(hlArea, 5, 5, 8, 7, 0, RgbColor(0xCC, 0, 0));
    grid->UpdateSquareRects({{4, 3, 4, 3}, {9, 9, 9, 9}, {5, 5, 8, 7}});
    Settle();
    QImage expected(Viewport()->size(), QImage::Format_RGB32);
    TGridRenderer renderer;
    renderer.Painter.SetPictures(&pictures);
    renderer.Render(expected, expected.rect(), grid->Geometry(), editor, window);

    QPaintDevice* device = grid->backingStore()->paintDevice();
    // The cast below is valid only when the backing store paints into a QImage.
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QPoint at = Viewport()->mapTo(grid->window(), QPoint(0, 0));
    const QImage shown = static_cast<QImage*>(device)->copy(QRect(at, Viewport()->size()));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(EditGridTest, PaintedSquareMatchesThePainter) {
    editor.CurrentMap.Floors[0].Squares[1][1].LegendIndex = 1;
    grid->UpdateSquare(1, 1);
    Settle();
    const QImage shown = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell = grid->CellRect(2, 2);
    // Surface 0: the white cross, with the legend mark at the top right.
    EXPECT_EQ(shown.pixel(cell.left(), cell.top()), 0xFF000000u);
    EXPECT_EQ(shown.pixel(cell.left() + 1, cell.top()), 0xFFFFFFFFu);
    EXPECT_EQ(shown.pixel(cell.right(), cell.top()), 0xFF000080u);
    EXPECT_EQ(shown.pixel(cell.right() - 2, cell.top() + 2), 0xFFFFFF00u);
    // CellRect leaves out the grid line, so the pixel just right of it is the line.
    EXPECT_EQ(shown.pixel(cell.right() + 1, cell.top() + 8), GridLineColor);
    // No grid lines: squares touch.
    grid->SetLineWidth(0);
    Settle();
    // Without lines the header takes 40 pixels and column 1 takes 20, so column 2 starts at 60
    // instead of 41 + 21 = 62.
    EXPECT_EQ(grid->CellRect(2, 1).left(), 40 + 20);
}

TEST_F(EditGridTest, ReportsPressMoveReleaseWithButtonsAndKeys) {
    QSignalSpy pressed(grid.get(), &TEditGrid::cellPressed);
    QSignalSpy moved(grid.get(), &TEditGrid::cellMoved);
    QSignalSpy released(grid.get(), &TEditGrid::cellReleased);
    QSignalSpy left(grid.get(), &TEditGrid::mouseLeft);

    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::ControlModifier, CentreOf(3, 2));
    ASSERT_EQ(pressed.count(), 1);
    TGridMouseEvent e = pressed.at(0).at(0).value<TGridMouseEvent>();
    EXPECT_EQ(e.Col, 3);
    EXPECT_EQ(e.Row, 2);
    EXPECT_EQ(e.Button, TMouseButton::Left);
    EXPECT_TRUE(e.Ctrl);
    EXPECT_FALSE(e.Alt);
    EXPECT_TRUE(e.LeftHeld);

    QTest::mouseMove(Viewport(), CentreOf(5, 4));
    ASSERT_GE(moved.count(), 1);
    e = moved.last().at(0).value<TGridMouseEvent>();
    EXPECT_EQ(e.Col, 5);
    // Button names the one that caused the event, so a move has none even while the left one is
    // down.
    EXPECT_EQ(e.Button, TMouseButton::None);

    // The drag ends 3 pixels left of the grid: Col reports the outside, while SquareCol is clamped
    // to the nearest square column, 0.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(-3, CentreOf(1, 4).y()));
    ASSERT_EQ(released.count(), 1);
    e = released.at(0).at(0).value<TGridMouseEvent>();
    EXPECT_EQ(e.Col, -1);
    EXPECT_EQ(e.SquareCol, 0);
    EXPECT_EQ(e.Row, 4);
    EXPECT_EQ(e.Button, TMouseButton::Left);
    EXPECT_FALSE(e.LeftHeld);

    QTest::mouseClick(Viewport(), Qt::RightButton, Qt::AltModifier, CentreOf(1, 1));
    e = pressed.last().at(0).value<TGridMouseEvent>();
    EXPECT_EQ(e.Button, TMouseButton::Right);
    EXPECT_TRUE(e.Alt);

    QSignalSpy doubled(grid.get(), &TEditGrid::cellDoubleClicked);
    QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(2, 2));
    EXPECT_EQ(doubled.count(), 1);
    // The last press reported is the double click's own, and it carries the flag as well.
    EXPECT_TRUE(pressed.last().at(0).value<TGridMouseEvent>().DoubleClick);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Viewport(), &leave);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(EditGridTest, SquareSizeAndEmptyGrid) {
    window.SquareSize = 40;
    grid->SetGridSize(31, 21, 40);
    // The header keeps its 41 pixels while a column now takes 40 + 1, so column 2 starts at 82.
    EXPECT_EQ(grid->CellRect(2, 1), QRect(41 + 41, 41, 40, 40));
    grid->SetGridSize(0, 0, 40);
    // Pixel 10 was in the row header before; an empty grid has no header cells either.
    EXPECT_EQ(grid->ColAt(10), -1);
    const long before = Painted();
    grid->RepaintAll();
    Settle();
    EXPECT_EQ(Painted(), before);
    grid->SetHintText(QStringLiteral("Pozor, past!"));
    EXPECT_EQ(grid->HintText(), QStringLiteral("Pozor, past!"));
}

}  // namespace
