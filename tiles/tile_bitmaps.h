#pragma once
// Tile bitmaps on disk: reading a Windows bitmap as a 40 x 40 tile picture with bounds on what a
// file may make us allocate, and the 1-bit bitmaps of the pencil cache.

#include <QImage>
#include <ctime>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Sides above this are no tile pictures (tiles are 40 x 40; larger pictures are scaled down).
constexpr int MaxTilePictureSide = 4096;

// The bytes a Windows bitmap takes as its headers declare it (headers, palette, pixel data;
// for RLE the most its codes can take), or 0 when the headers are no bitmap that a tile picture
// can be: another format, a side of 0 or above MaxTilePictureSide, an unknown bit depth or
// compression. head holds the file's first bytes (up to 54 are looked at).
std::size_t DeclaredBitmapBytes(std::string_view head);

// The tile picture of a bitmap's bytes: decoded and stretched to 40 x 40 (Format_RGB32), or a
// null image when the bytes are no such bitmap. Bytes past the declared size are ignored.
QImage DecodeTileBitmap(std::string_view bytes);

// Reads a bitmap file (regular files only) as a tile picture. Only the declared bytes are read,
// and large pictures wait for one of a few slots, so that loading on every core at once stays
// within a bounded amount of memory. Null when the file is no such bitmap or cannot be read.
QImage ReadTileBitmap(const std::filesystem::path& path);
// The same read with what the open file tells of itself, so that a catalogue load opens each
// picture once and asks nothing else: found is false when the path names no regular file (or
// cannot be opened), modified is the file's modification time.
QImage ReadTileBitmap(const std::filesystem::path& path, bool& found, struct timespec& modified);

// A 1-bit Windows bitmap of a black-and-white picture: palette black, white; a pixel that is
// not black is white.
std::string MonoBitmap(const QImage& picture);

// Writes a pencil picture as MonoBitmap into an unnamed file of the target's folder that gets
// the target's name once complete (replacing what stood there), so that no name exists that
// could have been planted and nobody sees the file half written. Where the system has no
// unnamed files (or unnamedFile is false), through a temporary file of an unpredictable name
// made with O_EXCL and O_NOFOLLOW, renamed over the target: that costs twice the time. No
// fsync: the cache can always be made again, and syncing thousands of small files would
// dominate a cold start. False on failure (nothing is left behind).
bool SavePencilBitmap(const QImage& pencil, const std::filesystem::path& path,
                      bool unnamedFile = true);
