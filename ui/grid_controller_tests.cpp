#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "grid_test_rig.h"
#include "power_changer.h"

namespace {

using R = TDlgResult;

// The grid of a 10 x 8 floor (surface 1 + column, status ssHidden) at square size 30, in a
// viewport with room right of and below the floor; the surface tool with tile 5 and "Normální".
// The grid is laid out again after every shape change, as the main window does.
class GridControllerTest : public GridRigTest {
  protected:
    void SetUp() override {
        ResetRig();
        titles = rebuilds = pictureHelps = 0;
        picked.reset();
        InitMap(editor.CurrentMap, "autor", "mapa");
        AddFloor(10, 8, 0);
        editor.MapOpen = editor.HasFloors = true;
        editor.CurrentFloor = 0;
        window.ActiveTool = toolSurface;
        window.ToolParam = 5;
        window.PaintStatus = ssNormal;
        window.SquareSize = 30;
        StartGrid({700, 600});
        if (HasFatalFailure()) return;
        QObject::connect(controller.get(), &TGridController::titleStale, [this] { ++titles; });
        // The rig lays the grid out again on the same signal.
        QObject::connect(controller.get(), &TGridController::shapeChanged, [this] { ++rebuilds; });
        QObject::connect(controller.get(), &TGridController::pictureHelpAsked,
                         [this] { ++pictureHelps; });
        QObject::connect(controller.get(), &TGridController::surfacePicked,
                         [this](const TPickedSurface& p) { picked = p; });
    }
    void AddFloor(int w, int h, int f) {
        InsertFloor(editor.CurrentMap, "Patro", w, -1, h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                editor.CurrentMap.Floors[f].Squares[x][y] =
                    TSquare{static_cast<uint16_t>(100 * f + 1 + x), ssHidden};
    }
    void Press(int c, int r, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(View(), b, m, At(c, r));
    }
    void Release(QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mouseRelease(View(), b, m, pos);
    }
    void Release(int c, int r, Qt::MouseButton b = Qt::LeftButton) { Release(At(c, r), b); }
    void MoveTo(QPoint pos, Qt::MouseButtons held) {
        QMouseEvent move(QEvent::MouseMove, pos, View()->mapToGlobal(pos), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(View(), &move);
    }
    void MoveTo(int c, int r, Qt::MouseButtons held = Qt::LeftButton) { MoveTo(At(c, r), held); }
    void Click(int c, int r, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        Press(c, r, b, m);
        QTest::mouseRelease(View(), b, m, At(c, r));
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    const TFloor& F() { return *editor.Floor(); }
    const TSquare& Sq(int x, int y) { return F().Squares[x][y]; }
    TRect Area() {
        const THighlightRect& s = window.HighlightSlots[hlArea];
        return {s.Left, s.Top, s.Right, s.Bottom};
    }

    int titles = 0, rebuilds = 0, pictureHelps = 0;
    std::optional<TPickedSurface> picked;
};

TEST_F(GridControllerTest, LeftPaintingSetsSurfaceAndStatus) {
    Press(3, 2);
    MoveTo(4, 2);
    MoveTo(4, 3);
    Release(4, 3);
    EXPECT_EQ(Sq(2, 1), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(3, 1), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(3, 2), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(2, 2), (TSquare{3, ssHidden}));
    EXPECT_TRUE(editor.MapModified);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(editor.UndoHistory.Size(), 1u);
}

TEST_F(GridControllerTest, RightDragUndoneInOneStep) {
    Press(2, 4, Qt::RightButton);
    for (int c = 3; c <= 6; ++c) MoveTo(c, 4, Qt::RightButton);
    Release(6, 4, Qt::RightButton);
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(Sq(x, 3), (TSquare{uint16_t(x + 1), ssNormal})) << x;
    EXPECT_EQ(Sq(6, 3).Status, ssHidden);
    ASSERT_EQ(editor.UndoHistory.Size(), 1u);
    controller->Undo();
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(Sq(x, 3), (TSquare{uint16_t(x + 1), ssHidden})) << x;
    EXPECT_TRUE(editor.UndoHistory.Empty());
    controller->Undo();  // nothing left: a beep
    EXPECT_EQ(dialogs.Beeps, 1);
}

TEST_F(GridControllerTest, DragRepaintsOnlyTheSquaresItChanges) {
    Press(2, 2);
    Settle();
    const long before = grid->Renderer().Painter.CellsPainted;
    MoveTo(3, 2);
    Settle();
    const long one = grid->Renderer().Painter.CellsPainted - before;
    EXPECT_GE(one, 1);
    EXPECT_LE(one, 4);                                // one square, never the 99 cells of the grid
    MoveTo(At(3, 2) + QPoint(3, 3), Qt::LeftButton);  // within the same square: nothing
    Settle();
    EXPECT_EQ(grid->Renderer().Painter.CellsPainted - before, one);
    Release(3, 2);
}

TEST_F(GridControllerTest, CtrlRectanglesReleasedOutsideTheGrid) {
    struct Case {
        Qt::MouseButton button;
        QPoint release;
        TRect painted;
    };
    const int right = grid->Geometry().ContentRight();
    const int bottom = grid->Geometry().ContentBottom();
    const Case cases[] = {
        {Qt::LeftButton, QPoint(-8, 0), {0, 2, 3, 3}},          // left of the grid: column 0
        {Qt::LeftButton, QPoint(right + 20, 0), {3, 2, 9, 3}},  // right of the floor: the last
        {Qt::RightButton, QPoint(right + 20, bottom + 20), {3, 3, 9, 7}},
    };
    for (const Case& c : cases) {
        SetUp();
        Press(4, 4, c.button, Qt::ControlModifier);
        MoveTo(6, 3, c.button);
        EXPECT_EQ(Sq(5, 2).Status, ssHidden);  // nothing painted while dragging
        QPoint release = c.release;
        if (release.y() == 0) release.setY(At(4, 3).y());
        Release(release, c.button, Qt::ControlModifier);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 8; ++y) {
                const bool in = PointInRect({x, y}, c.painted);
                const TSquare expected =
                    !in ? TSquare{uint16_t(x + 1), ssHidden}
                        : (c.button == Qt::LeftButton ? TSquare{5, ssNormal}
                                                      : TSquare{uint16_t(x + 1), ssNormal});
                ASSERT_EQ(Sq(x, y), expected) << x << "," << y;
            }
        EXPECT_EQ(editor.UndoHistory.Size(), 1u);
        EXPECT_TRUE(window.HighlightSlots[hlCtrlLeft].Empty() &&
                    window.HighlightSlots[hlCtrlRight].Empty());
    }
}

// A floor wider and taller than the view: a pointer beyond the view's edge is over no cell, so a
// drag paints nothing there and a rectangle released there reaches the floor's last column/row.
TEST_F(GridControllerTest, PointerBeyondTheViewOfALargeFloor) {
    editor.CurrentMap.Floors.clear();
    AddFloor(60, 50, 0);
    Layout();
    const QSize view = View()->size();
    ASSERT_LT(view.width(), grid->Geometry().ContentRight()) << "the floor must not fit";
    ASSERT_LT(view.height(), grid->Geometry().ContentBottom());
    const QPoint right(view.width() + 15, At(4, 3).y());
    const QPoint below(At(4, 3).x(), view.height() + 15);

    Press(3, 3, Qt::RightButton);
    MoveTo(right, Qt::RightButton);
    MoveTo(below, Qt::RightButton);
    Release(below, Qt::RightButton);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 50; ++y)
            ASSERT_EQ(Sq(x, y).Status, x == 2 && y == 2 ? ssNormal : ssHidden) << x << "," << y;

    Press(4, 4, Qt::LeftButton, Qt::ControlModifier);
    Release(QPoint(view.width() + 15, view.height() + 15), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Sq(59, 49), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(3, 3), (TSquare{5, ssNormal}));
    EXPECT_EQ(Sq(2, 3).Status, ssHidden);
}

TEST_F(GridControllerTest, HeaderSelectionsAndTheirMenus) {
    // Rows 3..6 from the row headers.
    Press(0, 4);
    MoveTo(0, 7);
    Release(0, 7);
    EXPECT_EQ(opened, controller->RowMenu());
    EXPECT_EQ(Area(), (TRect{0, 3, 9, 6}));
    // A right click on one column header marks that column.
    Click(5, 0, Qt::RightButton);
    EXPECT_EQ(opened, controller->ColMenu());
    EXPECT_EQ(Area(), (TRect{4, 0, 4, 7}));
    // A drag from the square of row index 5 released on a row header marks from row index 4.
    window.ActiveTool = toolArea;
    window.ToolParam = apSelect;
    Press(3, 6);
    Release(0, 8);
    EXPECT_EQ(opened, controller->RowMenu());
    EXPECT_EQ(Area(), (TRect{0, 4, 9, 7}));
    // The copy items hand over to the area copy.
    int copies = 0;
    QObject::connect(controller.get(), &TGridController::areaCopyAsked, [&] { ++copies; });
    Trigger(controller->RowMenu(), "Kopírovat vybrané řady");
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(F().Height(), 8);
    // The menus carry their captions in order.
    QStringList captions;
    for (QAction* a : controller->ColMenu()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Přidat sloupce ZA tento...", "", "Kopírovat vybrané sloupce",
                                     "Odstranit vybrané sloupce"}));
}

