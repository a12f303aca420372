/*
 * Turns the raw selections of the bulk dialog into a TBulkChoice and applies that to the whole
 * current floor. In both fields a negative value means "keep", and it travels unchanged from the
 * converters to ApplyBulkToFloor.
 */
#include "bulk_changer.h"

#include "tile_catalogue.h"
#include "ui_text.h"

const char* const WholeFloorQuestion =
    UI_TR_NOOP("BulkChanger",
               "Chcete nastavit celému patru jeden konkrétní Povrch a/nebo jeden konkrétní Stav?\r"
               "ANO/YES = Zobrazení Rychloměniče.\rNE/NO = Nic takového :-) ");

// Item 3 (PowerStatusUnchangedItem) and any number out of range both end in default, giving the
// "keep" value.
int BulkStatusFromItem(int item) {
    switch (item) {
        case 0:
            return ssHidden;
        case 1:
            return ssPencil;
        case 2:
            return ssNormal;
        default:
            return -1;
    }
}

int PowerTileRowCount(int pictureCount) {
    // The extra cell is the cross, and the division rounds up: 9 pictures make 10 cells and 1 row,
    // 10 pictures make 11 cells and 2 rows.
    const int cells = (pictureCount < 0 ? 0 : pictureCount) + 1;
    return (cells + PowerTileColumns - 1) / PowerTileColumns;
}

int BulkSurfaceForCell(const TTileCatalogue& catalogue, int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(catalogue.TileList.size())) return -1;
    // Starts at 1 because ApplyBulkToFloor takes only surfaces above 0 as chosen; empty entries of
    // KnownTiles are skipped.
    for (std::size_t t = 1; t < catalogue.KnownTiles.size(); ++t) {
        const TTileInfo* info = catalogue.KnownTiles[t].get();
        if (info && info->TileListIndex == cellIndex) return static_cast<int>(t);
    }
    return -1;
}

bool ApplyBulkToFloor(TEditorState& state, const TBulkChoice& choice) {
    const TFloor* floor = state.Floor();
    // Must come before any OpenUndoStep, so that a missing or empty floor leaves no empty step in
    // the history.
    if (!floor || floor->Width() == 0 || floor->Height() == 0) return false;
    const int right = floor->Width() - 1;
    const int bottom = floor->Height() - 1;
    if (choice.BulkSurface > 0) {
        OpenUndoStep(state.UndoHistory, ukSurface);
        // Surface and status go in one call and so share one undo step.
        SetSurfaceInRect(state, state.CurrentFloor, 0, right, 0, bottom, choice.BulkSurface,
                         choice.BulkStatus < 0 ? StatusUnchanged : choice.BulkStatus);
        return true;
    }
    if (choice.BulkStatus >= 0) {
        OpenUndoStep(state.UndoHistory, ukSurface);
        SetStatusInRect(state, state.CurrentFloor, 0, right, 0, bottom, choice.BulkStatus);
        return true;
    }
    return false;
}

bool WholeFloorChange(TEditorState& state, UserDialogs& dialogs, TBulkChooser& chooser) {
    if (!state.ExpertMode &&
        dialogs.Message(TDlgKind::Confirmation, UiTr("BulkChanger", WholeFloorQuestion),
                        TDlgButtons::YesNo) != TDlgResult::Yes)
        return false;
    const std::optional<TBulkChoice> choice = chooser.Choose(TBulkPurpose::WholeFloor);
    return choice && ApplyBulkToFloor(state, *choice);
}
