#pragma once
// The mouse grammar of the edit grid as a state machine fed with grid cells, buttons and
// modifiers: painting surfaces and statuses square by square or over CTRL rectangles, marking
// the area, header selections, the corner cell's fields, the square menu and legend hints.
// It changes the map and the window state and answers with what the grid and the window must
// do afterwards (repaint, open a menu, rebuild); it never touches a widget.
//
// Cells are grid cells (C, R): C = 0 the header column, R = 0 the header row, (C, R) with
// C, R >= 1 the square (C - 1, R - 1). A position outside the cells is given as -1 when it lies
// left of or above them and as a number past the last cell when it lies right of or below them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bulk_changer.h"
#include "grid_geometry.h"
#include "legends_logic.h"
#include "map_model.h"
#include "prefab.h"
#include "user_dialogs.h"
#include "window_state.h"

struct TGridMouse {
    int C = -1;
    int R = -1;
    TMouseButton Button = TMouseButton::Left;
    bool Ctrl = false;
    bool Alt = false;
    // Pixel position inside the corner cell, for its four 20 x 20 fields.
    int CornerX = 0;
    int CornerY = 0;
    // Pixel position inside the cell under the pointer, from its top-left corner (thread zones);
    // the grid line after the cell counts as its last pixels (square size up to size + line - 1).
    int CellX = 0;
    int CellY = 0;
};

enum class TGridMenu { None, Row, Column, Square };

// What the caller does after an event, in this order: rebuild the grid and the floor list when
// asked, repaint (all, or only the listed squares), update the help bar and the title, then open
// the menu or the picture help.
struct TGestureEffects {
    bool Repaint = false;             // the whole grid
    std::vector<TRect> DirtySquares;  // square rectangles to repaint when not Repaint
    bool HelpUpdate = false;
    bool TitleUpdate = false;
    bool GridRebuild = false;      // the floor changed its shape (or went away)
    bool FloorListUpdate = false;  // a floor went away
    TGridMenu Menu = TGridMenu::None;
    bool PictureHelp = false;
    bool HintChanged = false;  // movement: the legend hint below is to be shown (or hidden)
    std::string HintText;      // cp1250; empty: no hint at all
};

class TGestureMachine {
  public:
    TGestureMachine(TEditorState& state, TWindowState& window, UserDialogs& dialogs,
                    TBulkChooser& bulkChooser, TLegendToolHost& legendHost);

    TGestureEffects Press(const TGridMouse& mouse);
    TGestureEffects Move(int c, int r, int cellX = 0, int cellY = 0);
    TGestureEffects Release(const TGridMouse& mouse);
    // The legend hint of the last movement (cp1250; empty: no hint).
    const std::string& HintText() const { return m_hint; }

    // The thread tool's work on one square (left or right button, the pointer at cellX, cellY
    // inside its cell); true when the square changed. Unset: the thread tool draws nothing.
    std::function<bool(int col, int row, bool left, int cellX, int cellY)> ThreadStroke;

    // The clipboard, the library and the prefab being placed; unset: the area tool only marks
    // the area.
    void SetPrefabTools(TPrefabTools* tools) { m_prefabs = tools; }

