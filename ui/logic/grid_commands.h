#pragma once
// The commands of the edit grid's pop-up menus and corner fields that change the shape of the
// current floor or move a square between floors, with every question they ask. They work on
// state.CurrentFloor; the caller rebuilds the edit grid and the help bar after each of them
// (also after a refusal), and refills the floor list when FloorsChanged says so.
//
// Cells are as the gesture machine leaves them: grid numbers (square + 1) after a header
// selection, square coordinates after a press on a square.

#include <optional>

#include "bulk_changer.h"
#include "map_model.h"
#include "user_dialogs.h"

class TTileCatalogue;

struct TCommandOutcome {
    bool MapChanged = false;
    bool FloorsChanged = false;  // a floor went away: refill the floor list
};

// "Přidat řady pod tuto..." / "Přidat sloupce ZA tento...": below the row (after the column) of
// leftEnd, else of rightEnd.
TCommandOutcome InsertRowsBelow(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser,
                                TPoint leftEnd, TPoint rightEnd);
TCommandOutcome InsertColumnsAfter(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser,
                                   TPoint leftEnd, TPoint rightEnd);
// The corner cell's insert fields; the caller makes the partner-site check first.
TCommandOutcome AddBeforeFirstColumn(TEditorState& state, UserDialogs& dialogs,
                                     TBulkChooser& chooser);
TCommandOutcome AddBeforeFirstRow(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser);

// "Odstranit vybrané řady" / "Odstranit vybrané sloupce" for the left-button header selection
// from leftStart to leftEnd. Deleting all of them offers to delete the whole floor.
TCommandOutcome DeleteSelectedRows(TEditorState& state, UserDialogs& dialogs, TPoint leftStart,
                                   TPoint leftEnd);
TCommandOutcome DeleteSelectedColumns(TEditorState& state, UserDialogs& dialogs, TPoint leftStart,
                                      TPoint leftEnd);

// "Probublej nahoru" / "Probublej dolů" for the square of the square menu.
TCommandOutcome MoveSquareUp(TEditorState& state, UserDialogs& dialogs, TPoint square);
TCommandOutcome MoveSquareDown(TEditorState& state, UserDialogs& dialogs, TPoint square);

// "Zvol tento povrch/stav": what the window sets from the square of the square menu.
struct TPickedSurface {
    int StatusItem = 2;   // item of the status radio group: 0 "Skryté", 1 "Tužka", 2 "Normální"
    int PaintStatus = 3;  // the status that item paints
    int Surface = 0;
    int SetIndex = -1;  // the first tile set holding the surface; -1: none (stop after the status)
    int Position = -1;  // the tile's position in that set
};
std::optional<TPickedSurface> PickSurfaceAndStatus(const TEditorState& state,
                                                   const TTileCatalogue& catalogue, TPoint square);

// The count typed into the insert input boxes: 1 to 10, else 0.
int ParseInsertCount(const std::string& text);

// Texts the tests and the window share: Czech source texts, shown through
// UiTr("GridCommands", GridTexts::...) so that they follow the interface language.
namespace GridTexts {
extern const char* const MapTooLarge;
extern const char* const InsertRowsQuestion;
extern const char* const InsertColumnsQuestion;
extern const char* const NotPossible;
extern const char* const DeleteFloorQuestion;
extern const char* const DeleteFloorWarning;
extern const char* const TopFloor;
extern const char* const BottomFloor;
extern const char* const OutsideAbove;
extern const char* const OutsideBelow;
extern const char* const Moved;
}  // namespace GridTexts
