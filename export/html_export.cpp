/*
 * Builds an HTML page as one growing string: a head, a block of rows per floor rectangle, and a
 * foot. The functions that take a path append to the buffer of a TPageFile, which WriteBlock
 * flushes after each row, and commit once the foot is in. WriteBlock sets up a TBlock, which holds
 * the fragments and folder names of that block and appends its squares and column numbers. The
 * literals here and the configured fragments interlock, a tag or quote begun by one being ended by
 * another, so the order of the appends is part of the format.
 */
#include "html_export.h"

#include "export_scope.h"
#include "file_io.h"
#include "legend_script.h"
#include "text_helpers.h"

namespace {

const char* const kCrLf = "\r\n";

// Fragments are looked up by their key in upper case; a missing key is an empty fragment.
class TFragments {
  public:
    explicit TFragments(const THtmlExport& page) : m_config(page.Config) {}
    std::string operator()(const char* key) const { return m_config.ConfigValue(UpperAscii(key)); }

  private:
    const TConfig& m_config;
};

// Goes right after a picture's file name, inside the open src quote. Codes 1 to 3 close that quote
// and leave the one of height open; otherwise src itself stays open. Either way exactly one quote
// is open, and the end fragment that follows has to close it.
std::string SizeText(int code) {
    switch (code) {
        case 1:
            return "\" width=\"10\" height=\"10";
        case 2:
            return "\" width=\"20\" height=\"20";
        case 3:
            return "\" width=\"30\" height=\"30";
        default:
            return {};  // the web pictures are 40 x 40
    }
}

// Fills the digits from the right, four bits at a time, so leading zeros stay and bits above the
// low 24 are dropped: 0xFF00204A gives "00204A".
std::string HexColor(uint32_t rgb) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s(6, '0');
    for (int i = 5; i >= 0; --i, rgb >>= 4) s[static_cast<std::size_t>(i)] = digits[rgb & 15];
    return s;
}

// What one block needs, looked up once per block rather than once per square.
struct TBlock {
    TBlock(const THtmlExport& page, const TFloor& floor, const TRect& rect)
        : Page(page), Floor(floor), Rect(rect), Frag(page) {
        Logo = Frag("LOGO");
        // Needs Logo, so it is built after it. It starts with the end of a tag, so cBeforeSquare,
        // which comes just before it, has to leave its tag open.
        Empty = "><img src=\"" + Logo + "/" + Frag("cSquareEmpty") + SizeText(page.SquareSizeCode) +
                Frag("cSquareWOLegendEND");
        Tiles = Frag("TILES") + "/";
        // PENCIL is also the editor's pencil switch in "qalconfig.cfg"; the folder is the
        // export template's.
        Pencil = page.Config.ConfigValueFrom("PENCIL", ExportConfigFileName) + "/";
        Size = SizeText(page.SquareSizeCode);
        BeforeSquare = Frag("cBeforeSquare");
        AfterSquare = Frag("cAfterSquare") + kCrLf;
        ImgBegin = Frag("cSquareWOLegendIMG");
        ImgEnd = Frag("cSquareWOLegendEND");
        Js1 = Frag("cSquareLegendJS1");
        Js2 = Frag("cSquareLegendJS2");
        JsEnd = Frag("cSquareLegendJSEnd");
        Parts = LegendScriptPartsFrom(page.Config);
    }

