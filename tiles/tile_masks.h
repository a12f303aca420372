#pragma once
// The mask pictures that dim squares the heroes have not seen, and the composition of a square's
// 40 x 40 picture from its tile pictures, its status and the pencil drawing mode. The edit grid
// and the image export both draw squares through ComposeSquare.

#include <QImage>

#include "map_model.h"
#include "tile_catalogue.h"

struct TTileMasks {
    QImage UnKnownMask;   // (160,160,160) with a lattice of (64,64,64) diagonals
    QImage UnKnown2Mask;  // (32,32,32) with the (96,96,96) diagonals between those
    QImage UnSeenMask;    // (160,160,160)
    QImage UnSeen2Mask;   // (80,80,80)
};

// The four masks, 40 x 40, Format_RGB32.
TTileMasks PrepareMasks();

// The picture of a square from its standard picture (and pencil picture, may be null): with
// pencil mode on, an ssPencil square shows the pencil picture (the standard one when it has
// none) without masks; otherwise the standard picture is ANDed with the first and ORed with the
// second mask of its status, channel by channel (ssNormal and higher: unchanged). The standard
// picture is brought to 40 x 40 first when it is not so already.
QImage ComposeSquarePicture(const QImage& standard, const QImage* pencil, int status,
                            bool pencilMode, const TTileMasks& masks);

// The same for a square of the map. Returns a null image when the square has no usable picture
// (surface 0, not in the catalogue, or not loaded): the caller then draws the white cross.
QImage ComposeSquare(const TTileCatalogue& catalogue, const TTileMasks& masks, int surface,
                     int status, bool pencilMode);
