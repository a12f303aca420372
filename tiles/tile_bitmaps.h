#pragma once
// Tile bitmaps on disk: reading a Windows bitmap as a 40 x 40 tile picture with bounds on what a
// file may make us allocate, and the 1-bit bitmaps of the pencil cache.

#include <sys/stat.h>

#include <QImage>
#include <cstddef>
#include <ctime>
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
// A picture opened for reading: its descriptor (-1 when it cannot be opened or is no regular
// file) and its status.
struct TOpenedPicture {
    int Fd = -1;
    struct stat Info {};
};
// Opens a picture and asks the system to start reading it. Opening a batch of pictures first
// lets the disk read them all at once instead of one by one.
TOpenedPicture OpenTilePicture(const std::filesystem::path& path);
// The read of a picture opened so, which it closes.
QImage ReadTileBitmap(const TOpenedPicture& picture, bool& found, struct timespec& modified);

// A 1-bit Windows bitmap of a black-and-white picture: palette black, white; a pixel that is
// not black is white.
std::string MonoBitmap(const QImage& picture);

// Writes a pencil picture as MonoBitmap into the cache file path, made anew with O_EXCL and
// O_NOFOLLOW after whatever stood under the name is removed (an outdated cache file, a planted
// link: never followed). No temporary name and no fsync: thousands of small files are made on a
// cold start, and a temporary's extra link or rename cost a sixth of the start's time. A file
// that a killed run or a crash leaves half written is refused when read (ReadPencilCache) and
// made again; a failed write removes the file it made. False on failure.
bool SavePencilBitmap(const QImage& pencil, const std::filesystem::path& path);
// Reads a pencil cache file as ReadTileBitmap does, refusing one that holds less than its
// headers declare.
QImage ReadPencilCache(const std::filesystem::path& path, bool& found, struct timespec& modified);
