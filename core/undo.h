#pragma once
// Undo history: a stack of steps, each holding the old values of the squares it changed.

#include <cstdint>
#include <memory>
#include <vector>

struct TMorvaneMap;
struct TFloor;

struct TSurfEntry {
    int32_t Column = 0;
    int32_t Row = 0;
    uint16_t OldSurface = 65535;  // 65535: surface not changed
    uint16_t OldStatus = 999;     // 999 or more: status not changed
};
using TSurfArray = std::vector<TSurfEntry>;

struct TSurfaceChange {
    int32_t Floor = 0;
    TSurfArray Changes;
};

struct TLegendChange {
    int32_t Floor = 0;
    int32_t Column = 0;
    int32_t Row = 0;
    uint16_t OldLegend = 0;
};

enum TUndoKind : uint8_t { ukSurface = 0, ukLegend = 1, ukReserved2 = 2, ukFloor = 3 };

struct TUndoStep {
    uint8_t Kind = ukSurface;
    TSurfaceChange Surface;             // kind 0
    TLegendChange Legend;               // kind 1
    std::shared_ptr<TFloor> FloorCopy;  // kind 3, never recorded
};

struct TUndoHistory {
    std::vector<TUndoStep> Steps;  // newest last
    // Steps taken back, newest last, each holding the values the take-back overwrote. Any new
    // recorded change empties it, and so does ClearUndo.
    std::vector<TUndoStep> RedoSteps;
    bool Empty() const { return Steps.empty(); }
    std::size_t Size() const { return Steps.size(); }
    bool CanRedo() const { return !RedoSteps.empty(); }
};

void OpenUndoStep(TUndoHistory& history, uint8_t kind);
// oldSurface -1 (or 65535) means "surface not changed"; oldStatus >= 999 "status not changed".
void RecordSurfaceChange(TUndoHistory& history, int floor, int column, int row, int oldSurface,
                         int oldStatus);
void RecordLegendChange(TUndoHistory& history, int floor, int column, int row, int oldLegend);
// Applies the newest step to the map without removing it.
void UndoLast(const TUndoHistory& history, TMorvaneMap& map);
void DropLastStep(TUndoHistory& history);
// Empties both directions.
void ClearUndo(TUndoHistory& history);

// Writes a step's old values into the map as UndoLast does and returns the step that writes
// back what was overwritten: applying that one restores the map as it was before this call.
TUndoStep ApplyUndoStep(const TUndoStep& step, TMorvaneMap& map);
// Takes the newest step back and keeps its inverse for RedoStep. False when there is none.
bool UndoStep(TUndoHistory& history, TMorvaneMap& map);
// Applies the newest step taken back and puts it on the undo side again. False when none.
bool RedoStep(TUndoHistory& history, TMorvaneMap& map);
