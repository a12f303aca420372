#pragma once
// Writing the generated files: text in cp1250 with CR LF, 24-bit BMP and palette GIF pictures.

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

// Joins the UTF-8 lines with CR LF (also after the last one) and writes them as cp1250.
void WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);
void WriteBmp(const std::filesystem::path& path, const QImage& img);
// Exact palette of the picture's own colours; throws when it has more than 256.
void WriteGif(const std::filesystem::path& path, const QImage& img);

}  // namespace demo
