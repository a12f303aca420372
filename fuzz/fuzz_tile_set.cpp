// Tile-set control files: any bytes must be read without a crash, hang or stray write.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tile_sets.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty program folder: every picture is missing, so only the reader itself runs.
    static const fs::path home = [] {
        const fs::path path = fs::temp_directory_path() / "qal_fuzz_tile_set";
        fs::create_directories(path / "Tiles");
        return path;
    }();
    TTileCatalogue catalogue;
    TTileLoadOptions options;
    options.Threads = 1;
    options.Seed = 1;
    TTileSetReader reader(catalogue, {home, home / "Tiles", home / "PencilDrawing"}, options);
    reader.ReadTileSetText(std::string(reinterpret_cast<const char*>(data), size));
    const std::string report = reader.Finish();
    // The catalogue's own invariants.
    if (!catalogue.KnownTiles.empty() && catalogue.KnownTiles[0]) __builtin_trap();
    for (const TOneSet& set : catalogue.KnownSets) {
        if (set.Tiles.empty() || set.ShortName.size() > 20) __builtin_trap();
        for (const TSetEntry& entry : set.Tiles)
            if (!catalogue.Tile(entry.TileNumber)) __builtin_trap();
    }
    if (TilesReport(catalogue).empty() || report.empty() != catalogue.KnownTiles.empty())
        __builtin_trap();
    return 0;
}
