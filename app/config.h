#pragma once
// The configuration: one keyword list read at start-up from the three files of the program
// folder, asked by keyword (first match wins), and the writer of "qalconfig.cfg".
// Keywords and values are cp1250 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "user_dialogs.h"

constexpr std::size_t MaxConfigLength = 255;
// Entries one file may give; the rest of a file beyond them is not read. Real files hold a few
// hundred; the bound keeps a hand-made file of millions of one-word lines (16 MiB allows 8 Mi)
// from taking gigabytes, and keeps one such file from crowding out the others.
constexpr std::size_t MaxConfigFileEntries = 32768;

inline constexpr const char* QalConfigFileName = "qalconfig.cfg";
inline constexpr const char* ExportConfigFileName = "export.cfg";
inline constexpr const char* UserConfigFileName = "user.cfg";
inline constexpr const char* ConfigReportFileName = "config.rep";

struct TConfigEntry {
    std::string Keyword;
    std::string Value;
    // File name (no folder) the entry was read from; empty for entries added by ConfigAdd.
    // Lets a reader ask one file when two files use the same keyword differently (PENCIL).
    // The name is kept once for all entries (ConfigSourceName), not once per entry.
    std::string_view Source;
    bool operator==(const TConfigEntry&) const = default;
};

class TConfig {
  public:
    std::vector<TConfigEntry> ConfigEntries;
    // "'#RRGGBB'" for the legend colours 0..3; empty while "export.cfg" was not read.
    std::array<std::string, 4> LegendHtmlColors;

    void ConfigClear() { ConfigEntries.clear(); }
    void ConfigAdd(const std::string& keyword, const std::string& value,
                   const std::string& source = {});
    // -1: no such file (nothing changes); 0: read to the end; 1: reading failed part way or the
    // file holds more than MaxConfigFileEntries entries (the entries read so far stay), or the
    // file is above MaxTextFileBytes (nothing read). Entries are appended. maxEntries is the
    // bound of the file (MaxConfigFileEntries but in tests).
    int ConfigLoad(const std::filesystem::path& path,
                   std::size_t maxEntries = MaxConfigFileEntries);
    bool ConfigHas(const std::string& keyword) const;
    // Value of the first entry with exactly this keyword; empty when there is none.
    std::string ConfigValue(const std::string& keyword) const;
    // The same, counting only entries read from the file named sourceFile ("export.cfg").
    bool ConfigHasFrom(const std::string& keyword, const std::string& sourceFile) const;
    std::string ConfigValueFrom(const std::string& keyword, const std::string& sourceFile) const;
    // The entry report ("config.rep"); throws TFileError.
    void ConfigDump(const std::filesystem::path& path) const;
    // Rebuilds LegendHtmlColors from COLBASIC .. COLDANGER.
    void BuildLegendHtmlColors();
};

// The one lasting copy of a source file name that entries point to.
std::string_view ConfigSourceName(const std::string& fileName);

// Parses one configuration line into an entry; nullopt for comments and blank lines.
std::optional<TConfigEntry> ParseConfigLine(const std::string& line);
// The text ConfigDump writes.
std::string ConfigDumpText(const TConfig& config);

// Writes a configuration file: the header, then the lines, CR LF each. Nothing reaches the disk
// before ConfigEndWrite, which replaces the file atomically and throws TFileError on failure.
class TConfigWriter {
  public:
    void ConfigBeginWrite(const std::filesystem::path& path);
    void ConfigWriteLine(const std::string& text);
    void ConfigEndWrite();
    const std::string& Text() const { return m_text; }

  private:
    std::filesystem::path m_path;
    std::string m_text;
    bool m_open = false;
};

// The start-up order: clear; LASTMAP from the command-line arguments (UTF-8, joined by single
// spaces) when there are any; "qalconfig.cfg"; "export.cfg" with LegendHtmlColors when it
// exists; "user.cfg".
void LoadStartupConfig(TConfig& config, const std::filesystem::path& programFolder,
                       const std::vector<std::string>& arguments);

// ---- The settings kept in "qalconfig.cfg" ----

// Window modes and export parameters. Texts are cp1250, except MapFileName (a file system path
// in UTF-8, as TEditorState keeps it).
struct TSavedSettings {
    bool ExpertMode = false;
    bool FastPanel = false;
    int TileColumns = 3;
    int SquareSize = 40;  // pixels: 10, 20, 30 or 40
    bool PencilDrawing = false;
    std::string MapAuthor;
    std::string MapFileName;

    // Export parameters.
    bool WriteLegends = true;
    bool SimpleLegends = true;
    int LegendOffset = 8;                 // direction item 0..8
    std::string LegendLengthText = "10";  // text of the legend length field
    TFontChoice FontNormal{"Arial", 11, 238};
    TFontChoice FontHandwritten{"Times New Roman", 12, 238};
    int GridWidth = 2;
    uint32_t GridColor = 0;  // 0x00BBGGRR
    bool FloorNames = true;
    bool BiggerFloorName = true;

    // Printing at table scale; written only once they differ from these first values.
    struct TPrintChoice {
        double SquareMm = 25.4;    // 10..50
        int Paper = 0;             // 0 A4, 1 Letter, 2 A3
        int Orientation = 2;       // 0 portrait, 1 landscape, 2 the one with fewer sheets
        double OverlapMm = 10;     // 0..30
        double GridWidthMm = 0.2;  // 0..2, 0 no lines
        uint32_t GridColor = 0;    // RRGGBB
        int Filter = 3;            // status filter
        int Legends = 1;           // legend mode 0..2
        bool Overview = true;
        bool operator==(const TPrintChoice&) const = default;
    } Print;

    // Lines written after everything above (the tabletop export's settings, the recent maps);
    // left empty by ReadSavedSettings.
    std::vector<std::string> ExtraLines;
};

// The lines SaveConfig writes after the header, in order.
std::vector<std::string> SavedSettingsLines(const TSavedSettings& settings);
// Writes "qalconfig.cfg" (the whole path is given); throws TFileError.
void SaveConfig(const std::filesystem::path& path, const TSavedSettings& settings);
// Applies the keys to settings; values out of range or absent keep what settings held, as the
// rules of each key say. MapAuthor and MapFileName are left alone (LASTMAP opens separately).
void ReadSavedSettings(const TConfig& config, TSavedSettings& settings);

// The switches of "user.cfg" (read from any file, like every key).
struct TUserSwitches {
    bool DebugMode = false;
    bool UlmarMode = false;
    bool UlmarGuard = true;
    bool MorvaneMode = false;
    bool OctaThreads = false;
    std::string Language;  // LANGUAGE: "cs" (the default) or "en"; empty when not set
};
TUserSwitches ReadUserSwitches(const TConfig& config);

// LANGUAGE for the next start, written into "user.cfg" (the whole path is given): the first
// active LANGUAGE line gets the new value, or one is added at the end; every other byte of the
// user's file stays. Throws TFileError.
void SetUserLanguage(const std::filesystem::path& userCfg, const std::string& code);

// Grid colours as the configuration writes them: a colour constant name ("clBlack") or a number
// ("$00C08040", decimal also accepted). nullopt for anything else.
std::optional<uint32_t> ColorFromText(const std::string& text);
std::string ColorToText(uint32_t color);
