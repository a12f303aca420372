/*
 * Marks a square cell with two rings, both drawn by one lambda that combines each ring pixel with
 * the picture below.
 */
#include "selection_frame.h"

void DrawTileSelectionFrame(QImage& cell) {
    auto ring = [&](int inset, int width, auto op) {
        const int n = cell.width();
        for (int y = inset; y < n - inset; ++y) {
            auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
            for (int x = inset; x < n - inset; ++x) {
                const bool inner = x >= inset + width && x < n - inset - width &&
                                   y >= inset + width && y < n - inset - width;
                if (!inner) line[x] = 0xFF000000u | op(line[x]);
            }
        }
    };
    // The order matters: lime sets green to 255 at insets 1 to 4, then the XOR turns it to 0 and
    // inverts blue at insets 3 and 4.
    ring(1, 4, [](QRgb p) { return p | 0x0000FF00u; });
    ring(3, 2, [](QRgb p) { return (p ^ 0x0000FFFFu) & 0x00FFFFFFu; });
}
