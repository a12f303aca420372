/*
 * Turns the loaded catalogue into what the tile tables and viewer show, without changing it; the
 * item order built by SchemeComboItems is the numbering SchemeTiles decodes, so the two must
 * change together.
 */
#include "tile_schemes.h"

#include "cp1250.h"
#include "text_helpers.h"
#include "ui_text.h"

std::vector<std::string> SchemeComboItems(const TTileCatalogue& catalogue) {
    // The same entry as the combo box shows before the catalogue is there.
    std::vector<std::string> items{UiTr("SchemeCombo", "Všechny dlaždice")};
    for (const TOneSet& set : catalogue.KnownSets) items.push_back(Cp1250ToUtf8(set.Name));
    return items;
}

TOneSet SchemeTiles(const TTileCatalogue& catalogue, int item) {
    TOneSet shown;
    if (item == 0) {
        for (std::size_t n = 1; n < catalogue.KnownTiles.size(); ++n) {
            const TTileInfo* tile = catalogue.KnownTiles[n].get();
            if (!tile) continue;
            // The cast loses nothing for tiles added by LoadTile, which refuses numbers above
            // 65535.
            shown.Tiles.push_back(
                TSetEntry{static_cast<uint16_t>(n), tile->TileListIndex, tile->PencilListIndex});
        }
    } else if (item >= 1 && static_cast<std::size_t>(item) <= catalogue.KnownSets.size()) {
        shown.Tiles = catalogue.KnownSets[static_cast<std::size_t>(item) - 1].Tiles;
    }
    return shown;
}

int TileTableRowCount(std::size_t entries, int columns) {
    if (columns < 1) columns = 1;
    // Rounds up, so a partly filled last row counts: 7 entries in 3 columns give (7 + 2) / 3 = 3,
    // and no entries give 0.
    return static_cast<int>((entries + static_cast<std::size_t>(columns) - 1) /
                            static_cast<std::size_t>(columns));
}

int ViewerNextIndex(int index, int count) {
    // Wraps after the last picture (4 of 5 gives 0); the count test also prevents a modulo by
    // zero.
    return count > 0 ? (index + 1) % count : 0;
}

int ViewerPreviousIndex(int index, int count) {
    if (index <= 0) return count > 0 ? count - 1 : 0;
    return index - 1;
}

int ViewerJumpIndex(const std::string& text, int count) {
    const auto value = ParseInt(text);
    if (!value || *value < 0 || *value >= count) return 0;
    return *value;
}