TEST_F(GridControllerTest, DeleteSomeOrAllRows) {
    OpenUndoStep(editor.UndoHistory, ukSurface);
    Press(0, 3);
    Release(0, 4);
    Trigger(controller->RowMenu(), "Odstranit vybrané řady");
    EXPECT_EQ(F().Height(), 6);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(editor.UndoHistory.Empty());

    // All rows: the whole floor, asked twice; expert mode asks once.
    for (bool expert : {false, true}) {
        SetUp();
        AddFloor(4, 4, 1);
        editor.ExpertMode = expert;
        Press(0, 1);
        Release(0, 8);
        dialogs.Answers = {R::Yes, R::Yes};
        Trigger(controller->RowMenu(), "Odstranit vybrané řady");
        EXPECT_EQ(dialogs.Messages().size(), expert ? 1u : 2u);
        EXPECT_EQ(dialogs.Messages()[0], GridTexts::DeleteFloorQuestion);
        ASSERT_EQ(editor.CurrentMap.Floors.size(), 1u);
        EXPECT_EQ(F().Width(), 4);  // the next floor is shown
        EXPECT_EQ(grid->ColCount(), 5);
    }
    // Refused at the first question: nothing goes.
    dialogs.Shown.clear();
    Press(1, 0);
    Release(4, 0);
    dialogs.Answers = {R::No};
    Trigger(controller->ColMenu(), "Odstranit vybrané sloupce");
    EXPECT_EQ(F().Width(), 4);
}

