#pragma once
// Zoom with Ctrl + mouse wheel and the status bar text of the square under the pointer.

#include <string>

#include "cell_painter.h"
#include "grid_geometry.h"
#include "window_state.h"

struct TEditorState;

// The square size `steps` sizes away from size in the order 10, 20, 30, 40 (positive: larger),
// kept within those four.
int ZoomedSquareSize(int size, int steps);

// The first shown column and row that put the square (col, row) under the pointer pixel (x, y)
// again once the grid is laid out as `after` says; an axis where the pointer is over the
// headers keeps after's value. The scroll bars bring the result into their range.
TGridPoint AnchoredScroll(const TGridGeometry& after, int x, int y, int col, int row);

// The status bar (UTF-8): the floor as the floor list names it, then for a square of that floor
// its column number and row letters as the headers show them, its surface, state and legend;
// the zoom last. (col, row) outside the floor leaves the square out.
std::string StatusBarText(const TEditorState& editor, int squareSize, int col, int row);
