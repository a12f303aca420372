/*
 * Inserts and deletes rows or columns on the current floor, moves a square to a neighbouring floor
 * and looks up what a square is painted with. The public commands mostly pick an axis or a
 * direction and hand over to one shared worker. An insert or delete goes through its questions and
 * checks first and returns an empty outcome at the first refusal, so the map is touched only after
 * the last answer. Such a change clears the undo history and sets MapModified. Everything works on
 * one shared TEditorState, and header selections come in as grid numbers, one higher than the
 * square index.
 */
#include "grid_commands.h"

#include <algorithm>
#include <cstdlib>

#include "geometry.h"
#include "map_limits.h"
#include "text_helpers.h"
#include "tile_catalogue.h"
#include "ui_text.h"
#include "ulmar_guard.h"

namespace GridTexts {
// The constants hold the Czech source text. The translation is picked when UiTr runs with the
// context "GridCommands", so the context given here and the one in the UiTr calls have to stay the
// same.
const char* const InsertRowsQuestion = UI_TR_NOOP(
    "GridCommands",
    "Pomocí tohoto nástroje můžete odsunout všechny řady POD touto o určitý počet řad níž, čímž "
    "vznikne \"mezera\", kterou následně můžete vyplnit.\rChcete pod tuto řadu vložit nějaké "
    "řady?");
const char* const InsertColumnsQuestion = UI_TR_NOOP(
    "GridCommands",
    "Pomocí tohoto nástroje můžete odsunout všechny sloupce ZA tímto o určitý počet sloupců "
    "doprava, čímž vznikne \"mezera\", kterou následně můžete vyplnit.\rChcete za tento sloupec "
    "vložit nějaké sloupce?");
const char* const NotPossible = UI_TR_NOOP("GridCommands", "Nelze provést.");
const char* const DeleteFloorQuestion = UI_TR_NOOP("GridCommands", "Chcete odstranit celé patro?");
// Second step after DeleteFloorQuestion, left out in expert mode. It can promise that there is no
// way back because DeleteSelection clears the undo history before it removes the floor.
const char* const DeleteFloorWarning = UI_TR_NOOP(
    "GridCommands", "OPRAVDU chcete odstranit celé toto patro??? Tuto operaci NELZE vzít zpět!");
const char* const TopFloor = UI_TR_NOOP(
    "GridCommands",
    "Nahoru?? Snad pánu bohu do postele, ne? \rJsi v nejvyšším patře, tak jakýpak nahoru!?");
const char* const BottomFloor = UI_TR_NOOP(
    "GridCommands",
    "Dolů?? Pod tímhle patrem bydlí Ďábel, \rdochází ti to vůbec? (Jsi v nejspodnějším patře.)");
const char* const OutsideAbove = UI_TR_NOOP(
    "GridCommands",
    "Sorry, tento čtvereček nelze probublat, protože se nachází mimo obvod patra nahoře.");
const char* const OutsideBelow =
    UI_TR_NOOP("GridCommands",
               "Sorry, tento čtvereček nelze probublat, protože se nachází mimo obvod patra dole.");
const char* const Moved = UI_TR_NOOP("GridCommands", "Úspěšně probubláno... ");
// The limits are written out as digits in the sentence. If the bounds that FloorSizeFits applies
// change, this text has to be changed by hand.
const char* const MapTooLarge = UI_TR_NOOP(
    "GridCommands",
    "Mapa by byla větší, než jakou lze uložit a znovu otevřít:\rpatro může mít nejvýše 10000 "
    "řad i sloupců, mapa nejvýše 10000 pater a 16777216 čtverečků.");
}  // namespace GridTexts

