#pragma once
// The partner site's map file: one line of quoted items "tile*x*visibility;", one per square
// of a single 30 x 30 floor, row by row from the top left. Partner tile numbers are kept in
// the editor as 60000 plus the partner number.

#include <cstdint>
#include <filesystem>
#include <string>

#include "file_io.h"
#include "map_model.h"

constexpr int UlmarSide = 30;
constexpr int UlmarSquares = UlmarSide * UlmarSide;
constexpr uint16_t UlmarTileBase = 60000;
// Far above any real file (900 items take about 10 KB); keeps a hostile file out of memory.
constexpr std::uintmax_t MaxUlmarFileSize = MaxTextFileBytes;

// ReadUlmarMap's answer for a file name that does not end in the lower-case ".dat".
constexpr int UlmarNameRefused = -1;

// True when the file's name ends in ".dat" (lower case) where ".dat" first occurs in it.
bool IsUlmarFileName(const std::filesystem::path& path);

// Reads a partner map into a fresh map of one floor "Ulmar 1.patro" and hands it over in map
// only on success. Returns the number of squares read (at most 900), or UlmarNameRefused
// (nothing read, map untouched). Throws TFileError when the file cannot be read (map
// untouched).
int ReadUlmarMap(const std::filesystem::path& path, TMorvaneMap& map);
// The same on a text already in memory (the file name test is the caller's).
int ParseUlmarMap(const std::string& text, TMorvaneMap& map);

// One floor of 30 columns whose first column has 30 rows, in an open map.
bool UlmarShapeOk(const TMorvaneMap& map, bool mapOpen);
// Squares of the single floor without a partner tile (Surface below 60000). The writer leaves
// them out, so every later square would read back at an earlier place.
int SquaresWithoutPartnerTile(const TMorvaneMap& map);
// The file text for a map of the right shape (cp1250, CR LF).
std::string UlmarMapText(const TMorvaneMap& map);
// Writes the file through a temporary file (the previous file stays on failure). False, with
// nothing written, when the map does not have the right shape; throws TFileError on a write
// error.
bool WriteUlmarMap(const TMorvaneMap& map, const std::filesystem::path& path);

// Message texts (UTF-8, Czech source texts): shown through UiTr("Ulmar", ...).
extern const char* const TextUlmarWrongShape;
extern const char* const TextUlmarSaved;
// The warning before writing a map with squares the file cannot hold in place.
std::string UlmarMissingTilesWarning(int count);
