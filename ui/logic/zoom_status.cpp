/*
 * Works out the numbers and text that the window needs around a zoom, without touching the window.
 * ZoomedSquareSize picks the new square size, and AnchoredScroll, given the grid geometry with
 * that size, finds the scroll position that keeps the same square under the pointer. StatusBarText
 * reads the map and builds one line, leaving out whatever the current floor or square cannot
 * supply.
 */
#include "zoom_status.h"

#include <algorithm>

#include "cp1250.h"
#include "grid_geometry.h"
#include "map_model.h"
#include "text_helpers.h"
#include "ui_text.h"

int ZoomedSquareSize(int size, int steps) {
    // Sizes become indexes 0..3, clamped before and after the steps: size 30 with 2 steps gives
    // index 2, then 4 cut to 3, so 40.
    const int index = std::clamp(size / 10 - 1, 0, 3);
    return 10 * (std::clamp(index + steps, 0, 3) + 1);
}

// With the pointer 95 pixels past first, a step of 41 and col 7, 95 / 41 is 2 and Col becomes 6;
// grid column 8 then starts at 82 and covers the pointer.
TGridPoint AnchoredScroll(const TGridGeometry& after, int x, int y, int col, int row) {
    const int first = TGridGeometry::HeaderSize + after.LineWidth;
    const int step = after.SquareSize + after.LineWidth;
    TGridPoint p{after.LeftCol, after.TopRow};
    // Grid column col + 1 starts at first + (col + 1 - LeftCol) * step; the pointer lies in it
    // when LeftCol = col + 1 - (x - first) / step.
    if (x >= first) p.Col = col + 1 - (x - first) / step;
    if (y >= first) p.Row = row + 1 - (y - first) / step;
    // Near the top left the formula can fall below 1, the grid number of square 0; the square then
    // cannot stay under the pointer.
    p.Col = std::max(p.Col, 1);
    p.Row = std::max(p.Row, 1);
    return p;
}

namespace {
std::string StatusName(int status) {
    switch (status) {
        case ssHidden:
            return UiTr("StatusBar", "Skryté");
        case ssMixed:
            return UiTr("StatusBar", "Smíšené");
        case ssPencil:
            return UiTr("StatusBar", "Tužka");
        case ssNormal:
            return UiTr("StatusBar", "Normální");
        default:
            // An unknown status shows as its number instead of vanishing.
            return std::to_string(status);
    }
}

// Names and legends may hold line breaks, which would split the bar; a CR LF pair becomes two
// spaces.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}
}  // namespace

std::string StatusBarText(const TEditorState& editor, int squareSize, int col, int row) {
    const std::string zoom = "Zoom " + std::to_string(squareSize) + " px";
    const int index = editor.CurrentFloor;
    // The index is checked here because Floors is read with it below without a bounds check.
    if (!editor.MapOpen || !editor.HasFloors || index < 0 ||
        index >= static_cast<int>(editor.CurrentMap.Floors.size()))
        return (editor.MapOpen ? UiTr("StatusBar", "Žádné patro")
                               : UiTr("StatusBar", "Žádná mapa")) +
               "   |   " + zoom;
    const TFloor& floor = editor.CurrentMap.Floors[index];
    std::string text = UiFormat(UiTr("StatusBar", "Patro %1 - %2"),
                                {PadNumber(index + 1, 2, '0'), OneLine(Cp1250ToUtf8(floor.Name))});
    // Contains must come first, since Squares is indexed directly, column before row.
    if (floor.Contains(col, row)) {
        const TSquare& sq = floor.Squares[col][row];
        text += UiFormat(UiTr("StatusBar", "   |   Sloupec %1"), {PadNumber(col + 1, 4, '0')});
        text += UiFormat(UiTr("StatusBar", "   |   Řada %1"),
                         {NumberToLetters(row, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4, 'A')});
        text += UiFormat(UiTr("StatusBar", "   |   Povrch %1"), {std::to_string(sq.Surface)});
        text += UiFormat(UiTr("StatusBar", "   |   Stav %1"), {StatusName(sq.Status)});
        // A null legend shows as a bare dash, while a legend with empty text shows as a pair of
        // quotes.
        const TLegend* legend = editor.CurrentMap.LegendAt(sq.LegendIndex);
        text += UiFormat(
            UiTr("StatusBar", "   |   Legenda %1"),
            {legend ? "\"" + OneLine(Cp1250ToUtf8(legend->Text)) + "\"" : std::string("-")});
    }
    return text + "   |   " + zoom;
}
