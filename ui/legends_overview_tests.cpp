/*
 * Drives the real legend editor and overview with simulated mouse and key input, then checks the
 * map, the grid texts and the messages. The fixture gives each test an open map with one floor, a
 * small configuration and fresh dialogs. A modal window blocks the test body, so its actions are
 * queued with WhenModal before the call that opens it. Message boxes go to TScriptedDialogs
 * instead, which records them and answers from a prepared list. Tests of the overview alone use
 * the Prepare calls and show it without a modal loop.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "cp1250.h"
#include "gui_test_app.h"
#include "legend_editor.h"
#include "legends_overview.h"
#include "scripted_dialogs.h"

namespace {

// Types text as key presses; characters without a key of their own come with their text only.
void TypeText(QWidget* w, const QString& text) {
    // This walks UTF-16 units, so a character made of two units, such as an emoji, would arrive as
    // two broken halves. Tests that need one send the key event themselves.
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
}

// Runs f once the next modal dialog is up (from inside its event loop).
void WhenModal(std::function<void()> f) {
    // A zero timer fires only from an event loop, which here is the one of the dialog about to
    // open. If no modal window is up yet, the function queues itself again, so it must be called
    // before the blocking call. f is captured by value because this function returns long before f
    // runs.
    QTimer::singleShot(0, [f] {
        if (QApplication::activeModalWidget()) {
            f();
        } else {
            WhenModal(f);
        }
    });
}

class Legends : public ::testing::Test {
  protected:
    // Widgets can't be created without an application object, so it has to exist before the first
    // SetUp.
    static void SetUpTestSuite() { EnsureTestApplication(); }

    void SetUp() override {
        // No colour is set for lcDanger, and the editor test relies on that to see an empty
        // swatch. The font values are short markers that are easy to recognise in the export text.
        config.ConfigAdd("COLBASIC", "000000");
        config.ConfigAdd("COLFRIENDLY", "00C000");
        config.ConfigAdd("COLWARNING", "FFFF00");
        config.ConfigAdd("CFONTNORMAL", "FN");
        config.ConfigAdd("CFONTSIZE1", "S1");
        // The HTML colours are built from the keys, so this follows the last ConfigAdd and comes
        // before the dialogs are created.
        config.BuildLegendHtmlColors();
        InitMap(state.CurrentMap, "autor", "mapa");
        state.MapOpen = true;
        InsertFloor(state.CurrentMap, "P", 10, -1, 10);
        // InsertFloor receives only the map, so the editor state's own floor fields are set by
        // hand.
        state.HasFloors = true;
        state.CurrentFloor = 0;
        editor = std::make_unique<TQALlegendEditor>(config);
        overview = std::make_unique<TQALlegends>(*editor, config);
    }

    // Index 0 of Legends is already taken after InitMap, so these become legends 1 to 3. Legend 2
    // is an empty slot: it has a row in the table but can be neither edited nor picked. Legend 3
    // is italic and underlined.
    void AddLegends() {
        state.CurrentMap.Legends.push_back({Utf8ToCp1250("Dveře"), lfBold});
        state.CurrentMap.Legends.push_back({"", 0});
        state.CurrentMap.Legends.push_back(
            {"Past", MakeLegendFlags(true, false, true, false, lsSmaller, lcWarning)});
    }

    void Show() {
        overview->show();
        // The click helpers compute positions from the laid-out table, so the window has to be
        // exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overview.get()));
    }

    // legend and column count from 1, as in the string grid, while the table's items count from 0:
    // legend 3, column 1 is item (2, 0). CellAt must map the point back to the same cell before
    // the click is sent. A failed ASSERT leaves only this helper, not the calling test.
    void ClickRow(int legend, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTableWidget* t = overview->LegendTable;
        const QPoint p = t->visualItemRect(t->item(legend - 1, column - 1)).center();
        ASSERT_EQ(overview->CellAt(t->viewport(), p), QPoint(column, legend));
        QTest::mouseClick(t->viewport(), button, {}, p);
    }
    void ClickNumber(int legend) {
        QHeaderView* h = overview->LegendTable->verticalHeader();
        // Five pixels below the section's top edge is well inside a row 20 pixels high.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->width() / 2, h->sectionViewportPosition(legend - 1) + 5));
    }
    void ClickHeader(int column, Qt::MouseButton button = Qt::LeftButton) {
        QHeaderView* h = overview->LegendTable->horizontalHeader();
        const QPoint p(h->sectionViewportPosition(column - 1) + 5, h->height() / 2);
        ASSERT_EQ(overview->CellAt(h->viewport(), p), QPoint(column, 0));
        QTest::mouseClick(h->viewport(), button, {}, p);
    }
    void ClickCorner() {
        auto* corner = overview->LegendTable->findChild<QAbstractButton*>(
            QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(corner, nullptr);
        QTest::mouseClick(corner, Qt::LeftButton);
    }
    void TypeLegend(const char* text) {
        // With everything selected, the first typed character replaces the old text.
        editor->LegendTextEdit->selectAll();
        TypeText(editor->LegendTextEdit, QString::fromUtf8(text));
    }
    // Row and column count from 0 here, unlike in the click helpers. A cell without an item reads
    // as empty text.
    QString Cell(int row, int col) const {
        auto* item = overview->LegendTable->item(row, col);
        return item ? item->text() : QString();
    }

    TConfig config;
    TEditorState state;
    TScriptedDialogs dialogs;
    // The overview keeps references to the editor and the configuration. Members are destroyed in
    // reverse order, so it goes before both.
    std::unique_ptr<TQALlegendEditor> editor;
    std::unique_ptr<TQALlegends> overview;
};

TEST_F(Legends, EditorPreviewFollowsTheControls) {
    editor->show();
    EXPECT_EQ(editor->LegendTextEdit->text(), "( - text legendy - )");
    EXPECT_EQ(editor->RemainingCharsLabel->text(), "128");  // the initial label
    EXPECT_EQ(editor->CurrentFlags(), 0);
    EXPECT_EQ(editor->LegendTextEdit->font().family(), "Arial");
    EXPECT_EQ(editor->LegendTextEdit->font().pointSize(), 10);
    // The starting colour is white, although COLBASIC is 000000 in the fixture.
    EXPECT_EQ(editor->PreviewTextColor(), 0xFFFFFFu);

    QTest::mouseClick(editor->btnItalic, Qt::LeftButton);
    QTest::mouseClick(editor->btnHandwritten, Qt::LeftButton);
    // Button ids are the stored values: size 2 goes to bit 4 and adds 32 to the flags, colour 1
    // goes to bit 6 and adds 64.
    QTest::mouseClick(editor->LegendSizeFlagRadio->button(2), Qt::LeftButton);
    QTest::mouseClick(editor->LegendColorFlagRadio->button(1), Qt::LeftButton);
    const QFont f = editor->LegendTextEdit->font();
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(f.bold());
    EXPECT_EQ(f.family(), "Comic Sans MS");
    EXPECT_EQ(f.pointSize(), 14);
    EXPECT_EQ(editor->PreviewTextColor(), 0x00C000u);
    EXPECT_EQ(editor->CurrentFlags(),
              lfItalic | lfHandwritten | (lsVeryLarge << 4) | (lcFriendly << 6));
    // A second click switches handwriting off again, and the family must go back while the other
    // choices stay.
    QTest::mouseClick(editor->btnHandwritten, Qt::LeftButton);
    EXPECT_EQ(editor->LegendTextEdit->font().family(), "Arial");

    // Swatches come from the configuration; a class without a key stays empty and gives black.
    EXPECT_FALSE(editor->ShowColor[lcWarning]->pixmap().isNull());
    EXPECT_EQ(editor->ShowColor[lcWarning]->pixmap().toImage().pixelColor(6, 6),
              QColor(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(editor->ShowColor[lcDanger]->pixmap().isNull());
    QTest::mouseClick(editor->LegendColorFlagRadio->button(3), Qt::LeftButton);
    EXPECT_EQ(editor->PreviewTextColor(), 0u);
}

TEST_F(Legends, EditorCountsAndLimitsCharacters) {
    editor->show();
    TypeLegend("abc");
    // Three of 128 characters are used, which leaves 125.
    EXPECT_EQ(editor->RemainingCharsLabel->text(), "125");
    // The last two of the 130 characters must be dropped. "abc" no longer counts, since TypeLegend
    // replaces the old text.
    TypeLegend(std::string(130, 'x').c_str());
    EXPECT_EQ(editor->LegendTextEdit->text().size(), 128);
    EXPECT_EQ(editor->RemainingCharsLabel->text(), "0");

    // A typed character without a cp1250 form shows as "?" at once, with a warning.
    TypeLegend("Ohe");
    // The emoji is two UTF-16 units, so it is sent whole in one event and must turn into a single
    // "?".
    QKeyEvent fire(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("🔥"));
    QApplication::sendEvent(editor->LegendTextEdit, &fire);
    TypeText(editor->LegendTextEdit, QString::fromUtf8("ň"));
    EXPECT_EQ(editor->LegendTextEdit->text(), QString::fromUtf8("Ohe?ň"));
    EXPECT_EQ(editor->CurrentLegend().Text, Utf8ToCp1250("Ohe?ň"));
    // "Ohe?ň" counts as five characters, and 128 - 5 = 123.
    EXPECT_EQ(editor->RemainingCharsLabel->text(), "123");
    // Sent again so that the warning is checked directly after an unsupported character.
    QApplication::sendEvent(editor->LegendTextEdit, &fire);
    EXPECT_FALSE(editor->UnsupportedCharsLabel->isHidden());
}

TEST_F(Legends, ManagerOnAMapWithoutLegends) {
    // A pick-mode use first (closed at once), then the manager: "Nová" is offered anyway.
    WhenModal([this] { QTest::mouseClick(overview->btnExit, Qt::LeftButton); });
    // Blocks until the queued click on "Odejít", which must give 0. It also leaves "Nová"
    // disabled, which is the state PrepareManager has to undo.
    EXPECT_EQ(overview->RunPick(state, dialogs, 0), 0);
    EXPECT_FALSE(overview->btnNewLegend->isEnabled());
    overview->PrepareManager(state, dialogs);
    Show();
    EXPECT_EQ(overview->Mode(), TOverviewMode::Manager);
    EXPECT_TRUE(overview->btnNewLegend->isEnabled());
    // The notice sits in the header, so the table has no rows at all.
    EXPECT_EQ(overview->LegendTable->rowCount(), 0);
    EXPECT_EQ(overview->LegendTable->horizontalHeaderItem(0)->text(),
              QString::fromUtf8("Mapa neobsahuje žádné legendy"));

    // "Nová" with the editor's kept content adds legend 1.
    WhenModal([this] {
        TypeLegend("Studna");
        QTest::mouseClick(editor->btnBold, Qt::LeftButton);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(overview->btnNewLegend, Qt::LeftButton);
    // The unused entry at index 0 and the new legend at index 1 make two.
    ASSERT_EQ(state.CurrentMap.Legends.size(), 2u);
    EXPECT_EQ(state.CurrentMap.Legends[1], (TLegend{"Studna", lfBold}));
    EXPECT_TRUE(state.MapModified);
    ASSERT_EQ(overview->LegendTable->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "Studna");
    EXPECT_EQ(Cell(0, 1), " B  ( 0/B:Z)");
    // The new legend is on no square.
    for (const auto& column : state.CurrentMap.Floors[0].Squares)
        for (const TSquare& sq : column) EXPECT_EQ(sq.LegendIndex, 0);

    // An empty text is refused with a message.
    WhenModal([this] {
        editor->LegendTextEdit->clear();
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(overview->btnNewLegend, Qt::LeftButton);
    EXPECT_EQ(state.CurrentMap.Legends.size(), 2u);
    // Comparing the whole list also shows that the successful creation before it gave no message.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Nelze přidat \"Prázdnou\" legendu."});
}

TEST_F(Legends, ManagerEditsAndTheEditorKeepsItsContent) {
    AddLegends();
    // A square using legend 3 shows whether editing keeps the legend's number.
    state.CurrentMap.Floors[0].Squares[3][3].LegendIndex = 3;
    overview->PrepareManager(state, dialogs);
    Show();
    ASSERT_EQ(overview->LegendTable->rowCount(), 3);
    EXPECT_EQ(Cell(2, 1), "I _ (-1/B:V)");

    // A click on legend 3's text loads the editor with it; OK replaces text and flags in place.
    WhenModal([this] {
        EXPECT_EQ(editor->LegendTextEdit->text(), "Past");
        EXPECT_TRUE(editor->btnItalic->isChecked());
        EXPECT_TRUE(editor->btnUnderline->isChecked());
        EXPECT_FALSE(editor->btnBold->isChecked());
        EXPECT_TRUE(editor->LegendSizeFlagRadio->button(lsSmaller)->isChecked());
        EXPECT_TRUE(editor->LegendColorFlagRadio->button(lcWarning)->isChecked());
        EXPECT_EQ(editor->LegendTextEdit->font().pointSize(), 8);
        EXPECT_TRUE(editor->LegendTextEdit->font().underline());
        // The preview colour holds red in its lowest byte, so FFFF00 from the configuration
        // becomes 0x00FFFF.
        EXPECT_EQ(editor->PreviewTextColor(), 0x00FFFFu);
        TypeLegend("Past na medvědy");
        // Italic was loaded as checked, so this click removes it. Only the underline remains, and
        // the table's "I _" becomes "  _".
        QTest::mouseClick(editor->btnItalic, Qt::LeftButton);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    });
    ClickRow(3, 1);
    const uint8_t flags = MakeLegendFlags(false, false, true, false, lsSmaller, lcWarning);
    EXPECT_EQ(state.CurrentMap.Legends[3], (TLegend{Utf8ToCp1250("Past na medvědy"), flags}));
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[3][3].LegendIndex, 3);
    EXPECT_EQ(Cell(2, 0), QString::fromUtf8("Past na medvědy"));
    EXPECT_EQ(Cell(2, 1), "  _ (-1/B:V)");
    EXPECT_TRUE(state.MapModified);

    // "Nová" starts from what the editor showed last; Cancel adds nothing.
    WhenModal([this] {
        EXPECT_EQ(editor->LegendTextEdit->text(), QString::fromUtf8("Past na medvědy"));
        EXPECT_EQ(editor->CurrentFlags(),
                  MakeLegendFlags(false, false, true, false, lsSmaller, lcWarning));
        QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    });
    QTest::mouseClick(overview->btnNewLegend, Qt::LeftButton);
    // Index 0 and the three legends make four, so the cancelled editor added nothing.
    EXPECT_EQ(state.CurrentMap.Legends.size(), 4u);

    // Editing to an empty text is refused; the number column does nothing.
    WhenModal([this] {
        editor->LegendTextEdit->clear();
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    });
    // The flags column opens the editor just as the text column does.
    ClickRow(1, 2);
    EXPECT_EQ(state.CurrentMap.Legends[1].Text, Utf8ToCp1250("Dveře"));
    EXPECT_EQ(dialogs.Messages().back(), "Legenda nemůže být \"prázdná\".");
    // Nothing is queued for a modal window here, so an editor opened by mistake would block the
    // test. The message count staying at 1 shows the click had no other effect either.
    ClickNumber(1);
    EXPECT_EQ(dialogs.Messages().size(), 1u);

    // The empty slot refuses editing with the error box.
    ClickRow(2, 1);
    EXPECT_EQ(dialogs.Messages().back(), EmptyLegendRowError);
}

TEST_F(Legends, PickModeChoosesALegend) {
    AddLegends();
    // PreparePick doesn't block, so the clicks can come straight from the test body and the result
    // is read through PickedLegend.
    overview->PreparePick(state, dialogs, 3);
    Show();
    EXPECT_EQ(overview->Mode(), TOverviewMode::Pick);
    EXPECT_FALSE(overview->btnNewLegend->isEnabled());
    EXPECT_FALSE(overview->btnEdit->isEnabled());
    EXPECT_EQ(overview->HighlightedLegend(), 3);
    // The highlighted legend is not yet a choice: nothing is picked until a row is clicked.
    EXPECT_EQ(overview->PickedLegend(), 0);

    // The empty row: error box, the dialog stays open and keeps its highlight.
    ClickRow(2, 2);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{EmptyLegendRowError});
    EXPECT_EQ(dialogs.Shown[0].Kind, TDlgKind::Error);
    EXPECT_EQ(overview->HighlightedLegend(), 3);

    // Right click: the export form; header help; then a pick closes with OK.
    ClickRow(1, 1, Qt::RightButton);
    // The markup comes from legend 1's bold flag, FN and S1 from the font keys, and #000000 from
    // COLBASIC.
    EXPECT_EQ(dialogs.Messages().back(), "<b>Dveře</b>', FN S1 TEXTCOLOR,'#000000');");
    ClickHeader(2, Qt::RightButton);
    EXPECT_EQ(dialogs.Messages().back(), "X');");
    ClickHeader(2);
    // rfind with start position 0 can match only at the beginning, so this checks the start of the
    // help text.
    EXPECT_EQ(dialogs.Messages().back().rfind("Toto jsou příznaky legendy.", 0), 0u);
    ClickCorner();
    EXPECT_EQ(dialogs.Messages().back().rfind("Obecná nápověda", 0), 0u);
    // Three rows of 20 pixels end far above this point, so it hits no row. That gives a beep and
    // leaves the dialog open.
    QTest::mouseClick(overview->LegendTable->viewport(), Qt::LeftButton, {},
                      QPoint(10, overview->LegendTable->viewport()->height() - 3));
    EXPECT_EQ(dialogs.Beeps, 1);
    EXPECT_TRUE(overview->isVisible());

    ClickRow(1, 2);
    EXPECT_FALSE(overview->isVisible());
    // accept sets the result and hides the dialog even when it was opened with show.
    EXPECT_EQ(overview->result(), QDialog::Accepted);
    EXPECT_EQ(overview->PickedLegend(), 1);
    EXPECT_FALSE(state.MapModified);
}

TEST_F(Legends, RunPickThroughTheLegendToolHost) {
    AddLegends();
    TWindowState window;
    window.ActiveTool = toolLegend;
    TLegendDialogsHost host(*editor, *overview, state, dialogs);
    state.CurrentMap.Floors[0].Squares[2][2].LegendIndex = 1;

    // Right click: the overview opens in pick mode on the square's legend; picking 3 places it.
    WhenModal([this] {
        EXPECT_EQ(overview->HighlightedLegend(), 1);
        // In pick mode the number column picks its legend, whereas in the manager it does nothing.
        ClickNumber(3);
    });
    EXPECT_EQ(LegendToolRelease(state, window, host, 2, 2, false, false),
              TLegendToolAction::Picked);
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[2][2].LegendIndex, 3);
    EXPECT_EQ(window.RepeatLegend, 3);

    // Leaving with "Odejít" places nothing.
    WhenModal([this] { QTest::mouseClick(overview->btnExit, Qt::LeftButton); });
    // RunPick gives 0 after "Odejít", so the tool must leave the square alone.
    EXPECT_EQ(LegendToolRelease(state, window, host, 4, 4, false, false), TLegendToolAction::None);
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[4][4].LegendIndex, 0);

    // Left click on an empty square: the real editor; OK creates and places the legend.
    WhenModal([this] {
        TypeLegend("Oltář");
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(LegendToolRelease(state, window, host, 5, 5, true, false),
              TLegendToolAction::Created);
    EXPECT_EQ(state.CurrentMap.Legends.back().Text, Utf8ToCp1250("Oltář"));
    // Legends 1 to 3 exist already, so the new one gets number 4.
    EXPECT_EQ(state.CurrentMap.Floors[0].Squares[5][5].LegendIndex, 4);
    // The pick and the creation each add one undo step, and the cancelled pick adds none.
    EXPECT_EQ(state.UndoHistory.Size(), 2u);
}

TEST_F(Legends, ManagerOpeningRules) {
    TEditorState none;
    // With no map open the manager refuses silently, and no window may appear since nothing is
    // queued to close it.
    EXPECT_FALSE(overview->RunManager(none, dialogs));
    EXPECT_TRUE(dialogs.Shown.empty());
    state.UlmarMode = true;
    // With UlmarGuard still at its default this mode is refused with a message. Once the guard is
    // off, a warning asks instead, and the scripted Yes lets the manager open.
    EXPECT_FALSE(overview->RunManager(state, dialogs));
    EXPECT_EQ(dialogs.Messages().back(), "Legendy nejsou přístupné pro mapy pro Ulmar");
    state.UlmarGuard = false;
    dialogs.Answers = {TDlgResult::Yes};
    WhenModal([this] { QTest::mouseClick(overview->btnExit, Qt::LeftButton); });
    // True means that the manager opened, even though it was left by "Odejít".
    EXPECT_TRUE(overview->RunManager(state, dialogs));
    EXPECT_EQ(dialogs.Shown.back().Kind, TDlgKind::Warning);
}

}  // namespace
