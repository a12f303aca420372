/*
 * Turns lines of the form KEYWORD VALUE into one ordered list of entries, answers lookups on it,
 * and writes settings back as such lines. Loading appends and a lookup takes the first match, so
 * the order of loading in LoadStartupConfig decides which file wins. SavedSettingsLines and
 * ReadSavedSettings are two sides of one format: a key, range or spelling changed in one has to
 * change in the other. SetUserLanguage works differently: it edits the text of a file in place and
 * uses ParseConfigLine only to recognise the line to replace.
 */
#include "config.h"

#include <charconv>
#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <fstream>
#include <istream>
#include <mutex>
#include <set>

#include "cp1250.h"
#include "file_io.h"
#include "regular_file.h"
#include "text_helpers.h"

namespace fs = std::filesystem;

namespace {
// Each line has its # in the first column, which is what makes ParseConfigLine skip it when the
// file is read back.
const char* const ConfigHeader[] = {
    "# Configuration for Morvane Map Editor.",
    "# Lines beginning with # are comments and are ignored.",
    "# Entries have either the form KEYWORD<space>VALUE (these are value entries),",
    "# or the form KEYWORD<space>* (these are toggles (Present = Yes, Absent = No).",
    "# ",
};

// Scans left to right and does not look at inserted text again, so "%%%" gives one line break and
// a leftover "%". The searched text must not be empty: start would stop moving and the loop would
// not end.
std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(what, start);
        if (pos == std::string::npos) break;
        out.append(text, start, pos - start);
        out += with;
        start = pos + what.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Cuts by bytes, which are whole characters in cp1250. It is applied last, after upper-casing and
// replacement, so the limit holds for the text as stored.
std::string CutConfig(std::string s) {
    if (s.size() > MaxConfigLength) s.resize(MaxConfigLength);
    return s;
}

// One table serves both directions: ColorFromText searches it by name, ColorToText by value. No
// value occurs twice, so a colour written as a name reads back as the same number.
struct TNamedColor {
    const char* Name;
    uint32_t Value;
};
// The colour constants the configuration has always used, 0x00BBGGRR.
constexpr TNamedColor NamedColors[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

bool EqualNoCase(const std::string& a, const char* b) {
    return UpperAscii(a) == UpperAscii(b);
}

// At most eight digits keep the result within 0xFFFFFFFF, so value cannot overflow and
// ColorFromText still sees a number that is too large and can refuse it. A sign, a space or
// another stray character fails the whole text.
std::optional<int64_t> ParseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + d;
    }
    return value;
}

// The first entry with the keyword (read from sourceFile when given), or nullptr.
const TConfigEntry* FindEntry(const std::vector<TConfigEntry>& entries, const std::string& keyword,
                              const std::string* sourceFile = nullptr) {
    // The pointer goes into the vector, so it holds only until entries are added or cleared.
    // Keywords are compared exactly, with case.
    for (const TConfigEntry& e : entries)
        if (e.Keyword == keyword && (!sourceFile || e.Source == *sourceFile)) return &e;
    return nullptr;
}
}  // namespace

// ---- the list ----

void TConfig::ConfigAdd(const std::string& keyword, const std::string& value,
                        const std::string& source) {
    // Unlike ParseConfigLine, this keeps the case of the keyword and does not replace "%%" or
    // "@@". Callers pass the keyword in the spelling the lookups use.
    ConfigEntries.push_back({CutConfig(keyword), CutConfig(value), ConfigSourceName(source)});
}

std::string_view ConfigSourceName(const std::string& fileName) {
    if (fileName.empty()) return {};
    // A handful of names over a run (the three files); node-based, so views stay valid.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    // Guards the insertion only. The views handed out are read without the lock, which works
    // because a stored name is not changed or removed.
    std::lock_guard lock(mutex);
    return *names.insert(fileName).first;
}

std::optional<TConfigEntry> ParseConfigLine(const std::string& line) {
    // Tested before trimming, so only a # in the first column makes a comment; "  # indented"
    // becomes an entry with the keyword "#".
    if (line.empty() || line[0] == '#') return std::nullopt;
    std::string text = line;
    TrimSpaces(text);
    if (text.empty()) return std::nullopt;
    const std::size_t space = text.find(' ');
    // A lone word is a toggle. It keeps its case, so "expert" on a line of its own is not found as
    // "EXPERT", while "expert *" is.
    if (space == std::string::npos) return TConfigEntry{CutConfig(text), "*", {}};
    // Only the first space separates. Further spaces before the value are trimmed and those inside
    // it stay, so "key   a  b" gives "a  b".
    std::string value = Trimmed(std::string_view(text).substr(space + 1));
    // After trimming, so "@@" can keep an outer space and "%%" put a line break into a value.
    value = ReplaceAll(value, "%%", "\r\n");
    value = ReplaceAll(value, "@@", " ");
    return TConfigEntry{CutConfig(UpperAscii(text.substr(0, space))), CutConfig(value), {}};
}

