#pragma once
// The HTML page of a map: nearly all of its text comes from the fragments of "export.cfg"
// (read into the configuration at start-up); the writer puts them in order around the squares'
// web pictures, the pop-up calls of their legends and the coordinate cells.

#include <cstdint>
#include <filesystem>
#include <string>

#include "config.h"
#include "map_model.h"
#include "tile_catalogue.h"

// Everything a page needs besides the floor and the rectangle.
struct THtmlExport {
    const TMorvaneMap& Map;
    const TTileCatalogue& Catalogue;
    const TConfig& Config;
    int SquareSizeCode = 4;  // 1..4: 10, 20, 30 or 40 pixel squares
    uint32_t GridColor = 0;  // 0xRRGGBB, printed as RRGGBB
    int GridWidth = 2;       // 0..3
    int TitleKind = 2;       // 0 no floor name, 1 floor name, 2 floor name in big type
    StatusFilter Filter = sfKnown;
    int CoordMode = 2;  // 0 none, 1 absolute, 2 relative
};

// The page head and foot (CR LF after each line).
void AppendPageHead(const THtmlExport& page, std::string& out);
void AppendPageFoot(const THtmlExport& page, std::string& out);
// One floor block for the rectangle (inclusive; it may reach outside the floor), appended.
void WriteFloorHtml(const THtmlExport& page, std::string& out, int floor, const TRect& rect);
// The same block as a complete page in its own file. Throws TFileError.
void WriteFloorHtml(const THtmlExport& page, const std::filesystem::path& file, int floor,
                    const TRect& rect);
// Every floor, whole, in floor order. Throws TFileError.
void WriteMapHtml(const THtmlExport& page, const std::filesystem::path& file);
// The part of each floor (all floors with floor -1, else only that one) whose squares pass the
// filter, widened by margin; floors with no such square write nothing. Throws TFileError.
void WriteVisibleHtml(const THtmlExport& page, const std::filesystem::path& file, int margin,
                      int floor);

// The row code of the coordinate cells: N in letters ("ZABC..." base 26), four characters.
std::string HtmlRowCode(int n);
