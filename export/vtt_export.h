#pragma once
// The floor for virtual tabletops: a Universal VTT file (".dd2vtt", JSON) with the picture of a
// rectangle of one floor as a base64 PNG, the walls that block sight taken from the wall
// threads' connection masks, and the doors as portals. Coordinates are in squares from the
// rectangle's top-left corner.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config.h"
#include "map_model.h"
#include "picture_writers.h"
#include "thread_def.h"
#include "tile_catalogue.h"

constexpr int kVttMinPixels = 50;
constexpr int kVttMaxPixels = 300;

struct TVttParams {
    int PixelsPerGrid = 100;  // kVttMinPixels..kVttMaxPixels
    StatusFilter Filter = sfKnown;
    std::vector<TThreadDef> Walls;  // threads whose tiles block sight
    std::vector<TThreadDef> Doors;  // threads whose tiles are doors (a door is never a wall)
};

struct TVttPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const TVttPoint&) const = default;
};
using TVttLine = std::vector<TVttPoint>;

struct TVttPortal {
    TVttPoint Position;
    TVttPoint From, To;   // the door's ends across its square
    double Rotation = 0;  // radians: 0 west-east, pi/2 north-south
    bool operator==(const TVttPortal&) const = default;
};

struct TVttGeometry {
    // Straight lines of two points (wall runs) and closed outlines of five (pillars), by row,
    // then column of their first point.
    std::vector<TVttLine> Lines;
    std::vector<TVttPortal> Portals;  // square by square, row by row
};

// The walls and doors of the rectangle (inside the floor) as the filter shows them.
TVttGeometry VttGeometry(const TFloor& floor, const TRect& rect, const TVttParams& params);

// The file without its picture: every field, "image" last and empty (the writer streams it).
std::string VttJsonHead(const TRect& rect, const TVttParams& params, const TVttGeometry& geometry);

// Writes the file through the atomic writer: kPictureWritten, kPictureCancelled when
// options.Progress said stop, kPictureFailed (error, when given, says why in Czech, UTF-8) for
// a rectangle outside the floor, a size out of range or a file that cannot be written. The old
// file stays whole on every failure.
int WriteVttFile(const TMorvaneMap& map, const TTileCatalogue& catalogue, const TConfig& config,
                 int floor, const TRect& rect, const TVttParams& params,
                 const std::filesystem::path& file, const TPictureOptions& options = {},
                 std::string* error = nullptr);