namespace {

// Rows stands for the Y coordinate and the floor height, Columns for X and the width. One worker
// can thus serve both directions.
enum class TAxis { Rows, Columns };

struct TInsertTexts {
    std::string Question;
    std::string Caption;
    std::string Prompt;
};

// Translated anew for each command, so the dialogs follow the interface language in force at that
// moment.
TInsertTexts TextsFor(TAxis axis) {
    if (axis == TAxis::Rows)
        return {UiTr("GridCommands", GridTexts::InsertRowsQuestion),
                UiTr("GridCommands", "Vložení řádků"),
                UiTr("GridCommands", "Kolik řádků vložit? (1 až 10, jinak nic)")};
    return {UiTr("GridCommands", GridTexts::InsertColumnsQuestion),
            UiTr("GridCommands", "Vložení sloupců"),
            UiTr("GridCommands", "Kolik sloupců vložit? (1 až 10, jinak nic)")};
}

// Asks for the count; 0 when cancelled or not 1..10.
int AskCount(UserDialogs& dialogs, const TInsertTexts& texts) {
    // Both ways of declining end in the same 0, so callers need a single test, and an unusable
    // number ends the command without a message.
    const std::optional<std::string> typed = dialogs.InputBox(texts.Caption, texts.Prompt, "");
    return typed ? ParseInsertCount(*typed) : 0;
}

// Only an explicit Yes goes on; whatever else the dialog returns counts as a refusal.
bool AskInsertQuestion(UserDialogs& dialogs, const TInsertTexts& texts) {
    return dialogs.Message(TDlgKind::Confirmation, texts.Question, TDlgButtons::YesCancel) ==
           TDlgResult::Yes;
}

// Makes the change without asking or checking anything. Callers must already have a floor, a count
// that passed InsertFits and a position from 0 to the extent of the axis, where the extent itself
// means after the last line.
void InsertAt(TEditorState& state, TAxis axis, int position, int count, const TBulkChoice& fill) {
    TFloor& floor = *state.Floor();
    // No undo step is opened for an insert, so it cannot be taken back, and neither can the edits
    // made before it.
    ClearUndo(state.UndoHistory);
    if (axis == TAxis::Rows) {
        // InsertRows works on a single column x. The loop has to reach the full width, or the
        // columns would end up with different heights.
        for (int x = 0; x < floor.Width(); ++x)
            InsertRows(floor, x, position, count, fill.BulkSurface, fill.BulkStatus);
    } else {
        InsertColumns(floor, position, count, fill.BulkSurface, fill.BulkStatus);
    }
    state.MapModified = true;
}

// Reads the one coordinate that counts for the axis; the other is ignored. For the cell (0, 3)
// this gives 3 for rows and 0 for columns.
int Along(TAxis axis, TPoint cell) {
    return axis == TAxis::Rows ? cell.Y : cell.X;
}
int Extent(TAxis axis, const TFloor& floor) {
    return axis == TAxis::Rows ? floor.Height() : floor.Width();
}

// The map must open again once saved: more lines than the reader takes are refused.
bool InsertFits(TEditorState& state, UserDialogs& dialogs, TAxis axis, int count) {
    const TFloor& floor = *state.Floor();
    // Only the side that grows gets the count: 2 rows added to a 10 x 10 floor are tested as 10 x
    // 12.
    const int width = floor.Width() + (axis == TAxis::Columns ? count : 0);
    const int height = floor.Height() + (axis == TAxis::Rows ? count : 0);
    // The map and the floor index go along with the new size because the bounds named in
    // MapTooLarge cover the whole map as well as the single floor.
    if (FloorSizeFits(state.CurrentMap, state.CurrentFloor, width, height)) return true;
    dialogs.Info(UiTr("GridCommands", GridTexts::MapTooLarge));
    return false;
}

// Order of the steps: floor and partner-site check, question, count, target line, size, fill. Each
// one can end the command, and nothing is changed before InsertAt.
TCommandOutcome InsertAfterSelection(TEditorState& state, UserDialogs& dialogs,
                                     TBulkChooser& chooser, TAxis axis, TPoint leftEnd,
                                     TPoint rightEnd) {
    if (!state.Floor() || !UlmarAllows(state, dialogs)) return {};
    const TInsertTexts texts = TextsFor(axis);
    if (!state.ExpertMode && !AskInsertQuestion(dialogs, texts)) return {};
    const int count = AskCount(dialogs, texts);
    if (count == 0) return {};
    const int extent = Extent(axis, *state.Floor());
    // The left selection has priority and the right one is tried only when the left lies outside
    // 1..extent. On a floor of 10 rows, ends with Y = 0 and Y = 11 both fail and the user is told
    // that it cannot be done.
    int line = Along(axis, leftEnd);
    if (line < 1 || line > extent) line = Along(axis, rightEnd);
    if (line < 1 || line > extent) {
        dialogs.Info(UiTr("GridCommands", GridTexts::NotPossible));
        return {};
    }
    // Tested before the fill is chosen, so that nobody picks a surface for an insert that is then
    // refused.
    if (!InsertFits(state, dialogs, axis, count)) return {};
    const std::optional<TBulkChoice> fill = chooser.Choose(TBulkPurpose::Fill);
    if (!fill) return {};
    // Grid line n is square line n - 1, so the new ones start at square index n.
    InsertAt(state, axis, line, count, *fill);
    return {true, false};
}

// Shares the questions of InsertAfterSelection but needs no selection, since the place is fixed.
// It does not call UlmarAllows, so the caller must have done that check.
TCommandOutcome InsertBeforeFirst(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser,
                                  TAxis axis) {
    if (!state.Floor()) return {};
    const TInsertTexts texts = TextsFor(axis);
    // The corner fields explain themselves nowhere else, so the question stays in expert mode.
    if (!AskInsertQuestion(dialogs, texts)) return {};
    const int count = AskCount(dialogs, texts);
    // The zero test comes first, so a cancelled input box never leads to the message about the map
    // size.
    if (count == 0 || !InsertFits(state, dialogs, axis, count)) return {};
    const std::optional<TBulkChoice> fill = chooser.Choose(TBulkPurpose::Fill);
    if (!fill) return {};
    // Position 0 puts the new lines in front, and the former first line moves to index count.
    InsertAt(state, axis, 0, count, *fill);
    return {true, false};
}

// Removes the selected lines, or offers to remove the floor when the selection covers all of it.
// The two ends may come in either order.
TCommandOutcome DeleteSelection(TEditorState& state, UserDialogs& dialogs, TAxis axis,
                                TPoint leftStart, TPoint leftEnd) {
    if (!state.Floor() || !UlmarAllows(state, dialogs)) return {};
    TFloor& floor = *state.Floor();
    const int extent = Extent(axis, floor);
    const int a = Along(axis, leftStart);
    const int b = Along(axis, leftEnd);
    // Grid numbers start at 1, so a 0 at either end names no header line. The beep is the only
    // answer; map and undo history stay as they were.
    if (a < 1 || b < 1 || b > extent) {
        dialogs.Beep();
        return {};
    }
    const int count = std::abs(a - b) + 1;
    const int first = std::min(a, b) - 1;
    // At least one line remains here, so the floor survives and no question is asked. On 5 rows a
    // selection from 5 to 1 gives count 5 and goes on to the floor questions instead.
    if (count < extent) {
        ClearUndo(state.UndoHistory);
        if (axis == TAxis::Rows)
            DeleteRows(floor, first, count);
        else
            DeleteColumns(floor, first, count);
        state.MapModified = true;
        return {true, false};
    }
    if (dialogs.Message(TDlgKind::Confirmation,
                        UiTr("GridCommands", GridTexts::DeleteFloorQuestion),
                        TDlgButtons::YesNo) != TDlgResult::Yes)
        return {};
    if (!state.ExpertMode &&
        dialogs.Message(TDlgKind::Warning, UiTr("GridCommands", GridTexts::DeleteFloorWarning),
                        TDlgButtons::YesCancel) != TDlgResult::Yes)
        return {};
    ClearUndo(state.UndoHistory);
    // The reference floor points into the floor being removed and must not be used after this
    // call.
    DeleteFloor(state.CurrentMap, state.CurrentFloor);
    state.MapModified = true;
    const int floors = static_cast<int>(state.CurrentMap.Floors.size());
    // The index stays if another floor has moved into its place, otherwise it falls back to the
    // last one. With 2 floors and index 1, one floor remains and the index becomes 0; with no
    // floor left it becomes -1.
    if (state.CurrentFloor >= floors) state.CurrentFloor = floors - 1;
    if (floors == 0) {
        state.MapOpen = false;
        state.HasFloors = false;
    }
    return {true, true};
}

// Expects square coordinates, not grid numbers. A negative direction means up, towards the lower
// floor indexes, since floor 0 is the topmost.
TCommandOutcome MoveSquare(TEditorState& state, UserDialogs& dialogs, TPoint square,
                           int direction) {
    if (!state.Floor()) return {};
    const bool up = direction < 0;
    // MoveSquareToFloor does the whole move and also records the undo step; the branches only turn
    // its result into a message.
    switch (MoveSquareToFloor(state, square.X, square.Y, direction)) {
        case TMoveSquareResult::NoFloorThere:
            dialogs.Info(UiTr("GridCommands", up ? GridTexts::TopFloor : GridTexts::BottomFloor));
            return {};
        case TMoveSquareResult::OutsideTarget:
            dialogs.Info(
                UiTr("GridCommands", up ? GridTexts::OutsideAbove : GridTexts::OutsideBelow));
            return {};
        case TMoveSquareResult::Moved:
            break;
    }
    dialogs.Info(UiTr("GridCommands", GridTexts::Moved));
    return {true, false};
}

}  // namespace

