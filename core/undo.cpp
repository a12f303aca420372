/*
 * Keeps the undo and redo stacks and moves old square values between them and the map. An edit
 * first opens a step, then records the value of each square before it is overwritten; recording
 * drops the redo side. Taking a step back or redoing it goes through the same routine, which
 * writes the stored values and hands back the inverse step for the other stack.
 */
#include "undo.h"

#include "map_model.h"

// Leaves the redo side alone: a step that ends up changing nothing must not cost the user what was
// taken back. The first recorded change empties it.
void OpenUndoStep(TUndoHistory& history, uint8_t kind) {
    TUndoStep step;
    step.Kind = kind;
    history.Steps.push_back(std::move(step));
}

void RecordSurfaceChange(TUndoHistory& history, int floor, int column, int row, int oldSurface,
                         int oldStatus) {
    // A square is about to change: what was taken back no longer fits the map.
    history.RedoSteps.clear();
    // Entries go only into a newest step of the matching kind, so OpenUndoStep has to come first.
    if (history.Steps.empty() || history.Steps.back().Kind != ukSurface) return;
    TSurfaceChange& change = history.Steps.back().Surface;
    change.Floor = floor;
    TSurfEntry entry;
    entry.Column = column;
    entry.Row = row;
    // Folds the callers' ways of saying "not changed" into the stored markers: a surface of -1
    // becomes 65535, and a negative or too large status becomes StatusUnchanged.
    entry.OldSurface = oldSurface < 0 ? 65535 : static_cast<uint16_t>(oldSurface);
    entry.OldStatus = oldStatus >= StatusUnchanged || oldStatus < 0
                          ? static_cast<uint16_t>(StatusUnchanged)
                          : static_cast<uint16_t>(oldStatus);
    change.Changes.push_back(entry);
}

void RecordLegendChange(TUndoHistory& history, int floor, int column, int row, int oldLegend) {
    history.RedoSteps.clear();
    if (history.Steps.empty() || history.Steps.back().Kind != ukLegend) return;
    TLegendChange& change = history.Steps.back().Legend;
    change.Floor = floor;
    change.Column = column;
    change.Row = row;
    change.OldLegend = static_cast<uint16_t>(oldLegend);
}

TUndoStep ApplyUndoStep(const TUndoStep& step, TMorvaneMap& map) {
    TUndoStep inverse;
    inverse.Kind = step.Kind;
    const int floorCount = static_cast<int>(map.Floors.size());
    if (step.Kind == ukSurface) {
        const TSurfaceChange& change = step.Surface;
        inverse.Surface.Floor = change.Floor;
        // The inverse is then an empty step on the same floor, so the callers can still move it to
        // the other stack and both sides keep their lengths.
        if (change.Floor < 0 || change.Floor >= floorCount || change.Changes.empty())
            return inverse;
        TFloor& floor = map.Floors[change.Floor];
        // Newest first, so a square changed twice ends with its value from before the step.
        // The inverse lists its entries in the order they were written, so that replaying it
        // newest first leaves each square with the value it had before the first write.
        TSurfArray& back = inverse.Surface.Changes;
        back.reserve(change.Changes.size());
        // A square painted from 0 to 1 to 2 holds entries 0, 1. Walking backwards writes 1, then
        // 0, and the inverse collects 2, 1; replayed backwards it writes 1, then 2.
        for (auto it = change.Changes.rbegin(); it != change.Changes.rend(); ++it) {
            if (!floor.Contains(it->Column, it->Row)) continue;
            TSquare& sq = floor.Squares[it->Column][it->Row];
            TSurfEntry old;
            old.Column = it->Column;
            old.Row = it->Row;
            // A part that was not changed keeps its marker in the inverse too, so redoing does not
            // touch it either.
            if (it->OldSurface != 65535) {
                old.OldSurface = sq.Surface;
                sq.Surface = it->OldSurface;
            }
            if (it->OldStatus < StatusUnchanged) {
                old.OldStatus = sq.Status;
                sq.Status = it->OldStatus;
            }
            back.push_back(old);
        }
    } else if (step.Kind == ukLegend) {
        const TLegendChange& change = step.Legend;
        // Copied whole first, so that an early return for a missing floor or square still hands on
        // the stored legend.
        inverse.Legend = change;
        if (change.Floor < 0 || change.Floor >= floorCount) return inverse;
        TFloor& floor = map.Floors[change.Floor];
        if (!floor.Contains(change.Column, change.Row)) return inverse;
        uint16_t& legend = floor.Squares[change.Column][change.Row].LegendIndex;
        inverse.Legend.OldLegend = legend;
        legend = change.OldLegend;
    }
    return inverse;
}

void UndoLast(const TUndoHistory& history, TMorvaneMap& map) {
    if (history.Steps.empty()) return;
    // The inverse is discarded, so this call gives RedoStep nothing to bring back.
    ApplyUndoStep(history.Steps.back(), map);
}

void DropLastStep(TUndoHistory& history) {
    if (!history.Steps.empty()) history.Steps.pop_back();
}

void ClearUndo(TUndoHistory& history) {
    history.Steps.clear();
    history.RedoSteps.clear();
}

bool UndoStep(TUndoHistory& history, TMorvaneMap& map) {
    if (history.Steps.empty()) return false;
    // The inverse has to be taken before DropLastStep, which destroys the step being read.
    TUndoStep redo = ApplyUndoStep(history.Steps.back(), map);
    DropLastStep(history);
    history.RedoSteps.push_back(std::move(redo));
    return true;
}

bool RedoStep(TUndoHistory& history, TMorvaneMap& map) {
    if (history.RedoSteps.empty()) return false;
    TUndoStep undo = ApplyUndoStep(history.RedoSteps.back(), map);
    history.RedoSteps.pop_back();
    // Pushed directly rather than through the recording functions, which would clear the redo
    // steps still waiting.
    history.Steps.push_back(std::move(undo));
    return true;
}
