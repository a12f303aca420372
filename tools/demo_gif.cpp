// The demo's web pictures go through the GIF encoder that the exports and qalgif use.

#include <QSaveFile>
#include <stdexcept>

#include "demo_output.h"
#include "gif_encoder.h"

namespace demo {

void WriteGif(const std::filesystem::path& path, const QImage& img) {
    // Gives one 32-bit value per pixel, which the cast below relies on; the row stride is
    // therefore passed in pixels, bytesPerLine() / 4.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    std::filesystem::create_directories(path.parent_path());
    // QSaveFile replaces the target only in commit(), so a throw before that leaves an existing
    // picture as it was.
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path.string());
    // A short write counts as a failure and is reported to the encoder as false.
    const TGifSink sink = [&file](const std::uint8_t* data, std::size_t size) {
        return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
               static_cast<qint64>(size);
    };
    std::string error;
    const int result =
        EncodeGif(reinterpret_cast<const std::uint32_t*>(rgb.constBits()), rgb.width(),
                  rgb.height(), static_cast<std::size_t>(rgb.bytesPerLine() / 4), sink, &error);
    // Tested first so that this case gets its own message.
    if (result == kGifTooManyColours)
        throw std::runtime_error("too many colours for " + path.string());
    if (result != 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.string() + ": " + error);
}

}  // namespace demo
