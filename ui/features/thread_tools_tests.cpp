// GUI tests of the thread tool in the main window: choosing a thread, strokes drawn with real
// mouse events on the edit grid, and the thread editor in the grid's place.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "edit_grid.h"
#include "floor_list.h"
#include "grid_controller.h"
#include "main_window_testing.h"
#include "thread_grid.h"
#include "thread_panel.h"
#include "thread_tools.h"
#include "tile_table.h"

namespace {

// Tile 500 + mask for every side mask: a wall that connects north, west, east and south.
const char* const WallFile =
    "MORVANETHREAD\r\nTHREADNAME Zed\r\n_N_ 564\r\n_W_ 516\r\n_E_ 508\r\n_S_ 502\r\n"
    "_W_E_ 524\r\n_N_S_ 566\r\n_N_E_ 572\r\n_W_S_ 518\r\n";

class ThreadToolsTest : public ::testing::Test, public TMainWindowFixture {
  protected:
    void StartWithThreads() {
        std::ofstream(Folders.ThreadsFolder / "zed.atf", std::ios::binary) << WallFile;
        StartWithSample();
        Grid = std::make_unique<TGridController>(*Win->Grid(), Editor, Win->Window(), Dialogs);
        QObject::connect(Grid.get(), &TGridController::titleStale, Win.get(),
                         &TQALmain::UpdateTitle);
        Tools = new TThreadTools(*Win, *Grid, nullptr, nullptr, false);
    }
    void ChooseThread(int index) { emit Tools->Panel()->ThreadList()->activated(index); }
    QWidget* View() const { return Win->Grid()->viewport(); }
    QPoint CellPixel(int c, int r, int x, int y) const {
        return Win->Grid()->CellRect(c, r).topLeft() + QPoint(x, y);
    }
    void Move(QPoint pos, Qt::MouseButtons held) {
        QMouseEvent move(QEvent::MouseMove, pos, View()->mapToGlobal(pos), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
    }
    // A drag along row r from the middle of cell c0 to the middle of cell c1, pixel by pixel.
    void DragAlongRow(int r, int c0, int c1, Qt::MouseButton button) {
        const QPoint from = CellPixel(c0, r, 20, 20), to = CellPixel(c1, r, 20, 20);
        QTest::mousePress(View(), button, {}, from);
        for (int x = from.x() + 1; x <= to.x(); ++x) Move({x, from.y()}, button);
        QTest::mouseRelease(View(), button, {}, to);
    }
    const TSquare& Sq(int col, int row) { return Editor.Floor()->Squares[col][row]; }

    std::unique_ptr<TGridController> Grid;
    TThreadTools* Tools = nullptr;
};

}  // namespace

TEST_F(ThreadToolsTest, StrokeAcrossSquaresIsOneUndoStep) {
    StartWithThreads();
    ASSERT_TRUE(Win->SetSquareSize(20));
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    EXPECT_EQ(Tools->Panel()->ThreadList()->currentIndex(), -1);
    // Before a thread is chosen the grid ignores the tool.
    DragAlongRow(1, 1, 2, Qt::LeftButton);
    EXPECT_EQ(Sq(0, 0).Surface, 0);
    EXPECT_TRUE(Editor.UndoHistory.Empty());

    ChooseThread(0);
    EXPECT_EQ(Win->Window().ToolParam, 1000);
    EXPECT_EQ(Win->Window().SquareSize, 40);
    EXPECT_EQ(Win->Grid()->CellRect(1, 1).width(), 40);
    EXPECT_EQ(Tools->Panel()->ThreadList()->currentIndex(), -1);
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("Tažení L.T.M. = Napojovat vlákno."));

    Tools->Panel()->StatusButtons()->button(1)->click();  // "Tužka"
    DragAlongRow(1, 1, 4, Qt::LeftButton);
    EXPECT_EQ(Sq(0, 0), (TSquare{508, ssPencil}));
    EXPECT_EQ(Sq(1, 0), (TSquare{524, ssPencil}));
    EXPECT_EQ(Sq(2, 0), (TSquare{524, ssPencil}));
    EXPECT_EQ(Sq(3, 0), (TSquare{516, ssPencil}));
    EXPECT_EQ(Sq(4, 0).Surface, 0);
    EXPECT_EQ(Sq(0, 1).Surface, 0);  // the row below is never touched
    EXPECT_EQ(Editor.UndoHistory.Size(), 1u);
    EXPECT_EQ(Tools->Tool().ConnectionMap().At(1, 0), cmWest | cmEast);
    EXPECT_EQ(Title(), "QAL - [Hrad] - (1) Patro 1 *");

