#include "tile_catalogue.h"

const TTileInfo* TTileCatalogue::Tile(int number) const {
    if (number < 1 || static_cast<std::size_t>(number) >= KnownTiles.size()) return nullptr;
    return KnownTiles[static_cast<std::size_t>(number)].get();
}

const QImage* TTileCatalogue::Picture(int number) const {
    const TTileInfo* tile = Tile(number);
    if (!tile || tile->NotLoaded || tile->TileListIndex < 0 ||
        static_cast<std::size_t>(tile->TileListIndex) >= TileList.size())
        return nullptr;
    return &TileList[static_cast<std::size_t>(tile->TileListIndex)];
}

const QImage* TTileCatalogue::PencilPicture(int number) const {
    const TTileInfo* tile = Tile(number);
    if (!tile || tile->NotLoaded || tile->PencilListIndex < 0 ||
        static_cast<std::size_t>(tile->PencilListIndex) >= HandDrawnList.size())
        return nullptr;
    return &HandDrawnList[static_cast<std::size_t>(tile->PencilListIndex)];
}
