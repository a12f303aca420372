#pragma once
// The editor-window state: what the main window, the edit grid's painter and the mouse tools
// share while the program runs. Plain data; the main window owns the one instance.

#include <array>
#include <climits>
#include <cstdint>

// Active tools.
constexpr int32_t toolNone = 0;
constexpr int32_t toolSurface = 10;  // "Povrch"
constexpr int32_t toolThread = 20;   // "Vlákno"
constexpr int32_t toolLegend = 30;   // "Legenda"
constexpr int32_t toolArea = 40;     // "Oblast"

// Area sub-states (ToolParam while ActiveTool is toolArea).
constexpr int32_t apSelect = 0;
constexpr int32_t apPickHotspot = 10;
constexpr int32_t apExtractReady = 20;
constexpr int32_t apPlacePrefab = 22;

// The prefab placement kinds (pk*, PlaceKind while ToolParam is apPlacePrefab) are in prefab.h.

// Marks an empty highlight slot, and an unset end point of a gesture.
constexpr int32_t NoCoord = INT32_MAX;  // 2147483647

// Colour value in the 0x00BBGGRR layout from red, green, blue.
constexpr uint32_t RgbColor(uint32_t r, uint32_t g, uint32_t b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// A rectangle drawn over the edit grid: square coordinates, bounds included.
struct THighlightRect {
    int32_t Left = NoCoord;
    int32_t Top = NoCoord;
    int32_t Right = NoCoord;
    int32_t Bottom = NoCoord;
    int32_t Floor = -1;  // the floor the rectangle belongs to
    uint32_t Color = 0;  // 0x00BBGGRR

    bool Empty() const { return Left == NoCoord; }
    bool Covers(int32_t col, int32_t row) const {
        return !Empty() && Left <= col && col <= Right && Top <= row && row <= Bottom;
    }
    bool operator==(const THighlightRect&) const = default;
};

// A grid point: column and row (square or grid cell coordinates, as each field says).
struct TGridPoint {
    int32_t Col = 0;
    int32_t Row = 0;
    bool operator==(const TGridPoint&) const = default;
};

// What a row or column menu works on: the header lines marked when it opened, in grid numbers
// (square index + 1), and the header it was opened on (At, within First..Last).
struct THeaderMenuTarget {
    bool Rows = true;
    int32_t First = 0;  // 0: nothing marked
    int32_t Last = 0;
    int32_t At = 0;
    int32_t Floor = -1;
};

// The highlight slots over the grid (index 0 of the array is unused).
constexpr int hlCtrlLeft = 1;       // CTRL + left drag
constexpr int hlCtrlRight = 2;      // CTRL + right drag
constexpr int hlArea = 3;           // the area of the area tool
constexpr int hlPointer = 4;        // the hotspot, or the square under the pointer
constexpr int hlPrefabOutline = 5;  // the outline of the prefab being placed
constexpr int hlPlacement = 6;      // the placement rectangle of a stretched prefab
constexpr int HighlightSlotCount = 6;

struct TWindowState {
    int32_t ActiveTool = toolNone;  // toolNone / toolSurface / toolThread / toolLegend / toolArea
    // Surface: chosen tile (<= 0 none); thread: 1000 + thread index (-1 none); area: ap* sub-state.
    int32_t ToolParam = -1;
    int32_t SquareSize = 40;    // side of one edit-grid square in pixels: 10, 20, 30 or 40
    int32_t PaintStatus = 3;    // status painted by the surface tool: 0, 2 or 3
    uint16_t RepeatLegend = 0;  // legend placed again by CTRL+click; 0 = none
    int32_t PickedLegend = 0;   // legend chosen in the legends overview in pick mode
    uint8_t PlaceKind = 0;      // classification of the prefab placement (pk*)
    // Rectangles over the grid, indexed by the hl* slots above.
    std::array<THighlightRect, HighlightSlotCount + 1> HighlightSlots{};

    // Display modes (each mirrors the check mark of its menu item).
    bool PencilDrawing = false;    // "Kresli tužkou": pencil squares show their pencil picture
    bool ShowGrid = true;          // "Zobrazit" (Síť): grid line width 1, else 0
    bool LegendsAsHints = true;    // "Ukazuj legendy": legend text as a hint over its square
    bool FastPanel = false;        // "Rychlý panel": toolbar visible
    int32_t PanelWidth = 3;        // tile palette columns (3, 5, 7, 10, or a configured 3..10)

    // Gesture state of the mouse tools.
    bool LeftDrag = false;       // a left-button gesture is in progress
    bool RightDrag = false;      // a right-button gesture is in progress
    bool LeftRectMode = false;   // CTRL was held when the left button went down on a square
    bool RightRectMode = false;  // CTRL was held when the right button went down on a square
    TGridPoint LeftStart{};      // left gesture start: square coords, or grid cell on a header
    TGridPoint LeftEnd{NoCoord, NoCoord};  // left gesture end; NoCoord while it runs
    TGridPoint RightStart{};  // last right press (as LeftStart); also the square menu's square
    TGridPoint RightEnd{NoCoord, NoCoord};  // right gesture end
    TGridPoint LastCell{-1, -1};   // square last handled by a movement (set by every press too)
    THeaderMenuTarget HeaderMenu;  // set by every header release that opens a menu

    TWindowState() { ClearHighlights(); }

    int GridLineWidth() const { return ShowGrid ? 1 : 0; }

    // Empties slots 1..6: coordinates NoCoord, Floor -1, colour black.
    void ClearHighlights();
    // Raises negative bounds to 0, then orders Left/Right and Top/Bottom.
    void NormaliseSlot(int slot);
    // Slot := (left, top)..(right, bottom) on a floor in a colour, as given (not normalised).
    void SetSlot(int slot, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t floor,
                 uint32_t color);
    // Slot := the single square (col, row).
    void SetSlotSquare(int slot, int32_t col, int32_t row, int32_t floor, uint32_t color) {
        SetSlot(slot, col, row, col, row, floor, color);
    }
    void EmptySlot(int slot);
};