// The row and column commands act on the header lines marked when the menu opened, whatever
// the left button did before; a right click within marked whole rows keeps them all.
TEST_F(GridControllerTest, HeaderMenusActOnWhatIsMarked) {
    struct Case {
        const char* what;
        std::function<void()> gestures;
        const char* command;
        std::vector<int> rows;  // the marks of the rows (Reserved1) afterwards, top to bottom
    };
    const Case cases[] = {
        {"delete after an older left header click",
         [&] {
             Click(0, 3);
             Click(0, 6, Qt::RightButton);
         },
         "Odstranit vybrané řady",
         {0, 1, 2, 3, 4, 6, 7}},
        {"insert after painting a square elsewhere",
         [&] {
             Click(2, 4);
             Click(0, 7, Qt::RightButton);
         },
         "Přidat řady pod tuto...",
         {0, 1, 2, 3, 4, 5, 6, -1, 7}},
        {"right click within marked rows deletes them all",
         [&] {
             Press(0, 2);
             Release(0, 5);
             Click(0, 3, Qt::RightButton);
         },
         "Odstranit vybrané řady",
         {0, 5, 6, 7}},
        {"insert below the right-clicked row of marked rows",
         [&] {
             Press(0, 2);
             Release(0, 5);
             Click(0, 3, Qt::RightButton);
         },
         "Přidat řady pod tuto...",
         {0, 1, 2, -1, 3, 4, 5, 6, 7}},
        {"right click outside marked rows marks only its own",
         [&] {
             Press(0, 2);
             Release(0, 5);
             Click(0, 7, Qt::RightButton);
         },
         "Odstranit vybrané řady",
         {0, 1, 2, 3, 4, 5, 7}},
    };
    for (const Case& c : cases) {
        SetUp();
        editor.ExpertMode = true;
        for (int y = 0; y < 8; ++y) editor.CurrentMap.Floors[0].Squares[0][y].Reserved1 = y;
        c.gestures();
        const THighlightRect marked = window.HighlightSlots[hlArea];
        dialogs.Inputs = {"1"};
        chooser.Answers = {TBulkChoice{9, ssPencil}};
        Trigger(controller->RowMenu(), c.command);
        std::vector<int> rows;
        for (const TSquare& sq : F().Squares[0])
            rows.push_back(sq.Surface == 9 ? -1 : sq.Reserved1);
        EXPECT_EQ(rows, c.rows) << c.what << " (marked rows " << marked.Top << ".." << marked.Bottom
                                << ")";
        EXPECT_TRUE(editor.UndoHistory.Empty()) << c.what;
        // The marked rows have moved: the area no longer marks them.
        EXPECT_TRUE(window.HighlightSlots[hlArea].Empty()) << c.what;
    }
    // Columns alike: after a left click on column 3, a right click on column 6 deletes column 6.
    SetUp();
    Click(3, 0);
    Click(6, 0, Qt::RightButton);
    Trigger(controller->ColMenu(), "Odstranit vybrané sloupce");
    std::vector<int> surfaces;
    for (const auto& column : F().Squares) surfaces.push_back(column[0].Surface);
    EXPECT_EQ(surfaces, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10}));
}

