#pragma once
// The help files ("help" + topic number + ".txt" in the help folder): cp1250 text shown line by
// line in the help window.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The lines of a help file in UTF-8, CR LF or LF ends dropped; nothing when the file cannot be
// read (missing, no regular file, above MaxTextFileBytes, or memory runs out).
std::optional<std::vector<std::string>> ReadHelpLines(const std::filesystem::path& path);
