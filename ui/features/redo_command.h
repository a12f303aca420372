#pragma once
// "Znovu" (Ctrl+Y, Ctrl+Shift+Z) in the "Úpravy" menu right after "Zpět", with its toolbar
// button after the one of "Zpět".

class QAction;
class TQALmain;

QAction* AddRedoCommand(TQALmain& window);