int TConfig::ConfigLoad(const fs::path& path, std::size_t maxEntries) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Only a plain file counts: a folder of that name is no file, and a pipe would block.
    if (ec || !fs::is_regular_file(status)) return -1;
    // A hand-kept file far above any real one is refused before its lines are read.
    if (fs::file_size(path, ec) > MaxTextFileBytes || ec) return 1;
    // Opened as a regular file only: a FIFO put there after the check above would block the
    // start for ever.
    const int fd = OpenRegularFile(path.c_str());
    // The file was found, so a failure from here on is 1 and not -1; LoadStartupConfig treats the
    // two differently for "export.cfg".
    if (fd < 0) return 1;
    // The buffer takes over fd and closes it when destroyed, on the early return in the loop as
    // well.
    __gnu_cxx::stdio_filebuf<char> file(fd, std::ios::in | std::ios::binary);
    std::istream in(&file);
    const std::string_view source = ConfigSourceName(path.filename().string());
    std::string line;
    std::size_t taken = 0;
    while (std::getline(in, line)) {
        // Binary mode leaves the CR of a CR LF line in place; kept, it would become part of a
        // toggle's keyword or of a value and break exact comparisons.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto entry = ParseConfigLine(line)) {
            // Checked only when a further entry turns up, so a file with exactly maxEntries
            // entries still gives 0, even with comments after them.
            if (taken == maxEntries) return 1;
            entry->Source = source;
            ConfigEntries.push_back(std::move(*entry));
            ++taken;
        }
    }
    // Reaching the end of the file also stops getline, with the fail bit; only the bad bit means
    // that reading broke off.
    return in.bad() ? 1 : 0;
}

bool TConfig::ConfigHas(const std::string& keyword) const {
    return FindEntry(ConfigEntries, keyword) != nullptr;
}

// An absent keyword and an entry with an empty value look the same here; ConfigHas tells them
// apart.
std::string TConfig::ConfigValue(const std::string& keyword) const {
    const TConfigEntry* e = FindEntry(ConfigEntries, keyword);
    return e ? e->Value : std::string();
}

// An empty sourceFile matches the entries added without a source.
bool TConfig::ConfigHasFrom(const std::string& keyword, const std::string& sourceFile) const {
    return FindEntry(ConfigEntries, keyword, &sourceFile) != nullptr;
}

std::string TConfig::ConfigValueFrom(const std::string& keyword,
                                     const std::string& sourceFile) const {
    const TConfigEntry* e = FindEntry(ConfigEntries, keyword, &sourceFile);
    return e ? e->Value : std::string();
}

std::string ConfigDumpText(const TConfig& config) {
    if (config.ConfigEntries.empty()) return "NO CONFIG LOADED.\r\n";
    std::string out;
    for (const TConfigEntry& e : config.ConfigEntries) {
        // The 14 characters of the label and 97 dashes make 111, the width of the closing rule
        // below. The value is dumped as stored, so a line break in it splits the -VL line.
        out += "-- New entry: " + std::string(97, '-') + "\r\n";
        out += "-KW:->>" + e.Keyword + "<<-\r\n";
        out += "-VL:->>" + e.Value + "<<-\r\n";
        out += std::string(111, '-') + "\r\n";
    }
    return out;
}

void TConfig::ConfigDump(const fs::path& path) const {
    WriteFileAtomically(path, ConfigDumpText(*this));
}

// Takes the first match from whatever is loaded so far. LoadStartupConfig calls it before
// "user.cfg" is read, so colours given there play no part.
void TConfig::BuildLegendHtmlColors() {
    static const char* const keys[4] = {"COLBASIC", "COLFRIENDLY", "COLWARNING", "COLDANGER"};
    for (int i = 0; i < 4; ++i) {
        std::string text = "'#" + ConfigValue(keys[i]) + "'";
        // Two quotes, the # and six characters make nine. A missing key gives only "'#'" and a
        // value of "12345" gives eight, so both turn grey.
        LegendHtmlColors[i] = text.size() == 9 ? text : "'#808080'";
    }
}

// ---- the writer ----

void TConfigWriter::ConfigBeginWrite(const fs::path& path) {
    m_path = path;
    m_text.clear();
    m_open = true;
    for (const char* line : ConfigHeader) ConfigWriteLine(line);
}

