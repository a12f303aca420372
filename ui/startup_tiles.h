#pragma once
// The tile work of the start-up: the catalogue with its pictures and the four masks.

#include <QImage>

#include "folders.h"
#include "tile_catalogue.h"

struct TStartupMasks {
    QImage UnKnownMask;
    QImage UnKnown2Mask;
    QImage UnSeenMask;
    QImage UnSeen2Mask;
};

// Builds the catalogue of the program folder (writing its reports and the pencil cache) and
// returns the masks the edit grid draws with.
TStartupMasks LoadTilesForStartup(TTileCatalogue& catalogue, const TFolders& folders);
