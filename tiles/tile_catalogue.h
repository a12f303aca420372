#pragma once
// The tile catalogue: every surface a square can carry, read once at start-up from the tile-set
// control files, with each tile's 40 x 40 standard and pencil pictures.

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TTileInfo {
    bool NotLoaded = true;
    std::string SetName;          // cp1250, at most 255
    std::string FileName;         // picture file text as written on the defining line
    std::string WebName;          // web picture path ("Dungeon/Wall01.gif")
    std::string DeclaredWebName;  // text of a repeated line in the same set; only reported
    int32_t TileListIndex = -1;
    int32_t PencilListIndex = -1;
};

struct TSetEntry {
    uint16_t TileNumber = 0;
    int32_t TileListIndex = -1;
    int32_t PencilListIndex = -1;
};
using TSetArray = std::vector<TSetEntry>;

struct TOneSet {
    std::string Name;
    std::string ShortName;  // first 20 characters of Name
    std::string Author;
    TSetArray Tiles;
};
using TKnownSets = std::vector<TOneSet>;

// Where the catalogue reads and writes.
struct TTileFolders {
    std::filesystem::path ProgramFolder;        // "preload.rep" and "tiles.rep" go here
    std::filesystem::path TilesFolder;          // control files and tile pictures
    std::filesystem::path PencilDrawingFolder;  // the pencil-picture cache
};

class TTileCatalogue {
  public:
    std::vector<std::unique_ptr<TTileInfo>> KnownTiles;  // by tile number; index 0 always null
    TKnownSets KnownSets;
    std::vector<QImage> TileList;       // standard pictures, Format_RGB32, 40 x 40
    std::vector<QImage> HandDrawnList;  // pencil pictures, Format_RGB32, 40 x 40

    // The tile of a number, or nullptr.
    const TTileInfo* Tile(int number) const;
    // The standard / pencil picture of a tile number, or nullptr when there is none.
    const QImage* Picture(int number) const;
    const QImage* PencilPicture(int number) const;
};