    // Appends one cell. A square outside the floor, without a surface, without a catalogue tile or
    // stopped by the filter gets the same Empty text, so a ragged floor still fills each row of
    // the rectangle.
    void Square(std::string& out, int c, int r) const {
        out += BeforeSquare;
        if (!Floor.Contains(c, r)) {
            out += Empty;
        } else {
            const TSquare& sq =
                Floor.Squares[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            const TTileInfo* tile = sq.Surface ? Page.Catalogue.Tile(sq.Surface) : nullptr;
            if (!tile || !StatusPasses(sq.Status, Page.Filter)) {
                out += Empty;
            } else {
                const std::string& folder = sq.Status == ssPencil ? Pencil : Tiles;
                const auto& legends = Page.Map.Legends;
                // Index 0 means no legend, and an index past the end of the list is treated the
                // same way. The test is repeated after the size text because the opening and
                // closing fragments must come from the same pair.
                if (sq.LegendIndex == 0 || sq.LegendIndex >= legends.size()) {
                    out += ImgBegin;
                } else {
                    out += Js1;
                    out += LegendScriptArgs(legends[sq.LegendIndex], Parts);
                    out += Js2;
                }
                out += folder;
                out += tile->WebName;
                out += Size;
                out += sq.LegendIndex == 0 || sq.LegendIndex >= legends.size() ? ImgEnd : JsEnd;
            }
        }
        out += AfterSquare;
    }

    void ColumnNumbers(std::string& out) const {
        out += Frag("cBeforeRow") + "<td>&nbsp;" + kCrLf;
        const char* prefix =
            Page.CoordMode == 1 ? "<td><small>" : "<td align=\"center\" valign=\"middle\"><small>";
        for (int c = Rect.Left; c <= Rect.Right; ++c) {
            out += prefix;
            if (c < 0 || c >= Floor.Width()) {
                out += "&nbsp;";
            } else {
                // Relative numbers count from the left edge of the rectangle even when that lies
                // outside the floor: with Left = -1, column 0 is numbered 2, while the absolute
                // number is 1.
                const int n = Page.CoordMode == 1 ? c + 1 : c - Rect.Left + 1;
                const std::string digits = PadNumber(n, 4, ' ');
                // Splits the four characters into two lines to keep the column narrow: 1234 shows
                // as 12 above 34.
                out += digits.substr(0, 2) + "<br>" + digits.substr(2) + "</small>";
            }
        }
        out += std::string("</tr>") + kCrLf;
    }

    // These three are references, so the page, floor and rectangle must outlive the block. Frag is
    // declared before the strings because the constructor body reads them through it.
    const THtmlExport& Page;
    const TFloor& Floor;
    const TRect& Rect;
    TFragments Frag;
    std::string Logo, Empty, Tiles, Pencil, Size, BeforeSquare, AfterSquare, ImgBegin, ImgEnd, Js1,
        Js2, JsEnd;
    TLegendScriptParts Parts;
};

// One block; flush is called after every row, so that a page can go to its file in pieces.
template <typename TFlush>
void WriteBlock(const THtmlExport& page, std::string& out, int floorIndex, const TRect& rect,
                TFlush&& flush);

// A page on its way to its file: the text goes to the temporary in pieces of about kPiece as
// it is made, so a page of any size costs a buffer of one size (a row of the widest floor at
// most past it). The bytes are those of the page made whole.
class TPageFile {
  public:
    explicit TPageFile(const std::filesystem::path& path) : m_file(path) {
        // Flush is called only between rows, so the buffer runs past kPiece before it is written;
        // the spare room saves growing it for that overshoot.
        m_out.reserve(2 * kPiece);
    }
    std::string& Out() { return m_out; }
    void Flush() {
        if (m_out.size() >= kPiece) WriteOut();
    }
    // Writes the remainder whatever its size, then commits the file. An exception while the page
    // is being made skips this call.
    void Commit() {
        WriteOut();
        m_file.Commit();
    }

  private:
    static constexpr std::size_t kPiece = 256 << 10;
    void WriteOut() {
        m_file.Write(m_out.data(), m_out.size());
        // Empties the same string object rather than replacing it, since WriteBlock holds a
        // reference to it across flushes.
        m_out.clear();
    }
    TAtomicFile m_file;
    std::string m_out;
};

}  // namespace

std::string HtmlRowCode(int n) {
    return NumberToLetters(n, "ZABCDEFGHIJKLMNOPQRSTUVWXY", 4, ' ');
}

// Each key ends its own line, so a missing fragment leaves a blank line rather than joining its
// neighbours.
void AppendPageHead(const THtmlExport& page, std::string& out) {
    const TFragments frag(page);
    for (const char* key :
         {"cBeforeMap1", "cBeforeMapDefVars1", "OVERLIB", "cBeforeMap2", "cBeforeMap3"})
        out += frag(key) + kCrLf;
}

void AppendPageFoot(const THtmlExport& page, std::string& out) {
    out += TFragments(page)("cAfterMap") + kCrLf;
}