// The whole trimmed text has to be a number: " 4 " gives 4, while "2x" and "11" give 0. As 0 is no
// valid count, it can stand for "insert nothing".
int ParseInsertCount(const std::string& text) {
    const std::optional<int32_t> value = ParseInt(Trimmed(text));
    return value && *value >= 1 && *value <= 10 ? *value : 0;
}

TCommandOutcome InsertRowsBelow(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser,
                                TPoint leftEnd, TPoint rightEnd) {
    return InsertAfterSelection(state, dialogs, chooser, TAxis::Rows, leftEnd, rightEnd);
}

TCommandOutcome InsertColumnsAfter(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser,
                                   TPoint leftEnd, TPoint rightEnd) {
    return InsertAfterSelection(state, dialogs, chooser, TAxis::Columns, leftEnd, rightEnd);
}

TCommandOutcome AddBeforeFirstColumn(TEditorState& state, UserDialogs& dialogs,
                                     TBulkChooser& chooser) {
    return InsertBeforeFirst(state, dialogs, chooser, TAxis::Columns);
}

TCommandOutcome AddBeforeFirstRow(TEditorState& state, UserDialogs& dialogs,
                                  TBulkChooser& chooser) {
    return InsertBeforeFirst(state, dialogs, chooser, TAxis::Rows);
}

