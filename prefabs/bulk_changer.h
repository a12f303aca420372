#pragma once
// The bulk changer's decisions: what a choice in the dialog means, and the whole-floor change.
// The dialog itself (TQALpowerChanger) lives in prefabs/ui and implements TBulkChooser.

#include <optional>

#include "map_model.h"
#include "user_dialogs.h"

class TTileCatalogue;

// What the dialog returns on "Aplikovat".
struct TBulkChoice {
    int BulkSurface = -1;  // a tile number, or -1: keep every surface
    int BulkStatus = -1;   // ssHidden, ssPencil, ssNormal, or -1: keep every status
    bool operator==(const TBulkChoice&) const = default;
};

// Why the dialog is shown: the whole-floor change starts from "Neměnit" and hides the main
// window meanwhile; filling inserted rows or columns keeps the last status choice.
enum class TBulkPurpose { WholeFloor, Fill };

// The seam to the dialog (the user's choice), so commands can be driven without windows.
class TBulkChooser {
  public:
    virtual ~TBulkChooser() = default;
    // Shows the dialog modally; nullopt unless it was closed with "Aplikovat".
    virtual std::optional<TBulkChoice> Choose(TBulkPurpose purpose) = 0;
};

constexpr int PowerTileColumns = 10;
constexpr int PowerStatusUnchangedItem = 3;  // "Neměnit"

// Status radio item 0..3 ("Skrytý", "Tužka", "Normální", "Neměnit") to BulkStatus.
int BulkStatusFromItem(int item);
// Rows the tile grid needs for every picture plus the cell with the cross.
int PowerTileRowCount(int pictureCount);
// BulkSurface for the selected cell (picture index, negative when nothing is selected): the
// smallest tile number whose picture it is, or -1.
int BulkSurfaceForCell(const TTileCatalogue& catalogue, int cellIndex);

// Gives the whole current floor the chosen surface and/or status as one undo step. False when
// the choice changes nothing (no step is opened then).
bool ApplyBulkToFloor(TEditorState& state, const TBulkChoice& choice);

// The whole-floor change of the corner field: the question (unless expert mode), the dialog,
// then ApplyBulkToFloor. True when the map was changed.
bool WholeFloorChange(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser);

// Czech source text: shown through UiTr("BulkChanger", ...).
extern const char* const WholeFloorQuestion;
