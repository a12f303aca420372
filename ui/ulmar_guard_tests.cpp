// Partner mode: every command that would give a partner map more floors, another size or
// legends, with the guard on and off, through the real windows and scripted answers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "config.h"
#include "floor_manager.h"
#include "grid_test_rig.h"
#include "legend_editor.h"
#include "legends_overview.h"

namespace {

using R = TDlgResult;

// Runs f once the dialog runs modally; given up with the dialog when it never does.
void WhenModal(QWidget* dialog, std::function<void()> f) {
    // The zero timer fires once an event loop runs, which for a modal dialog is its own loop. With
    // the dialog as context, Qt drops a pending call when the dialog is destroyed.
    QTimer::singleShot(0, dialog, [dialog, f] {
        if (QApplication::activeModalWidget() == dialog)
            f();
        else
            WhenModal(dialog, f);
    });
}

// The texts are compared whole, so punctuation and the \r line breaks count as well.
const char* const FloorsRefused = "Mapy pro Ulmar zatím nemohou být vícepatrové.";
const char* const FloorsWarning =
    "Pozor! Mapy pro Ulmar zatím nesmí být vícepatrové.\rJedno patro již v mapě máte, takže "
    "Správce pater nepotřebujete.\rOpravdu chcete vstoupit do Správce pater??";
const char* const LegendsRefused = "Legendy nejsou přístupné pro mapy pro Ulmar";
const char* const LegendsWarning =
    "Pozor! Mapy pro Ulmar nemohou obsahovat legendy.\rSkutečně chcete spustit Správce legend??";
// Shared by the six commands that change the size of the floor.
const char* const ShapeWarning =
    "Tato funkce není zatím použitelná pro Ulmar!\rOpravdu ji chcete použít a riskovat, že vaši "
    "mapu\rnebudete moci použít pro Ulmar?";

// A partner map of one 30 x 30 floor in the edit grid, with the managers of floors and legends.
class UlmarGuardTest : public GridRigTest {
  public:
    void SetUp() override {
        // The table test calls SetUp again for each run, so everything a command may have changed
        // is built anew here.
        ResetRig();
        InitMap(editor.CurrentMap, "autor", "mapa");
        InsertFloor(editor.CurrentMap, "Ulmar", 30, -1, 30);
        editor.MapOpen = editor.HasFloors = true;
        editor.CurrentFloor = 0;
        editor.UlmarMode = true;
        // Expert mode leaves only the partner warning before the count of new rows and columns.
        editor.ExpertMode = true;
        window.ActiveTool = toolSurface;
        window.ToolParam = 5;
        window.PaintStatus = ssNormal;
        window.SquareSize = 10;
        StartGrid({500, 500});
    }
    // Grid coordinates, with column 0 and row 0 as the headers: (0, 3) to (0, 4) marks map rows 3
    // and 4, and (5, 0) marks column 5.
    void Select(int c1, int r1, int c2, int r2, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(View(), b, {}, At(c1, r1));
        QTest::mouseRelease(View(), b, {}, At(c2, r2));
    }
    // Sizes come from the map's floor, not from the grid widget, so they show whether the command
    // changed the data.
    int Width() { return editor.Floor()->Width(); }
    int Height() { return editor.Floor()->Height(); }

