#pragma once
// Shape changes of one floor (rows and columns in and out) and moving one square to the floor
// above or below through the floors' offsets.

#include "map_model.h"

// surface: a tile number, or -1 (and 0) for "no surface chosen"; status: 0..3, or -1 (or
// StatusUnchanged) for "keep".
void InsertColumns(TFloor& floor, int position, int count, int surface, int status);
void InsertRows(TFloor& floor, int column, int position, int count, int surface, int status);
void DeleteColumns(TFloor& floor, int start, int count);
void DeleteRows(TFloor& floor, int start, int count);

enum class TMoveSquareResult { Moved, NoFloorThere, OutsideTarget };
// Copies square (x, y) of state.CurrentFloor over the square at the same place of the shared grid
// on the floor above (direction -1) or below (+1); records one undo step for the overwritten
// square and sets MapModified. The source square stays as it is.
TMoveSquareResult MoveSquareToFloor(TEditorState& state, int x, int y, int direction);
