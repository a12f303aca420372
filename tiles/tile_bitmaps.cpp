#include "tile_bitmaps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <semaphore>
#include <string_view>

#include "bitmap_decode.h"
#include "file_io.h"
#include "pencil_look.h"
#include "regular_file.h"

namespace fs = std::filesystem;

namespace {
uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Pictures with more bytes than this wait for a slot: at most two are read, decoded and scaled
// at a time (each takes about four times its declared size while it is worked on).
constexpr std::size_t kLargePicture = std::size_t{4} << 20;
std::counting_semaphore<2> g_largePictureSlots(2);

class TLargePictureSlot {
  public:
    explicit TLargePictureSlot(bool needed) : m_held(needed) {
        if (m_held) g_largePictureSlots.acquire();
    }
    ~TLargePictureSlot() {
        if (m_held) g_largePictureSlots.release();
    }
    TLargePictureSlot(const TLargePictureSlot&) = delete;
    TLargePictureSlot& operator=(const TLargePictureSlot&) = delete;

  private:
    bool m_held;
};

// Reads up to size bytes from the descriptor's current offset.
bool ReadUpTo(int fd, std::string& out, std::size_t size) {
    const std::size_t start = out.size();
    out.resize(start + size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out.data() + start + done, size - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(start + done);
    return true;
}
}  // namespace

std::size_t DeclaredBitmapBytes(std::string_view head) {
    constexpr std::size_t kFileHeader = 14;
    if (head.size() < kFileHeader + 12 || head[0] != 'B' || head[1] != 'M') return 0;
    const uint32_t dataOffset = LittleEndian(head, 10, 4);
    const uint32_t infoSize = LittleEndian(head, 14, 4);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (infoSize == 12) {  // OS/2 core header
        width = LittleEndian(head, 18, 2);
        height = LittleEndian(head, 20, 2);
        bits = LittleEndian(head, 24, 2);
    } else if (infoSize >= 40 && infoSize <= 124) {
        if (head.size() < kFileHeader + 40) return 0;
        width = static_cast<int32_t>(LittleEndian(head, 18, 4));
        height = static_cast<int32_t>(LittleEndian(head, 22, 4));
        bits = LittleEndian(head, 28, 2);
        compression = LittleEndian(head, 30, 4);
    } else {
        return 0;
    }
    if (height < 0) height = -height;  // top-down rows
    if (width <= 0 || height <= 0 || width > MaxTilePictureSide || height > MaxTilePictureSide)
        return 0;
    // Headers, colour masks and a palette of at most 256 entries, with room for a gap.
    if (dataOffset < kFileHeader + infoSize || dataOffset > kFileHeader + infoSize + 65536)
        return 0;
    uint64_t data = 0;
    switch (compression) {
        case 0:  // plain rows
        case 3:  // bit fields
        case 6:  // bit fields with alpha
            if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
                return 0;
            data = uint64_t((width * bits + 31) / 32) * 4 * uint64_t(height);
            break;
        case 1:  // RLE8
        case 2:  // RLE4
            // Two bytes per pixel at worst (runs of one), an end code per row, the end of data.
            data = 2 * uint64_t(width + 1) * uint64_t(height) + 2;
            break;
        default:
            return 0;
    }
    return static_cast<std::size_t>(dataOffset + data);
}

QImage DecodeTileBitmap(std::string_view bytes) {
    const std::size_t declared = DeclaredBitmapBytes(bytes);
    if (declared == 0) return {};
    // Pixels the data leaves out (rows of a cut file, RLE codes that stop or skip) are black:
    // the same picture on every run.
    const QByteArray data(bytes.data(), static_cast<qsizetype>(std::min(bytes.size(), declared)));
    const QImage image = DecodeBitmapBytes(data);
    if (image.isNull()) return {};
    return ToTileSize(image);
}

namespace {
// Reads the bitmap file opened as picture (which it closes); with whole, a file that holds less
// than its headers declare (a write that never finished) is refused.
QImage ReadBitmap(const TOpenedPicture& picture, bool& found, struct timespec& modified,
                  bool whole) {
    found = false;
    TFd fd(picture.Fd);
    if (fd.Get() < 0) return {};
    const struct stat& info = picture.Info;
    found = true;
    modified = info.st_mtim;
    std::string bytes;
    // Tile pictures are a few kilobytes: one read takes the headers and, mostly, all the rest.
    constexpr std::size_t kFirstRead = 64 << 10;
    if (!ReadUpTo(fd.Get(), bytes, std::min<std::size_t>(kFirstRead, std::size_t(info.st_size))))
        return {};
    const std::size_t declared = DeclaredBitmapBytes(bytes);
    if (declared == 0) return {};
    const std::size_t size = std::min<std::size_t>(declared, std::size_t(info.st_size));
    if (whole && std::size_t(info.st_size) < declared) return {};
    TLargePictureSlot slot(size > kLargePicture);
    if (size > bytes.size() && !ReadUpTo(fd.Get(), bytes, size - bytes.size())) return {};
    if (whole && bytes.size() < declared) return {};
    return DecodeTileBitmap(bytes);
}

TOpenedPicture OpenPicture(const fs::path& path) {
    TOpenedPicture picture;
    picture.Fd = OpenRegularFile(path.c_str(), false, &picture.Info);
    return picture;
}
}  // namespace

QImage ReadTileBitmap(const fs::path& path) {
    bool found = false;
    struct timespec modified {};
    return ReadTileBitmap(path, found, modified);
}

QImage ReadTileBitmap(const fs::path& path, bool& found, struct timespec& modified) {
    return ReadBitmap(OpenPicture(path), found, modified, false);
}

TOpenedPicture OpenTilePicture(const fs::path& path) {
    const TOpenedPicture picture = OpenPicture(path);
    if (picture.Fd >= 0) ::posix_fadvise(picture.Fd, 0, 0, POSIX_FADV_WILLNEED);
    return picture;
}

QImage ReadTileBitmap(const TOpenedPicture& picture, bool& found, struct timespec& modified) {
    return ReadBitmap(picture, found, modified, false);
}

QImage ReadPencilCache(const fs::path& path, bool& found, struct timespec& modified) {
    return ReadBitmap(OpenPicture(path), found, modified, true);
}

std::string MonoBitmap(const QImage& picture) {
    const int width = picture.width(), height = picture.height();
    const int rowBytes = ((width + 31) / 32) * 4;
    const uint32_t dataOffset = 14 + 40 + 8;
    std::string out;
    out.reserve(dataOffset + std::size_t(rowBytes) * std::size_t(height));
    out += "BM";
    PutLittleEndian(out, dataOffset + uint32_t(rowBytes * height), 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, dataOffset, 4);
    PutLittleEndian(out, 40, 4);  // BITMAPINFOHEADER
    PutLittleEndian(out, uint32_t(width), 4);
    PutLittleEndian(out, uint32_t(height), 4);  // bottom-up
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 0, 4);  // no compression
    PutLittleEndian(out, uint32_t(rowBytes * height), 4);
    PutLittleEndian(out, 3780, 4);
    PutLittleEndian(out, 3780, 4);
    PutLittleEndian(out, 2, 4);
    PutLittleEndian(out, 2, 4);
    PutLittleEndian(out, 0x00000000, 4);
    PutLittleEndian(out, 0x00FFFFFF, 4);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::string row(std::size_t(rowBytes), '\0');
        for (int x = 0; x < width; ++x)
            if ((line[x] & 0x00FFFFFFu) != 0) row[std::size_t(x / 8)] |= char(0x80 >> (x % 8));
        out += row;
    }
    return out;
}

bool SavePencilBitmap(const QImage& pencil, const fs::path& path) {
    const std::string bytes = MonoBitmap(pencil);
    // Made at its name with O_EXCL and O_NOFOLLOW: what stood there (an outdated cache, a planted
    // link) is removed first, never opened or followed.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int raw = ::open(path.c_str(), kFlags, 0666);
    if (raw < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
        raw = ::open(path.c_str(), kFlags, 0666);
    if (raw < 0) return false;
    TFd fd(raw);
    const bool written = WriteAll(fd.Get(), bytes.data(), bytes.size());
    if (::close(fd.Release()) != 0 || !written) {
        ::unlink(path.c_str());  // the file just made, half written
        return false;
    }
    return true;
}
