#pragma once
// The undo and redo commands of the menu, the toolbar and the grid's square menu.

#include "map_model.h"
#include "user_dialogs.h"

// "Zpět": takes the newest undo step back; beeps when there is nothing to take back. True when a
// step was taken back (the caller repaints the grid).
bool UndoCommand(TEditorState& state, UserDialogs& dialogs);
// "Znovu": brings the newest step taken back again; beeps when there is none.
bool RedoCommand(TEditorState& state, UserDialogs& dialogs);
