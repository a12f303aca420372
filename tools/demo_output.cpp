#include "demo_output.h"

#include <gif_lib.h>

#include <QSaveFile>
#include <map>
#include <stdexcept>

#include "cp1250.h"
#include "file_io.h"

namespace demo {

void WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    bool lossy = false;
    const std::string bytes = Utf8ToCp1250(text, &lossy);
    if (lossy) throw std::runtime_error("no cp1250 form for some text of " + path.string());
    std::filesystem::create_directories(path.parent_path());
    WriteFileAtomically(path, bytes);
}

void WriteBmp(const std::filesystem::path& path, const QImage& img) {
    std::filesystem::create_directories(path.parent_path());
    QSaveFile file(QString::fromStdString(path.string()));
    // Qt writes 24-bit BMP files for RGB32 pictures.
    if (!file.open(QIODevice::WriteOnly) ||
        !img.convertToFormat(QImage::Format_RGB32).save(&file, "BMP") || !file.commit())
        throw std::runtime_error("cannot write " + path.string());
}

void WriteGif(const std::filesystem::path& path, const QImage& img) {
    std::map<QRgb, int> index;
    std::vector<GifColorType> colours;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFFu;
            if (index.emplace(c, static_cast<int>(colours.size())).second)
                colours.push_back({static_cast<GifByteType>(qRed(c)),
                                   static_cast<GifByteType>(qGreen(c)),
                                   static_cast<GifByteType>(qBlue(c))});
        }
    }
    if (colours.size() > 256) throw std::runtime_error("too many colours for " + path.string());
    int bits = 1;
    while ((1u << bits) < colours.size()) ++bits;
    colours.resize(1u << bits, GifColorType{0, 0, 0});

    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temp = path.string() + ".tmp";
    int error = 0;
    GifFileType* gif = EGifOpenFileName(temp.c_str(), false, &error);
    if (!gif) throw std::runtime_error("cannot create " + path.string());
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, img.width(), img.height(), bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, img.width(), img.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(img.width());
    for (int y = 0; ok && y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            line[x] = static_cast<GifPixelType>(index[img.pixel(x, y) & 0xFFFFFFu]);
        ok = EGifPutLine(gif, line.data(), img.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    if (!ok) {
        std::filesystem::remove(temp);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(temp, path);
}

}  // namespace demo
