/*
 * Builds the HTML page of a map as one string and passes it to the file writer only when it is
 * complete. The page functions append the head, then the floor blocks, then the foot; a floor
 * block is a title, the grid settings and rows of squares, framed by coordinate cells when asked
 * for. TBlock collects the fragments and folder names that a block repeats, and decides for each
 * square between an empty, a plain and a legend form. Everything is appended, so the order of
 * calls is the order on the page.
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
    // Upper-casing makes the spelling at the call irrelevant: "cbeforeFloor5" finds the entry
    // CBEFOREFLOOR5.
    std::string operator()(const char* key) const { return m_config.ConfigValue(UpperAscii(key)); }

  private:
    const TConfig& m_config;
};

// The text goes straight after a picture's file name: its first quote closes the src value, and
// the height value stays open for the fragment that follows to close.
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
// low 24 are dropped: 0x00FF80 gives "00FF80".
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
        // Logo has to be set before Empty, which is built from it.
        Logo = Frag("LOGO");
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

    void Square(std::string& out, int c, int r) const {
        out += BeforeSquare;
        if (!Floor.Contains(c, r)) {
            out += Empty;
        } else {
            // Squares is indexed by column, then row. The Contains test above must come first, as
            // a negative number would turn into a huge index in these casts.
            const TSquare& sq =
                Floor.Squares[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            // Surface 0 means no tile; it ends up as an empty square, like a number the catalogue
            // has no tile for.
            const TTileInfo* tile = sq.Surface ? Page.Catalogue.Tile(sq.Surface) : nullptr;
            if (!tile || !StatusPasses(sq.Status, Page.Filter)) {
                out += Empty;
            } else {
                const std::string& folder = sq.Status == ssPencil ? Pencil : Tiles;
                const auto& legends = Page.Map.Legends;
                // Legend 0 stands for "no legend", and a number past the table is treated the same
                // way instead of being looked up.
                if (sq.LegendIndex == 0 || sq.LegendIndex >= legends.size()) {
                    out += ImgBegin + folder + tile->WebName + Size + ImgEnd;
                } else {
                    out += Js1 + LegendScriptArgs(legends[sq.LegendIndex], Parts) + Js2 + folder +
                           tile->WebName + Size + JsEnd;
                }
            }
        }
        out += AfterSquare;
    }

    // Written above and below the rows, starting with a blank corner cell that lines up with the
    // row codes.
    void ColumnNumbers(std::string& out) const {
        out += Frag("cBeforeRow") + "<td>&nbsp;" + kCrLf;
        const char* prefix =
            Page.CoordMode == 1 ? "<td><small>" : "<td align=\"center\" valign=\"middle\"><small>";
        for (int c = Rect.Left; c <= Rect.Right; ++c) {
            out += prefix;
            if (c < 0 || c >= Floor.Width()) {
                out += "&nbsp;";
            } else {
                // For a rectangle starting at column 5, that column is 6 in absolute mode and 1 in
                // relative mode.
                const int n = Page.CoordMode == 1 ? c + 1 : c - Rect.Left + 1;
                // Four characters are split into two lines of two to keep the cell narrow: 7 gives
                // "  <br> 7", 123 gives " 1<br>23".
                const std::string digits = PadNumber(n, 4, ' ');
                out += digits.substr(0, 2) + "<br>" + digits.substr(2) + "</small>";
            }
        }
        out += std::string("</tr>") + kCrLf;
    }

    // These are references, so a block must not outlive the page, floor and rectangle it was made
    // from.
    const THtmlExport& Page;
    const TFloor& Floor;
    const TRect& Rect;
    TFragments Frag;
    std::string Logo, Empty, Tiles, Pencil, Size, BeforeSquare, AfterSquare, ImgBegin, ImgEnd, Js1,
        Js2, JsEnd;
    TLegendScriptParts Parts;
};

}  // namespace

// Z is the zero digit and A to Y are 1 to 25, so 26 is "  AZ" and 27 is "  AA". Zero and negative
// numbers give four spaces.
std::string HtmlRowCode(int n) {
    return NumberToLetters(n, "ZABCDEFGHIJKLMNOPQRSTUVWXY", 4, ' ');
}

void AppendPageHead(const THtmlExport& page, std::string& out) {
    const TFragments frag(page);
    for (const char* key :
         {"cBeforeMap1", "cBeforeMapDefVars1", "OVERLIB", "cBeforeMap2", "cBeforeMap3"})
        out += frag(key) + kCrLf;
}

void AppendPageFoot(const THtmlExport& page, std::string& out) {
    out += TFragments(page)("cAfterMap") + kCrLf;
}

void WriteFloorHtml(const THtmlExport& page, std::string& out, int floorIndex, const TRect& rect) {
    // at() throws std::out_of_range for a floor number that does not exist, before anything is
    // appended.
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
        std::string code;
        if (coords) {
            // Rows beyond the floor are not blanked as columns are: in absolute mode row -1 gets
            // spaces only because its number is 0, and the row below a two-row floor is still C.
            code = "<td><small>" + HtmlRowCode(page.CoordMode == 1 ? r + 1 : r - rect.Top + 1) +
                   "</small>";
            out += code;
        }
        for (int c = rect.Left; c <= rect.Right; ++c) block.Square(out, c, r);
        out += code;
        out += afterRow;
    }
    if (coords) block.ColumnNumbers(out);
    out += frag("cAfterFloor") + kCrLf;
}

// Overload choice hangs on the second argument: a non-const std::string is taken as the output
// text, so a file name must be passed as a path.
void WriteFloorHtml(const THtmlExport& page, const std::filesystem::path& file, int floor,
                    const TRect& rect) {
    std::string out;
    AppendPageHead(page, out);
    WriteFloorHtml(page, out, floor, rect);
    AppendPageFoot(page, out);
    WriteFileAtomically(file, out);
}

void WriteMapHtml(const THtmlExport& page, const std::filesystem::path& file) {
    std::string out;
    AppendPageHead(page, out);
    for (std::size_t f = 0; f < page.Map.Floors.size(); ++f)
        WriteFloorHtml(page, out, static_cast<int>(f), WholeFloorRect(page.Map.Floors[f]));
    AppendPageFoot(page, out);
    WriteFileAtomically(file, out);
}

void WriteVisibleHtml(const THtmlExport& page, const std::filesystem::path& file, int margin,
                      int floor) {
    std::string out;
    AppendPageHead(page, out);
    for (std::size_t f = 0; f < page.Map.Floors.size(); ++f) {
        if (floor >= 0 && static_cast<int>(f) != floor) continue;
        TRect rect;
        // A floor with no passing square is skipped before its title, so it leaves no trace on the
        // page.
        if (!VisibleRect(page.Map.Floors[f], margin, page.Filter, rect)) continue;
        WriteFloorHtml(page, out, static_cast<int>(f), rect);
    }
    AppendPageFoot(page, out);
    WriteFileAtomically(file, out);
}
