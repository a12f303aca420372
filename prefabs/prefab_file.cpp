#include "prefab_file.h"

#include <algorithm>
#include <cstdio>

#include "cp1250.h"
#include "file_io.h"
#include "text_helpers.h"
#include "ui_text.h"

const char* const NoPrefabsItem = UI_TR_NOOP("Prefabs", "Žádné prefabrikáty k dispozici");

namespace {

// A name or author goes on one line: line breaks inside it would end the statement early.
std::string OneLine(std::string text) {
    return CutTo(LineBreaksToSpaces(std::move(text)), MaxNameLength);
}

// Right-aligned to five places plus a separating space, so values up to 65535 line up. The buffer
// also holds the longest int32_t: 11 characters, the space and the final zero.
std::string Field(int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%5d ", value);
    return buffer;
}

// A tile value: a whole number that names a tile, or -1 (also for any other word).
int32_t TileValue(std::string_view word) {
    // So 70000, -2 and "x" all read as -1 instead of making the file invalid.
    const std::optional<int32_t> v = ParseInt(word);
    return v && *v >= -1 && *v <= 65535 ? *v : -1;
}

// The rows read so far, kept as written; the columns are made once the rows are known to form a
// full rectangle.
struct TRows {
    std::vector<std::vector<int32_t>> Rows;
    // Running total of values, which lets the parser stop in the middle of an oversized file.
    std::size_t Values = 0;

    void Add(std::string_view line) {
        std::vector<int32_t> row;
        const std::string text = Trimmed(line);
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == ' ') {
                ++i;
                continue;
            }
            const std::size_t end = std::min(text.find(' ', i), text.size());
            row.push_back(TileValue(std::string_view(text).substr(i, end - i)));
            i = end;
        }
        Values += row.size();
        Rows.push_back(std::move(row));
    }
    // Columns grow as later rows need them (earlier rows read 0 there); a row shorter than the
    // widest one before it leaves columns short, so only the last row may set the width.
    std::size_t Width() const {
        std::size_t w = 0;
        for (const auto& row : Rows) w = std::max(w, row.size());
        return w;
    }
    // Rows without values at the end lengthen no column: the prefab ends at the last row that
    // holds a value (a blank row between two others still makes a row of zeros).
    std::size_t Height() const {
        std::size_t h = Rows.size();
        while (h > 0 && Rows[h - 1].empty()) --h;
        return h;
    }
    bool Rectangle() const {
        return Height() > 0 && Rows[Height() - 1].size() == Width() &&
               Width() * Height() <= MaxPrefabSquares;
    }
    void Into(TPrefab& p) const {
        p.PrefabTiles.assign(Width(), std::vector<int32_t>(Height(), 0));
        for (std::size_t r = 0; r < Height(); ++r)
            for (std::size_t c = 0; c < Rows[r].size(); ++c) p.PrefabTiles[c][r] = Rows[r][c];
    }
};

// Clears what was parsed so far, so a refused file leaves no half-filled record; returning false
// lets callers refuse in one statement.
bool Invalid(TPrefab& p) {
    ResetPrefab(p);
    return false;
}

}  // namespace

std::string PrefabFileText(const TPrefab& p) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    line("# Lines beginning with # are comments.");
    // Literals are UTF-8 and need converting; name and author are cp1250 already and must not be
    // converted again.
    line(Utf8ToCp1250("# Toto je soubor s prefabrikátem pro Morvane Map Editor."));
    line(Utf8ToCp1250("# Měl by být umístěn v MorvaneMapEditor\\Prefabs\\"));
    line("MORVANEPREFAB");
    line("PREFABNAME " + OneLine(p.PrefabName));
    line("PREFABAUTHOR " + OneLine(p.PrefabAuthor));
    line(Utf8ToCp1250("# Dlaždice tvořící prefabrikát:"));
    line("TILES ");
    for (int row = 0; row < p.Height(); ++row) {
        std::string text;
        for (int col = 0; col < p.Width(); ++col)
            text += Field(row < int(p.PrefabTiles[col].size()) ? p.PrefabTiles[col][row] : -1);
        line(text);
    }
    line("# Hotspot:");
    // The reader refuses negative coordinates, so a prefab without hotspot goes without the line.
    if (p.HotspotX >= 0 && p.HotspotY >= 0)
        line("HOTSPOT " + std::to_string(p.HotspotX) + " " + std::to_string(p.HotspotY));
    line("# Konec souboru. End of file.");
    return out;
}

void WritePrefabFile(const TPrefab& prefab, const std::filesystem::path& path) {
    WriteFileAtomically(path, PrefabFileText(prefab));
}

bool ParsePrefabText(TPrefab& p, const std::string& text) {
    ResetPrefab(p);
    enum { Header, Description, Tiles } stage = Header;
    TRows rows;
    for (const std::string& line : SplitLines(text)) {
        if (line.empty() || line[0] == '#') continue;
        switch (stage) {
            case Header:
                if (!StartsWith(line, "MORVANEPREFAB")) return Invalid(p);
                stage = Description;
                break;
            case Description:
                if (StartsWith(line, "PREFABNAME")) {
                    p.PrefabName = CutTo(line.size() > 11 ? line.substr(11) : "", MaxNameLength);
                } else if (StartsWith(line, "PREFABAUTHOR")) {
                    p.PrefabAuthor = CutTo(line.size() > 13 ? line.substr(13) : "", MaxNameLength);
                } else if (StartsWith(line, "TILES")) {
                    if (p.PrefabName.empty()) return Invalid(p);
                    stage = Tiles;
                }
                break;
            case Tiles: {
                if (!StartsWith(line, "HOTSPOT")) {
                    rows.Add(line);
                    if (rows.Values > MaxPrefabSquares) return Invalid(p);
                    break;
                }
                if (rows.Rows.empty() || !rows.Rectangle()) return Invalid(p);
                const std::string rest = Trimmed(std::string_view(line).substr(7));
                const std::size_t space = rest.find(' ');
                if (space == std::string::npos) return Invalid(p);
                const int32_t x = ParseIntOr(std::string_view(rest).substr(0, space), -1);
                const int32_t y = ParseIntOr(Trimmed(std::string_view(rest).substr(space)), -1);
                if (x < 0 || y < 0 || x >= int32_t(rows.Width()) || y >= int32_t(rows.Height()))
                    return Invalid(p);
                rows.Into(p);
                p.HotspotX = x;
                p.HotspotY = y;
                return true;
            }
        }
    }
    // Placing needs a full rectangle of at least one square.
    if (!rows.Rectangle()) return Invalid(p);
    rows.Into(p);
    return true;
}

bool ReadPrefabFile(TPrefab& prefab, const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file sets ec instead of throwing.
    if (ec || size > MaxPrefabFileSize) return Invalid(prefab);
    try {
        return ParsePrefabText(prefab, ReadWholeFile(path, MaxPrefabFileSize));
    } catch (const std::exception&) {
        return Invalid(prefab);
    }
}

void LoadKnownPrefabs(const std::filesystem::path& folder, TPrefabs& library) {
    for (const std::filesystem::path& file : ListFilesSorted(folder, ".apf")) {
        if (file.filename().string().front() == '.') continue;
        TPrefab prefab;
        if (ReadPrefabFile(prefab, file)) library.push_back(std::move(prefab));
    }
}

std::vector<std::string> PrefabListItems(const TPrefabs& library) {
    std::vector<std::string> items;
    for (const TPrefab& p : library) items.push_back(p.PrefabName);
    if (items.empty()) items.push_back(Utf8ToCp1250(UiTr("Prefabs", NoPrefabsItem)));
    return items;
}
