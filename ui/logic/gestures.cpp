/*
 * Turns mouse presses, movements and releases on the edit grid into map edits, highlight
 * rectangles and menus, according to the active tool. A press sets drag flags and start points in
 * the window state, Move paints or stretches a rectangle while a flag is set, and Release finishes
 * the work and clears the flags. Grid cell 0 is the header in both directions, so a square's index
 * is one less than its cell. The handlers change the map and window state directly and return
 * effects that tell the caller what to repaint or open.
 */
#include "gestures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "grid_commands.h"
#include "ui_text.h"
#include "ulmar_guard.h"

namespace GestureTexts {
// The texts are marked for translation here and looked up when shown, so they have to pass through
// UiTr on the way to a dialog.
const char* const ChooseStatusFirst = UI_TR_NOOP(
    "Gestures",
    "Děláte to téměř skvěle, až na to, že je potřeba nejprve vlevo z \"rádio-nabídky\"nazvané "
    "\"Stav čtverců\" vybrat, jaký stav se má čtvercům nastavit.");
const char* const ChooseTileFirst = UI_TR_NOOP(
    "Gestures",
    "Děláte to téměř skvěle, až na to, že si nejdřív musíte z nabídky dlaždic vlevo vybrat "
    "dlaždici, kterou chcete do mapy vložit...");
const char* const PictureHelpQuestion =
    UI_TR_NOOP("Gestures",
               "Přejete si obdržet KOMPLEXNÍ nápovědu ke všem funkcím Editační tabulky?\rANO/YES = "
               "Zobrazení Komplexní nápovědy.\rNE/NO = Komplexní nápovědu nezobrazovat.");
const char* const RemoveLegendsQuestion = UI_TR_NOOP(
    "Gestures",
    "Chcete odstranit všechny legendy z tohoto patra?\rANO/YES = Odstranit legendy.\rNE/NO = "
    "Neodstraňovat legendy. ");
// A second question for the same action, which expert mode skips.
const char* const RemoveLegendsWarning =
    UI_TR_NOOP("Gestures", "Opravdu chcete odstranit všechny legendy z tohoto patra???");
const char* const MarkFloorQuestion =
    UI_TR_NOOP("Gestures",
               "Chcete označit celé patro jako Oblast?\rANO/YES = Označit celé patro.\rNE/NO = Nic "
               "neoznačovat. ");
}  // namespace GestureTexts