void TConfigWriter::ConfigWriteLine(const std::string& text) {
    // A line break inside a value would start a line of its own, read as another entry.
    m_text += LineBreaksToSpaces(text);
    m_text += "\r\n";
}

void TConfigWriter::ConfigEndWrite() {
    if (!m_open) return;
    // Cleared before the write: if that throws, another ConfigEndWrite does nothing until
    // ConfigBeginWrite has been called again.
    m_open = false;
    WriteFileAtomically(m_path, m_text);
}

// ---- start-up ----

void LoadStartupConfig(TConfig& config, const fs::path& programFolder,
                       const std::vector<std::string>& arguments) {
    config.ConfigClear();
    // ConfigClear empties only the entries. Without this a reload that finds no "export.cfg" would
    // keep the colours of the load before.
    config.LegendHtmlColors = {};
    if (!arguments.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (i > 0) joined += ' ';
            joined += arguments[i];
        }
        // Added before the files are read, so it wins over a LASTMAP line in "qalconfig.cfg".
        config.ConfigAdd("LASTMAP", Utf8ToCp1250(joined));
    }
    config.ConfigLoad(programFolder / QalConfigFileName);
    // A result of 1 counts too: the colours are then built from the entries that could be read.
    if (config.ConfigLoad(programFolder / ExportConfigFileName) >= 0)
        config.BuildLegendHtmlColors();
    config.ConfigLoad(programFolder / UserConfigFileName);
}

// ---- colours ----

std::optional<uint32_t> ColorFromText(const std::string& text) {
    for (const TNamedColor& c : NamedColors)
        if (EqualNoCase(text, c.Name)) return c.Value;
    // Takes "$" or "0x" with up to eight hex digits, or a decimal number. "$00C08040" gives
    // 0xC08040, and "255" gives 0x0000FF, which is red because red is the low byte.
    std::optional<int64_t> value;
    std::string_view v(text);
    if (!v.empty() && v[0] == '$')
        value = ParseHex(v.substr(1));
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
        value = ParseHex(v.substr(2));
    else if (auto n = ParseInt(v))
        value = *n;
    // Only plain RGB values make a grid colour; system colour codes are not colours here.
    if (!value || *value < 0 || *value > 0xFFFFFF) return std::nullopt;
    return static_cast<uint32_t>(*value);
}

// For values up to 0xFFFFFF the text reads back through ColorFromText as the same number: 0x808080
// becomes "clGray", 0x123456 becomes "$00123456".
std::string ColorToText(uint32_t color) {
    for (const TNamedColor& c : NamedColors)
        if (c.Value == color) return c.Name;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%08X", color);
    return buffer;
}

// ---- qalconfig.cfg ----