  private:
    bool Active() const;
    const TFloor* Floor() const;
    void PressCorner(const TGridMouse& mouse, TGestureEffects& fx);
    void PressSquare(const TGridMouse& mouse, int col, int row, TGestureEffects& fx);
    void ReleaseSquare(const TGridMouse& mouse, int col, int row, TGestureEffects& fx);
    void ReleaseHeader(const TGridMouse& mouse, bool rowHeader, TGestureEffects& fx);
    // A slot from start to (col, row), normalised; marks what changed on screen.
    void DragSlot(int slot, TGridPoint start, int col, int row, uint32_t color,
                  TGestureEffects& fx);
    void UpdateHint(int col, int row, TGestureEffects& fx);
    // The pointer's path from the last position of the gesture to (col, row, cellX, cellY):
    // every point strictly between them, so that a stroke or a single-square drag covers
    // every square and zone on the straight line whatever the pointer's speed.
    void FollowPath(int col, int row, int cellX, int cellY, TGestureEffects& fx);
    // One point of that path: the painting of a new square, and the thread stroke.
    void PathPoint(int col, int row, int cellX, int cellY, TGestureEffects& fx);
    // A point of the floor in pixels, squares and grid lines laid side by side.
    TGridPoint FloorPixel(int col, int row, int cellX, int cellY) const;
    // The area tool's hotspot choice and prefab placement (gestures_area.cpp).
    void PressPrefabTool(int col, int row, TGestureEffects& fx);
    void MovePrefabTool(int col, int row, bool dragging, TGestureEffects& fx);
    void ReleasePrefabTool(int col, int row, TGestureEffects& fx);
    // Slot := rectangle with colour, normalised when asked; marks what changed on screen.
    void SetSlotMarked(int slot, const THighlightRect& r, bool normalise, TGestureEffects& fx);

    TEditorState& m_state;
    TWindowState& m_window;
    UserDialogs& m_dialogs;
    TBulkChooser& m_bulkChooser;
    TLegendToolHost& m_legendHost;
    std::string m_hint;         // the hint text last reported
    TPrefabTools* m_prefabs = nullptr;
    bool m_headerStep = false;  // a header press opened the running gesture's undo step
    // Where the pointer was last over a square during the gesture (FloorPixel); unset when it
    // was elsewhere, so that a path starts only from a known position.
    std::optional<TGridPoint> m_lastPixel;
};

// The squares whose look changes when a highlight slot goes from one rectangle to the other:
// the parts covered by only one of them and, where both cover, the squares whose border lines
// differ. Empty rectangles have Left = NoCoord.
void AddSlotChange(std::vector<TRect>& dirty, const THighlightRect& before,
                   const THighlightRect& after);

// Czech source texts: shown through UiTr("Gestures", GestureTexts::...).
namespace GestureTexts {
extern const char* const ChooseStatusFirst;
extern const char* const ChooseTileFirst;
extern const char* const PictureHelpQuestion;
extern const char* const RemoveLegendsQuestion;
extern const char* const RemoveLegendsWarning;
extern const char* const MarkFloorQuestion;
}  // namespace GestureTexts

// Highlight colours (0x00BBGGRR).
constexpr uint32_t SurfaceRectColor = RgbColor(0x00, 0x00, 0xCC);  // slot 1
constexpr uint32_t StatusRectColor = RgbColor(0x00, 0xCC, 0x00);   // slot 2
constexpr uint32_t AreaColor = RgbColor(0xCC, 0x00, 0x00);         // slot 3
constexpr uint32_t WholeFloorAreaColor = RgbColor(0xFF, 0x00, 0x00);
constexpr uint32_t PointerColor = RgbColor(0xFF, 0xFF, 0xFF);  // slot 4
constexpr uint32_t HotspotRefusedColor = RgbColor(0x00, 0x00, 0x00);
constexpr uint32_t PlacePressColor = RgbColor(0x00, 0x00, 0xFF);
constexpr uint32_t OutlineColor = RgbColor(0xFF, 0xFF, 0x00);  // slot 5
constexpr uint32_t OutlinePressedColor = RgbColor(0xA0, 0xA0, 0xA0);
constexpr uint32_t PlaceStaticColor = RgbColor(0x00, 0xC0, 0xC0);  // slot 6, also partly dynamic
constexpr uint32_t PlaceCornersColor = RgbColor(0x00, 0x90, 0x90);
constexpr uint32_t PlaceDynamicColor = RgbColor(0x00, 0xFF, 0x00);
constexpr uint32_t PlaceTooSmallColor = RgbColor(0xFF, 0x00, 0x00);
