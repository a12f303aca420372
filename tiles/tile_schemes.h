#pragma once
// What the tile tables offer: the scheme combo's items, the entries of a scheme choice, and the
// tile viewer's index stepping. Plain logic; the widgets only show it.

#include <cstddef>
#include <string>
#include <vector>

#include "tile_catalogue.h"

// The scheme combo's items, UTF-8: "Všechny dlaždice", then every set's Name in load order.
std::vector<std::string> SchemeComboItems(const TTileCatalogue& catalogue);

// ShownTiles for scheme combo item k: item 0 lists every defined tile in ascending number (also
// those whose picture did not load), item k >= 1 is a copy of set k-1's entries. Any other k
// gives no entries. Only Tiles of the result is filled.
TOneSet SchemeTiles(const TTileCatalogue& catalogue, int item);

// Rows a tile table needs for the entries at the given number of columns.
int TileTableRowCount(std::size_t entries, int columns);

// The tile viewer's picture index after "--->", "<---" and a number typed into the jump field
// (a text that is no number, negative or not below count gives 0).
int ViewerNextIndex(int index, int count);
int ViewerPreviousIndex(int index, int count);
int ViewerJumpIndex(const std::string& text, int count);