// Appends the block alone, without head or foot. The flush does nothing, so the whole text stays
// in the caller's string.
void WriteFloorHtml(const THtmlExport& page, std::string& out, int floorIndex, const TRect& rect) {
    WriteBlock(page, out, floorIndex, rect, [] {});
}

namespace {
template <typename TFlush>
void WriteBlock(const THtmlExport& page, std::string& out, int floorIndex, const TRect& rect,
                TFlush&& flush) {
    // A floor index out of range, negative ones included, throws std::out_of_range here, before
    // any of the block is appended.
    const TFloor& floor = page.Map.Floors.at(static_cast<std::size_t>(floorIndex));
    const TBlock block(page, floor, rect);
    const TFragments& frag = block.Frag;

    out += frag("cBeforeFloor1") + frag("cBeforeFloor2") + block.Logo + "/" + frag("MAPA") + "\">";
    if (page.TitleKind == 1)
        out += frag("NORMALTITLEBEGIN") + floor.Name + frag("NORMALTITLEEND");
    else if (page.TitleKind == 2)
        out += frag("BIGTITLEBEGIN") + floor.Name + frag("BIGTITLEEND");
    out += kCrLf;
    out += frag("cBeforeFloor4") + std::to_string(page.GridWidth) + frag("cbeforeFloor5") + "#" +
           HexColor(page.GridColor) + frag("cBeforeFloor6") + kCrLf;

    const bool coords = page.CoordMode != 0;
    if (coords) block.ColumnNumbers(out);
    const std::string beforeRow = frag("cBeforeRow") + kCrLf;
    const std::string afterRow = frag("cAfterRow") + kCrLf;
    for (int r = rect.Top; r <= rect.Bottom; ++r) {
        out += beforeRow;
        // Kept in its own string because it is written at both ends of the row; it stays empty
        // without coordinates. With Top = 3, row 5 is coded from 6 in absolute mode and from 3 in
        // relative mode.
        std::string code;
        if (coords) {
            code = "<td><small>" + HtmlRowCode(page.CoordMode == 1 ? r + 1 : r - rect.Top + 1) +
                   "</small>";
            out += code;
        }
        for (int c = rect.Left; c <= rect.Right; ++c) block.Square(out, c, r);
        out += code;
        out += afterRow;
        // From here on the text of earlier rows may be gone from out, so nothing in this function
        // may rely on its length or on positions in it.
        flush();
    }
    if (coords) block.ColumnNumbers(out);
    out += frag("cAfterFloor") + kCrLf;
}

}  // namespace

void WriteFloorHtml(const THtmlExport& page, const std::filesystem::path& file, int floor,
                    const TRect& rect) {
    TPageFile out(file);
    AppendPageHead(page, out.Out());
    WriteBlock(page, out.Out(), floor, rect, [&out] { out.Flush(); });
    AppendPageFoot(page, out.Out());
    out.Commit();
}

void WriteMapHtml(const THtmlExport& page, const std::filesystem::path& file) {
    TPageFile out(file);
    AppendPageHead(page, out.Out());
    for (std::size_t f = 0; f < page.Map.Floors.size(); ++f)
        WriteBlock(page, out.Out(), static_cast<int>(f), WholeFloorRect(page.Map.Floors[f]),
                   [&out] { out.Flush(); });
    AppendPageFoot(page, out.Out());
    out.Commit();
}

// The page gets its head and foot even when no floor qualifies. A floor number the map does not
// have therefore gives a page without blocks, not an exception as in WriteFloorHtml.
void WriteVisibleHtml(const THtmlExport& page, const std::filesystem::path& file, int margin,
                      int floor) {
    TPageFile out(file);
    AppendPageHead(page, out.Out());
    for (std::size_t f = 0; f < page.Map.Floors.size(); ++f) {
        if (floor >= 0 && static_cast<int>(f) != floor) continue;
        TRect rect;
        // Fills rect only for use when it returns true; a floor that fails leaves no title or
        // empty grid behind.
        if (!VisibleRect(page.Map.Floors[f], margin, page.Filter, rect)) continue;
        WriteBlock(page, out.Out(), static_cast<int>(f), rect, [&out] { out.Flush(); });
    }
    AppendPageFoot(page, out.Out());
    out.Commit();
}
