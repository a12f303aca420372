#pragma once
// The bent arrow of the "Zpět" toolbar picture; "Znovu" draws it turned the other way.

class QPainter;

// Draws the arrow on a 24 x 24 picture; leaves the painter's pen and brush changed.
void DrawUndoArrow(QPainter& p);
