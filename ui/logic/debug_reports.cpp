/*
 * Builds the debug reports as strings and creates and checks the stored debug password. The report
 * functions append to one output string, partly through helpers for single sections, and touch no
 * file; WriteReport does the writing. DebugPasswordValue and DebugPasswordMatches both hash
 * through Sha256Hex, so changing how salt and password are joined there would make stored values
 * stop matching.
 */
#include "debug_reports.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

#include "file_io.h"
#include "map_model.h"
#include "tile_catalogue.h"

namespace {

const char* const Eol = "\r\n";

// n right-aligned in width characters.
std::string Right(long long n, std::size_t width) {
    std::string s = std::to_string(n);
    // A number wider than the field is kept whole and pushes the line out instead of losing
    // digits: 7 in width 3 gets two spaces, 12345 in width 3 stays as it is.
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

// A list holding nothing but null entries is reported like an empty one. Once a single tile
// exists, null slots get their own NIL lines, so the printed number stays the index into
// KnownTiles.
void TilesPart(std::string& out, const TTileCatalogue& catalogue) {
    const auto& tiles = catalogue.KnownTiles;
    const bool any = std::any_of(tiles.begin(), tiles.end(), [](const auto& t) { return !!t; });
    if (!any) {
        out += "No tiles.";
        out += Eol;
        return;
    }
    out += "TILES: =============";
    out += Eol;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        out += Right(static_cast<long long>(i), 5);
        const TTileInfo* tile = tiles[i].get();
        if (!tile) {
            out += " NIL";
        } else if (tile->NotLoaded) {
            out += ' ' + tile->FileName + " error";
        } else {
            out += ' ' + tile->FileName + " ; " + tile->WebName + " ; " + tile->DeclaredWebName +
                   " ; " + std::to_string(tile->TileListIndex);
        }
        out += Eol;
    }
    out += "============= ";
    out += Eol;
}

void SetsPart(std::string& out, const TTileCatalogue& catalogue) {
    if (catalogue.KnownSets.empty()) {
        out += "No sets.";
        out += Eol;
        return;
    }
    out += "SETS: ";
    out += Eol;
    for (std::size_t k = 0; k < catalogue.KnownSets.size(); ++k) {
        const TOneSet& set = catalogue.KnownSets[k];
        out += Right(static_cast<long long>(k), 3) + ' ' + set.Name + Eol;
        // A set without tiles ends after its name line, with neither a number list nor the dashed
        // rule.
        if (set.Tiles.empty()) continue;
        for (const TSetEntry& e : set.Tiles) out += std::to_string(e.TileNumber) + ';';
        out += Eol;
        out += "------------------";
        out += Eol;
    }
}

void SurfaceStep(std::string& out, const TSurfaceChange& change) {
    out += "== Surface change: ==========";
    out += Eol;
    out += "== On the floor: " + std::to_string(change.Floor) + Eol;
    // Seven squares break after i = 4 and i = 6. With five, both conditions hold at i = 4 and
    // still give one line end. A step without squares leaves just the two heading lines.
    const std::size_t count = change.Changes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TSurfEntry& e = change.Changes[i];
        out += '[' + std::to_string(e.Column) + ':' + std::to_string(e.Row) + " - " +
               std::to_string(e.OldSurface) + ';' + std::to_string(e.OldStatus) + "] ";
        // Five squares a line; the last line ends like the others.
        if ((i + 1) % 5 == 0 || i + 1 == count) out += Eol;
    }
}

void LegendStep(std::string& out, const TLegendChange& change, const TMorvaneMap& map) {
    out += "== Existing legend change: ==========";
    out += Eol;
    out += "== On the floor: " + std::to_string(change.Floor) + Eol;
    // The step keeps an index, not the text, and the current table may be too short for it. The
    // number is then still printed, with an empty text.
    const TLegend* legend =
        change.OldLegend < map.Legends.size() ? &map.Legends[change.OldLegend] : nullptr;
    out += "  Original legend at [" + std::to_string(change.Column) + ':' +
           std::to_string(change.Row) + "] was #" + std::to_string(change.OldLegend) +
           ", text: " + (legend ? legend->Text : std::string()) + Eol;
}