namespace {

// Any answer other than Yes counts as a refusal.
bool Yes(UserDialogs& dialogs, TDlgKind kind, const char* text) {
    return dialogs.Message(kind, UiTr("Gestures", text), TDlgButtons::YesNo) == TDlgResult::Yes;
}

// Drops the colour and the floor. The edges stay inclusive, so a rectangle with Left equal to
// Right is one column wide.
TRect Whole(const THighlightRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

// With inclusive edges, rectangles that end and start on column 3 overlap, while an end on 3 and a
// start on 4 make disjoint neighbours.
bool Disjoint(const THighlightRect& a, const THighlightRect& b) {
    return a.Right < b.Left || b.Right < a.Left || a.Bottom < b.Top || b.Bottom < a.Top;
}

// The squares of a that b does not cover, as up to four strips.
void AddDifference(std::vector<TRect>& dirty, const THighlightRect& a, const THighlightRect& b) {
    if (a.Empty()) return;
    if (b.Empty() || Disjoint(a, b)) {
        dirty.push_back(Whole(a));
        return;
    }
    // The strips above and below take the full width of a, the side strips just the shared rows,
    // so no square is listed twice. With a covering columns and rows 0 to 4 and b covering 1 to 3,
    // the result is rows 0 and 4 whole plus columns 0 and 4 in rows 1 to 3: 16 squares, the 25 of
    // a less the 9 of b.
    if (a.Top < b.Top) dirty.push_back({a.Left, a.Top, a.Right, b.Top - 1});
    if (a.Bottom > b.Bottom) dirty.push_back({a.Left, b.Bottom + 1, a.Right, a.Bottom});
    const int top = std::max(a.Top, b.Top);
    const int bottom = std::min(a.Bottom, b.Bottom);
    if (a.Left < b.Left) dirty.push_back({a.Left, top, b.Left - 1, bottom});
    if (a.Right > b.Right) dirty.push_back({b.Right + 1, top, a.Right, bottom});
}

// What one mouse button's gesture keeps in the window state. The left button lays tiles and draws
// its CTRL rectangle in slot 1, the right one sets statuses and uses slot 2.
struct TButtonDrag {
    // The members refer into TWindowState, so writing through a const TButtonDrag changes the
    // window state itself, and the object must not outlive that state.
    bool& Drag;
    // Read-only, because one button needs to know whether the other is down but must not end its
    // gesture through this struct.
    const bool& OtherDrag;
    bool& RectMode;
    TGridPoint& Start;
    TGridPoint& End;
    int Slot;

    uint32_t Color() const { return Slot == 1 ? SurfaceRectColor : StatusRectColor; }
};

TButtonDrag ButtonDrag(TWindowState& w, bool left) {
    // The values must follow the member order; several have the same type, so a swapped pair would
    // still compile.
    if (left) return {w.LeftDrag, w.RightDrag, w.LeftRectMode, w.LeftStart, w.LeftEnd, 1};
    return {w.RightDrag, w.LeftDrag, w.RightRectMode, w.RightStart, w.RightEnd, 2};
}

// A button's gesture begins; both buttons down make one gesture, so one undo step.
void StartDrag(TEditorState& s, const TButtonDrag& d) {
    // Pressing the second button while the first is held adds to the open step instead of starting
    // another.
    if (!d.OtherDrag) OpenUndoStep(s.UndoHistory, ukSurface);
    d.Drag = true;
}

// The surface tool on squares: the left button lays the chosen tile with the chosen status,
// the right one sets the status only.
void PaintSurfaceTool(TEditorState& s, const TWindowState& w, bool leftButton, int floor,
                      const TRect& r) {
    // The setters take left, right, top, bottom, whereas TRect lists left, top, right, bottom;
    // mind the difference when changing these calls.
    if (leftButton)
        SetSurfaceInRect(s, floor, r.Left, r.Right, r.Top, r.Bottom, w.ToolParam, w.PaintStatus);
    else
        SetStatusInRect(s, floor, r.Left, r.Right, r.Top, r.Bottom, w.PaintStatus);
}

// Which sides of r pass through square (x, y).
int BorderFlags(const THighlightRect& r, int x, int y) {
    // One bit per side: 1 left, 2 right, 4 top, 8 bottom. The top left corner of a rectangle of
    // several rows and columns gives 5, a rectangle of a single square gives 15 and an inner
    // square 0.
    return (x == r.Left) | (x == r.Right) << 1 | (y == r.Top) << 2 | (y == r.Bottom) << 3;
}

// Squares covered by both rectangles look different only where their border lines differ, and
// those lie on the edge lines of either rectangle: scan just those lines, in runs.
void AddBorderChanges(std::vector<TRect>& dirty, const THighlightRect& a, const THighlightRect& b) {
    // The intersection of both rectangles; the squares outside it are the business of
    // AddDifference.
    const int left = std::max(a.Left, b.Left), right = std::min(a.Right, b.Right);
    const int top = std::max(a.Top, b.Top), bottom = std::min(a.Bottom, b.Bottom);
    if (left > right || top > bottom) return;
    auto differs = [&](int x, int y) { return BorderFlags(a, x, y) != BorderFlags(b, x, y); };
    // Growing columns 0 to 3 into 0 to 4 with equal rows takes the right border off column 3: this
    // scan finds its corner squares, the column scan below the whole column. A square can
    // therefore be listed more than once.
    for (int y : {a.Top, a.Bottom, b.Top, b.Bottom}) {
        if (y < top || y > bottom) continue;
        for (int x = left; x <= right; ++x) {
            if (!differs(x, y)) continue;
            // The run grows while the next square differs too, so adjoining squares become one
            // rectangle.
            const int from = x;
            while (x < right && differs(x + 1, y)) ++x;
            dirty.push_back({from, y, x, y});
        }
    }
    // The same scan along the vertical edge lines; the row scan alone would miss the sides between
    // top and bottom.
    for (int x : {a.Left, a.Right, b.Left, b.Right}) {
        if (x < left || x > right) continue;
        for (int y = top; y <= bottom; ++y) {
            if (!differs(x, y)) continue;
            const int from = y;
            while (y < bottom && differs(x, y + 1)) ++y;
            dirty.push_back({x, from, x, y});
        }
    }
}

}  // namespace

void AddSlotChange(std::vector<TRect>& dirty, const THighlightRect& before,
                   const THighlightRect& after) {
    if (before == after) return;
    // A rectangle that appears, vanishes, changes colour or moves to another floor looks different
    // all over, so both areas are taken whole.
    if (before.Empty() || after.Empty() || before.Color != after.Color ||
        before.Floor != after.Floor) {
        if (!before.Empty()) dirty.push_back(Whole(before));
        if (!after.Empty()) dirty.push_back(Whole(after));
        return;
    }
    // With colour and floor equal, the difference consists of the squares lost, the squares gained
    // and the changed borders inside the overlap. Stretching a large rectangle by one column thus
    // repaints narrow strips instead of the whole.
    AddDifference(dirty, before, after);
    AddDifference(dirty, after, before);
    AddBorderChanges(dirty, before, after);
}

TGestureMachine::TGestureMachine(TEditorState& state, TWindowState& window, UserDialogs& dialogs,
                                 TBulkChooser& bulkChooser, TLegendToolHost& legendHost)
    : m_state(state),
      m_window(window),
      m_dialogs(dialogs),
      m_bulkChooser(bulkChooser),
      m_legendHost(legendHost) {}

const TFloor* TGestureMachine::Floor() const {
    // Null covers three cases: no open map, no current floor, and a floor without columns or rows.
    // After a non-null result Width() - 1 and Height() - 1 can serve as the last indexes.
    const TFloor* floor = m_state.MapOpen ? m_state.Floor() : nullptr;
    return floor && floor->Width() > 0 && floor->Height() > 0 ? floor : nullptr;
}

bool TGestureMachine::Active() const {
    return Floor() != nullptr;
}

// ---- Press ----

TGestureEffects TGestureMachine::Press(const TGridMouse& mouse) {
    TGestureEffects fx;
    const TFloor* floor = Floor();
    if (!floor) return fx;
    const int c = mouse.C;
    const int r = mouse.R;
    // Cells count from the header, so cell 1 is square 0 and a cell equal to Width() is still the
    // last column; hence > and not >=.
    if (c < 0 || r < 0 || c > floor->Width() || r > floor->Height()) return fx;
    TWindowState& w = m_window;
    if (c == 0 && r == 0) {
        PressCorner(mouse, fx);
        w.LastCell = {c, r};
    } else if (c == 0 || r == 0) {
        if (mouse.Button != TMouseButton::Other) {
            const TButtonDrag d = ButtonDrag(w, mouse.Button == TMouseButton::Left);
            // A drag from a header on into the squares paints with these tools, so it gets its
            // undo step as a press on a square does.
            const bool paints =
                w.ActiveTool == toolSurface || (w.ActiveTool == toolThread && w.ToolParam >= 1000);
            // If the other button is already dragging with such a tool, this press joins its
            // gesture and opens no step of its own.
            if (paints && !d.OtherDrag) {
                StartDrag(m_state, d);
                // Tells Release that this step came from a header press and may have stayed empty.
                m_headerStep = true;
            }
            d.Drag = true;
            // Kept in cell numbers, header included; ReleaseHeader takes the 1 off.
            d.Start = {c, r};
        }
        w.LastCell = {c, r};
    } else {
        PressSquare(mouse, c - 1, r - 1, fx);
        // Stored as a square, without the header, which is how Move compares it: moving within the
        // pressed square is then not a new square.
        w.LastCell = {c - 1, r - 1};
    }
    // The point from which FollowPath goes on. After a press on a header there is none, so the
    // first movement onto the squares has nothing to join up with.
    m_lastPixel.reset();
    if (c > 0 && r > 0) m_lastPixel = FloorPixel(c - 1, r - 1, mouse.CellX, mouse.CellY);
    fx.Repaint = true;
    fx.HelpUpdate = true;
    return fx;
}

void TGestureMachine::PressCorner(const TGridMouse& mouse, TGestureEffects& fx) {
    // The corner is split into four fields of 20 pixels a side, numbered row by row: (25, 5) gives
    // 1, (5, 25) gives 2 and (25, 25) gives 3. The clamp gives points past the fields to the
    // nearest one.
    const int field =
        std::clamp(mouse.CornerX / 20, 0, 1) + 2 * std::clamp(mouse.CornerY / 20, 0, 1);
    TEditorState& s = m_state;
    TWindowState& w = m_window;
    switch (field) {
        case 0:
            if (s.ExpertMode ||
                Yes(m_dialogs, TDlgKind::Confirmation, GestureTexts::PictureHelpQuestion))
                fx.PictureHelp = true;
            return;
        case 1:
        case 2: {
            // Field 1 adds a column, field 2 a row. The guard comes first, so a refusal leaves the
            // map unchanged.
            if (!UlmarAllows(s, m_dialogs)) return;
            const TCommandOutcome out = field == 1
                                            ? AddBeforeFirstColumn(s, m_dialogs, m_bulkChooser)
                                            : AddBeforeFirstRow(s, m_dialogs, m_bulkChooser);
            // Set whatever the command reports, while the floor list is refreshed only if the
            // outcome says that floors changed.
            fx.GridRebuild = true;
            fx.FloorListUpdate = out.FloorsChanged;
            return;
        }
        default:
            break;
    }
    // The last field applies the active tool to the whole floor. Press has already found a floor,
    // so Floor() is not null here.
    const TFloor& floor = *Floor();
    const int right = floor.Width() - 1;
    const int bottom = floor.Height() - 1;
    if (w.ActiveTool == toolSurface) {
        WholeFloorChange(s, m_dialogs, m_bulkChooser);
    } else if (w.ActiveTool == toolLegend) {
        if (!Yes(m_dialogs, TDlgKind::Confirmation, GestureTexts::RemoveLegendsQuestion)) return;
        if (!s.ExpertMode && !Yes(m_dialogs, TDlgKind::Warning, GestureTexts::RemoveLegendsWarning))
            return;
        // Index 0 stands for no legend, as UpdateHint reads it, so this clears the whole floor in
        // one call.
        SetLegendInRect(s, s.CurrentFloor, 0, right, 0, bottom, 0);
    } else if (w.ActiveTool == toolArea) {
        if (!s.ExpertMode &&
            !Yes(m_dialogs, TDlgKind::Confirmation, GestureTexts::MarkFloorQuestion))
            return;
        // Marks the floor without changing the map, and puts the area tool back to selecting, so
        // that the next drag marks an area again.
        w.SetSlot(hlArea, 0, 0, right, bottom, s.CurrentFloor, WholeFloorAreaColor);
        w.ToolParam = apSelect;
    }
}

void TGestureMachine::PressSquare(const TGridMouse& mouse, int col, int row, TGestureEffects& fx) {
    TEditorState& s = m_state;
    TWindowState& w = m_window;
    const int floor = s.CurrentFloor;
    // With Alt held the press sets no drag flag and paints nothing; the right button remembers the
    // square and opens its menu.
    if (mouse.Alt) {
        if (mouse.Button == TMouseButton::Right) {
            w.RightStart = {col, row};
            fx.Menu = TGridMenu::Square;
        }
        return;
    }
    if (w.ActiveTool == toolNone || mouse.Button == TMouseButton::Other) return;
    const bool left = mouse.Button == TMouseButton::Left;
    switch (w.ActiveTool) {
        case toolSurface: {
            // Both buttons need a status, so it is tested first; the tile below matters to the
            // left one alone. Returning here leaves this button's drag flag unset, so the movement
            // after the press does not paint with it.
            if (w.PaintStatus < 0) {
                m_dialogs.Info(UiTr("Gestures", GestureTexts::ChooseStatusFirst));
                return;
            }
            if (left && w.ToolParam <= 0) {
                m_dialogs.Info(UiTr("Gestures", GestureTexts::ChooseTileFirst));
                return;
            }
            const TButtonDrag d = ButtonDrag(w, left);
            // Must come before the painting below, so that the first square falls into the new
            // undo step.
            StartDrag(s, d);
            d.RectMode = mouse.Ctrl;
            d.Start = {col, row};
            d.End = {NoCoord, NoCoord};
            // With Ctrl the press merely outlines the square and the painting waits for the
            // release; otherwise the square is painted at once.
            if (d.RectMode)
                w.SetSlotSquare(d.Slot, col, row, floor, d.Color());
            else
                PaintSurfaceTool(s, w, left, floor, {col, row, col, row});
            return;
        }
        case toolThread:
            // Values under 1000 give this tool nothing to draw, so no undo step is opened for
            // them.
            if (w.ToolParam < 1000) return;
            StartDrag(s, ButtonDrag(w, left));
            // ThreadStroke may be unset; the gesture then goes on without drawing.
            if (ThreadStroke) ThreadStroke(col, row, left, mouse.CellX, mouse.CellY);
            return;
        case toolLegend:
            // The legend tool does its work at the release.
            (left ? w.LeftDrag : w.RightDrag) = true;
            return;
        case toolArea:
            if (!left) {
                // A right press cancels whatever the area tool was doing.
                w.LeftDrag = false;
                w.ToolParam = apSelect;
                w.PlaceKind = pkStatic;
                w.ClearHighlights();
                return;
            }
            // StartDrag is not used here, because selecting an area changes the window state and
            // not the map, so it needs no undo step.
            w.LeftDrag = true;
            w.LeftStart = {col, row};
            w.LeftEnd = {NoCoord, NoCoord};
            // Selecting is handled in this file's own slots; the other modes of the tool go to the
            // prefab functions, here as well as in Move and ReleaseSquare.
            switch (w.ToolParam) {
                case apSelect:
                    w.SetSlotSquare(hlArea, col, row, floor, AreaColor);
                    break;
                default:
                    PressPrefabTool(col, row, fx);
                    break;
            }
            return;
        default:
            return;
    }
}

// ---- Movement ----

void TGestureMachine::DragSlot(int slot, TGridPoint start, int col, int row, uint32_t color,
                               TGestureEffects& fx) {
    // The old outline is copied before the slot is overwritten. The start may lie to the right of
    // or below the pointer, so the slot is normalised before the comparison, which expects ordered
    // edges.
    const THighlightRect before = m_window.HighlightSlots[slot];
    m_window.SetSlot(slot, start.Col, start.Row, col, row, m_state.CurrentFloor, color);
    m_window.NormaliseSlot(slot);
    AddSlotChange(fx.DirtySquares, before, m_window.HighlightSlots[slot]);
}

TGestureEffects TGestureMachine::Move(int c, int r, int cellX, int cellY) {
    TGestureEffects fx;
    const TFloor* floorPtr = Floor();
    if (!floorPtr) return fx;
    TEditorState& s = m_state;
    TWindowState& w = m_window;
    const int col = c - 1;
    const int row = r - 1;
    // False over the headers and outside the floor, where Squares must not be indexed.
    const bool onSquare =
        col >= 0 && row >= 0 && col < floorPtr->Width() && row < floorPtr->Height();
    const bool newSquare = onSquare && !(w.LastCell == TGridPoint{col, row});
    const int floor = s.CurrentFloor;
    if (w.LeftDrag || w.RightDrag) {
        // The path comes before the square under the pointer: it continues from the previous point
        // and square, which are replaced further down.
        if (onSquare) FollowPath(col, row, cellX, cellY, fx);
        if (newSquare) {
            if (w.ActiveTool == toolSurface) {
                // A copy, not a reference, because the comparison after painting needs the old
                // contents. Painting a square with what it already holds then marks nothing for
                // repainting.
                const TSquare before = floorPtr->Squares[col][row];
                // With both buttons held the left one paints first and the right one then sets the
                // status of the same square. A button in rectangle mode just stretches its
                // outline.
                for (const bool left : {true, false}) {
                    const TButtonDrag d = ButtonDrag(w, left);
                    // A drag begun on a header can get here without a chosen tile, as that press
                    // does not test for one.
                    if (!d.Drag || (left && w.ToolParam <= 0)) continue;
                    if (d.RectMode)
                        DragSlot(d.Slot, d.Start, col, row, d.Color(), fx);
                    else
                        PaintSurfaceTool(s, w, left, floor, {col, row, col, row});
                }
                if (!(floorPtr->Squares[col][row] == before))
                    fx.DirtySquares.push_back({col, row, col, row});
            } else if (w.ActiveTool == toolArea && w.LeftDrag) {
                switch (w.ToolParam) {
                    case apSelect:
                        DragSlot(3, w.LeftStart, col, row, AreaColor, fx);
                        break;
                    default:
                        // The flag tells a drag with the left button from plain hovering, for
                        // which the call further down passes false.
                        MovePrefabTool(col, row, true, fx);
                        break;
                }
            }
            w.LastCell = {col, row};
        }
        // Thread strokes follow every movement, also within one square.
        if (onSquare && w.ActiveTool == toolThread && w.ToolParam >= 1000 && ThreadStroke &&
            ThreadStroke(col, row, w.LeftDrag, cellX, cellY))
            fx.DirtySquares.push_back({col, row, col, row});
    } else if (newSquare) {
        if (w.ActiveTool == toolArea) MovePrefabTool(col, row, false, fx);
        w.LastCell = {col, row};
    }
    // Kept only while a button is down and the pointer is on a square. Leaving the floor breaks
    // the path, so coming back elsewhere draws no line between the two places.
    m_lastPixel.reset();
    if (onSquare && (w.LeftDrag || w.RightDrag)) m_lastPixel = FloorPixel(col, row, cellX, cellY);
    UpdateHint(onSquare ? col : -1, onSquare ? row : -1, fx);
    return fx;
}

TGridPoint TGestureMachine::FloorPixel(int col, int row, int cellX, int cellY) const {
    // The position on the whole floor in pixels, held in a TGridPoint with Col as x and Row as y.
    // With squares of 20 and a line of 1, column 3 and offset 5 give 3 * 21 + 5 = 68. FollowPath
    // reverses this: 68 / 21 = 3 and 68 % 21 = 5.
    const int pitch = m_window.SquareSize + m_window.GridLineWidth();
    return {col * pitch + cellX, row * pitch + cellY};
}

void TGestureMachine::FollowPath(int col, int row, int cellX, int cellY, TGestureEffects& fx) {
    const TWindowState& w = m_window;
    // Only single squares and thread strokes depend on the squares in between; rectangles and
    // the area tool follow the end point alone.
    const bool paints = (w.ActiveTool == toolSurface &&
                         ((w.LeftDrag && !w.LeftRectMode) || (w.RightDrag && !w.RightRectMode))) ||
                        (w.ActiveTool == toolThread && w.ToolParam >= 1000);
    if (!paints || !m_lastPixel) return;
    const TGridPoint from = *m_lastPixel;
    const TGridPoint to = FloorPixel(col, row, cellX, cellY);
    // The longer axis sets the number of steps, so neighbouring points are at most one pixel apart
    // in either direction and the path does not jump over a square. Fewer than two steps leave no
    // point in between.
    const int steps = std::max(std::abs(to.Col - from.Col), std::abs(to.Row - from.Row));
    if (steps < 2) return;
    const int pitch = w.SquareSize + w.GridLineWidth();
    // One pixel at a time along the longer axis: the points a slow pointer would report. A
    // grid line belongs to the square before it, as the grid reports it.
    for (int i = 1; i < steps; ++i) {
        // Both ends are left out, as i runs from 1 to steps - 1. From (10, 5) to (14, 7) there are
        // 4 steps and the points are (11, 6), (12, 6) and (13, 7), since lround takes halves away
        // from zero.
        const int x = from.Col + int(std::lround(double(to.Col - from.Col) * i / steps));
        const int y = from.Row + int(std::lround(double(to.Row - from.Row) * i / steps));
        const int pathCol = x / pitch, pathRow = y / pitch;
        // The end square is painted as every square the pointer enters, after the path.
        if (w.ActiveTool == toolSurface && pathCol == col && pathRow == row) break;
        PathPoint(pathCol, pathRow, x % pitch, y % pitch, fx);
    }
}

void TGestureMachine::PathPoint(int col, int row, int cellX, int cellY, TGestureEffects& fx) {
    TWindowState& w = m_window;
    const TFloor* floorPtr = Floor();
    // The point is computed, not reported by the grid, so it is tested before Squares is indexed
    // with it.
    if (!floorPtr || !floorPtr->Contains(col, row)) return;
    if (w.ActiveTool == toolSurface) {
        // Many pixels of the path fall into one square; comparing with the last cell paints it
        // once while the path stays in it.
        if (w.LastCell == TGridPoint{col, row}) return;
        const TSquare before = floorPtr->Squares[col][row];
        for (const bool left : {true, false}) {
            const TButtonDrag d = ButtonDrag(w, left);
            // Rectangles are left out, because Move stretches them straight to the end point.
            if (!d.Drag || d.RectMode || (left && w.ToolParam <= 0)) continue;
            PaintSurfaceTool(m_state, w, left, m_state.CurrentFloor, {col, row, col, row});
        }
        if (!(floorPtr->Squares[col][row] == before))
            fx.DirtySquares.push_back({col, row, col, row});
        w.LastCell = {col, row};
    } else if (ThreadStroke && ThreadStroke(col, row, w.LeftDrag, cellX, cellY)) {
        // The stroke gets each point of the path, even several within one square, and the square
        // is repainted when the call returns true.
        fx.DirtySquares.push_back({col, row, col, row});
    }
}

void TGestureMachine::UpdateHint(int col, int row, TGestureEffects& fx) {
    std::string text;
    // The text stays empty with the option off, outside the squares, on a square without a legend
    // and for an index that finds none.
    if (m_window.LegendsAsHints && col >= 0) {
        const TSquare& sq = Floor()->Squares[col][row];
        if (sq.LegendIndex != 0)
            if (const TLegend* legend = m_state.CurrentMap.LegendAt(sq.LegendIndex))
                text = legend->Text;
    }
    // Comparing with the last hint spares the caller an update on movements that keep the same
    // text. A change to empty is reported too, so the old hint can be taken away.
    if (text == m_hint) return;
    m_hint = text;
    fx.HintChanged = true;
    fx.HintText = text;
}

// ---- Release ----

TGestureEffects TGestureMachine::Release(const TGridMouse& mouse) {
    TGestureEffects fx;
    TWindowState& w = m_window;
    // A press that started no gesture, such as one refused for lack of a tile, set no flag, so its
    // release ends here unless the other button is dragging.
    if (!w.LeftDrag && !w.RightDrag) return fx;
    const TFloor* floor = Floor();
    if (!floor) {
        // No floor to work on any more; the button's gesture still ends.
        if (mouse.Button == TMouseButton::Left) w.LeftDrag = false;
        if (mouse.Button == TMouseButton::Right) w.RightDrag = false;
        return fx;
    }
    const int c = mouse.C;
    const int r = mouse.R;
    // A release outside the squares is moved to the nearest one: with 10 columns, cell 14 counts
    // as square 9. Cell 0 is the exception and goes to the header branch.
    if (c != 0 && r != 0) {
        ReleaseSquare(mouse, std::clamp(c - 1, 0, floor->Width() - 1),
                      std::clamp(r - 1, 0, floor->Height() - 1), fx);
    } else {
        if (c <= 0 && r <= 0)
            m_dialogs.Beep();
        else
            ReleaseHeader(mouse, c == 0, fx);
        // A CTRL rectangle released over a header paints nothing; drop its outline.
        if (mouse.Button != TMouseButton::Other) {
            const TButtonDrag d = ButtonDrag(w, mouse.Button == TMouseButton::Left);
            if (d.RectMode) {
                d.RectMode = false;
                w.EmptySlot(d.Slot);
            }
        }
        // A release on a header ends the gestures of both buttons, unlike a surface release on a
        // square, which ends just its own.
        w.LeftDrag = false;
        w.RightDrag = false;
    }
    // Waits until both buttons are up, since the other one may still paint into the shared step.
    if (m_headerStep && !w.LeftDrag && !w.RightDrag) {
        // A header click that painted nothing leaves no empty step for Ctrl+Z to take back.
        m_headerStep = false;
        std::vector<TUndoStep>& steps = m_state.UndoHistory.Steps;
        // The step goes only if it is the last one, of the surface kind and without changes; a
        // drag that went on to paint squares keeps it.
        if (!steps.empty() && steps.back().Kind == ukSurface &&
            steps.back().Surface.Changes.empty())
            DropLastStep(m_state.UndoHistory);
    }
    // A prefab placement names the squares it changed; everything else repaints the grid.
    if (fx.DirtySquares.empty()) fx.Repaint = true;
    fx.TitleUpdate = true;
    return fx;
}

void TGestureMachine::ReleaseSquare(const TGridMouse& mouse, int col, int row,
                                    TGestureEffects& fx) {
    TEditorState& s = m_state;
    TWindowState& w = m_window;
    const int floor = s.CurrentFloor;
    const bool left = mouse.Button == TMouseButton::Left;
    const bool right = mouse.Button == TMouseButton::Right;
    switch (w.ActiveTool) {
        case toolSurface:
            if (left || right) {
                const TButtonDrag d = ButtonDrag(w, left);
                d.Drag = false;
                d.End = {col, row};
                // The rectangle is taken up to the release point, put in order, painted and then
                // removed. The painting reads the slot, so it has to come before EmptySlot.
                if (d.RectMode) {
                    w.SetSlot(d.Slot, d.Start.Col, d.Start.Row, col, row, floor, d.Color());
                    w.NormaliseSlot(d.Slot);
                    PaintSurfaceTool(s, w, left, floor, Whole(w.HighlightSlots[d.Slot]));
                    w.EmptySlot(d.Slot);
                }
                // A press on a header does not set this flag, so one left over would turn the next
                // drag from there into a rectangle.
                d.RectMode = false;
            }
            break;
        case toolThread:
            // The strokes were drawn during the press and the movement, so all that remains is to
            // end the gesture.
            w.LeftDrag = false;
            w.RightDrag = false;
            break;
        case toolLegend: {
            // LeftDrag is read before it is cleared below, and tells the legend tool whether the
            // left button made the gesture.
            const TLegendToolAction action =
                LegendToolRelease(s, w, m_legendHost, col, row, w.LeftDrag, mouse.Ctrl);
            if (action == TLegendToolAction::TableFull) m_dialogs.Beep();
            w.LeftDrag = false;
            w.RightDrag = false;
            fx.HelpUpdate = true;
            break;
        }
        case toolArea:
            // A right drag that began on a header gets here as well and must not select anything.
            if (w.LeftDrag) {
                switch (w.ToolParam) {
                    case apSelect:
                        w.LeftEnd = {col, row};
                        w.SetSlot(hlArea, w.LeftStart.Col, w.LeftStart.Row, col, row, floor,
                                  AreaColor);
                        w.NormaliseSlot(hlArea);
                        break;
                    default:
                        ReleasePrefabTool(col, row, fx);
                        break;
                }
                fx.HelpUpdate = true;
            }
            break;
        default:
            break;
    }
    // The other button's flag stays, so its gesture can go on after this release.
    if (left) w.LeftDrag = false;
    if (right) w.RightDrag = false;
}

// Marks the rows or columns between the pressed and the released header and asks for the matching
// menu, whichever tool is active.
void TGestureMachine::ReleaseHeader(const TGridMouse& mouse, bool rowHeader, TGestureEffects& fx) {
    TWindowState& w = m_window;
    const TFloor& floor = *Floor();
    // Past the last row or column along the header counts as the last one.
    const int c = std::min(mouse.C, floor.Width());
    const int r = std::min(mouse.R, floor.Height());
    const bool left = mouse.Button == TMouseButton::Left;
    if (!left && mouse.Button != TMouseButton::Right) return;
    const TButtonDrag d = ButtonDrag(w, left);
    const TGridPoint start = d.Start;
    d.End = {c, r};
    const int at = rowHeader ? r : c;
    const int floorIndex = m_state.CurrentFloor;
    // A reference, so the menu data below reads the edges after SetSlot and NormaliseSlot have
    // changed them.
    THighlightRect& area = w.HighlightSlots[hlArea];
    // A right click on one header within marked whole rows (columns) keeps them marked: the menu
    // then works on all of them, as on any marked selection.
    const bool wholeLines = !area.Empty() && area.Floor == floorIndex &&
                            (rowHeader ? area.Left == 0 && area.Right == floor.Width() - 1
                                       : area.Top == 0 && area.Bottom == floor.Height() - 1);
    // The slot counts squares from 0, while at counts headers from 1. With rows 2 to 4 marked,
    // headers 3 to 5 lie inside: 2 < 3 and 5 <= 4 + 1. A left click or a drag across several
    // headers marks anew.
    const bool keep = !left && start == d.End && wholeLines &&
                      (rowHeader ? area.Top < at && at <= area.Bottom + 1
                                 : area.Left < at && at <= area.Right + 1);
    if (!keep) {
        if (rowHeader)
            w.SetSlot(hlArea, 0, start.Row - 1, floor.Width() - 1, r - 1, floorIndex, AreaColor);
        else
            w.SetSlot(hlArea, start.Col - 1, 0, c - 1, floor.Height() - 1, floorIndex, AreaColor);
        // Dragging from header 5 back to header 2 gives rows 4 and 1, which are put in order here
        // as 1 to 4.
        w.NormaliseSlot(hlArea);
    }
    // The menu's commands act on what is marked now, not on an older gesture's cells.
    w.HeaderMenu = {rowHeader, (rowHeader ? area.Top : area.Left) + 1,
                    (rowHeader ? area.Bottom : area.Right) + 1, at, floorIndex};
    // The menu data set above is in header numbers again: marked rows 1 to 4 become 2 to 5, and at
    // keeps the header on which the button was released.
    fx.Menu = rowHeader ? TGridMenu::Row : TGridMenu::Column;
}
