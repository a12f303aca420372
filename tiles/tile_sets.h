#pragma once
// Building the tile catalogue from the tile-set control files ("*.txt" in TilesFolder, magic
// "MORVANETILESET") and the two load reports "preload.rep" and "tiles.rep".
//
// Reading happens in two stages so that start-up with big tile sets uses every core: the control
// files are parsed in order and every new tile is queued (LoadTile), then Finish() loads the
// queued pictures and their pencil looks in parallel and hands out list indexes, set entries
// and report lines in the order the lines were read. The result is the same as loading each
// tile on the spot, whatever the number of threads.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tile_catalogue.h"

struct TTileLoadOptions {
    // Threads for the picture work; 0 means one per core.
    int Threads = 0;
    // Seed of the pencil look's random draws; empty means seeded from the clock. With a seed the
    // whole result is reproducible.
    std::optional<uint64_t> Seed;
};

class TTileSetReader {
  public:
    TTileSetReader(TTileCatalogue& catalogue, const TTileFolders& folders,
                   const TTileLoadOptions& options = {});
    ~TTileSetReader();
    TTileSetReader(const TTileSetReader&) = delete;
    TTileSetReader& operator=(const TTileSetReader&) = delete;

    // Applies the control-file rules to one file. An existing file that cannot be read adds
    // nothing and leaves a line in the report; returns 0, or -1 for such a file.
    int ReadTileSetFile(const std::filesystem::path& file);
    // The same for the bytes of a control file (cp1250 text).
    void ReadTileSetText(const std::string& content);
    // Creates tile number (1..65535) from the file text and set name and queues its pictures.
    // False, and nothing done, when the number is out of range or already in the catalogue.
    bool LoadTile(int number, const std::string& fileText, const std::string& setName);

    // Loads every queued picture, fills TileList, HandDrawnList, the tiles' indexes and the set
    // entries. Returns the report lines for "preload.rep" below its first line (cp1250, CR LF).
    std::string Finish();

  private:
    struct TImpl;
    std::unique_ptr<TImpl> m_impl;
};

// Builds KnownTiles and KnownSets from every control file of TilesFolder (sorted by name without
// regard to case) and writes "preload.rep" and "tiles.rep" into ProgramFolder. Returns 0, or -1
// when a report could not be written (the catalogue is built all the same).
int LoadTileSets(TTileCatalogue& catalogue, const TTileFolders& folders,
                 const TTileLoadOptions& options = {});

// The content of "tiles.rep" for a catalogue (cp1250, CR LF).
std::string TilesReport(const TTileCatalogue& catalogue);

// The picture path P of a file text: ".bmp" appended unless it ends so in any case, one leading
// "\" or "/" dropped.
std::string TilePicturePath(const std::string& fileText);
// The web picture path of P: its last three characters replaced by "gif", "\" turned into "/".
std::string TileWebName(const std::string& picturePath);
