#pragma once
// Names in the panels (threads, prefabs, tile sets, floors) can be 255 characters long. Shown
// whole they would widen their panel over the edit grid; here they are elided to the width the
// panel gives, and the hint over an elided item shows its whole text.

#include <QComboBox>
#include <QListWidget>

// From now on the list's items are elided to its width, never scrolled sideways, and the list's
// size no longer follows its widest item. An item that does not fit shows its whole text as
// its hint; other items keep the list's own hint.
void ElideListItems(QListWidget* list);

// The same for a combo box: call it once, then ElideComboItems after every fill. The combo's
// width no longer follows its items; the shown texts are elided to it and follow its resizes,
// and an elided current item shows its whole text as the hint. itemText gives the elided
// text (whole while the combo was never shown), ComboItemFullText the whole one.
void ElideComboBox(QComboBox* combo);
void ElideComboItems(QComboBox* combo);
QString ComboItemFullText(const QComboBox* combo, int index);
