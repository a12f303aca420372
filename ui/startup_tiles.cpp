/*
 * Fills the caller's catalogue from three folders, then prepares the tile masks and copies four of
 * them into the result.
 */
#include "startup_tiles.h"

#include "tile_masks.h"
#include "tile_sets.h"

TStartupMasks LoadTilesForStartup(TTileCatalogue& catalogue, const TFolders& folders) {
    LoadTileSets(catalogue,
                 {folders.ProgramFolder, folders.TilesFolder, folders.PencilDrawingFolder});
    const TTileMasks masks = PrepareMasks();
    return {masks.UnKnownMask, masks.UnKnown2Mask, masks.UnSeenMask, masks.UnSeen2Mask};
}
