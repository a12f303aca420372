/*
 * Runs the undo or redo step and turns a failed one into a beep and false.
 */
#include "undo_commands.h"

#include "map_model.h"

bool UndoCommand(TEditorState& state, UserDialogs& dialogs) {
    if (TakeBackLastStep(state)) return true;
    dialogs.Beep();
    return false;
}

bool RedoCommand(TEditorState& state, UserDialogs& dialogs) {
    if (RedoLastStep(state)) return true;
    dialogs.Beep();
    return false;
}