    TConfig config;
};

// Runs each table row in three modes: guard on, guard off with No, guard off with Yes. The command
// may take effect in the last one only; in the others the floor must still measure 30 x 30. A new
// guarded command needs just another row.
TEST_F(UlmarGuardTest, EveryGuardedCommandWithTheGuardOnAndOff) {
    struct TRow {
        const char* Name;
        std::function<void(UlmarGuardTest&)> Run;
        // What the command asks after a Yes to the partner warning, before it changes anything.
        std::function<void(UlmarGuardTest&)> AnswersAfterYes;
        // True if the command took effect: the manager opened, or the floor has its new size.
        std::function<bool(UlmarGuardTest&)> WentOn;
        const char* Refusal;  // guard on; nullptr: refused without a word
        const char* Warning;  // guard off
    };
    // Queues the number of new rows or columns, 1, and a default choice for the chooser, which is
    // why the adding commands end at 31.
    auto count = [](UlmarGuardTest& t) {
        t.dialogs.Inputs.push_back("1");
        t.chooser.Answers.push_back(TBulkChoice{});
    };
    // The corner fields ask their own question also in expert mode.
    auto questionAndCount = [count](UlmarGuardTest& t) {
        // Comes second in the answer queue, behind the Yes to the partner warning that the loop
        // has put there.
        t.dialogs.Answers.push_back(R::Yes);
        count(t);
    };
    bool managerOpened = false;
    auto floorManager = [&managerOpened](UlmarGuardTest& t) {
        TQALFloorMng manager;
        // Must be armed before Run, which blocks while the dialog is open. If the command is
        // refused, the dialog never becomes modal and the waiting ends when manager goes out of
        // scope.
        WhenModal(&manager, [&] { manager.btnClose->click(); });
        managerOpened = manager.Run(t.editor, t.dialogs);
    };
    auto legendsManager = [&managerOpened](UlmarGuardTest& t) {
        // Declared before legends, which is built on it, and therefore destroyed after it.
        TQALlegendEditor editorWindow(t.config);
        TQALlegends legends(editorWindow, t.config);
        WhenModal(&legends, [&] { legends.btnExit->click(); });
        managerOpened = legends.RunManager(t.editor, t.dialogs);
    };
    auto opened = [&managerOpened](UlmarGuardTest&) { return managerOpened; };
    const std::vector<TRow> rows = {
        {"Správce pater", floorManager, {}, opened, FloorsRefused, FloorsWarning},
        {"Správce legend", legendsManager, {}, opened, LegendsRefused, LegendsWarning},
        {"Přidat řady pod tuto",
         [](UlmarGuardTest& t) {
             t.Select(0, 5, 0, 5);
             t.Trigger(t.controller->RowMenu(), "Přidat řady pod tuto...");
         },
         count, [](UlmarGuardTest& t) { return t.Height() == 31; }, nullptr, ShapeWarning},
        {"Přidat sloupce ZA tento",
         [](UlmarGuardTest& t) {
             t.Select(5, 0, 5, 0);
             t.Trigger(t.controller->ColMenu(), "Přidat sloupce ZA tento...");
         },
         count, [](UlmarGuardTest& t) { return t.Width() == 31; }, nullptr, ShapeWarning},
        {"Odstranit vybrané řady",
         [](UlmarGuardTest& t) {
             // Two rows are marked, so 30 becomes 28. Deleting asks for no count, hence the empty
             // AnswersAfterYes.
             t.Select(0, 3, 0, 4);
             t.Trigger(t.controller->RowMenu(), "Odstranit vybrané řady");
         },
         {},
         [](UlmarGuardTest& t) { return t.Height() == 28; },
         nullptr,
         ShapeWarning},
        {"Odstranit vybrané sloupce",
         [](UlmarGuardTest& t) {
             t.Select(3, 0, 4, 0);
             t.Trigger(t.controller->ColMenu(), "Odstranit vybrané sloupce");
         },
         {},
         [](UlmarGuardTest& t) { return t.Width() == 28; },
         nullptr,
         ShapeWarning},
        {"corner field: column before the first", [](UlmarGuardTest& t) { t.CornerField(1); },
         questionAndCount, [](UlmarGuardTest& t) { return t.Width() == 31; }, nullptr,
         ShapeWarning},
        {"corner field: row before the first", [](UlmarGuardTest& t) { t.CornerField(2); },
         questionAndCount, [](UlmarGuardTest& t) { return t.Height() == 31; }, nullptr,
         ShapeWarning},
    };
    enum class TMode { GuardOn, OffNo, OffYes };
    for (const TRow& row : rows) {
        for (TMode mode : {TMode::GuardOn, TMode::OffNo, TMode::OffYes}) {
            SCOPED_TRACE(std::string(row.Name) + " / mode " + std::to_string(int(mode)));
            // The framework has called SetUp only once for the whole test, while a run with Yes
            // leaves a floor of 31 or 28 behind.
            SetUp();
            managerOpened = false;
            editor.UlmarGuard = mode == TMode::GuardOn;
            // With the guard on no answer is queued, since the command should end without a
            // question.
            if (mode != TMode::GuardOn) dialogs.Answers = {mode == TMode::OffYes ? R::Yes : R::No};
            // Has to follow the assignment above, which replaces the queue, while this appends to
            // it. For a corner field the result is Yes, Yes and the input 1.
            if (mode == TMode::OffYes && row.AnswersAfterYes) row.AnswersAfterYes(*this);
            row.Run(*this);
            const std::vector<std::string> messages = dialogs.Messages();
            if (mode == TMode::GuardOn) {
                if (row.Refusal) {
                    // Comparing the whole list also rules out a second message after the refusal.
                    ASSERT_EQ(messages, std::vector<std::string>{row.Refusal});
                    EXPECT_EQ(dialogs.Shown[0].Kind, TDlgKind::Information);
                } else {
                    EXPECT_TRUE(dialogs.Shown.empty());
                }
            } else {
                // Stops here if nothing was shown, as the next lines read element 0. Only the
                // first message is checked because a corner field goes on to ask its own question.
                ASSERT_FALSE(messages.empty());
                EXPECT_EQ(messages[0], row.Warning);
                EXPECT_EQ(dialogs.Shown[0].Kind, TDlgKind::Warning);
                EXPECT_EQ(dialogs.Shown[0].Buttons, TDlgButtons::YesNo);
            }
            // One check for both directions: the command must go on after Yes and must not in the
            // other two modes.
            EXPECT_EQ(row.WentOn(*this), mode == TMode::OffYes);
            if (mode != TMode::OffYes) {
                EXPECT_EQ(Width(), 30);
                EXPECT_EQ(Height(), 30);
            }
        }
    }
}

// Outside partner mode the same commands never mention the partner site.
TEST_F(UlmarGuardTest, NoPartnerModeNoQuestion) {
    // Switched off after SetUp, which turns it on. No answer is queued, only the count and the
    // choice that adding a row needs in any case.
    editor.UlmarMode = false;
    dialogs.Inputs = {"1"};
    chooser.Answers = {TBulkChoice{}};
    Select(0, 5, 0, 5);
    Trigger(controller->RowMenu(), "Přidat řady pod tuto...");
    EXPECT_EQ(Height(), 31);
    // Expert mode already drops the other questions, so the list must be empty, not merely free of
    // the partner warning.
    EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