// A press on a header that drags on into the squares paints them in one undo step; a header
// click alone leaves no step behind.
TEST_F(GridControllerTest, DragFromAHeaderIsOneUndoStep) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        SetUp();
        Press(0, 3, b);
        MoveTo(1, 3, b);
        MoveTo(2, 3, b);
        Release(2, 3, b);
        const uint16_t surface = b == Qt::LeftButton ? 5 : 2;
        EXPECT_EQ(Sq(1, 2), (TSquare{surface, ssNormal})) << b;
        ASSERT_EQ(editor.UndoHistory.Size(), 1u) << b;
        controller->Undo();
        EXPECT_EQ(Sq(0, 2), (TSquare{1, ssHidden})) << b;
        EXPECT_EQ(Sq(1, 2), (TSquare{2, ssHidden})) << b;
        EXPECT_EQ(dialogs.Beeps, 0) << b;
        Click(0, 3, b);
        EXPECT_TRUE(editor.UndoHistory.Empty()) << b;
    }
}

TEST_F(GridControllerTest, InsertAtEdgeAndInMiddle) {
    editor.ExpertMode = true;
    // Below the last row, filled with tile 7 and "Neměnit".
    Click(0, 8);
    dialogs.Inputs = {"2"};
    chooser.Answers = {TBulkChoice{7, -1}};
    Trigger(controller->RowMenu(), "Přidat řady pod tuto...");
    ASSERT_EQ(F().Height(), 10);
    EXPECT_EQ(grid->RowCount(), 11);
    EXPECT_EQ(Sq(4, 8), (TSquare{7, ssHidden}));
    EXPECT_EQ(Sq(4, 9), (TSquare{7, ssHidden}));
    // After column 3 (grid column 3), no fill: the column at the insertion point repeats.
    Click(3, 0, Qt::RightButton);
    dialogs.Inputs = {"3"};
    chooser.Answers = {TBulkChoice{}};
    Trigger(controller->ColMenu(), "Přidat sloupce ZA tento...");
    ASSERT_EQ(F().Width(), 13);
    for (int x = 3; x <= 6; ++x) EXPECT_EQ(Sq(x, 0).Surface, 4) << x;
    EXPECT_EQ(Sq(7, 0).Surface, 5);
    EXPECT_EQ(Sq(2, 0).Surface, 3);
    // Filled in the middle: surface and status of the fill.
    Click(0, 2);
    dialogs.Inputs = {"1"};
    chooser.Answers = {TBulkChoice{9, ssPencil}};
    Trigger(controller->RowMenu(), "Přidat řady pod tuto...");
    ASSERT_EQ(F().Height(), 11);
    EXPECT_EQ(Sq(0, 2), (TSquare{9, ssPencil}));
    EXPECT_EQ(Sq(0, 3), (TSquare{1, ssHidden}));
    EXPECT_EQ(rebuilds, 3);
    EXPECT_EQ(chooser.Shown, std::vector<TBulkPurpose>(3, TBulkPurpose::Fill));
}

