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
    // Two decodes over opposite fills: a pixel the data gives is the same in both.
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
    constexpr qsizetype kFileHeader = 14;
    if (bytes.size() < kFileHeader + 12 || !bytes.startsWith("BM")) return false;
    const uint32_t dataOffset = LittleEndian(bytes, 10, 4);
    const uint32_t infoSize = LittleEndian(bytes, 14, 4);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (infoSize == 12) {
        width = LittleEndian(bytes, 18, 2);
        height = LittleEndian(bytes, 20, 2);
        bits = LittleEndian(bytes, 24, 2);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 40) {
        width = static_cast<int32_t>(LittleEndian(bytes, 18, 4));
        height = static_cast<int32_t>(LittleEndian(bytes, 22, 4));
        bits = LittleEndian(bytes, 28, 2);
        compression = LittleEndian(bytes, 30, 4);
    } else {
        return false;
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || bits == 0 || bits > 32) return false;
    const uint64_t size = static_cast<uint64_t>(bytes.size());
    if (compression == 0 || compression == 3 || compression == 6) {
        const uint64_t rowBytes = uint64_t((width * bits + 31) / 32) * 4;
        return size < dataOffset + rowBytes * uint64_t(height);
    }
    if (compression != 1 && compression != 2) return false;
    // Walks the RLE codes: complete at the end-of-picture code or once the last row is full.
    const bool rle8 = compression == 1;
    uint64_t p = dataOffset;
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
