// Help files: any bytes must be read into lines of UTF-8 without a crash or hang.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_files.h"
#include "help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = FuzzTempPath("help", ".txt");
    WriteFuzzFile(file, data, size);
    const auto lines = ReadHelpLines(file);
    if (!lines) __builtin_trap();  // a small regular file always reads
    std::size_t total = 0;
    for (const std::string& line : *lines) {
        if (line.find('\n') != std::string::npos) __builtin_trap();
        // What the help window shows: valid UTF-8 all through.
        const QString shown = QString::fromStdString(line);
        if (shown.toStdString() != line) __builtin_trap();
        total += line.size();
    }
    if (total > 3 * size) __builtin_trap();  // a cp1250 byte is at most three UTF-8 bytes
    return 0;
}