TEST_F(GridControllerTest, CornerFieldsWithExpertModeOnAndOff) {
    for (bool expert : {false, true}) {
        SetUp();
        editor.ExpertMode = expert;
        window.ActiveTool = toolArea;
        window.ToolParam = apSelect;
        dialogs.Answers = {R::Yes, R::Yes};
        CornerField(0);
        EXPECT_EQ(pictureHelps, 1);
        CornerField(3);
        EXPECT_EQ(Area(), (TRect{0, 0, 9, 7}));
        EXPECT_EQ(window.HighlightSlots[hlArea].Color, WholeFloorAreaColor);
        EXPECT_EQ(dialogs.Messages().size(), expert ? 0u : 2u);
        // Columns before the first: asked also in expert mode.
        dialogs.Shown.clear();
        dialogs.Answers = {R::Yes};
        dialogs.Inputs = {"2"};
        chooser.Answers = {TBulkChoice{6, ssNormal}};
        CornerField(1);
        ASSERT_EQ(F().Width(), 12);
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{GridTexts::InsertColumnsQuestion});
        EXPECT_EQ(Sq(1, 7), (TSquare{6, ssNormal}));
        EXPECT_EQ(Sq(2, 7).Surface, 1);
        EXPECT_EQ(grid->ColCount(), 13);
        // Partner-site guard: the row field is refused without a word.
        editor.UlmarMode = true;
        dialogs.Shown.clear();
        CornerField(2);
        EXPECT_TRUE(dialogs.Shown.empty());
        EXPECT_EQ(F().Height(), 8);
        EXPECT_FALSE(window.LeftDrag || window.RightDrag);
    }
}

// The whole-floor change through the real "Rychloměnič": picture 0 is tile 5.
TEST_F(GridControllerTest, BulkChangerCases) {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    catalogue.TileList.push_back(picture);
    catalogue.KnownTiles.resize(6);
    catalogue.KnownTiles[5] = std::make_unique<TTileInfo>();
    catalogue.KnownTiles[5]->NotLoaded = false;
    catalogue.KnownTiles[5]->TileListIndex = 0;
    TQALpowerChanger changer(catalogue);
    controller->SetBulkChooser(&changer);
    editor.CurrentMap.Floors[0].Squares[2][2] = {5, ssNormal};
    const TFloor original = F();

    struct Case {
        const char* name;
        std::vector<R> answers;
        int cell;        // clicked picture cell; -1 none
        int statusItem;  // -1: keep the dialog's reset to "Neměnit"
        bool apply;
        int undoEntries;  // -1: no undo step
    };
    const Case cases[] = {
        {"question answered No", {R::No}, 0, 1, true, -1},
        {"cancelled", {R::Yes}, 0, 1, false, -1},
        {"cross and Neměnit", {R::Yes}, 1, -1, true, -1},
        {"cross and Tužka", {R::Yes}, 1, 1, true, 80},
        {"nothing selected and Skrytý", {R::Yes}, -1, 0, true, 1},  // only (2, 2) changes
        {"tile and Neměnit", {R::Yes}, 0, -1, true, 71},  // column 4 and (2, 2) have it already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.CurrentMap.Floors[0] = original;
        ClearUndo(editor.UndoHistory);
        dialogs.Answers.assign(c.answers.begin(), c.answers.end());
        bool shown = false;
        if (c.answers[0] == R::Yes)
            QTimer::singleShot(0, [&] {
                shown = changer.isVisible();
                EXPECT_EQ(changer.StatusItem(), PowerStatusUnchangedItem);
                if (c.cell >= 0) {
                    TPowerTileTable* table = changer.PowerTileTable();
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                      table->CellRect(c.cell).center());
                }
                if (c.statusItem >= 0) changer.SetStatusItem(c.statusItem);
                QTest::mouseClick(c.apply ? changer.ApplyButton() : changer.CancelButton(),
                                  Qt::LeftButton);
            });
        CornerField(3);
        EXPECT_EQ(shown, c.answers[0] == R::Yes);
        const bool changed = c.undoEntries >= 0;
        ASSERT_EQ(editor.UndoHistory.Size(), changed ? 1u : 0u);
        if (!changed) {
            EXPECT_EQ(F(), original);
            continue;
        }
        EXPECT_EQ(editor.UndoHistory.Steps[0].Surface.Changes.size(), size_t(c.undoEntries));
        const bool tile = c.cell == 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 8; ++y) {
                const TSquare& was = original.Squares[x][y];
                ASSERT_EQ(Sq(x, y).Surface, tile ? 5 : was.Surface);
                ASSERT_EQ(Sq(x, y).Status, tile                ? was.Status
                                           : c.statusItem == 1 ? ssPencil
                                                               : ssHidden);
            }
        controller->Undo();
        EXPECT_EQ(F(), original);
    }
}