std::string Hex(const QByteArray& bytes) {
    return bytes.toHex().toStdString();
}

// The salt is hashed as decoded bytes, not as hex text, so the case of its digits does not change
// the result. The password's length is passed explicitly, so a zero byte inside it would count
// too.
std::string Sha256Hex(const std::string& saltHex, const std::string& password) {
    QByteArray data = QByteArray::fromHex(QByteArray::fromStdString(saltHex));
    data.append(password.data(), static_cast<qsizetype>(password.size()));
    return Hex(QCryptographicHash::hash(data, QCryptographicHash::Sha256));
}

// QByteArray::fromHex skips characters that are not hex digits and reports no error, so a
// malformed salt has to be caught here, before it is decoded.
bool IsHex(const std::string& s) {
    return !s.empty() && s.size() % 2 == 0 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

std::string TilesReportText(const TTileCatalogue& catalogue) {
    std::string out;
    TilesPart(out, catalogue);
    out += Eol;
    SetsPart(out, catalogue);
    return out;
}

std::string HistoryReportText(const TUndoHistory& history, const TMorvaneMap& map) {
    std::string out;
    for (const TUndoStep& step : history.Steps) {
        out += "---------------------";
        out += Eol;
        // Steps of other kinds add nothing after their separator line, but that line keeps the
        // count of steps readable.
        if (step.Kind == ukSurface)
            SurfaceStep(out, step.Surface);
        else if (step.Kind == ukLegend)
            LegendStep(out, step.Legend, map);
    }
    return out;
}

std::string ConnsReportText(int columns, int rows, const TConnectionAt& connection) {
    std::string out;
    for (int c = 0; c < columns; ++c) out += Right(c, 4);
    out += Eol;
    out += Eol;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A byte has at most three digits, so a width of 4 keeps a space before it and lines
            // the cell up under its column number.
            const uint8_t b = connection(c, r);
            out += b ? Right(b, 4) : std::string(4, ' ');
        }
        out += Eol;
        out += Eol;
    }
    return out;
}

void WriteReport(const std::filesystem::path& programFolder, const char* fileName,
                 const std::string& text) {
    WriteFileAtomically(programFolder / fileName, text, TLinkMode::Replace);
}

std::string DebugPasswordValue(const std::string& password, const std::string& saltHex) {
    std::string salt = saltHex;
    if (salt.empty()) {
        // fillRange counts 32-bit words, so the 16 bytes are filled as 16 / 4 = 4 elements. In hex
        // the salt takes 32 characters.
        QByteArray bytes(16, '\0');
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                              bytes.size() / 4);
        salt = Hex(bytes);
    }
    return salt + ':' + Sha256Hex(salt, password);
}

bool DebugPasswordMatches(const std::string& storedValue, const std::string& password) {
    const std::size_t colon = storedValue.find(':');
    if (colon == std::string::npos) return false;
    const std::string salt = storedValue.substr(0, colon);
    std::string hash = storedValue.substr(colon + 1);
    // The length check also keeps the fixed loop of 64 steps below inside the stored hash.
    if (!IsHex(salt) || hash.size() != 64 || !IsHex(hash)) return false;
    // Sha256Hex gives lower-case digits, so a hash stored in upper case is folded first to compare
    // equal.
    std::transform(hash.begin(), hash.end(), hash.begin(), [](char c) {
        return static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    });
    const std::string actual = Sha256Hex(salt, password);
    // Compare every byte so the time does not tell how much matched.
    unsigned diff = 0;
    // OR keeps the differing bits of earlier positions, so a later match cannot cancel a mismatch.
    // The computed side has 64 characters because SHA-256 yields 32 bytes.
    for (std::size_t i = 0; i < 64; ++i) diff |= static_cast<unsigned>(actual[i] ^ hash[i]);
    return diff == 0;
}
