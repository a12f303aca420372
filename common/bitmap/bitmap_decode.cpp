#include "bitmap_decode.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <cstring>

namespace {

uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Decodes into a picture whose every byte was fill before: the reader writes into the picture
// it is given when size and format match, so pixels it leaves out keep the fill.
QImage DecodeFilled(const QByteArray& bytes, QSize size, QImage::Format format, uchar fill,
                    QString* error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The built-in bitmap reader only: probing the format plugins would load them all.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image(size, format);
    if (image.isNull()) {
        if (error) *error = QStringLiteral("Image is too large");
        return {};
    }
    std::memset(image.bits(), fill, static_cast<std::size_t>(image.sizeInBytes()));
    if (!reader.read(&image)) {
        if (error) *error = reader.errorString();
        return {};
    }
    return image;
}

// What the headers tell about the pixel data; Known is false for headers this file does not
// read (Qt then decides alone).
struct THeader {
    bool Known = false;
    uint32_t DataOffset = 0;
    int64_t Width = 0, Height = 0;
    uint32_t Bits = 0, Compression = 0;
    // Where the headers and the palette end.
    uint64_t PaletteEnd = 0;
    bool Rle() const { return Compression == 1 || Compression == 2; }
    bool Plain() const { return Compression == 0 || Compression == 3 || Compression == 6; }
    // The bytes plain rows take.
    uint64_t PlainBytes() const {
        return uint64_t((Width * Bits + 31) / 32) * 4 * uint64_t(Height);
    }
};

THeader ReadHeader(const QByteArray& bytes) {
    constexpr qsizetype kFileHeader = 14;
    THeader h;
    if (bytes.size() < kFileHeader + 12 || !bytes.startsWith("BM")) return h;
    h.DataOffset = LittleEndian(bytes, 10, 4);
    const uint32_t infoSize = LittleEndian(bytes, 14, 4);
    if (infoSize == 12) {
        h.Width = LittleEndian(bytes, 18, 2);
        h.Height = LittleEndian(bytes, 20, 2);
        h.Bits = LittleEndian(bytes, 24, 2);
        h.PaletteEnd = kFileHeader + 12 + (h.Bits <= 8 ? (uint64_t{1} << h.Bits) * 3 : 0);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 40) {
        h.Width = static_cast<int32_t>(LittleEndian(bytes, 18, 4));
        h.Height = static_cast<int32_t>(LittleEndian(bytes, 22, 4));
        h.Bits = LittleEndian(bytes, 28, 2);
        h.Compression = LittleEndian(bytes, 30, 4);
        const uint64_t used = LittleEndian(bytes, 46, 4);
        // A palette beside more than 8 bits is not looked into: such files take two decodes.
        const uint64_t colours = h.Bits <= 8 ? (used ? used : uint64_t{1} << h.Bits) : used;
        h.PaletteEnd = kFileHeader + infoSize + (h.Bits <= 8 ? colours * 4 : 0);
        if (h.Bits > 8 && used != 0) h.PaletteEnd = UINT64_MAX;
    } else {
        return h;
    }
    if (h.Height < 0) h.Height = -h.Height;
    h.Known = h.Width > 0 && h.Height > 0 && h.Width <= 0xFFFF && h.Height <= 0xFFFF &&
              (h.Bits == 1 || h.Bits == 4 || h.Bits == 8 || h.Bits == 16 || h.Bits == 24 ||
               h.Bits == 32) &&
              (h.Plain() || h.Rle());
    return h;
}

bool SamePixel(const QImage& a, const QImage& b, int x, int y) {
    const uchar* la = a.constScanLine(y);
    const uchar* lb = b.constScanLine(y);
    const int depth = a.depth();
    if (depth >= 8) {
        const int n = depth / 8;
        return std::memcmp(la + x * n, lb + x * n, std::size_t(n)) == 0;
    }
    // 1-bit pictures, most significant bit first (the reader's order).
    const int bit = 7 - x % 8;
    return ((la[x / 8] >> bit) & 1) == ((lb[x / 8] >> bit) & 1);
}

}  // namespace

QImage DecodeBitmapBytes(const QByteArray& bytes, QString* error) {
    // Plain rows that start after the palette and are all there are all read: one decode is the
    // picture (the common case of tile pictures and of the pencil cache).
    const THeader header = ReadHeader(bytes);
    if (header.Known && header.Compression == 0 && header.DataOffset >= header.PaletteEnd &&
        uint64_t(bytes.size()) >= header.DataOffset + header.PlainBytes()) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull()) {
            if (error) *error = reader.errorString();
            return {};
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        size = reader.size();
        format = reader.imageFormat();
        if (!size.isValid() || format == QImage::Format_Invalid) {
            if (error) *error = reader.errorString();
            return {};
        }
    }
    // Otherwise two decodes over opposite fills: a pixel the data gives is the same in both. A
    // data offset inside the palette, for one, makes the reader start later and run out.
    const QImage zeros = DecodeFilled(bytes, size, format, 0x00, error);
    if (zeros.isNull()) return {};
    const QImage ones = DecodeFilled(bytes, size, format, 0xFF, error);
    if (ones.isNull() || ones.size() != zeros.size() || ones.format() != zeros.format()) {
        if (error && error->isEmpty()) *error = QStringLiteral("Inconsistent picture");
        return {};
    }
    QImage result = zeros.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < zeros.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < zeros.width(); ++x)
            if (!SamePixel(zeros, ones, x, y)) out[x] = qRgb(0, 0, 0);
    }
    return result;
}

bool BitmapDataEndsEarly(const QByteArray& bytes) {
    const THeader header = ReadHeader(bytes);
    if (!header.Known) return false;
    const uint64_t size = static_cast<uint64_t>(bytes.size());
    if (header.Plain()) return size < header.DataOffset + header.PlainBytes();
    const int64_t width = header.Width, height = header.Height;
    // Walks the RLE codes: complete at the end-of-picture code or once the last row is full.
    const bool rle8 = header.Compression == 1;
    uint64_t p = header.DataOffset;
    int64_t x = 0, y = 0;
    auto byteAt = [&bytes](uint64_t at) {
        return static_cast<unsigned char>(bytes[static_cast<qsizetype>(at)]);
    };
    while (y < height && !(y == height - 1 && x >= width)) {
        if (p + 2 > size) return true;
        const unsigned count = byteAt(p), code = byteAt(p + 1);
        p += 2;
        if (count > 0) {
            x += count;
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            return false;
        } else if (code == 2) {
            if (p + 2 > size) return true;
            x += byteAt(p);
            y += byteAt(p + 1);
            p += 2;
        } else {
            const uint64_t data = rle8 ? code : (code + 1) / 2;
            p += (data + 1) / 2 * 2;  // absolute runs are padded to whole words
            if (p > size) return true;
            x += code;
        }
    }
    return false;
}