TEST_F(GridControllerTest, SquareMenuMovesBetweenFloors) {
    // Floor 1 lies two columns right of floors 0 and 2 in the shared grid; it is shown.
    AddFloor(6, 6, 1);
    AddFloor(10, 8, 2);
    editor.CurrentMap.Floors[1].OffsetX = 2;
    editor.CurrentFloor = 1;
    Layout();
    Click(2, 4, Qt::RightButton, Qt::AltModifier);  // square (1, 3)
    EXPECT_EQ(opened, controller->SquareMenu());
    EXPECT_TRUE(editor.UndoHistory.Empty());
    EXPECT_EQ(Sq(1, 3), (TSquare{102, ssHidden}));  // ALT + right changes nothing
    Trigger(controller->SquareMenu(), "Probublej nahoru");
    EXPECT_EQ(editor.CurrentMap.Floors[0].Squares[3][3], (TSquare{102, ssHidden}));
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::Moved);
    opened = controller->SquareMenu();
    Trigger(controller->SquareMenu(), "Probublej dolů");
    EXPECT_EQ(editor.CurrentMap.Floors[2].Squares[3][3], (TSquare{102, ssHidden}));
    EXPECT_EQ(editor.UndoHistory.Size(), 2u);
    controller->Undo();
    EXPECT_EQ(editor.CurrentMap.Floors[2].Squares[3][3].Surface, 204);

    // Outside the floor above: a notice and no undo step.
    editor.CurrentMap.Floors[0].OffsetY = 4;
    Click(2, 2, Qt::RightButton, Qt::AltModifier);
    Trigger(controller->SquareMenu(), "Probublej nahoru");
    EXPECT_EQ(dialogs.Messages().back(), GridTexts::OutsideAbove);
    EXPECT_EQ(editor.UndoHistory.Size(), 1u);

    // "Zvol tento povrch/stav" hands the square's surface and status over.
    Click(4, 1, Qt::RightButton, Qt::AltModifier);
    Trigger(controller->SquareMenu(), "Zvol tento povrch/stav");
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Surface, 104);
    EXPECT_EQ(picked->StatusItem, 0);
    // ALT + left does nothing.
    Click(4, 1, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(Sq(3, 0).Surface, 104);
}

TEST_F(GridControllerTest, LegendHints) {
    editor.CurrentMap.Legends.push_back({"Past", 0});
    editor.CurrentMap.Floors[0].Squares[2][2].LegendIndex = 1;
    MoveTo(3, 3, Qt::NoButton);
    EXPECT_EQ(grid->HintText(), "Past");
    MoveTo(4, 3, Qt::NoButton);
    EXPECT_EQ(grid->HintText(), "");
    window.LegendsAsHints = false;
    MoveTo(3, 3, Qt::NoButton);
    EXPECT_EQ(grid->HintText(), "");
    // Switched off and on again from the menu while the pointer rests on the legend: the next
    // movement, even within the square, shows it again.
    window.LegendsAsHints = true;
    MoveTo(3, 3, Qt::NoButton);
    EXPECT_EQ(grid->HintText(), "Past");
    grid->SetHintText(QString());  // what unticking "Ukazuj legendy" does
    MoveTo(At(3, 3) + QPoint(2, 2), Qt::NoButton);
    EXPECT_EQ(grid->HintText(), "Past");
}

}  // namespace
