/*
 * Builds the four 40 x 40 masks and uses them to dim a square's picture according to its status.
 * PrepareMasks has to run first, since ComposeSquare takes its result, looks up the surface's
 * pictures in the catalogue and leaves the blending to ComposeSquarePicture.
 */
#include "tile_masks.h"

#include <cstdlib>

#include "pencil_look.h"

namespace {
constexpr int kSize = 40;

QImage Filled(int grey) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(qRgb(grey, grey, grey));
    return image;
}

// A 1-pixel line as the raster canvas draws it: Bresenham from the start point, the end point
// itself left out, pixels outside the picture dropped.
void DrawLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // On the lattice's 45 degree lines dx = 40 and dy = -40, so the error stays 0 and both tests
    // below pass: x and y step together.
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        // Lattice lines run outside the picture, and scanLine must not be asked for such a row.
        if (x0 >= 0 && x0 < image.width() && y0 >= 0 && y0 < image.height())
            reinterpret_cast<QRgb*>(image.scanLine(y0))[x0] = colour;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void DrawLattice(QImage& image, int firstK, int grey) {
    const QRgb colour = qRgb(grey, grey, grey);
    // firstK 0 gives d = 0, 8 .. 40 and firstK 1 gives 4, 12 .. 36, so the two lattices interleave
    // without sharing a line.
    for (int k = firstK; k <= 10; k += 2) {
        const int d = 4 * k;
        DrawLine(image, 0, d, 40, d + 40, colour);
        DrawLine(image, 40, d, 0, d + 40, colour);
        // This line leaves out its end (0, -d); for d = 0 that is the corner pixel, which the
        // first line has already drawn.
        DrawLine(image, 40, 40 - d, 0, -d, colour);
        DrawLine(image, 0, 40 - d, 40, -d, colour);
    }
}

// picture AND first, then OR second, on every channel of every pixel.
QImage Masked(const QImage& picture, const QImage& first, const QImage& second) {
    // Rows are read as 40 QRgb values unchecked, so all three pictures must be 40 x 40 with 32-bit
    // pixels.
    QImage result(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const QRgb* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const QRgb* o = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        // With masks A0 and 20, a channel of 0F becomes 00, then 20, while FF becomes A0.
        for (int x = 0; x < kSize; ++x) out[x] = ((in[x] & a[x]) | o[x]) | 0xFF000000u;
    }
    return result;
}
}  // namespace

TTileMasks PrepareMasks() {
    TTileMasks masks;
    masks.UnKnownMask = Filled(160);
    DrawLattice(masks.UnKnownMask, 0, 64);
    masks.UnKnown2Mask = Filled(32);
    DrawLattice(masks.UnKnown2Mask, 1, 96);
    masks.UnSeenMask = Filled(160);
    masks.UnSeen2Mask = Filled(80);
    return masks;
}

QImage ComposeSquarePicture(const QImage& standard, const QImage* pencil, int status,
                            bool pencilMode, const TTileMasks& masks) {
    if (pencilMode && status == ssPencil)
        return ToTileSize(pencil && !pencil->isNull() ? *pencil : standard);
    const QImage picture = ToTileSize(standard);
    // A null picture has no rows for Masked to read.
    if (picture.isNull()) return picture;
    switch (status) {
        case ssHidden:
            return Masked(picture, masks.UnKnownMask, masks.UnKnown2Mask);
        case ssMixed:
            return Masked(picture, masks.UnSeenMask, masks.UnKnown2Mask);
        case ssPencil:
            return Masked(picture, masks.UnSeenMask, masks.UnSeen2Mask);
        default:
            return picture;
    }
}

QImage ComposeSquare(const TTileCatalogue& catalogue, const TTileMasks& masks, int surface,
                     int status, bool pencilMode) {
    const QImage* standard = catalogue.Picture(surface);
    // Only a missing standard picture ends here; a missing pencil picture is passed on as null.
    if (!standard) return {};
    return ComposeSquarePicture(*standard, catalogue.PencilPicture(surface), status, pencilMode,
                                masks);
}
