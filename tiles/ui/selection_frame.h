#pragma once
// The frame that marks the chosen tile in the tile tables (the editor's palette and the bulk
// changer), so both draw it alike.

#include <QImage>

// Draws into a square Format_RGB32 cell picture: a 4-pixel lime ring merged in at inset 1, then
// a 2-pixel aqua ring XORed in at inset 3.
void DrawTileSelectionFrame(QImage& cell);
