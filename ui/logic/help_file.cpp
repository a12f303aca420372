/*
 * Reads a whole help file, splits it into lines and converts each to UTF-8, turning a
 * std::exception into nullopt.
 */
#include "help_file.h"

#include "cp1250.h"
#include "file_io.h"

std::optional<std::vector<std::string>> ReadHelpLines(const std::filesystem::path& path) {
    try {
        std::vector<std::string> lines = SplitLines(ReadWholeFile(path, MaxTextFileBytes));
        for (std::string& line : lines) line = Cp1250ToUtf8(line);
        return lines;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
