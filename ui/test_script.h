#pragma once
// A hidden hook for end-to-end tests of the real program: when QAL_TEST_SCRIPT names a file,
// its lines are carried out one after another on the running window, as a user would click:
//   tool N            choose tool tab N (0 surface, 1 legend, 2 area, 3 thread)
//   tile N            choose tile number N in the palette
//   click L|R COL ROW press and release that button over the square (COL, ROW)
//   answer Ano|Ne     wait for a message box and press that button (its text goes to stderr)
//   item NAME         run the menu item with that object name
// Unknown lines are reported on stderr and skipped.

class TQALmain;

void StartTestScriptFromEnvironment(TQALmain& window);