    // The right button takes the east side of the first square away and keeps its status.
    Tools->Panel()->StatusButtons()->button(0)->click();  // "Skryté"
    QTest::mousePress(View(), Qt::RightButton, {}, CellPixel(1, 1, 25, 20));
    Move(CellPixel(1, 1, 38, 20), Qt::RightButton);
    QTest::mouseRelease(View(), Qt::RightButton, {}, CellPixel(1, 1, 38, 20));
    EXPECT_EQ(Sq(0, 0).Status, ssPencil);
    EXPECT_EQ(Tools->Tool().ConnectionMap().At(0, 0), 0);
    EXPECT_EQ(Editor.UndoHistory.Size(), 2u);

    Win->UndoClick();
    Win->UndoClick();
    for (int col = 0; col < 4; ++col) EXPECT_EQ(Sq(col, 0), TSquare{}) << col;
}

// Qt merges the moves of a fast pointer: one move event from the first square to the fourth
// draws what a slow drag along the same line draws.
TEST_F(ThreadToolsTest, FastStrokeCoversTheSquaresBetween) {
    StartWithThreads();
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    ChooseThread(0);
    const QPoint from = CellPixel(1, 2, 20, 20), to = CellPixel(4, 2, 20, 20);
    QTest::mousePress(View(), Qt::LeftButton, {}, from);
    Move(to, Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Sq(0, 1).Surface, 508);
    EXPECT_EQ(Sq(1, 1).Surface, 524);
    EXPECT_EQ(Sq(2, 1).Surface, 524);
    EXPECT_EQ(Sq(3, 1).Surface, 516);
    EXPECT_EQ(Tools->Tool().ConnectionMap().At(2, 1), cmWest | cmEast);
    EXPECT_EQ(Editor.UndoHistory.Size(), 1u);
}

TEST_F(ThreadToolsTest, MovingWithinOneSquareAddsEachZone) {
    StartWithThreads();
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    ChooseThread(0);
    // West zone, then through the centre to the east zone of the same square; then south.
    QTest::mousePress(View(), Qt::LeftButton, {}, CellPixel(3, 3, 2, 20));
    Move(CellPixel(3, 3, 20, 20), Qt::LeftButton);
    Move(CellPixel(3, 3, 38, 20), Qt::LeftButton);
    Move(CellPixel(3, 3, 20, 38), Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, CellPixel(3, 3, 20, 38));
    EXPECT_EQ(Tools->Tool().ConnectionMap().At(2, 2), cmWest | cmEast | cmSouth);
    // West and east has a tile; with south the mask has none, so the square keeps west-east.
    EXPECT_EQ(Sq(2, 2).Surface, 524);
}

TEST_F(ThreadToolsTest, ChoiceNeedsAMapAndFollowsTheFloorList) {
    std::ofstream(Folders.ThreadsFolder / "zed.atf", std::ios::binary) << WallFile;
    Start();
    Grid = std::make_unique<TGridController>(*Win->Grid(), Editor, Win->Window(), Dialogs);
    Tools = new TThreadTools(*Win, *Grid, nullptr, nullptr, false);
    EXPECT_EQ(Tools->Panel()->ThreadList()->itemText(0), "Zed");
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    ChooseThread(0);
    EXPECT_EQ(Dialogs.Beeps, 1);
    ASSERT_EQ(Dialogs.Messages().size(), 1u);
    EXPECT_TRUE(Dialogs.Messages()[0].starts_with("Pokusili jste se aktivovat funkci"));
    EXPECT_FALSE(Tools->Tool().Chosen());

    Grid.reset();
    Win.reset();
    Tools = nullptr;
    Editor = {};
    Dialogs = {};
    StartWithThreads();
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    ChooseThread(0);
    EXPECT_EQ(Tools->Tool().ConnectionMap().Width(), 12);
    TFloorList* list = Win->FloorList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(Editor.CurrentFloor, 1);
    EXPECT_EQ(Tools->Tool().ConnectionMap().Width(), 8);
    EXPECT_EQ(Tools->Tool().MapFloor(), 1);
    // A new visit to the tab drops the choice.
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    EXPECT_FALSE(Tools->Tool().Chosen());
    EXPECT_EQ(Win->Window().ToolParam, -1);
}

TEST_F(ThreadToolsTest, EmptyFolderListsThePlaceholderThatChoosesNothing) {
    StartWithSample();
    Grid = std::make_unique<TGridController>(*Win->Grid(), Editor, Win->Window(), Dialogs);
    Tools = new TThreadTools(*Win, *Grid, nullptr, nullptr, false);
    QComboBox* list = Tools->Panel()->ThreadList();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), "Žádná Vlákna k dispozici");
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    ChooseThread(0);
    EXPECT_FALSE(Tools->Tool().Chosen());
    EXPECT_EQ(Win->Window().ToolParam, -1);
    EXPECT_EQ(Dialogs.Beeps, 0);
}

