/*
 * Checked lookups that take a tile number to its entry and, through the list indexes stored there,
 * to a picture; a miss at either step gives null.
 */
#include "tile_catalogue.h"

namespace {

// The picture at index of a picture list, or null when the index is outside it.
const QImage* ListPicture(const std::vector<QImage>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    // Points into the list itself, so it is valid only until that list grows or is replaced.
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

const TTileInfo* TTileCatalogue::Tile(int number) const {
    // Slots of undefined numbers are empty, so a number in range can still give null.
    if (number < 1 || static_cast<std::size_t>(number) >= KnownTiles.size()) return nullptr;
    return KnownTiles[static_cast<std::size_t>(number)].get();
}

const QImage* TTileCatalogue::Picture(int number) const {
    const TTileInfo* tile = Tile(number);
    if (!tile || tile->NotLoaded) return nullptr;
    return ListPicture(TileList, tile->TileListIndex);
}

const QImage* TTileCatalogue::PencilPicture(int number) const {
    const TTileInfo* tile = Tile(number);
    if (!tile || tile->NotLoaded) return nullptr;
    return ListPicture(HandDrawnList, tile->PencilListIndex);
}
