#pragma once
// The map model: one map with its floors, squares and legends, and the editor state that
// says whether and which map is open.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "undo.h"

// Square states.
constexpr uint16_t ssHidden = 0;
constexpr uint16_t ssMixed = 1;   // only ever arrives from a file
constexpr uint16_t ssPencil = 2;
constexpr uint16_t ssNormal = 3;
// Passed wherever a status is taken: keep each square's own status.
constexpr int StatusUnchanged = 999;

enum StatusFilter : int { sfAll = 0, sfSeen = 1, sfPencil = 2, sfKnown = 3 };
bool StatusPasses(int status, StatusFilter filter);

// Legend flags.
constexpr uint8_t lfItalic = 1;
constexpr uint8_t lfBold = 2;
constexpr uint8_t lfUnderline = 4;
constexpr uint8_t lfHandwritten = 8;
enum TLegendSize : int { lsNormal = 0, lsSmaller = 1, lsVeryLarge = 2, lsLarge = 3 };
enum TLegendColor : int { lcBasic = 0, lcFriendly = 1, lcWarning = 2, lcDanger = 3 };
inline int LegendSize(uint8_t flags) { return (flags >> 4) & 3; }
inline int LegendColor(uint8_t flags) { return (flags >> 6) & 3; }
inline uint8_t MakeLegendFlags(bool italic, bool bold, bool underline, bool handwritten, int size,
                               int color) {
    return static_cast<uint8_t>((italic ? lfItalic : 0) | (bold ? lfBold : 0) |
                                (underline ? lfUnderline : 0) | (handwritten ? lfHandwritten : 0) |
                                ((size & 3) << 4) | ((color & 3) << 6));
}

constexpr std::size_t MaxNameLength = 40;     // map name, author, floor name
constexpr std::size_t MaxLegendLength = 128;  // legend text

// Cuts a cp1250 byte string to at most n characters.
inline std::string CutTo(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

struct TSquare {
    uint16_t Surface = 0;
    uint16_t Status = 0;
    uint16_t LegendIndex = 0;
    uint16_t Reserved1 = 0;
    uint16_t Reserved2 = 0;
    uint16_t Reserved3 = 0;
    uint16_t Reserved4 = 0;
    bool operator==(const TSquare&) const = default;
};

using TSquareFlight = std::vector<TSquare>;   // one column, row 0 first
using TSquares = std::vector<TSquareFlight>;  // Squares[column][row]

struct TFloor {
    std::string Name;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    TSquares Squares;

    int Width() const { return static_cast<int>(Squares.size()); }
    int Height() const { return Squares.empty() ? 0 : static_cast<int>(Squares[0].size()); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    bool operator==(const TFloor&) const = default;
};

struct TLegend {
    std::string Text;  // cp1250, at most 128 characters; empty = an empty slot
    uint8_t Flags = 0;
    bool operator==(const TLegend&) const = default;
};

struct TMorvaneMap {
    std::string MapName;
    std::string MapAuthor;
    int32_t DefaultFloorWidth = 40;
    int32_t DefaultFloorHeight = 40;
    std::vector<TFloor> Floors;
    std::vector<TLegend> Legends;
    bool operator==(const TMorvaneMap&) const = default;

    // The legend a square refers to, or nullptr for 0, an empty slot or an index past the table.
    const TLegend* LegendAt(int index) const;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// The editor state: at most one open map and the values that describe it.
struct TEditorState {
    TMorvaneMap CurrentMap;
    bool MapOpen = false;
    bool HasFloors = false;
    bool MapModified = false;
    int32_t CurrentFloor = -1;
    std::string MapFileName;  // a local file system path (UTF-8)
    TUndoHistory UndoHistory;
    bool ExpertMode = false;
    bool UlmarMode = false;
    bool UlmarGuard = true;

    TFloor* Floor() {
        return HasFloors && CurrentFloor >= 0 && CurrentFloor < (int)CurrentMap.Floors.size()
                   ? &CurrentMap.Floors[CurrentFloor]
                   : nullptr;
    }
};

// Map-wide.
void ClearMap(TMorvaneMap& map);
void InitMap(TMorvaneMap& map, const std::string& author, const std::string& name);

// Floors.
void InsertFloor(TMorvaneMap& map, const std::string& name, int width, int index, int height);
void CopyFloor(TMorvaneMap& map, int from, int to);
void MoveFloor(TMorvaneMap& map, int from, int to);
void SwapFloors(TMorvaneMap& map, int a, int b);
void DeleteFloor(TMorvaneMap& map, int index);

// Squares.
bool SquaresEqual(const TMorvaneMap& map, int floor, int colA, int rowA, int colB, int rowB);
bool ColumnsEqual(const TMorvaneMap& map, int floor, int colA, int colB);
void CopyColumn(const TSquareFlight& source, TSquareFlight& dest);

// These record undo entries into the open step of state.UndoHistory and set MapModified.
// Rectangles are clipped to the floor.
void SetSurfaceInRect(TEditorState& state, int floor, int colFrom, int colTo, int rowFrom,
                      int rowTo, int surface, int status);
void SetStatusInRect(TEditorState& state, int floor, int colFrom, int colTo, int rowFrom, int rowTo,
                     int status);
void SetLegendInRect(TEditorState& state, int floor, int colFrom, int colTo, int rowFrom, int rowTo,
                     int legendIndex);

TRect StatusBounds(const TFloor& floor, int margin, StatusFilter filter);
bool PointInRect(TPoint point, TRect rect);

// The command "Zpět": takes the newest step back and removes it. Taking a step back changes the
// map, so it marks the map modified. False (the caller beeps) without an open map or steps.
bool TakeBackLastStep(TEditorState& state);
// The command "Znovu": applies the newest step taken back again and marks the map modified.
// False (the caller beeps) without an open map or a step to bring back.
bool RedoLastStep(TEditorState& state);
