// The map file writer: the text SaveMapFile writes, one function per section of the file, and
// the atomic write of it.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "file_io.h"
#include "map_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCrLf = "\r\n";
// The fixed texts of the format, in cp1250.
constexpr std::string_view kHeaderComment = "# Hlavi\xE8ka:";
constexpr std::string_view kFloorHeaderComment =
    "# N\xE1zev patra, \x9A\xED\xF8ka (X), d\xE9lka (Y), posun X, posun Y:";
constexpr std::string_view kColumnsComment = "# Jednotliv\xE9 sloupce patra:";
constexpr std::string_view kMagic = "MORVANEMAPFILE";
// Past this many characters, a run of squares ends its line.
constexpr int kWrapCount = 60;

void AppendNumber(std::string& out, int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

char* PutNumber(char* p, unsigned value) {
    if (value < 10) {  // most fields of real squares
        *p++ = static_cast<char>('0' + value);
        return p;
    }
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) *p++ = digits[--n];
    return p;
}

void WriteSquare(std::string& out, const TSquare& sq) {
    char buffer[48];
    char* p = buffer;
    *p++ = '(';
    const uint16_t fields[7] = {sq.Surface,   sq.Status,    sq.LegendIndex, sq.Reserved1,
                                sq.Reserved2, sq.Reserved3, sq.Reserved4};
    for (int i = 0; i < 7; ++i) {
        if (i > 0) *p++ = ';';
        p = PutNumber(p, fields[i]);
    }
    *p++ = ')';
    out.append(buffer, p);
}

// Squares are seven 16-bit fields without padding, so equal squares are equal bytes; comparing
// bytes is several times faster than field by field on long runs and columns.
static_assert(sizeof(TSquare) == 14 && std::has_unique_object_representations_v<TSquare>);
bool SameSquare(const TSquare& a, const TSquare& b) {
    return std::memcmp(&a, &b, sizeof(TSquare)) == 0;
}
bool SameColumn(const TSquareFlight& a, const TSquareFlight& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(TSquare)) == 0;
}

// "[" and the squares with their runs, without the closing "]". Lines break after the
// separating ";" once the squares on the line (runs with their count and ";") pass 60
// characters; separators and the "[" do not count.
void WriteColumn(std::string& out, const TSquareFlight& column) {
    out += '[';
    const std::size_t height = column.size();
    std::size_t count = 0;
    for (std::size_t y = 0; y < height;) {
        std::size_t run = 1;
        while (y + run < height && SameSquare(column[y + run], column[y])) ++run;
        const std::size_t start = out.size();
        if (run >= 2) {
            AppendNumber(out, static_cast<int64_t>(run));
            out += ';';
        }
        WriteSquare(out, column[y]);
        count += out.size() - start;
        y += run;
        if (y < height) {
            out += ';';
            if (count > kWrapCount) {
                out += kCrLf;
                count = 0;
            }
        }
    }
}

// flush is called after every column, so that a writer may hand the text on in pieces whose size
// does not grow with the floor's.
template <typename TFlush>
void WriteFloor(std::string& out, const TFloor& floor, bool last, TFlush&& flush) {
    out += '{';
    out += kCrLf;
    out += kFloorHeaderComment;
    out += kCrLf;
    out += "(\"";
    out += floor.Name;
    out += "\";";
    AppendNumber(out, floor.Width());
    out += ';';
    AppendNumber(out, floor.Height());
    out += ';';
    AppendNumber(out, floor.OffsetX);
    out += ';';
    AppendNumber(out, floor.OffsetY);
    out += ");";
    out += kCrLf;
    out += kColumnsComment;
    out += kCrLf;
    const TSquares& columns = floor.Squares;
    for (std::size_t x = 0; x < columns.size();) {
        std::size_t run = 1;
        while (x + run < columns.size() && SameColumn(columns[x + run], columns[x])) ++run;
        if (run >= 2) {
            AppendNumber(out, static_cast<int64_t>(run));
            out += ';';
            out += kCrLf;
        }
        WriteColumn(out, columns[x]);
        x += run;
        out += x < columns.size() ? "];" : "]";
        out += kCrLf;
        flush(out);
    }
    out += last ? "}\r\n" : "};\r\n\r\n";
}

void WriteHeader(std::string& out, const TMorvaneMap& map) {
    auto line = [&out](std::string_view keyword, std::string_view value) {
        out += keyword;
        out += ' ';
        out += value;
        out += kCrLf;
    };
    out += kHeaderComment;
    out += kCrLf;
    out += kMagic;
    out += kCrLf;
    line("MAPAUTHOR", map.MapAuthor);
    line("MAPNAME", map.MapName);
    line("DEFAULTFLOORWIDTH", std::to_string(map.DefaultFloorWidth));
    line("DEFAULTFLOORHEIGHT", std::to_string(map.DefaultFloorHeight));
    line("FLOORCOUNT", std::to_string(map.Floors.size()));
}

void WriteFooter(std::string& out, const TMorvaneMap& map) {
    out += "# Footer here...\r\nFOOTER\r\n";
    if (map.Legends.empty()) return;
    out += "LEGENDS\r\n";
    for (std::size_t i = 0; i < map.Legends.size(); ++i) {
        const TLegend& legend = map.Legends[i];
        if (legend.Text.empty()) continue;
        AppendNumber(out, static_cast<int64_t>(i));
        if (legend.Flags == 0) {
            out += ' ';
        } else {
            out += '-';
            AppendNumber(out, legend.Flags);
            out += '-';
        }
        out += legend.Text;
        out += kCrLf;
    }
}

}  // namespace

std::string MapFileText(const TMorvaneMap& map) {
    std::string out;
    std::size_t squares = 0;
    for (const TFloor& floor : map.Floors)
        squares += static_cast<std::size_t>(floor.Width()) * floor.Height();
    // Runs shrink most maps a lot; this only saves the first few reallocations.
    out.reserve(4096 + squares * 4);
    WriteHeader(out, map);
    for (std::size_t i = 0; i < map.Floors.size(); ++i)
        WriteFloor(out, map.Floors[i], i + 1 == map.Floors.size(), [](std::string&) {});
    WriteFooter(out, map);
    return out;
}

void SaveMapFile(const TMorvaneMap& map, const fs::path& path) {
    // Handed to the file in pieces of about kPiece as the text is made, also inside a floor:
    // the buffer stays one size (and in the cache) whatever the map's, and the disk has most of
    // the text by the time the file is synced. A piece ends after a column, and one column is
    // at most a few hundred kilobytes.
    constexpr std::size_t kPiece = 512 << 10;
    TAtomicFile file(path);
    std::string out;
    out.reserve(2 * kPiece);
    const auto flush = [&file](std::string& text) {
        if (text.size() < kPiece) return;
        file.Write(text.data(), text.size());
        text.clear();
    };
    WriteHeader(out, map);
    for (std::size_t i = 0; i < map.Floors.size(); ++i)
        WriteFloor(out, map.Floors[i], i + 1 == map.Floors.size(), flush);
    WriteFooter(out, map);
    file.Write(out.data(), out.size());
    file.Commit();
}
