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
    TSurfaceChange Surface;           // kind 0
    TLegendChange Legend;             // kind 1
    std::shared_ptr<TFloor> FloorCopy;  // kind 3, never recorded
};

struct TUndoHistory {
    std::vector<TUndoStep> Steps;  // newest last
    bool Empty() const { return Steps.empty(); }
    std::size_t Size() const { return Steps.size(); }
};

void OpenUndoStep(TUndoHistory& history, uint8_t kind);
// oldSurface -1 (or 65535) means "surface not changed"; oldStatus >= 999 "status not changed".
void RecordSurfaceChange(TUndoHistory& history, int floor, int column, int row, int oldSurface,
                         int oldStatus);
void RecordLegendChange(TUndoHistory& history, int floor, int column, int row, int oldLegend);
// Applies the newest step to the map without removing it.
void UndoLast(const TUndoHistory& history, TMorvaneMap& map);
void DropLastStep(TUndoHistory& history);
void ClearUndo(TUndoHistory& history);
