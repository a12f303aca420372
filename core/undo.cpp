#include "undo.h"

#include "map_model.h"

void OpenUndoStep(TUndoHistory& history, uint8_t kind) {
    TUndoStep step;
    step.Kind = kind;
    history.Steps.push_back(std::move(step));
}

void RecordSurfaceChange(TUndoHistory& history, int floor, int column, int row, int oldSurface,
                         int oldStatus) {
    if (history.Steps.empty() || history.Steps.back().Kind != ukSurface) return;
    TSurfaceChange& change = history.Steps.back().Surface;
    change.Floor = floor;
    TSurfEntry entry;
    entry.Column = column;
    entry.Row = row;
    entry.OldSurface = oldSurface < 0 ? 65535 : static_cast<uint16_t>(oldSurface);
    entry.OldStatus = oldStatus >= StatusUnchanged || oldStatus < 0
                          ? static_cast<uint16_t>(StatusUnchanged)
                          : static_cast<uint16_t>(oldStatus);
    change.Changes.push_back(entry);
}

void RecordLegendChange(TUndoHistory& history, int floor, int column, int row, int oldLegend) {
    if (history.Steps.empty() || history.Steps.back().Kind != ukLegend) return;
    TLegendChange& change = history.Steps.back().Legend;
    change.Floor = floor;
    change.Column = column;
    change.Row = row;
    change.OldLegend = static_cast<uint16_t>(oldLegend);
}

void UndoLast(const TUndoHistory& history, TMorvaneMap& map) {
    if (history.Steps.empty()) return;
    const TUndoStep& step = history.Steps.back();
    const int floorCount = static_cast<int>(map.Floors.size());
    if (step.Kind == ukSurface) {
        const TSurfaceChange& change = step.Surface;
        if (change.Floor < 0 || change.Floor >= floorCount || change.Changes.empty()) return;
        TFloor& floor = map.Floors[change.Floor];
        // Newest first, so a square changed twice ends with its value from before the step.
        for (auto it = change.Changes.rbegin(); it != change.Changes.rend(); ++it) {
            if (!floor.Contains(it->Column, it->Row)) continue;
            TSquare& sq = floor.Squares[it->Column][it->Row];
            if (it->OldSurface != 65535) sq.Surface = it->OldSurface;
            if (it->OldStatus < StatusUnchanged) sq.Status = it->OldStatus;
        }
    } else if (step.Kind == ukLegend) {
        const TLegendChange& change = step.Legend;
        if (change.Floor < 0 || change.Floor >= floorCount) return;
        TFloor& floor = map.Floors[change.Floor];
        if (!floor.Contains(change.Column, change.Row)) return;
        floor.Squares[change.Column][change.Row].LegendIndex = change.OldLegend;
    }
}

void DropLastStep(TUndoHistory& history) {
    if (!history.Steps.empty()) history.Steps.pop_back();
}

void ClearUndo(TUndoHistory& history) { history.Steps.clear(); }