TEST_F(ThreadToolsTest, EditorTakesTheGridsPlaceUntilAMapOpens) {
    StartWithThreads();
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    Dialogs.Answers = {TDlgResult::Yes};  // close the map
    QTest::mouseClick(Tools->Panel()->CreateButton(), Qt::LeftButton);
    EXPECT_EQ(Dialogs.Messages()[0], ThreadEditorTexts::CloseMapFirst);
    EXPECT_FALSE(Editor.MapOpen);
    EXPECT_TRUE(Tools->EditorShown());
    EXPECT_FALSE(Win->Grid()->isVisible());
    EXPECT_FALSE(Win->FloorList()->isVisible());
    EXPECT_TRUE(Tools->Panel()->FillGroup()->isVisible());
    EXPECT_TRUE(Tools->Panel()->isVisible());
    EXPECT_EQ(Tools->EditorGrid()->width(), 4 * 41 + 1);
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("V oblasti \"Vyplňování vlákna\""));

    // A tile from the palette (none are loaded here: the tool takes the number as given).
    Tools->TileChosen(77);
    EXPECT_EQ(Win->Window().ToolParam, 77);
    EXPECT_TRUE(Win->HelpLabel()->text().startsWith("L.T.M. = Vložit vybranou dlaždici"));
    TThreadGrid* g = Tools->EditorGrid();
    QTest::mouseClick(g, Qt::LeftButton, {}, g->CellRect(1, 2).center());  // mask 90
    QTest::mouseClick(g, Qt::LeftButton, {}, g->CellRect(0, 0).center());  // mask 0
    QTest::mouseClick(g, Qt::RightButton, {}, g->CellRect(0, 0).center());
    EXPECT_EQ(Tools->Editor().Tile(1, 2), 77);
    EXPECT_EQ(Tools->Editor().Tile(0, 0), 0);

    const std::string saved = (Folders.ThreadsFolder / "nove.atf").string();
    Dialogs.Files = {saved};
    Dialogs.Inputs = {std::string("Nová zeď")};
    QTest::mouseClick(Tools->Panel()->SaveButton(), Qt::LeftButton);
    ASSERT_EQ(Tools->KnownThreads().size(), 2u);
    EXPECT_EQ(Tools->Panel()->ThreadList()->itemText(0), "Nová zeď");
    EXPECT_EQ(Tools->KnownThreads()[0].MaskTiles[90], 77);

    // Opening a map brings the normal look back.
    Dialogs.Files = {(Folders.MapsFolder / "hrad.arm").string()};
    Win->OpenMapClick();
    EXPECT_TRUE(Editor.MapOpen);
    EXPECT_FALSE(Tools->EditorShown());
    EXPECT_TRUE(Win->Grid()->isVisible());
    EXPECT_TRUE(Win->FloorList()->isVisible());
}

TEST_F(ThreadToolsTest, EditorPaletteFitsThePanelAtEveryWidth) {
    // The thread palette sits one group deeper than the surface palette and is hidden until the
    // editor shows; a wide panel must still hold it whole, scroll bar included.
    StartWithThreads();
    auto expectWhole = [this] {
        QApplication::processEvents();
        // Every group around the palette holds it inside its frame, or clips it.
        TileTable* palette = Tools->Palette();
        for (QWidget* w = palette->parentWidget(); w; w = w->parentWidget()) {
            SCOPED_TRACE(w->objectName().toStdString());
            const int right = palette->mapTo(w, QPoint(palette->width() - 1, 0)).x();
            EXPECT_LE(right, w->contentsRect().right());
            if (w == Win->ToolGroup()) break;
        }
        EXPECT_EQ(palette->width(), Win->Palette()->width());
    };
    // Widened while the editor is hidden (as TILECOLUMNS does at start), then shown.
    Win->Action("QALmenuitemPanelWidth10")->trigger();
    QTest::mouseClick(Win->ToolTabButton(TabThread), Qt::LeftButton);
    Dialogs.Answers = {TDlgResult::Yes};
    QTest::mouseClick(Tools->Panel()->CreateButton(), Qt::LeftButton);
    ASSERT_TRUE(Tools->EditorShown());
    expectWhole();
    // Changed while the editor shows.
    for (const char* item : {"QALmenuitemPanelWidth3", "QALmenuitemPanelWidth5",
                             "QALmenuitemPanelWidth7", "QALmenuitemPanelWidth10"}) {
        SCOPED_TRACE(item);
        Win->Action(item)->trigger();
        expectWhole();
    }
}

TEST_F(ThreadToolsTest, ThreadButtonsLeaveTheNarrowPanelNarrow) {
    // At three palette columns the panel stays near its design width of 169 pixels: the style's
    // least width of a push button (80 pixels) for "Nové", "Načti", "Ulož" made it 280.
    StartWithThreads();
    Win->Action("QALmenuitemPanelWidth3")->trigger();
    QApplication::processEvents();
    EXPECT_LE(Win->ToolGroup()->width(), 220);
    // Their captions still show whole.
    for (QPushButton* b : {Tools->Panel()->CreateButton(), Tools->Panel()->LoadButton(),
                           Tools->Panel()->SaveButton()})
        EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(b->text()));
}
