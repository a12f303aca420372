#include "map_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "file_io.h"
#include "heap_policy.h"
#include "load_log.h"
#include "text_helpers.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCrLf = "\r\n";
// The fixed texts of the format, in cp1250.
constexpr std::string_view kUnnamedFloor = "Nepojmenovan\xE9 patro";
constexpr std::string_view kMagic = "MORVANEMAPFILE";
constexpr std::string_view kSeparatorLine = " =============================================";
// Legend indices a square can refer to.
constexpr int64_t kMaxLegendIndex = 65535;

// ---------------------------------------------------------------------------------------------
// Reader.

// Lines of the file text, read forward; CR LF and LF both end a line.
class TLineReader {
  public:
    explicit TLineReader(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // The offset of the next line in the text, and a jump to another line's start.
    std::size_t Position() const { return m_pos; }
    void Seek(std::size_t pos) { m_pos = pos; }
    // The next line; an empty text at the end of the file.
    std::string_view Next() {
        if (AtEnd()) return {};
        const std::size_t end = m_text.find('\n', m_pos);
        const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
        std::string_view line = m_text.substr(m_pos, stop - m_pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
        return line;
    }
    // The next line that is neither empty nor a comment; an empty text at the end of the file.
    std::string_view NextData() {
        while (!AtEnd()) {
            std::string_view line = Next();
            if (!line.empty() && line[0] != '#') return line;
        }
        return {};
    }
    // The next line that is not empty (comments included); false at the end of the file.
    bool NextNonEmpty(std::string_view& line) {
        while (!AtEnd()) {
            line = Next();
            if (!line.empty()) return true;
        }
        return false;
    }

  private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// A square's text "(a;b;c;d;e;f;g)"; anything not in brackets gives a square of zeros, and an
// empty field ends the fields.
TSquare ParseSquare(std::string_view text) {
    TSquare sq;
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return sq;
    text = text.substr(1, text.size() - 2);
    uint16_t* fields[7] = {&sq.Surface,   &sq.Status,    &sq.LegendIndex, &sq.Reserved1,
                           &sq.Reserved2, &sq.Reserved3, &sq.Reserved4};
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (uint16_t* field : fields) {
        const std::size_t start = i;
        if (start >= n || text[start] == ';') break;  // an empty field ends the square
        // Plain digits are the common case; anything else goes through the full conversion.
        uint32_t value = 0;
        while (i < n && i - start < 9 && text[i] >= '0' && text[i] <= '9')
            value = value * 10 + static_cast<uint32_t>(text[i++] - '0');
        if (i == n || text[i] == ';') {
            *field = static_cast<uint16_t>(value);
        } else {
            const std::size_t semi = text.find(';', start);
            i = semi == std::string_view::npos ? n : semi;
            const int32_t number = ParseIntOr(text.substr(start, i - start), 0);
            *field = static_cast<uint16_t>(number < 0 ? 0 : number);
        }
        ++i;  // past the ";"
    }
    return sq;
}

// A square as two words, the fields in order from the low bits: Surface to Reserved1 in Low,
// Reserved2 to Reserved4 in High. Built in registers and stored whole, so that a square never
// goes through memory written a field at a time.
struct TPackedSquare {
    uint64_t Low = 0;
    uint64_t High = 0;
    // n copies from out on.
    void FillInto(TSquare* out, int64_t n) const {
        if constexpr (std::endian::native == std::endian::little && sizeof(TSquare) == 14) {
            // Bytes 0 to 7, then 6 to 13 (the overlap written twice with the same value).
            const uint64_t tail = (Low >> 48) | (High << 16);
            char* to = reinterpret_cast<char*>(out);
            for (int64_t k = 0; k < n; ++k, to += sizeof(TSquare)) {
                std::memcpy(to, &Low, 8);
                std::memcpy(to + 6, &tail, 8);
            }
        } else {
            const TSquare sq{static_cast<uint16_t>(Low),       static_cast<uint16_t>(Low >> 16),
                             static_cast<uint16_t>(Low >> 32), static_cast<uint16_t>(Low >> 48),
                             static_cast<uint16_t>(High),      static_cast<uint16_t>(High >> 16),
                             static_cast<uint16_t>(High >> 32)};
            std::fill_n(out, n, sq);
        }
    }
};

// The common square "(a;b;c;d;e;f;g)" (or fewer fields) of plain digits, read in one pass: its
// length through the ")" and the square, or 0 when the text is anything else (ParseSquare and
// the searches then take it). The text starts at the "(".
std::size_t PlainSquare(std::string_view text, TPackedSquare& sq) {
    const std::size_t n = text.size();
    std::size_t i = 1;  // past the "("
    uint64_t low = 0, high = 0;
    for (int f = 0; f < 7; ++f) {
        const std::size_t start = i;
        uint32_t value = 0;
        while (i < n && i - start < 9 && text[i] >= '0' && text[i] <= '9')
            value = value * 10 + static_cast<uint32_t>(text[i++] - '0');
        if (i == start || i >= n) return 0;
        const uint64_t field = static_cast<uint16_t>(value);
        if (f < 4)
            low |= field << (16 * f);
        else
            high |= field << (16 * (f - 4));
        if (text[i] == ')') {
            sq = {low, high};
            return i + 1;
        }
        if (text[i] != ';' || f == 6) return 0;
        // Most squares end in five zero fields.
        constexpr std::string_view kZeros = ";0;0;0;0;0)";
        if (f == 1 && n - i >= kZeros.size() &&
            std::memcmp(&text[i], kZeros.data(), kZeros.size()) == 0) {
            sq = {low, high};
            return i + kZeros.size();
        }
        ++i;
    }
    return 0;
}

// A run's count "n;" of plain digits: its length through the ";", or 0.
std::size_t PlainCount(std::string_view text, int32_t& count) {
    std::size_t i = 0;
    int32_t value = 0;
    while (i < text.size() && i < 9 && text[i] >= '0' && text[i] <= '9')
        value = value * 10 + (text[i++] - '0');
    if (i == 0 || i >= text.size() || text[i] != ';') return 0;
    count = value;
    return i + 1;
}

// The text of a floor body as the reader takes it: its data lines joined without separator, up
// to the last "}" of the first data line that holds one. The lines are parsed where they lie in
// the file text; only a piece that a line break cuts (never in files SaveMapFile writes) is
// joined in a small buffer, so a floor of any size costs no copy of its text.
class TBodyText {
  public:
    // The body's lines start at pos in text; end is the offset of its last "}".
    TBodyText(std::string_view text, std::size_t pos, std::size_t end)
        : m_text(text), m_next(pos), m_end(end) {}
    // A body without text (no "}" came).
    static TBodyText None() { return TBodyText({}, 1, 0); }

    // The loaded text not yet taken. More appends the next line: false at the end of the body,
    // or while a column is read at its "]".
    std::string_view View() const { return m_view; }
    // Whether the file text may be read TLoadLog::kRoomy bytes past the end of the view.
    bool Roomy() const {
        const auto at = reinterpret_cast<std::uintptr_t>(m_view.data());
        const auto text = reinterpret_cast<std::uintptr_t>(m_text.data());
        return at >= text && at + m_view.size() + TLoadLog::kRoomy <= text + m_text.size();
    }
    void Take(std::size_t n) { m_view.remove_prefix(n); }
    bool More() {
        std::string_view line;
        if (m_inColumn) {
            if (m_piece >= m_pieces.size()) return false;
            line = m_pieces[m_piece++];
        } else if (!NextLine(m_next, line)) {
            return false;
        }
        Append(line);
        return true;
    }
    // True when there is text ahead (loading a line when the view is empty).
    bool Any() {
        while (m_view.empty())
            if (!More()) return false;
        return true;
    }
    // Drops the characters c at the front, across line ends.
    void TrimFront(char c) {
        for (;;) {
            std::size_t i = 0;
            while (i < m_view.size() && m_view[i] == c) ++i;
            m_view.remove_prefix(i);
            if (!m_view.empty() || !More()) return;
        }
    }
    // Loads lines until the view holds c at or after from: its position, or npos at the end.
    std::size_t LoadThrough(char c, std::size_t from = 0) {
        for (;;) {
            const std::size_t at = m_view.find(c, from);
            if (at != std::string_view::npos || !More()) return at;
        }
    }
    // Whether a "[" comes in the text ahead before any "]", loading nothing.
    bool OpenBeforeClose() const {
        std::string_view piece = m_view;
        std::size_t next = m_next;
        for (;;) {
            const std::size_t open = piece.find('[');
            const std::size_t close = piece.substr(0, open).find(']');
            if (close != std::string_view::npos) return false;
            if (open != std::string_view::npos) return true;
            if (!NextLine(next, piece)) return false;
        }
    }
    // A column's text ends at the first "]": until EndColumn the text stops there. Its pieces
    // (the loaded text, then the following lines, up to the "]") are found once here, for the
    // reading and the log; false when no "]" comes. EndColumn leaves the view at the "]".
    bool BeginColumn() {
        m_pieces.clear();
        std::string_view piece = m_view;
        std::size_t next = m_next;
        for (;;) {
            const std::size_t close = piece.find(']');
            if (close != std::string_view::npos) {
                m_pieces.push_back(piece.substr(0, close));
                m_rest = piece.substr(close);
                break;
            }
            m_pieces.push_back(piece);
            if (!NextLine(next, piece)) return false;
        }
        m_view = m_pieces[0];
        m_piece = 1;
        m_columnNext = next;
        m_inColumn = true;
        return true;
    }
    // The column's text as BeginColumn found it, in pieces.
    const std::vector<std::string_view>& ColumnPieces() const { return m_pieces; }
    void EndColumn() {
        m_view = m_rest;
        m_rest = {};
        m_next = m_columnNext;
        m_inColumn = false;
    }

  private:
    // The next data line from pos, without its line end (empty lines and comments skipped), the
    // body's last line cut at its last "}"; false past the end of the body.
    bool NextLine(std::size_t& pos, std::string_view& line) const {
        while (pos <= m_end) {
            const std::size_t start = pos;
            const std::size_t nl = m_text.find('\n', start);
            const std::size_t stop = nl == std::string_view::npos ? m_text.size() : nl;
            pos = nl == std::string_view::npos ? m_text.size() : nl + 1;
            std::size_t last = stop;
            if (last > start && m_text[last - 1] == '\r') --last;
            if (last == start || m_text[start] == '#') continue;
            line = m_text.substr(start, std::min(last, m_end) - start);
            return true;
        }
        return false;
    }
    void Append(std::string_view line) {
        if (m_view.empty()) {
            m_view = line;
            return;
        }
        const char* base = m_join.data();
        if (m_view.data() >= base && m_view.data() < base + m_join.size()) {
            const std::size_t off = static_cast<std::size_t>(m_view.data() - base);
            m_join.resize(off + m_view.size());
            m_join.erase(0, off);
        } else {
            m_join.assign(m_view);
        }
        m_join.append(line);
        m_view = m_join;
    }

    std::string_view m_text;
    std::size_t m_next;
    std::size_t m_end;
    std::string_view m_view;
    std::string m_join;
    // The column being read: its pieces, the next one to load, the text from its "]" on and the
    // line after the one that holds the "]".
    bool m_inColumn = false;
    std::vector<std::string_view> m_pieces;
    std::size_t m_piece = 0;
    std::string_view m_rest;
    std::size_t m_columnNext = 0;
};

// Loads the whole of the piece at the front of the column (a square, or a count with its
// square) when a line end cuts it, as far as the column goes.
void LoadPiece(TBodyText& body) {
    if (body.View()[0] == '(') {
        body.LoadThrough(')');
        return;
    }
    const std::size_t semi = body.LoadThrough(';');
    if (semi == std::string_view::npos) return;
    const std::size_t open = body.LoadThrough('(', semi + 1);
    if (open == std::string_view::npos) return;
    body.LoadThrough(')', open + 1);
}

// Reads the pieces of the common forms ("(a;...)" and "n;(a;...)" of plain digits) that lie
// whole in the loaded text, into out from row on (height squares in all), moving row on; true
// when it took any. It stops before the first piece of any other form, or one that a line end
// cuts, and before separators that run to the end of the loaded text: ReadColumn takes those,
// as it would have taken them without this loop. The text starts at a piece.
bool ReadPlainPieces(TLoadLog& log, TSquare* out, int64_t height, int64_t& row, TBodyText& body) {
    const std::string_view text = body.View();
    const std::size_t n = text.size();
    const bool roomy = body.Roomy();
    std::size_t done = 0;
    for (;;) {
        std::size_t i = done;
        if (done > 0) {  // the caller has taken the separators before the first piece
            while (i < n && text[i] == ';') ++i;
            while (i < n && text[i] == ' ') ++i;
        }
        if (i >= n) break;
        TPackedSquare sq;
        int64_t repeat = 1;
        std::string_view countText;
        std::size_t start = i;
        if (text[i] != '(') {
            int32_t count = 0;
            const std::size_t length = PlainCount(text.substr(i), count);
            if (length == 0 || i + length >= n || text[i + length] != '(') break;
            countText = text.substr(i, length - 1);
            if (count >= 2) repeat = count;
            start = i + length;
        }
        const std::size_t length = PlainSquare(text.substr(start), sq);
        if (length == 0) break;
        log.Square(countText, repeat, text.substr(start, length), roomy);
        const int64_t inside = std::min(repeat, height - row);
        if (inside > 0) sq.FillInto(out + row, inside);
        if (repeat >= 2 && row + repeat > height) log << " !X! ";
        row = std::min(row + repeat, height);
        done = start + length;
    }
    body.Take(done);
    return done > 0;
}

// Reads one bracketed column (the body is at the text after its "[") into `column`, an empty
// column that ends with `height` squares, those the text leaves out empty (nullptr: a column
// outside the floor, read for the log only). The column is made of empty squares first and the
// squares are written over them as they come: a column is small enough to stay in the cache
// between the two.
void ReadColumn(TLoadLog& log, TSquareFlight* column, int64_t height, TBodyText& body) {
    if (!column) height = 0;
    TSquare* out = nullptr;
    if (column) {
        column->assign(static_cast<std::size_t>(height), TSquare{});
        out = column->data();
    }
    int64_t row = 0;
    bool more = false;  // the same piece again, with the rest of it loaded
    for (;;) {
        if (!more) {
            // The separators, then the pieces of the common forms, until a piece of another
            // form comes (or the column ends).
            do {
                body.TrimFront(';');
                body.TrimFront(' ');
            } while (ReadPlainPieces(log, out, height, row, body));
        }
        more = false;
        // An empty last piece (a column ending in ";" or a space) is skipped.
        if (!body.Any()) break;
        // A piece of another form, or one that a line end cuts: first the whole of it, then
        // the searches.
        const std::size_t before = body.View().size();
        LoadPiece(body);
        std::string_view text = body.View();
        if (text.size() != before) {
            more = true;
            continue;
        }
        int64_t repeat = 1;
        std::string_view squareText;
        if (text[0] == '(') {
            const std::size_t close = text.find(')');
            if (close == std::string_view::npos) break;  // "(" without ")": rest left
            squareText = text.substr(0, close + 1);
            body.Take(close + 1);
        } else {
            const std::size_t semi = text.find(';');
            if (semi == std::string_view::npos) break;  // a count with no square after it
            const int32_t count = ParseIntOr(text.substr(0, semi), 1);
            if (count >= 2) repeat = count;
            log << repeat << " x ";
            text.remove_prefix(semi + 1);
            const std::size_t open = text.find('(');
            if (open == std::string_view::npos) break;
            const std::size_t close = text.find(')', open);
            if (close == std::string_view::npos) break;
            squareText = text.substr(open, close - open + 1);
            body.Take(semi + 1 + close + 1);
        }
        const TSquare sq = ParseSquare(squareText);
        log << squareText << " | ";
        // Copies are clamped to the column; those that would fall outside are logged once.
        const int64_t inside = std::min(repeat, height - row);
        if (inside > 0) std::fill_n(out + row, inside, sq);
        if (repeat >= 2 && row + repeat > height) log << " !X! ";
        row = std::min(row + repeat, height);
    }
    log.EndLine();
}

// The floor body: columns with their repeat counts, into a floor of empty columns that are
// `height` squares high afterwards. floor is nullptr for a block that is not stored. Returns
// false when a piece was unreadable (the rest of the body is left out).
bool ReadFloorBody(TLoadLog& log, TFloor* floor, int64_t height, TBodyText& body) {
    const int64_t width = floor ? floor->Width() : 0;
    int64_t col = -1;
    for (;;) {
        body.TrimFront(' ');
        if (!body.Any()) return true;
        int64_t repeat = 1;
        const bool plain = body.View()[0] == '[';
        if (!plain) {
            const std::size_t semi = body.LoadThrough(';');
            if (semi == std::string_view::npos) return false;
            const int32_t count = ParseIntOr(body.View().substr(0, semi), 0);
            if (count >= 2) {
                repeat = count;
                log << "** Column repetition count loaded: " << static_cast<int64_t>(count);
                log.EndLine();
            }
            body.Take(semi + 1);
            if (!body.OpenBeforeClose()) return false;  // no column, or a count with no column
            for (;;) {
                const std::size_t at = body.View().find('[');
                if (at != std::string_view::npos) {
                    body.Take(at);
                    break;
                }
                body.Take(body.View().size());
                body.More();
            }
        }
        body.Take(1);  // the "["
        if (!body.BeginColumn()) return false;
        if (plain) {
            log << "** Column extracted: [";
            for (const std::string_view piece : body.ColumnPieces()) log << piece;
            (log << ']').EndLine();
        }
        ++col;
        TSquareFlight* target = col < width ? &floor->Squares[col] : nullptr;
        ReadColumn(log, target, height, body);
        body.EndColumn();
        body.Take(1);  // the "]" and the one character after it
        if (body.Any()) body.Take(1);
        if (repeat >= 2) {
            log << "** Copying column [";
            const int64_t last = col + repeat - 1;
            const int64_t lastInside = target ? std::min(last, width - 1) : col;
            for (int64_t c = col + 1; c <= lastInside; ++c) {
                floor->Squares[c] = *target;
                log << '|';
            }
            if (last > lastInside) log << 'X';
            log << "] Done";
            log.EndLine();
            col = std::max(col, std::min(last, width));
        }
        log.EndLine();
    }
}

struct TFloorHeader {
    std::string Name;
    int32_t Width = 10;
    int32_t Height = 10;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
};

// "("name";width;height;offsetX;offsetY)": the name between the first and the last quote, then
// after the last quote and the character that follows it the four numbers.
TFloorHeader ParseFloorHeader(std::string_view header) {
    TFloorHeader result;
    const std::size_t firstQuote = header.find('"');
    const std::size_t lastQuote = header.rfind('"');
    if (firstQuote != std::string_view::npos && lastQuote != firstQuote)
        result.Name = CutTo(std::string(header.substr(firstQuote + 1, lastQuote - firstQuote - 1)),
                            MaxNameLength);
    if (result.Name.empty()) result.Name = kUnnamedFloor;
    // Without quotes the numbers start right after the "(".
    const std::size_t start = lastQuote == std::string_view::npos ? 1 : lastQuote + 2;
    std::string_view rest = header.substr(std::min(start, header.size()));
    int32_t* values[4] = {&result.Width, &result.Height, &result.OffsetX, &result.OffsetY};
    for (int i = 0; i < 4; ++i) {
        // The last number runs to the ")"; a header that ends early leaves the defaults.
        const std::size_t stop = rest.find_first_of(i == 3 ? ")" : ";)");
        *values[i] = ParseIntOr(rest.substr(0, stop), *values[i]);
        if (stop == std::string_view::npos || rest[stop] == ')') break;
        rest.remove_prefix(stop + 1);
    }
    return result;
}

class TMapReader {
  public:
    TMapReader(std::string_view text, TLoadLog& log) : m_text(text), m_lines(text), m_log(log) {}

    // True when the file describes a map; it is then in `result` and what was made up in
    // `report`.
    bool Read(TMorvaneMap& result, TLoadReport& report) {
        // The loop ends at the end of the file: a last line that opens a floor block leaves
        // that floor to be filled below.
        while (!m_lines.AtEnd() && !m_failed && !m_finished) {
            Pass();
        }
        if (m_failed) return false;
        if (!HeaderComplete()) {
            m_log << "** The file ends before the map header is complete";
            m_log.EndLine();
            return false;
        }
        if (!FillMissingFloors()) return false;
        // A later, smaller floor count drops floors that were cut.
        std::erase_if(m_report.CutFloors, [this](int floor) { return floor > m_floorCount; });
        result = std::move(m_map);
        report = std::move(m_report);
        return true;
    }

  private:
    enum class TPhase { BeforeMagic, Header, Floor };

    // The failures the format itself defines leave the trace as it stands.
    void Stop() { m_failed = true; }
    // Failures of the reader's own limits and choices say why.
    void Fail(std::string_view why) {
        m_log << "** " << why << ", loading stopped";
        m_log.EndLine();
        m_failed = true;
    }

    bool HeaderComplete() const {
        return m_phase != TPhase::BeforeMagic && !m_map.MapName.empty() &&
               !m_map.MapAuthor.empty() && m_floorCount > 0;
    }

    void Pass() {
        if (m_line.empty()) {
            const std::string_view next = m_lines.Next();
            // No line the editor writes comes near this; a copy of a giant one would double the
            // memory a hostile file costs.
            if (next.size() > MaxMapLineBytes) return Fail("Line too long");
            m_line = next;
            m_log << "** New line loaded: " << std::string_view(m_line);
            m_log.EndLine();
        }
        if (m_line.empty() || m_line[0] == '#') {
            m_line.clear();
            return;
        }
        TrimSpaces(m_line);
        switch (m_phase) {
            case TPhase::BeforeMagic:
                if (m_line != kMagic) return Stop();
                InitMap(m_map, "", "");
                m_phase = TPhase::Header;
                m_log << "** " << kMagic << " found";
                m_log.EndLine();
                m_line.clear();
                return;
            case TPhase::Header:
                return HeaderLine();
            case TPhase::Floor:
                return FloorBlock();
        }
    }

    void HeaderLine() {
        const std::string_view line = m_line;
        if (StartsWith(line, "MAPAUTHOR")) {
            m_map.MapAuthor = CutTo(Trimmed(line.substr(9)), MaxNameLength);
            m_log << "** Map Author loaded";
        } else if (StartsWith(line, "MAPNAME")) {
            m_map.MapName = CutTo(Trimmed(line.substr(7)), MaxNameLength);
            m_log << "** Map Name loaded";
        } else if (StartsWith(line, "FLOORCOUNT")) {
            const int32_t count = ParseIntOr(line.substr(10), 0);
            if (count <= 0) return Stop();
            if (count > MaxFloorCount) return Fail("Floor count too large");
            SetFloorCount(count);
            m_log << "** Floor count loaded";
        } else if (StartsWith(line, "DEFAULTFLOORWIDTH") ||
                   StartsWith(line, "DEFAULTFLOORHEIGHT")) {
            const bool width = line[12] == 'W';
            int32_t value = ParseIntOr(line.substr(width ? 17 : 18), 9);
            if (value < 10) value = 10;
            if (value > MaxFloorSide) return Fail("Default floor size too large");
            (width ? m_map.DefaultFloorWidth : m_map.DefaultFloorHeight) = value;
            m_log << (width ? "** Map DefFlrWidth loaded" : "** Map DefFlrHeight loaded");
        } else if (!HeaderComplete()) {
            return Stop();
        } else if (line.find('{') != std::string_view::npos) {
            ++m_floorIndex;
            m_phase = TPhase::Floor;
            m_log.EndLine();
            m_log.EndLine();
            for (int i = 0; i < 2; ++i) (m_log << kSeparatorLine).EndLine();
            (m_log << "               NEW FLOOR SECTION              ").EndLine();
            for (int i = 0; i < 2; ++i) (m_log << kSeparatorLine).EndLine();
            (m_log << "** FLINE = ->" << line << "<-").EndLine();
            return;  // the line stays: it may hold the floor header already
        } else if (StartsWith(line, "FOOTER")) {
            (m_log << "** FOOTER Found...").EndLine();
            if (StartsWith(m_lines.Next(), "LEGENDS")) ReadLegends();
            m_finished = true;
            return;
        } else {
            return Stop();
        }
        m_log.EndLine();
        m_line.clear();
    }

    // Floors are materialised only when their block comes (or at the end), so that floor count
    // lines cost nothing however often they repeat.
    void SetFloorCount(int32_t count) {
        m_floorCount = count;
        while (static_cast<int32_t>(m_map.Floors.size()) > count) {
            const TFloor& floor = m_map.Floors.back();
            m_squareCount -= static_cast<int64_t>(floor.Width()) * floor.Height();
            m_map.Floors.pop_back();
        }
    }

    void FloorBlock() {
        // The header may be spread over several lines.
        if (m_line.find('(') == std::string::npos) {
            for (;;) {
                if (m_lines.AtEnd()) return Stop();
                const std::string_view piece = m_lines.NextData();
                m_line += piece;
                (m_log << "** Expanding FLINE to ->" << std::string_view(m_line) << "<-").EndLine();
                if (piece.find('(') != std::string_view::npos) break;
            }
        } else {
            (m_log << "** Floor header included. ").EndLine();
        }
        if (m_lines.AtEnd()) return Stop();
        const std::size_t open = m_line.find('(');
        const int close = LastCharPos(m_line, ')') - 1;
        if (close < 0 || static_cast<std::size_t>(close) <= open) return Stop();
        const std::string_view headerText =
            std::string_view(m_line).substr(open, static_cast<std::size_t>(close) - open + 1);
        const TFloorHeader header = ParseFloorHeader(headerText);
        (m_log << "** Extracted Floor header: ->" << headerText << "<-").EndLine();
        (m_log << "Floor dimensions: " << int64_t{header.Width} << ';' << int64_t{header.Height})
            .EndLine();
        (m_log << "Floor alignment: " << int64_t{header.OffsetX} << ';' << int64_t{header.OffsetY})
            .EndLine();
        if (header.Width <= 0 || header.Height <= 0) return Fail("Floor without squares");
        if (header.Width > MaxFloorSide || header.Height > MaxFloorSide)
            return Fail("Floor too large");

        TFloor* floor = nullptr;
        if (m_floorIndex < m_floorCount) {
            const int64_t squares = static_cast<int64_t>(header.Width) * header.Height;
            if (m_squareCount + squares > MaxMapSquares) return Fail("Map too large");
            m_squareCount += squares;
            if (static_cast<int32_t>(m_map.Floors.size()) <= m_floorIndex)
                m_map.Floors.resize(m_floorIndex + 1);
            floor = &m_map.Floors[m_floorIndex];
            floor->Name = header.Name;
            floor->OffsetX = header.OffsetX;
            floor->OffsetY = header.OffsetY;
            floor->Squares.assign(header.Width, {});  // filled by the body
            PrepareHeapFor(static_cast<std::size_t>(squares) * sizeof(TSquare));
        } else {
            (m_log << "** Floor block beyond FLOORCOUNT, not stored").EndLine();
            ++m_report.SkippedBlocks;
        }

        m_line.clear();
        m_log << "** Loading FLOOR CONTENTS... ";
        // The body runs to the last "}" of the first data line that holds one; without such a
        // line it is dropped whole and the file is read to its end.
        const std::size_t start = m_lines.Position();
        std::size_t end = std::string_view::npos;
        std::size_t after = m_text.size();
        for (std::size_t from = start;;) {
            const std::size_t brace = m_text.find('}', from);
            if (brace == std::string_view::npos) break;
            const std::size_t newline = m_text.rfind('\n', brace);
            const std::size_t lineStart =
                newline == std::string_view::npos ? start : std::max(newline + 1, start);
            const std::size_t lineEnd = m_text.find('\n', brace);
            after = lineEnd == std::string_view::npos ? m_text.size() : lineEnd + 1;
            if (m_text[lineStart] == '#') {  // a comment
                from = after;
                continue;
            }
            end = m_text.rfind('}', after - 1);
            break;
        }
        m_lines.Seek(after);
        (m_log << " LOADED. ").EndLine();
        m_log.EndLine();
        TBodyText body =
            end == std::string_view::npos ? TBodyText::None() : TBodyText(m_text, start, end);
        const bool readable = ReadFloorBody(m_log, floor, header.Height, body);
        // The columns the body left out are empty squares.
        if (floor)
            for (TSquareFlight& column : floor->Squares)
                if (column.size() != static_cast<std::size_t>(header.Height))
                    column.resize(header.Height);
        if (!readable)
            (m_log << "** Unreadable floor contents, the rest of the floor is left out").EndLine();
        if (floor && (!readable || end == std::string::npos))
            m_report.CutFloors.push_back(m_floorIndex + 1);
        m_phase = TPhase::Header;
    }

    void ReadLegends() {
        std::string line = Trimmed(m_lines.Next());
        while (LegendLine(line)) {
            std::string_view next;
            if (!m_lines.NextNonEmpty(next)) break;
            line = Trimmed(next);
        }
    }

    // One legend line: "index text" or "index<sep>flags<sep>text". False ends the section.
    bool LegendLine(std::string_view line) {
        m_log << line << " Analyzis: [";
        const bool accepted = !line.empty() && line[0] >= '0' && line[0] <= '9' &&
                              line.find_first_of(" -") != std::string_view::npos;
        if (!accepted) {
            m_log.EndLine();
            return false;
        }
        m_log << "Potential OK - ";
        std::size_t i = 0;
        int64_t index = 0;
        for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
            index = std::min<int64_t>(index * 10 + (line[i] - '0'), kMaxLegendIndex + 1);
        // The index as a number: its digits without leading zeros, however many there are.
        std::string_view indexText = line.substr(0, i);
        while (indexText.size() > 1 && indexText[0] == '0') indexText.remove_prefix(1);
        int64_t flags = 0;
        std::string_view text;
        if (line[i] == ' ') {
            m_log << "Seems basic - Index: " << indexText << " - ";
            text = line.substr(i + 1);
        } else {
            m_log << "Seems flagged - Index: " << indexText << " - ";
            std::size_t j = i + 1;
            for (; j < line.size() && line[j] >= '0' && line[j] <= '9'; ++j)
                flags = std::min<int64_t>(flags * 10 + (line[j] - '0'), 256);
            if (flags > 255) flags = 0;
            m_log << "Flag: " << flags << " - ";
            if (j >= line.size()) {
                (m_log << "Text: ]").EndLine();  // ends within the flags: nothing to store
                return true;
            }
            text = line.substr(j + 1);
        }
        (m_log << "Text: " << text << "]").EndLine();
        // Index 0 is the placeholder; indices no square can refer to are not stored.
        if (index >= 1 && index <= kMaxLegendIndex) {
            if (static_cast<int64_t>(m_map.Legends.size()) <= index)
                m_map.Legends.resize(static_cast<std::size_t>(index) + 1);
            TLegend& legend = m_map.Legends[static_cast<std::size_t>(index)];
            legend.Text = CutTo(std::string(text), MaxLegendLength);
            legend.Flags = static_cast<uint8_t>(flags);
        }
        return true;
    }

    // Floors announced but without a block (or without squares) get the default size, so no
    // floor is ever left without squares.
    bool FillMissingFloors() {
        m_map.Floors.resize(m_floorCount);
        for (std::size_t i = 0; i < m_map.Floors.size(); ++i) {
            TFloor& floor = m_map.Floors[i];
            if (!floor.Squares.empty()) continue;
            const int64_t squares =
                static_cast<int64_t>(m_map.DefaultFloorWidth) * m_map.DefaultFloorHeight;
            if (m_squareCount + squares > MaxMapSquares) {
                Fail("Map too large");
                return false;
            }
            m_squareCount += squares;
            m_report.FilledFloors.push_back(static_cast<int>(i + 1));
            if (floor.Name.empty()) floor.Name = kUnnamedFloor;
            floor.Squares.assign(m_map.DefaultFloorWidth, TSquareFlight(m_map.DefaultFloorHeight));
            (m_log << "** Floor " << static_cast<int64_t>(i + 1)
                   << " missing in the file, given the default size")
                .EndLine();
        }
        return true;
    }

    std::string_view m_text;
    TLineReader m_lines;
    TLoadLog& m_log;
    TMorvaneMap m_map;
    TLoadReport m_report;
    std::string m_line;
    TPhase m_phase = TPhase::BeforeMagic;
    int32_t m_floorCount = 0;
    int32_t m_floorIndex = -1;
    int64_t m_squareCount = 0;
    bool m_failed = false;
    bool m_finished = false;
};

}  // namespace

int LoadMapFile(const fs::path& path, TMorvaneMap& map, const fs::path& logFolder,
                TLoadReport* report) {
    TFileBytes text;
    bool readable = false;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        try {
            text = ReadFileBytes(path, MaxMapFileBytes);
            readable = true;
        } catch (const std::exception&) {
        }
    }
    // A fixed bound whatever the file's size: a hostile file gets its log cut.
    TLoadLog log(logFolder, MaxLoadLogBytes);
    if (!readable) {
        (log << "** Cannot read the file").EndLine();
        return -1;
    }
    TMapReader reader(text.View(), log);
    try {
        TLoadReport made;
        if (!reader.Read(map, made)) return -1;
        if (report) *report = std::move(made);
        return 0;
    } catch (const std::exception&) {
        return -1;  // out of memory
    }
}