TCommandOutcome DeleteSelectedRows(TEditorState& state, UserDialogs& dialogs, TPoint leftStart,
                                   TPoint leftEnd) {
    return DeleteSelection(state, dialogs, TAxis::Rows, leftStart, leftEnd);
}

TCommandOutcome DeleteSelectedColumns(TEditorState& state, UserDialogs& dialogs, TPoint leftStart,
                                      TPoint leftEnd) {
    return DeleteSelection(state, dialogs, TAxis::Columns, leftStart, leftEnd);
}

TCommandOutcome MoveSquareUp(TEditorState& state, UserDialogs& dialogs, TPoint square) {
    return MoveSquare(state, dialogs, square, -1);
}

TCommandOutcome MoveSquareDown(TEditorState& state, UserDialogs& dialogs, TPoint square) {
    return MoveSquare(state, dialogs, square, +1);
}

// Only reads. No value means that there is no current floor or that the square lies outside it.
std::optional<TPickedSurface> PickSurfaceAndStatus(const TEditorState& state,
                                                   const TTileCatalogue& catalogue, TPoint square) {
    const TEditorState& s = state;
    if (!s.HasFloors || s.CurrentFloor < 0 || s.CurrentFloor >= (int)s.CurrentMap.Floors.size())
        return std::nullopt;
    const TFloor& floor = s.CurrentMap.Floors[s.CurrentFloor];
    if (!floor.Contains(square.X, square.Y)) return std::nullopt;
    const TSquare& sq = floor.Squares[square.X][square.Y];
    TPickedSurface picked;
    // Any other status, ssMixed included, keeps the defaults of TPickedSurface and is reported as
    // normal.
    if (sq.Status == ssHidden) {
        picked.StatusItem = 0;
        picked.PaintStatus = ssHidden;
    } else if (sq.Status == ssPencil) {
        picked.StatusItem = 1;
        picked.PaintStatus = ssPencil;
    }
    picked.Surface = sq.Surface;
    // Surface 0 is not looked up in the catalogue, so SetIndex and Position stay -1.
    if (sq.Surface == 0) return picked;
    for (std::size_t set = 0; set < catalogue.KnownSets.size(); ++set) {
        const TSetArray& tiles = catalogue.KnownSets[set].Tiles;
        for (std::size_t p = 0; p < tiles.size(); ++p) {
            // The search ends at the first match in set order, then in tile order, so a tile that
            // is in several sets is reported from the earliest one.
            if (tiles[p].TileNumber != sq.Surface) continue;
            picked.SetIndex = static_cast<int>(set);
            picked.Position = static_cast<int>(p);
            return picked;
        }
    }
    return picked;
}
