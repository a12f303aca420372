/*
 * Writes generated text and BMP pictures, creating the target folder first and turning failures it
 * detects into exceptions that name the path.
 */
#include "demo_output.h"

#include <QSaveFile>
#include <stdexcept>

#include "cp1250.h"
#include "file_io.h"

namespace demo {

void WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    bool lossy = false;
    const std::string bytes = Utf8ToCp1250(text, &lossy);
    // Checked before the disk is touched, so text that cannot be encoded leaves an old file
    // intact.
    if (lossy) throw std::runtime_error("no cp1250 form for some text of " + path.string());
    std::filesystem::create_directories(path.parent_path());
    WriteFileAtomically(path, bytes);
}

void WriteBmp(const std::filesystem::path& path, const QImage& img) {
    std::filesystem::create_directories(path.parent_path());
    // The target is replaced only by commit(), reached once opening and saving have succeeded.
    QSaveFile file(QString::fromStdString(path.string()));
    // Qt writes 24-bit BMP files for RGB32 pictures.
    if (!file.open(QIODevice::WriteOnly) ||
        !img.convertToFormat(QImage::Format_RGB32).save(&file, "BMP") || !file.commit())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace demo