std::vector<std::string> SavedSettingsLines(const TSavedSettings& s) {
    std::vector<std::string> lines;
    // Toggles are written only when on; ReadSavedSettings takes a missing one as off.
    if (s.ExpertMode) lines.push_back("EXPERT *");
    if (s.FastPanel) lines.push_back("FASTPANEL *");
    lines.push_back("TILECOLUMNS " + std::to_string(s.TileColumns));
    // 20 pixels give "ZOOM 2". 40 gives "ZOOM 4", which lies outside the 1..3 the reader accepts
    // and so comes back as 40.
    lines.push_back("ZOOM " + std::to_string(s.SquareSize / 10));
    if (s.PencilDrawing) lines.push_back("PENCIL *");
    if (!s.MapAuthor.empty()) lines.push_back("USERNAME " + s.MapAuthor);
    // A path with a line break cannot be kept: made one line, it would name another file.
    if (!s.MapFileName.empty() && !HasLineBreak(s.MapFileName))
        lines.push_back("LASTMAP " + Utf8ToCp1250(s.MapFileName));
    lines.push_back("# ----- Export settings: ------------");
    if (s.WriteLegends) {
        lines.push_back("IMG-LEGENDS ON");
        if (s.SimpleLegends) lines.push_back("IMG-SIMPLELEGENDS ON");
        lines.push_back("IMG-LEGENDOFFSET " + std::to_string(s.LegendOffset));
        lines.push_back("IMG-LEGENDLENGTH " + s.LegendLengthText);
    }
    auto font = [&lines](const char* tag, const TFontChoice& f) {
        const std::string key = std::string("IMG-FONT-") + tag;
        lines.push_back(key + "-NAME " + f.Name);
        lines.push_back(key + "-SIZE " + std::to_string(f.Size));
        lines.push_back(key + "-CHARSET " + std::to_string(f.Charset));
    };
    font("N", s.FontNormal);
    font("H", s.FontHandwritten);
    lines.push_back("HTM-GRIDWIDTH " + std::to_string(s.GridWidth));
    lines.push_back("HTM-GRIDCOLOR " + ColorToText(s.GridColor));
    if (s.FloorNames) {
        lines.push_back("HTM-FLOORNAME ON");
        if (s.BiggerFloorName) lines.push_back("HTM-BIGGERFLOORNAME ON");
    }
    // One changed field brings out the whole group of PRT lines, not just its own.
    if (!(s.Print == TSavedSettings::TPrintChoice{})) {
        const auto& p = s.Print;
        // Keeps one decimal. The point matters because the reader uses std::from_chars, which
        // ignores the locale and would stop at a comma.
        auto mm = [](double v) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", v);  // a point, whatever the locale
            for (char* c = text; *c; ++c)
                if (*c == ',') *c = '.';
            return std::string(text);
        };
        char color[8];
        // The mask holds the text to six digits, the exact length the reader asks for. 0xC08040 is
        // written as "C08040", red first, unlike HTM-GRIDCOLOR.
        std::snprintf(color, sizeof color, "%06X", p.GridColor & 0xFFFFFFu);
        lines.push_back("# ----- Printing: ------------");
        lines.push_back("PRT-SQUAREMM " + mm(p.SquareMm));
        lines.push_back("PRT-PAPER " + std::to_string(p.Paper));
        lines.push_back("PRT-ORIENTATION " + std::to_string(p.Orientation));
        lines.push_back("PRT-OVERLAPMM " + mm(p.OverlapMm));
        lines.push_back("PRT-GRIDWIDTHMM " + mm(p.GridWidthMm));
        lines.push_back(std::string("PRT-GRIDCOLOR ") + color);
        lines.push_back("PRT-FILTER " + std::to_string(p.Filter));
        lines.push_back("PRT-LEGENDS " + std::to_string(p.Legends));
        lines.push_back(std::string("PRT-OVERVIEW ") + (p.Overview ? "ON" : "OFF"));
    }
    // Placed last, so under the first-match rule an extra line cannot override a key written above
    // it.
    lines.insert(lines.end(), s.ExtraLines.begin(), s.ExtraLines.end());
    return lines;
}

void SaveConfig(const fs::path& path, const TSavedSettings& settings) {
    TConfigWriter writer;
    writer.ConfigBeginWrite(path);
    for (const std::string& line : SavedSettingsLines(settings)) writer.ConfigWriteLine(line);
    writer.ConfigEndWrite();
}

