#pragma once
// The maintainers' reports of the Debug menu (tiles.rep, historydump.rep, config.rep,
// Conns.rep) and the debug password. The texts are built here so that qalcli writes the same
// bytes as the menu; every line ends with CR LF and texts stay cp1250.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "undo.h"

struct TMorvaneMap;
class TTileCatalogue;

inline constexpr const char* TilesReportFileName = "tiles.rep";
inline constexpr const char* HistoryReportFileName = "historydump.rep";
inline constexpr const char* ConnsReportFileName = "Conns.rep";

std::string TilesReportText(const TTileCatalogue& catalogue);
// Oldest step first; legend texts are the map's current ones.
std::string HistoryReportText(const TUndoHistory& history, const TMorvaneMap& map);
// The connection byte of square (column, row).
using TConnectionAt = std::function<uint8_t(int column, int row)>;
std::string ConnsReportText(int columns, int rows, const TConnectionAt& connection);

// Writes a report atomically into the program folder; throws TFileError (the old report stays).
void WriteReport(const std::filesystem::path& programFolder, const char* fileName,
                 const std::string& text);

// The maintainer password is kept in the configuration as "DEBUGPASSWORD salt:hash", the
// salt and the SHA-256 of salt followed by the password's bytes both in lower-case hex, so
// that reading the configuration does not reveal it.
inline constexpr const char* DebugPasswordKey = "DEBUGPASSWORD";
// The configuration value for a password, with a fresh random salt (or the given one).
std::string DebugPasswordValue(const std::string& password, const std::string& saltHex = {});
// True when the password matches a stored value; false for an empty or malformed value.
bool DebugPasswordMatches(const std::string& storedValue, const std::string& password);
