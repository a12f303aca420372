/*
 * Drives the floor manager as a user would, with mouse clicks on row numbers, cells, the grid's
 * corner and the buttons, then looks at the map, the undo history, the table and the logic's
 * selection. The FloorManager fixture gives each of its tests a map with floors A to D and a shown
 * dialog. Questions are answered from scripted lists: a test fills dialogs.Inputs or
 * dialogs.Answers before the click that asks, and reads dialogs.Shown or Messages() afterwards.
 * Apart from the fixture, a language test compares the dialog's texts in Czech and in English.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "cp1250.h"
#include "english_ui.h"
#include "floor_manager.h"
#include "gui_test_app.h"
#include "scripted_dialogs.h"
#include "undo.h"

namespace {

// Counting differs between the helpers: ClickNumber and ClickCell count floors and columns from 1,
// as the logic's grid does with its headers at 0, while Cell and SelectedColumns count from 0, as
// QTableWidget does.
class FloorManager : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureTestApplication(); }

    // Also called in the middle of a test to start over with a new dialog. The scripted dialogs,
    // the undo history and MapModified are not reset here.
    void SetUp() override {
        InitMap(state.CurrentMap, "autor", "mapa");
        state.CurrentMap.DefaultFloorWidth = 100;
        state.CurrentMap.DefaultFloorHeight = 20;
        state.MapOpen = true;
        // The widths 10, 11, 12 and 13 follow the letters, so a floor can be told by its width
        // after the order has changed; -1 appends.
        for (const char* name : {"A", "B", "C", "D"})
            InsertFloor(state.CurrentMap, name, 10 + name[0] - 'A', -1, 12);
        state.HasFloors = true;
        state.CurrentFloor = 0;
        dlg = std::make_unique<TQALFloorMng>();
        dlg->Prepare(state, dialogs);
        // The click helpers take positions from the laid-out table, so the window has to be up
        // before a test begins.
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }

    // Something in the history, so that clearing it shows.
    void AddUndoStep() {
        OpenUndoStep(state.UndoHistory, ukSurface);
        RecordSurfaceChange(state.UndoHistory, 0, 0, 0, 1, 999);
    }

    std::string Order() const {
        std::string order;
        for (const TFloor& f : state.CurrentMap.Floors) order += f.Name;
        return order;
    }

    // Clicks 5 pixels below the top of the row's header section. The check on CellAt comes first,
    // so a bad position fails here and not later as a wrong floor. ASSERT_EQ leaves only this
    // helper; the calling test goes on.
    void ClickNumber(int floorNumber) {
        QHeaderView* h = dlg->FloorList->verticalHeader();
        const QPoint p(h->width() / 2, h->sectionViewportPosition(floorNumber - 1) + 5);
        ASSERT_EQ(dlg->CellAt(h->viewport(), p), QPoint(0, floorNumber));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    }
    // The row has to be scrolled into view and hold an item in that column: the click goes to the
    // centre of the item's rectangle in the viewport.
    void ClickCell(int floorNumber, int column) {
        QTableWidget* t = dlg->FloorList;
        const QPoint p = t->visualItemRect(t->item(floorNumber - 1, column - 1)).center();
        ASSERT_EQ(dlg->CellAt(t->viewport(), p), QPoint(column, floorNumber));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
    }
    // QTableWidget has no accessor for its corner button, so it is looked up by type among the
    // direct children.
    void ClickCorner() {
        auto* corner =
            dlg->FloorList->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(corner, nullptr);
        QTest::mouseClick(corner, Qt::LeftButton);
    }
    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void SetNewFloor(const char* name, const char* w, const char* h) {
        dlg->NewFloorNameEdit->setText(QString::fromUtf8(name));
        dlg->NewFloorWidthEdit->setText(w);
        dlg->NewFloorHeightEdit->setText(h);
    }
    bool InsertBold() const { return dlg->btnInsertFloor->font().bold(); }
    // A missing item reads as an empty text, so a comparison fails instead of crashing.
    QString Cell(int row, int col) const {
        return dlg->FloorList->item(row, col) ? dlg->FloorList->item(row, col)->text() : QString();
    }
    std::vector<int> SelectedColumns(int row) const {
        std::vector<int> cols;
        for (const QModelIndex& i : dlg->FloorList->selectionModel()->selectedIndexes())
            if (i.row() == row) cols.push_back(i.column());
        std::sort(cols.begin(), cols.end());
        return cols;
    }

    // Declared before dlg and so destroyed after it: the dialog holds pointers to state and
    // dialogs.
    TEditorState state;
    TScriptedDialogs dialogs;
    std::unique_ptr<TQALFloorMng> dlg;
};

TEST_F(FloorManager, TableShowsTheFloors) {
    QTableWidget* t = dlg->FloorList;
    ASSERT_EQ(t->rowCount(), 4);
    ASSERT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QString::fromUtf8("Název patra"));
    EXPECT_EQ(t->verticalHeaderItem(3)->text(), "4");
    state.CurrentMap.Floors[1].OffsetX = -3;
    dlg->Refresh();
    EXPECT_EQ(Cell(1, 0), "B");
    EXPECT_EQ(Cell(1, 1), "11");
    EXPECT_EQ(Cell(1, 2), "12");
    EXPECT_EQ(Cell(1, 3), "-3");
    EXPECT_FALSE(InsertBold());
    EXPECT_TRUE(dlg->btnInsertFloor->font().italic());
    EXPECT_EQ(dlg->NewFloorWidthEdit->text(), "100");
    EXPECT_EQ(dlg->NewFloorHeightEdit->text(), "20");
}

TEST_F(FloorManager, ControlsNeitherOverlapTheTableNorLeaveTheDialog) {
    // The group titles once sat on the table's last rows: the dialog was lower than its contents.
    const QRect table = dlg->FloorList->geometry();
    for (QWidget* w : dlg->findChildren<QWidget*>()) {
        // findChildren goes down the whole tree, but only a direct child's geometry is in the
        // dialog's coordinates and can be held against the table. Hidden ones, such as the unused
        // warning note, take no room.
        if (w->parentWidget() != dlg.get() || w == dlg->FloorList || w->isHidden()) continue;
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(w->geometry().intersects(table));
        EXPECT_TRUE(dlg->rect().contains(w->geometry()));
    }
}

TEST_F(FloorManager, MoveAndSwapSequences) {
    struct Case {
        int select;
        bool swap;
        int target;
        const char* order;
    };
    // Numbers count from 1. Moving 2 to 4 takes B out and puts it before D, giving A C B D; moving
    // 4 to 1 puts D before A. Swapping 1 and 3 exchanges A and C and leaves B and D in place.
    const Case cases[] = {
        {2, false, 4, "ACBD"},  // lands just before the floor clicked
        {4, false, 1, "DABC"}, {1, true, 3, "CBAD"},
        {3, false, 3, "ABCD"},  // onto itself: the floors stay
        {2, true, 2, "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.select) + (c.swap ? " swap " : " move ") +
                     std::to_string(c.target));
        // Each floor's width tells its original place: back to A B C D.
        std::sort(state.CurrentMap.Floors.begin(), state.CurrentMap.Floors.end(),
                  [](const TFloor& a, const TFloor& b) { return a.Width() < b.Width(); });
        dlg->Refresh();
        state.MapModified = false;
        // Something in the history and a cleared flag, so each case has to empty the one and set
        // the other itself.
        AddUndoStep();

        ClickNumber(c.select);
        EXPECT_EQ(dlg->Logic().SelectedFloor(), c.select - 1);
        EXPECT_TRUE(InsertBold());
        EXPECT_EQ(SelectedColumns(c.select - 1), (std::vector<int>{0, 1, 2, 3, 4}));
        Click(c.swap ? dlg->btnSwapFloors : dlg->btnMoveFloor);
        EXPECT_EQ(Order(), "ABCD");  // nothing happens before the target is clicked
        ClickNumber(c.target);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Cell(0, 0).toStdString(), std::string(1, c.order[0]));
        // Holds for the last two cases too: a move or swap onto itself still counts as a change
        // and empties the history.
        EXPECT_TRUE(state.MapModified);
        EXPECT_TRUE(state.UndoHistory.Empty());
        EXPECT_EQ(dlg->Logic().SelectedFloor(), -1);
        EXPECT_EQ(dlg->Logic().PendingFloorOp(), TPendingFloorOp::None);
        EXPECT_FALSE(InsertBold());
        EXPECT_TRUE(dlg->FloorList->selectionModel()->selectedIndexes().isEmpty());
    }
}

TEST_F(FloorManager, MoveWithoutSelectionIsNotStarted) {
    Click(dlg->btnMoveFloor);
    Click(dlg->btnSwapFloors);
    EXPECT_EQ(dlg->Logic().PendingFloorOp(), TPendingFloorOp::None);
    ClickNumber(3);  // selects instead of moving
    EXPECT_EQ(Order(), "ABCD");
    EXPECT_EQ(dlg->Logic().SelectedFloor(), 2);
    EXPECT_FALSE(state.MapModified);
}

// A move or swap waits for a target only while its floor is selected. Once something else has
// dropped the selection, a click on a number selects that floor as usual.
TEST_F(FloorManager, PendingOperationEndsWithTheSelection) {
    struct Case {
        const char* what;
        // Runs between the press of Move or Swap and the click on a target.
        std::function<void()> interrupt;
    };
    // The lambdas reach dialogs and dlg through this, so they act on the new dialog each SetUp
    // makes. Column 1 is the name, 2 the width and 4 the X offset; nullopt stands for a cancelled
    // input.
    const Case cases[] = {
        {"rename cancelled",
         [&] {
             dialogs.Inputs = {std::nullopt};
             ClickCell(2, 1);
         }},
        {"size column", [&] { ClickCell(2, 2); }},
        {"offset cancelled",
         [&] {
             dialogs.Inputs = {std::nullopt};
             ClickCell(2, 4);
         }},
        {"removal cancelled",
         [&] {
             dialogs.Answers = {TDlgResult::Cancel};
             Click(dlg->btnRemoveFloor);
         }},
        {"a floor inserted",
         [&] {
             SetNewFloor("N", "10", "10");
             Click(dlg->btnInsertFloor);
         }},
    };
    for (const Case& c : cases) {
        for (bool swap : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (swap ? " swap" : " move"));
            SetUp();
            ClickNumber(2);
            Click(swap ? dlg->btnSwapFloors : dlg->btnMoveFloor);
            c.interrupt();
            // Taken after the interruption, since the insert has already made the order ANBCD. The
            // undo step is added after it as well, because that insert empties the history.
            const std::string order = Order();
            AddUndoStep();
            ClickNumber(3);
            EXPECT_EQ(Order(), order);
            EXPECT_FALSE(state.UndoHistory.Empty());
            EXPECT_EQ(dlg->Logic().SelectedFloor(), 2);
            EXPECT_EQ(dlg->Logic().PendingFloorOp(), TPendingFloorOp::None);
            EXPECT_TRUE(InsertBold());
        }
    }
}

TEST_F(FloorManager, AddValidatesSilently) {
    // The limits show next to the accepted 80 by 10 further down: 80 by 9 and 81 by 10 are both
    // refused. 100 by 20 are the very defaults Prepare puts into the edits.
    const struct {
        const char* name;
        const char* w;
        const char* h;
    } refused[] = {{"Nové", "100", "20"}, {"", "80", "10"},   {"Nové", "80", "9"},
                   {"Nové", "abc", "10"}, {"Nové", "", "10"}, {"Nové", "81", "10"}};
    AddUndoStep();
    for (const auto& r : refused) {
        SetNewFloor(r.name, r.w, r.h);
        Click(dlg->btnAddFloor);
    }
    EXPECT_EQ(state.CurrentMap.Floors.size(), 4u);
    EXPECT_FALSE(state.MapModified);
    EXPECT_FALSE(state.UndoHistory.Empty());
    EXPECT_TRUE(dialogs.Shown.empty());

    // Selected first to tell two things apart later: the floor chosen for the tools, index 1, and
    // the row marked after the add, index 4.
    ClickNumber(2);
    SetNewFloor("Půda", "80", "10");
    Click(dlg->btnAddFloor);
    ASSERT_EQ(state.CurrentMap.Floors.size(), 5u);
    const TFloor& added = state.CurrentMap.Floors[4];
    EXPECT_EQ(added.Name, Utf8ToCp1250("Půda"));
    EXPECT_EQ(added.Width(), 80);
    EXPECT_EQ(added.Height(), 10);
    EXPECT_TRUE(state.MapModified);
    EXPECT_TRUE(state.UndoHistory.Empty());
    EXPECT_EQ(Cell(4, 0), QString::fromUtf8("Půda"));
    // The new row's name cell is selected; the floor chosen for the tools stays chosen.
    EXPECT_EQ(SelectedColumns(4), std::vector<int>{0});
    EXPECT_EQ(dlg->Logic().SelectedFloor(), 1);
    EXPECT_FALSE(InsertBold());
    EXPECT_TRUE(dlg->NewFloorNameEdit->hasFocus());
    // Closing now makes the added floor current.
    dlg->Finish();
    EXPECT_EQ(state.CurrentFloor, 4);
}

TEST_F(FloorManager, AddScrollsTheNewRowIntoView) {
    // Grid rows are the header plus one per floor; the top row is count - 9 above 10 rows.
    struct Case {
        int floorsBefore;
        int topFloorRow;
    };
    // With 8 floors the add makes 9, or 10 grid rows, and nothing scrolls. With 9 it makes 11
    // rows, so the top is grid row 11 - 9 = 2, scroll value 1. With 30 it makes 32 rows, top 23,
    // value 22.
    for (const Case c : {Case{4, 0}, Case{8, 0}, Case{9, 1}, Case{12, 4}, Case{30, 22}}) {
        SCOPED_TRACE(c.floorsBefore);
        state.CurrentMap.Floors.resize(4);
        while (static_cast<int>(state.CurrentMap.Floors.size()) < c.floorsBefore)
            InsertFloor(state.CurrentMap, "F", 10, -1, 10);
        dlg->Refresh();
        // Without this the scroll position left by the case before could pass for the result.
        dlg->FloorList->scrollToTop();
        SetNewFloor("N", "10", "10");
        Click(dlg->btnAddFloor);
        // Rows scroll one by one: the value is the first row shown whole.
        EXPECT_EQ(dlg->FloorList->verticalScrollBar()->value(), c.topFloorRow);
        QTableWidget* t = dlg->FloorList;
        // floorsBefore counts floors, so as a row index from 0 it is the new floor's row.
        EXPECT_LE(t->visualItemRect(t->item(c.floorsBefore, 0)).bottom(), t->viewport()->height());
    }
}

TEST_F(FloorManager, InsertBeforeTheSelectedFloor) {
    // With no floor selected there is no place to insert before, so valid values change nothing
    // either.
    SetNewFloor("N", "10", "10");
    Click(dlg->btnInsertFloor);
    EXPECT_EQ(Order(), "ABCD");
    EXPECT_FALSE(state.MapModified);

    ClickNumber(2);
    SetNewFloor("N", "7", "10");  // refused: too narrow; the selection stays
    Click(dlg->btnInsertFloor);
    EXPECT_EQ(Order(), "ABCD");
    EXPECT_EQ(dlg->Logic().SelectedFloor(), 1);
    SetNewFloor("N", "10", "10");
    Click(dlg->btnInsertFloor);
    EXPECT_EQ(Order(), "ANBCD");
    EXPECT_EQ(Cell(1, 0), "N");
    EXPECT_EQ(dlg->Logic().SelectedFloor(), -1);
    EXPECT_FALSE(InsertBold());
    EXPECT_TRUE(state.MapModified);
    dlg->Finish();
    EXPECT_EQ(state.CurrentFloor, 0);  // nothing selected: the first floor
}

TEST_F(FloorManager, RenameKeepsTheNameOnEmptyOrCancel) {
    AddUndoStep();
    ClickNumber(3);
    // One answer for each click: an empty text, then a cancel. Both leave B as it was and the
    // history untouched.
    dialogs.Inputs = {std::string(), std::nullopt};
    ClickCell(2, 1);
    ClickCell(2, 1);
    EXPECT_EQ(state.CurrentMap.Floors[1].Name, "B");
    EXPECT_FALSE(state.MapModified);
    EXPECT_FALSE(state.UndoHistory.Empty());
    EXPECT_EQ(dlg->Logic().SelectedFloor(), -1);  // a click on a name drops the selection
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[0].Text, "Zadejte nový název patra");

    dialogs.Inputs = {std::string("Sklepení s dlouhým názvem, který se nevejde do 40 znaků")};
    ClickCell(2, 1);
    // The name is cut after 40 characters. In UTF-8 these 40 take 44 bytes because of four
    // accented letters, so the limit applies to the CP1250 form, with one byte a letter.
    EXPECT_EQ(Cp1250ToUtf8(state.CurrentMap.Floors[1].Name),
              "Sklepení s dlouhým názvem, který se neve");
    EXPECT_TRUE(state.MapModified);
    EXPECT_TRUE(state.UndoHistory.Empty());

    // A character the map cannot store is replaced visibly, with a warning.
    dialogs.Inputs = {std::string("Sníh ☃")};
    ClickCell(2, 1);
    EXPECT_EQ(Cp1250ToUtf8(state.CurrentMap.Floors[1].Name), "Sníh ?");
    EXPECT_EQ(dialogs.Shown.back().Kind, TDlgKind::Warning);
    EXPECT_EQ(Cell(1, 0), QString::fromUtf8("Sníh ?"));
}

TEST_F(FloorManager, OffsetsInput) {
    // One click asks twice, X first and then Y.
    dialogs.Inputs = {std::string("3"), std::string("-2")};
    ClickCell(2, 4);
    EXPECT_EQ(state.CurrentMap.Floors[1].OffsetX, 3);
    EXPECT_EQ(state.CurrentMap.Floors[1].OffsetY, -2);
    EXPECT_EQ(Cell(1, 3), "3");
    EXPECT_EQ(Cell(1, 4), "-2");
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[0].Text, "Zadejte nový posun patra (osa X)");
    EXPECT_EQ(dialogs.Shown[1].Text, "Zadejte nový posun patra (osa Y)");

    // X is kept by a text that is no number and by the largest int; Y is then not asked.
    // A valid X followed by a bad Y sets X only.
    state.MapModified = false;
    dialogs.Shown.clear();
    dialogs.Inputs = {std::string("x"), std::string("2147483647"), std::nullopt, std::string("-7"),
                      std::string("abc")};
    // Column 5 is the Y offset, yet X is asked first here too. The four clicks use up the texts as
    // x, 2147483647, a cancel, and -7 with abc: 1 + 1 + 1 + 2 = 5 questions.
    for (int i = 0; i < 4; ++i) ClickCell(3, 5);
    EXPECT_EQ(dialogs.Shown.size(), 5u);
    EXPECT_EQ(state.CurrentMap.Floors[2].OffsetX, -7);
    EXPECT_EQ(state.CurrentMap.Floors[2].OffsetY, 0);
    EXPECT_TRUE(state.MapModified);
}

TEST_F(FloorManager, SizeColumnsBeep) {
    ClickNumber(1);
    dlg->NewFloorWidthEdit->setFocus();
    ClickCell(1, 2);
    ClickCell(1, 3);
    EXPECT_EQ(dialogs.Beeps, 2);
    EXPECT_TRUE(dlg->NewFloorWidthEdit->hasFocus());  // only the tools give the name field focus
    EXPECT_EQ(dlg->Logic().SelectedFloor(), -1);
    EXPECT_FALSE(state.MapModified);
}

TEST_F(FloorManager, RemoveAsksFirst) {
    Click(dlg->btnRemoveFloor);  // nothing selected: no question
    EXPECT_TRUE(dialogs.Shown.empty());

    AddUndoStep();
    ClickNumber(2);
    dialogs.Answers = {TDlgResult::Cancel};
    Click(dlg->btnRemoveFloor);
    EXPECT_EQ(Order(), "ABCD");
    EXPECT_FALSE(state.UndoHistory.Empty());
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0], "Opravdu chcete odstranit patro č.2 (B) ?");
    EXPECT_EQ(dialogs.Shown[0].Buttons, TDlgButtons::YesCancel);
    EXPECT_EQ(dlg->Logic().SelectedFloor(), -1);  // Cancel also drops the selection

    // Selected again, because the cancelled removal dropped the selection and the button would do
    // nothing.
    ClickNumber(2);
    dialogs.Answers = {TDlgResult::Yes};
    Click(dlg->btnRemoveFloor);
    EXPECT_EQ(Order(), "ACD");
    EXPECT_TRUE(state.UndoHistory.Empty());
    EXPECT_TRUE(state.MapModified);
    EXPECT_TRUE(state.HasFloors);
    EXPECT_EQ(dlg->FloorList->rowCount(), 3);
}

TEST_F(FloorManager, RemovingTheOnlyFloor) {
    state.CurrentMap.Floors.resize(1);
    dlg->Refresh();
    ClickNumber(1);
    dialogs.Answers = {TDlgResult::Yes};
    Click(dlg->btnRemoveFloor);
    EXPECT_TRUE(state.CurrentMap.Floors.empty());
    EXPECT_FALSE(state.HasFloors);
    // No floor rows remain; the message takes the place of the column titles.
    EXPECT_EQ(dlg->FloorList->rowCount(), 0);
    EXPECT_EQ(dlg->FloorList->horizontalHeaderItem(0)->text(),
              QString::fromUtf8("Mapa neobsahuje žádná patra"));
    dlg->Finish();
    EXPECT_EQ(state.CurrentFloor, -1);
    // The next floor added brings the floors back.
    SetNewFloor("Nové", "10", "10");
    Click(dlg->btnAddFloor);
    EXPECT_TRUE(state.HasFloors);
    dlg->Finish();
    EXPECT_EQ(state.CurrentFloor, 0);
}

TEST_F(FloorManager, FirstOpeningOnAMapWithoutFloors) {
    // Filled before the dialog was ever laid out, as a first Run does.
    TEditorState bare;
    InitMap(bare.CurrentMap, "autor", "mapa");
    bare.MapOpen = true;
    TQALFloorMng fresh;
    fresh.Prepare(bare, dialogs);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    ASSERT_EQ(fresh.FloorList->columnCount(), 1);
    // 438 - 30 = 408. The column is sized in Prepare, before show, so this relies on the table's
    // width being fixed in the constructor.
    EXPECT_EQ(fresh.FloorList->columnWidth(0), fresh.FloorList->width() - 30);
}

TEST_F(FloorManager, HelpSequenceFromTheCorner) {
    // Yes leads on to the next page and No stops, so two answers give two messages. Three times
    // Yes reaches the fourth and last page, which has only an Ok button.
    dialogs.Answers = {TDlgResult::Yes, TDlgResult::No};
    ClickCorner();
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].rfind("Toto je Správce pater,", 0), 0u);
    dialogs.Shown.clear();
    dialogs.Answers = {TDlgResult::Yes, TDlgResult::Yes, TDlgResult::Yes};
    ClickCorner();
    ASSERT_EQ(dialogs.Shown.size(), 4u);
    EXPECT_EQ(dialogs.Shown[3].Buttons, TDlgButtons::Ok);
    EXPECT_NE(dialogs.Shown[3].Text.find("Konec nápovědy."), std::string::npos);
    // Other header cells do nothing.
    QHeaderView* h = dlg->FloorList->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(dialogs.Shown.size(), 4u);
}

TEST_F(FloorManager, TypedNameWithoutCp1250FormIsReplacedVisibly) {
    dlg->NewFloorNameEdit->clear();
    dlg->NewFloorNameEdit->setFocus();
    QTest::keyClicks(dlg->NewFloorNameEdit, "Les");
    // Built by hand, with the character as the event's text, as no key code stands for it.
    QKeyEvent snowman(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("☃"));
    QApplication::sendEvent(dlg->NewFloorNameEdit, &snowman);
    EXPECT_EQ(dlg->NewFloorNameEdit->text(), "Les?");
    EXPECT_FALSE(dlg->UnsupportedCharsLabel->isHidden());
    // The note fits as a whole and pushes nothing over the table.
    QApplication::processEvents();
    QLabel* note = dlg->UnsupportedCharsLabel;
    EXPECT_GE(note->width(), note->sizeHint().width());
    EXPECT_EQ(dlg->FloorList->height(), 213);
    // mapTo is needed because the edit sits inside a group box and its own y does not count from
    // the dialog's top.
    for (QWidget* w : {static_cast<QWidget*>(dlg->NewFloorNameEdit), static_cast<QWidget*>(note)})
        EXPECT_GT(w->mapTo(dlg.get(), QPoint(0, 0)).y(), dlg->FloorList->geometry().bottom());
    // The note stays while the "?" stands in the name, and goes with it.
    QTest::keyClicks(dlg->NewFloorNameEdit, "y");
    EXPECT_EQ(dlg->NewFloorNameEdit->text(), "Les?y");
    EXPECT_FALSE(dlg->UnsupportedCharsLabel->isHidden());
    // The cursor stands after the y; one step left puts it behind the ?, which Backspace then
    // deletes.
    QTest::keyClick(dlg->NewFloorNameEdit, Qt::Key_Left);
    QTest::keyClick(dlg->NewFloorNameEdit, Qt::Key_Backspace);
    EXPECT_EQ(dlg->NewFloorNameEdit->text(), "Lesy");
    EXPECT_TRUE(dlg->UnsupportedCharsLabel->isHidden());
}

TEST_F(FloorManager, RunOpensModallyAndSetsTheCurrentFloor) {
    dlg->hide();
    // A map-less or guarded partner-site map never shows the dialog.
    TEditorState none;
    EXPECT_FALSE(dlg->Run(none, dialogs));
    EXPECT_EQ(dialogs.Beeps, 1);
    state.UlmarMode = true;
    EXPECT_FALSE(dlg->Run(state, dialogs));
    EXPECT_EQ(dialogs.Messages().back(), "Mapy pro Ulmar zatím nemohou být vícepatrové.");
    // With the guard off the user is asked instead of refused, and the scripted No still keeps the
    // dialog closed.
    state.UlmarGuard = false;
    dialogs.Answers = {TDlgResult::No};
    EXPECT_FALSE(dlg->Run(state, dialogs));
    state.UlmarMode = false;

    // Run blocks in exec(), so the clicks are queued beforehand and fire once its event loop
    // turns. Without the click on btnClose the test would hang here.
    QTimer::singleShot(0, dlg.get(), [this] {
        ClickNumber(3);
        Click(dlg->btnClose);
    });
    EXPECT_TRUE(dlg->Run(state, dialogs));
    EXPECT_EQ(state.CurrentFloor, 2);
    // The selection survives to the next opening.
    QTimer::singleShot(0, dlg.get(), [this] {
        // Bold before any click in this opening, so the mark comes from the kept selection.
        EXPECT_TRUE(InsertBold());
        Click(dlg->btnClose);
    });
    EXPECT_TRUE(dlg->Run(state, dialogs));
    EXPECT_EQ(state.CurrentFloor, 2);
}

}  // namespace

namespace {

// The dialog, its table and its question in the language the program runs in, word for word.
TEST(FloorManagerLanguage, DialogAndQuestionInCzechAndEnglish) {
    EnsureTestApplication();
    struct TTexts {
        const char* Title;
        std::vector<const char*> Headers;
        const char* Add;
        const char* Insert;
        const char* Move;
        const char* Close;
        // The dialog's source text breaks these lines with \r; the tool tip is expected with \n,
        // as DialogText hands it out.
        const char* RemoveHint;
        const char* Question;
    };
    const TTexts czech = {
        "Správce pater (Nápověda = klikněte na otazník)",
        {"Název patra", "Šířka (X)", "Délka (Y)", "Posun X", "Posun Y"},
        "Přidej",
        "Vsuň mezi",
        "Přesuň patro",
        "Opustit Správce pater",
        "Odstranění patra - Postup:\nZvolte patro, které chcete odstranit.\nKlikněte na toto "
        "tlačítko a potvrďte smazání.",
        "Opravdu chcete odstranit patro č.2 (Sklep %1) ?"};
    const TTexts english = {
        "Floor manager (Help = click the question mark)",
        {"Floor name", "Width (X)", "Length (Y)", "Offset X", "Offset Y"},
        "Add",
        "Insert",
        "Move floor",
        "Leave the Floor manager",
        "Deleting a floor - Steps:\nChoose the floor you want to delete.\nClick this button and "
        "confirm the deletion.",
        "Do you really want to delete floor no. 2 (Sklep %1)?"};
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "en" : "cs");
        // Has to be set before the dialog is built, since the constructor calls tr(). Being
        // declared first in the loop body, it also outlives the dialog.
        std::optional<TEnglishUi> language;
        if (inEnglish) language.emplace();
        const TTexts& want = inEnglish ? english : czech;
        TEditorState state;
        InitMap(state.CurrentMap, "autor", "mapa");
        state.MapOpen = true;
        InsertFloor(state.CurrentMap, "Hrad", 10, -1, 10);
        // A floor name with a marker of its own must come out as it is.
        InsertFloor(state.CurrentMap, "Sklep %1", 10, -1, 10);
        state.HasFloors = true;
        TScriptedDialogs dialogs;
        TQALFloorMng dlg;
        dlg.Prepare(state, dialogs);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(want.Title));
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(dlg.FloorList->horizontalHeaderItem(c)->text(),
                      QString::fromUtf8(want.Headers[c]));
        EXPECT_EQ(dlg.btnAddFloor->text(), QString::fromUtf8(want.Add));
        EXPECT_EQ(dlg.btnInsertFloor->text(), QString::fromUtf8(want.Insert));
        EXPECT_EQ(dlg.btnMoveFloor->text(), QString::fromUtf8(want.Move));
        EXPECT_EQ(dlg.btnClose->text(), QString::fromUtf8(want.Close));
        EXPECT_EQ(dlg.btnRemoveFloor->toolTip(), QString::fromUtf8(want.RemoveHint));

        QHeaderView* h = dlg.FloorList->verticalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->width() / 2, h->sectionViewportPosition(1) + 5));
        dialogs.Answers = {TDlgResult::Cancel};
        QTest::mouseClick(dlg.btnRemoveFloor, Qt::LeftButton);
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        // The %1 out of the floor's name comes through as typed; a further arg() on a text with
        // the name already in it would replace it.
        EXPECT_EQ(dialogs.Messages()[0], want.Question);
    }
}

}  // namespace