void ReadSavedSettings(const TConfig& config, TSavedSettings& s) {
    // Gives nothing for a missing, malformed or out-of-range number, and the callers then leave
    // the setting as it was.
    auto intIn = [&config](const char* key, int lo, int hi) -> std::optional<int> {
        auto n = ParseInt(config.ConfigValue(key));
        if (n && *n >= lo && *n <= hi) return *n;
        return std::nullopt;
    };
    s.ExpertMode = config.ConfigHas("EXPERT");
    // PENCIL in "export.cfg" is the web folder of the pencil pictures, not this switch.
    s.PencilDrawing = false;
    // Looks at each entry instead of the first match: a PENCIL from "export.cfg" would otherwise
    // hide one in "user.cfg", which is loaded later.
    for (const TConfigEntry& e : config.ConfigEntries)
        if (e.Keyword == "PENCIL" && e.Source != ExportConfigFileName) s.PencilDrawing = true;
    if (config.ConfigHas("ZOOM")) {
        const auto zoom = ParseInt(config.ConfigValue("ZOOM"));
        // A ZOOM that is present but not 1 to 3 means 40 pixels; only an absent one keeps the old
        // size.
        s.SquareSize = zoom && *zoom >= 1 && *zoom <= 3 ? *zoom * 10 : 40;
    }
    s.FastPanel = config.ConfigHas("FASTPANEL");
    if (auto n = intIn("TILECOLUMNS", 3, 10)) s.TileColumns = *n;

    if (auto n = intIn("HTM-GRIDWIDTH", 1, 3)) s.GridWidth = *n;
    if (auto c = ColorFromText(config.ConfigValue("HTM-GRIDCOLOR"))) s.GridColor = *c;
    s.WriteLegends = UpperAscii(config.ConfigValue("IMG-LEGENDS")) == "ON";
    // With legends off the dependent keys are ignored and their settings stay, matching the
    // writer, which leaves those keys out.
    if (s.WriteLegends) {
        s.SimpleLegends = UpperAscii(config.ConfigValue("IMG-SIMPLELEGENDS")) == "ON";
        if (auto n = intIn("IMG-LEGENDOFFSET", 0, 8)) s.LegendOffset = *n;
        if (auto n = intIn("IMG-LEGENDLENGTH", 0, 128)) s.LegendLengthText = std::to_string(*n);
    }
    // Compared as it stands, so "on" counts as off here, unlike the legend keys above.
    s.FloorNames = config.ConfigValue("HTM-FLOORNAME") == "ON";
    s.BiggerFloorName = config.ConfigValue("HTM-BIGGERFLOORNAME") == "ON";
    auto font = [&](const char* tag, TFontChoice& f) {
        const std::string key = std::string("IMG-FONT-") + tag;
        const std::string name = config.ConfigValue(key + "-NAME");
        if (!name.empty()) f.Name = name;
        if (auto n = intIn((key + "-SIZE").c_str(), 8, 20)) f.Size = *n;
        if (auto n = ParseInt(config.ConfigValue(key + "-CHARSET")); n && *n >= 0) f.Charset = *n;
    };
    font("N", s.FontNormal);
    font("H", s.FontHandwritten);

    auto mmIn = [&config](const char* key, double lo, double hi) -> std::optional<double> {
        const std::string text = Trimmed(config.ConfigValue(key));
        double v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text has to be used up, so "1,5" fails at the comma. The range is tested in
        // negated form because from_chars also accepts "nan", for which both comparisons are
        // false.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
            !(v >= lo && v <= hi))
            return std::nullopt;
        return v;
    };
    auto& p = s.Print;
    if (auto v = mmIn("PRT-SQUAREMM", 10, 50)) p.SquareMm = *v;
    if (auto n = intIn("PRT-PAPER", 0, 2)) p.Paper = *n;
    if (auto n = intIn("PRT-ORIENTATION", 0, 2)) p.Orientation = *n;
    if (auto v = mmIn("PRT-OVERLAPMM", 0, 30)) p.OverlapMm = *v;
    if (auto v = mmIn("PRT-GRIDWIDTHMM", 0, 2)) p.GridWidthMm = *v;
    if (const std::string c = Trimmed(config.ConfigValue("PRT-GRIDCOLOR")); c.size() == 6) {
        unsigned rgb = 0;
        const auto [end, ec] = std::from_chars(c.data(), c.data() + 6, rgb, 16);
        // "12345G" has the right length, but parsing stops before the G and the old colour stays.
        if (ec == std::errc() && end == c.data() + 6) p.GridColor = rgb;
    }
    if (auto n = intIn("PRT-FILTER", 0, 3)) p.Filter = *n;
    if (auto n = intIn("PRT-LEGENDS", 0, 2)) p.Legends = *n;
    if (config.ConfigHas("PRT-OVERVIEW"))
        p.Overview = UpperAscii(config.ConfigValue("PRT-OVERVIEW")) != "OFF";
}

TUserSwitches ReadUserSwitches(const TConfig& config) {
    TUserSwitches u;
    u.DebugMode = config.ConfigHas("DEBUGMODE");
    u.UlmarMode = config.ConfigHas("ULMARMODE");
    // On unless the value is exactly "OFF"; an absent key or "off" leaves it on.
    u.UlmarGuard = config.ConfigValue("ULMARGUARD") != "OFF";
    u.MorvaneMode = config.ConfigHas("MORVANEMODE");
    u.OctaThreads = config.ConfigHas("OCTATHREADS");
    if (config.ConfigHas("LANGUAGE")) u.Language = config.ConfigValue("LANGUAGE");
    return u;
}

void SetUserLanguage(const fs::path& userCfg, const std::string& code) {
    std::error_code ec;
    // A missing file counts as empty text, so the loop is skipped and the file is created with the
    // one line.
    std::string text = fs::exists(userCfg, ec) ? ReadWholeFile(userCfg, MaxTextFileBytes) : "";
    const std::string line = "LANGUAGE " + code;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t cut = end;
        // Leaves the CR outside the replaced range, so the line keeps the ending it had, CR LF or
        // LF.
        if (cut > start && text[cut - 1] == '\r') --cut;
        const auto entry = ParseConfigLine(text.substr(start, cut - start));
        // Uses the same parser as loading, so "#LANGUAGE en" is passed over and "language cs" is
        // found. Only the first match is changed, as that is the one a lookup returns.
        if (entry && entry->Keyword == "LANGUAGE") {
            text.replace(start, cut - start, line);
            WriteFileAtomically(userCfg, text);
            return;
        }
        start = end + 1;
    }
    // Without this the new line would be glued to an unfinished last line: "DEBUGMODELANGUAGE cs".
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    WriteFileAtomically(userCfg, text + line + "\r\n");
}
