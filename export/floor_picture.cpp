/*
 * Draws a rectangle of a floor as a picture that can be produced in horizontal bands, so a writer
 * need not hold all of it in memory. The TFloorPicture constructor does the whole layout once:
 * size, title, credit line and the box of each legend, in coordinates of the whole picture.
 * DrawBand then paints any strip from that layout, shifting it by the strip's top line. The render
 * functions at the end choose floors and rectangles, build the file names, hand each picture to
 * WritePicture and merge the results into one code.
 */
#include "floor_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <unordered_map>

#include "cp1250.h"
#include "cp1250_qt.h"
#include "export_scope.h"
#include "text_helpers.h"
#include "ui_text.h"

namespace fs = std::filesystem;

// Order matters: the constructor tries the first two in turn and falls back to the last without
// measuring it, so they must run from longest to shortest. They are UTF-8, while names and legends
// from the map are converted from CP1250.
const char* const kCreditTexts[3] = {
    "Nakresleno v editoru map QAL \xE2\x80\x93 qal.example.org",
    "Editor QAL \xE2\x80\x93 qal.example.org",
    "QAL",
};

namespace {

constexpr QRgb kFrame = 0xFFC88010;
constexpr QRgb kBlack = 0xFF000000;
// Sizes are computed in long long and compared with this before they are narrowed, which leaves
// room in an int for the offsets added while drawing.
constexpr int kMaxSide = 1 << 30;

// Fonts are measured as they are drawn: on a picture, at its resolution.
QFontMetrics MetricsOf(const QFont& font) {
    static const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &device);
}

QFont MakeFont(const std::string& name, int points) {
    QFont font(QStringFromCp1250(name));
    // A legend's size change can take a small font to 0 or below, which Qt does not accept as a
    // point size.
    font.setPointSize(std::max(1, points));
    // Plain pixels, as a bitmap editor of the time draws text: grey shades of smoothed letters
    // would also push the picture past the 256 colours a GIF can hold.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A legend colour from six hexadecimal digits RRGGBB; an empty value is black.
QColor LegendColorOf(const TConfig& config, int colorClass) {
    static const char* const keys[] = {"COLBASIC", "COLFRIENDLY", "COLWARNING", "COLDANGER"};
    const std::string value = Trimmed(config.ConfigValue(keys[colorClass & 3]));
    if (value.empty()) return QColor(0, 0, 0);
    bool ok = false;
    const uint rgb = QString::fromStdString(value).toUInt(&ok, 16);
    // Up to eight digits pass, and the mask below drops the upper two: "FF102030" gives 0x102030.
    // The exception leaves through the TFloorPicture constructor, so a bad colour stops the
    // picture before any of it is drawn.
    if (!ok || value.size() > 8)
        throw TExportError(
            UiFormat(UiTr("FloorPicture", "Barva legend %1 \"%2\" není šestnáctkové číslo."),
                     {keys[colorClass & 3], Cp1250ToUtf8(value)}));
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu));
}

// Fills from up to but not including to. An empty or reversed range does nothing, so callers can
// clip the end without checking it.
void Fill(std::uint32_t* row, int from, int to, QRgb colour) {
    if (to > from) std::fill(row + from, row + to, colour);
}

}  // namespace

// Sorts a square into one of three looks. Outside the floor nothing is to be drawn; a square the
// filter rejects and one without a picture in the catalogue both count as black. tile is non-null
// exactly when the result is Tile. Squares is indexed by column first, then row.
TSquareLook LookOfSquare(const TFloor& floor, const TTileCatalogue& catalogue, StatusFilter filter,
                         int c, int r, const QImage*& tile) {
    tile = nullptr;
    if (!floor.Contains(c, r)) return TSquareLook::Outside;
    const TSquare& sq = floor.Squares[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    if (StatusPasses(sq.Status, filter))
        tile = sq.Status == ssPencil ? catalogue.PencilPicture(sq.Surface)
                                     : catalogue.Picture(sq.Surface);
    return tile ? TSquareLook::Tile : TSquareLook::Black;
}

// Returns false, leaving item untouched, when the square has nothing to write: legends off,
// outside the floor, no valid index, rejected by the filter or empty after the cut. Index 0 means
// no legend, so the first entry of Legends is never drawn.
bool LegendOfSquare(const TMorvaneMap& map, const TConfig& config, const TImageParams& params,
                    const TFloor& floor, int c, int r, TLegendText& item) {
    if (params.LegendMode == 0 || params.LegendLength <= 0 || !floor.Contains(c, r)) return false;
    const TSquare& sq = floor.Squares[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    if (sq.LegendIndex == 0 || sq.LegendIndex >= map.Legends.size() ||
        !StatusPasses(sq.Status, params.Filter))
        return false;
    const TLegend& legend = map.Legends[sq.LegendIndex];
    // The cut comes before the conversion to QString; CP1250 has one byte per character, so it
    // cannot split a letter.
    const std::string text = legend.Text.substr(0, static_cast<std::size_t>(params.LegendLength));
    if (text.empty()) return false;
    item.Text = QStringFromCp1250(text);
    // Simple legends ignore the flags of the legend: one font and the basic colour for all.
    if (params.LegendMode == 1) {
        item.Font = MakeFont(params.NormalFont.Name, params.NormalFont.PointSize);
        item.Color = LegendColorOf(config, lcBasic);
    } else {
        const uint8_t flags = legend.Flags;
        const TLegendFont& f = (flags & lfHandwritten) ? params.HandwrittenFont : params.NormalFont;
        // With an 11-point font, codes 0 to 3 give 11, 10, 13 and 12 points.
        static const int sizeChange[] = {0, -1, 2, 1};  // by size code
        item.Font = MakeFont(f.Name, f.PointSize + sizeChange[LegendSize(flags)]);
        item.Font.setBold(flags & lfBold);
        item.Font.setItalic(flags & lfItalic);
        item.Font.setUnderline(flags & lfUnderline);
        item.Color = LegendColorOf(config, LegendColor(flags));
    }
    return true;
}

// The signs of h and v choose the side: negative puts the text before the square, zero centres it,
// positive puts it behind. For left 60, size 40 and a text 20 wide, x is 40, 70 or 100. A centred
// text wider than the square sticks out on both sides.
QRect PlaceLegend(int left, int top, int size, int tw, int th, int h, int v) {
    const int right = left + size, bottom = top + size;
    const int x = h < 0 ? left - tw : h == 0 ? left + (right - left) / 2 - tw / 2 : right;
    const int y = v < 0 ? top - th : v == 0 ? top + (bottom - top) / 2 - th / 2 : bottom;
    return QRect(x, y, tw, th);
}

// Tile pictures scaled to the square size, each made once per picture.
struct TFloorPicture::TScaled {
    // The key is the address of the catalogue's image, so the catalogue must keep its pictures in
    // place while this object draws.
    std::unordered_map<const QImage*, QImage> Pictures;
};

TFloorPicture::TFloorPicture(const TMorvaneMap& map, const TTileCatalogue& catalogue,
                             const TConfig& config, const TImageParams& params, int floor,
                             const TRect& rect)
    : m_map(map),
      m_catalogue(catalogue),
      m_params(params),
      m_floor(map.Floors.at(static_cast<std::size_t>(floor))),
      m_rect(rect),
      m_scaled(std::make_unique<TScaled>()) {
    const long long step = m_params.SquareSize + m_params.GridWidth;
    const long long cols = std::max(0LL, static_cast<long long>(rect.Right) - rect.Left + 1);
    const long long rows = std::max(0LL, static_cast<long long>(rect.Bottom) - rect.Top + 1);
    // The last column has no grid gap after it, hence the subtraction: three columns of 40 with a
    // grid of 2 give 3 * 42 - 2 = 124. An empty rectangle would give -2 and is raised to 0.
    const long long areaW = std::max(0LL, cols * step - m_params.GridWidth);
    const long long areaH = std::max(0LL, rows * step - m_params.GridWidth);
    // The margin surrounds the map on all four sides and holds the title and the credit line; the
    // 14-point title needs the larger one.
    m_margin = m_params.TitleKind == 2 ? 35 : 20;
    if (areaW + 2 * m_margin > kMaxSide || areaH + 2 * m_margin > kMaxSide)
        throw TExportError(UiTr("FloorPicture", "Obrázek by byl příliš velký."));
    m_areaWidth = static_cast<int>(areaW);
    m_areaHeight = static_cast<int>(areaH);
    m_width = m_areaWidth + 2 * m_margin;
    m_height = m_areaHeight + 2 * m_margin;

    std::string title = "MAPA";
    if (m_params.TitleKind != 0) title = CutTo("MAPA " + m_floor.Name, 45);
    m_title = QStringFromCp1250(title);
    m_titleFont = MakeFont("Arial", m_params.TitleKind == 2 ? 14 : 8);

    m_creditFont = MakeFont("Arial", 8);
    const QFontMetrics credit = MetricsOf(m_creditFont);
    // Starts with the shortest text at the left edge. A longer one replaces it if it fits, and is
    // then aligned right: in a picture 194 wide, a text of 150 is below 189 and starts at 39.
    m_creditIndex = 2;
    m_creditPos = QPoint(2, m_height - 1 - credit.height());
    for (int i = 0; i < 2; ++i) {
        const int tw = credit.horizontalAdvance(QString::fromUtf8(kCreditTexts[i]));
        if (tw < m_width - 5) {
            m_creditIndex = i;
            m_creditPos.setX(m_width - 5 - tw);
            break;
        }
    }

    // LegendOfSquare would refuse each square anyway; leaving here saves the walk over the
    // rectangle.
    if (m_params.LegendMode == 0 || m_params.LegendLength <= 0) return;
    // The order of this walk is also the drawing order, so where legends overlap, the one further
    // right, or lower in the same column, ends up on top.
    for (int c = rect.Left; c <= rect.Right; ++c) {
        for (int r = rect.Top; r <= rect.Bottom; ++r) {
            TLegendText item;
            if (!LegendOfSquare(map, config, m_params, m_floor, c, r, item)) continue;
            const QFontMetrics fm = MetricsOf(item.Font);
            item.Box = PlaceLegend(m_margin + (c - rect.Left) * static_cast<int>(step),
                                   m_margin + (r - rect.Top) * static_cast<int>(step),
                                   m_params.SquareSize, fm.horizontalAdvance(item.Text),
                                   fm.height(), m_params.LegendHorizontal, m_params.LegendVertical);
            m_legends.push_back(std::move(item));
        }
    }
}

TFloorPicture::~TFloorPicture() = default;

// Scales a tile when it is first needed and answers from the cache afterwards. tile must not be
// null and row must lie within the square size. The method is const but fills the cache, so one
// picture must not be drawn from two threads at once.
const std::uint32_t* TFloorPicture::ScaledRow(const QImage* tile, int row) const {
    auto it = m_scaled->Pictures.find(tile);
    if (it == m_scaled->Pictures.end()) {
        const int s = m_params.SquareSize;
        QImage scaled = tile->convertToFormat(QImage::Format_RGB32);
        if (scaled.width() != s || scaled.height() != s)  // plain stretching, no smoothing
            scaled = scaled.scaled(s, s, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        it = m_scaled->Pictures.emplace(tile, std::move(scaled)).first;
    }
    return reinterpret_cast<const std::uint32_t*>(it->second.constScanLine(row));
}

// Draws the lines from up to but not including to, counted in the whole picture, while y0 is the
// line at the top of the band. The range must lie inside the map area, since a negative wy would
// break the division into rows; DrawBand clamps it.
void TFloorPicture::DrawWorkRows(QImage& band, int y0, int from, int to) const {
    const int s = m_params.SquareSize, w = m_params.GridWidth, step = s + w;
    const QRgb grid = 0xFF000000 | m_params.GridColor;
    const int cols = m_rect.Right - m_rect.Left + 1;
    // What each column of the current square row shows: a tile, black, or nothing at all.
    enum : int { kOutside = 0, kBlackSquare = 1, kTile = 2 };
    // Looked up once per row of squares and reused for all its pixel lines, instead of asking the
    // catalogue on each line.
    std::vector<int> kinds(static_cast<std::size_t>(std::max(cols, 0)));
    std::vector<const QImage*> tiles(kinds.size());
    int cachedRow = INT_MIN;
    for (int y = from; y < to; ++y) {
        const int wy = y - m_margin;
        // The pointer is moved past the margin, so x counts from the left edge of the map area
        // below.
        auto* row = reinterpret_cast<std::uint32_t*>(band.scanLine(y - y0)) + m_margin;
        // Frame and black are only the background. Gaps and squares are painted over them, so the
        // frame stays visible just where the rectangle reaches beyond the floor.
        if (wy == 0 || wy == m_areaHeight - 1) {
            Fill(row, 0, m_areaWidth, kFrame);
        } else {
            Fill(row, 0, m_areaWidth, kBlack);
            row[0] = row[m_areaWidth - 1] = kFrame;
        }
        const int ri = wy / step, off = wy % step;
        if (off >= s) {  // the gap below a row of squares, crossings included
            Fill(row, 0, m_areaWidth, grid);
            continue;
        }
        const int r = m_rect.Top + ri;
        if (r != cachedRow) {
            cachedRow = r;
            for (int ci = 0; ci < cols; ++ci) {
                const int c = m_rect.Left + ci;
                const QImage* tile = nullptr;
                const TSquareLook look =
                    LookOfSquare(m_floor, m_catalogue, m_params.Filter, c, r, tile);
                kinds[ci] = look == TSquareLook::Tile    ? kTile
                            : look == TSquareLook::Black ? kBlackSquare
                                                         : kOutside;
                tiles[ci] = tile;
            }
        }
        for (int ci = 0; ci < cols; ++ci) {
            const int x = ci * step;
            // For the last column x + s already equals the area width, so the clipped range is
            // empty and no gap is drawn.
            if (w > 0) Fill(row, x + s, std::min(x + step, m_areaWidth), grid);
            if (kinds[ci] == kTile)
                std::copy_n(ScaledRow(tiles[ci], off), s, row + x);
            else if (kinds[ci] == kBlackSquare)
                Fill(row, x, x + s, kBlack);
        }
    }
}

// Paints from back to front: background and outer frame, title and credit, map, legends. The band
// must be a 32-bit image as wide as the picture, because pixels are written straight into its
// lines.
void TFloorPicture::DrawBand(QImage& band, int y0) const {
    // The last band may reach past the picture: with height 200, y0 192 and a band of 64, only 8
    // lines are drawn and the rest keep their content.
    const int rows = std::min(band.height(), m_height - y0);
    for (int y = 0; y < rows; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(band.scanLine(y));
        const int py = y0 + y;
        if (py == 0 || py == m_height - 1) {
            Fill(row, 0, m_width, kFrame);
        } else {
            Fill(row, 0, m_width, kBlack);
            row[0] = row[m_width - 1] = kFrame;
        }
    }
    // Glyphs may reach a little beyond their line's box; such bands are drawn with them.
    auto touches = [y0, rows](int top, int height) {
        return top - height < y0 + rows && top + 2 * height > y0;
    };
    {
        // This painter lives in its own block so that it has finished with the band before
        // DrawWorkRows writes to the pixels directly.
        QPainter p(&band);
        p.translate(0, -y0);
        const QFontMetrics title = MetricsOf(m_titleFont);
        if (touches(2, title.height())) {
            p.setFont(m_titleFont);
            p.setPen(QColor(255, 255, 255));
            p.drawText(QPoint(2, 2 + title.ascent()), m_title);
        }
        const QFontMetrics credit = MetricsOf(m_creditFont);
        if (touches(m_creditPos.y(), credit.height())) {
            p.setFont(m_creditFont);
            p.setPen(QColor(255, 255, 0));
            p.drawText(QPoint(m_creditPos.x(), m_creditPos.y() + credit.ascent()),
                       QString::fromUtf8(kCreditTexts[m_creditIndex]));
        }
    }
    // Cuts the band to the map area; a band lying wholly in the top or bottom margin leaves an
    // empty range.
    const int from = std::max(y0, m_margin);
    const int to = std::min(y0 + rows, m_margin + m_areaHeight);
    if (from < to && m_areaWidth > 0) DrawWorkRows(band, y0, from, to);

    bool painting = false;
    QPainter p;
    for (const TLegendText& legend : m_legends) {
        if (!touches(legend.Box.top(), legend.Box.height())) continue;
        if (!painting) {
            // Started at the first legend that touches the band, so bands without legends need no
            // second painter. Legends come after the map because they may reach over neighbouring
            // squares, which would otherwise cover them.
            p.begin(&band);
            p.translate(0, -y0);
            p.setClipRect(WorkArea());  // legends are written on the map area only
            painting = true;
        }
        p.setFont(legend.Font);
        p.setPen(legend.Color);
        p.drawText(QPoint(legend.Box.left(), legend.Box.top() + MetricsOf(legend.Font).ascent()),
                   legend.Text);
    }
}

// The image is null when Qt cannot allocate it, so the caller has to check.
QImage TFloorPicture::Whole() const {
    QImage image(m_width, m_height, QImage::Format_RGB32);
    if (!image.isNull()) DrawBand(image, 0);
    return image;
}

// ---- the export commands' work ----

std::string PictureFileName(const std::string& base, const std::string& extension, int floor,
                            bool numbered) {
    // Floors count from 0 in the code and from 1 in names: "mapa", ".gif" and floor 0 give
    // "mapa_01.gif".
    return numbered ? base + "_" + PadNumber(floor + 1, 2, '0') + extension : base + extension;
}

// Only a dot after the last slash starts an extension: "/a.b/mapa" has none and gets ".bmp", while
// "/a/mapa.v2.gif" splits into "/a/mapa.v2" and ".gif". The dot stays with the extension, as
// PictureFileName simply joins the two.
void SplitPictureFileName(const std::string& name, std::string& base, std::string& extension) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        base = name;
        extension = ".bmp";
    } else {
        base = name.substr(0, dot);
        extension = name.substr(dot);
    }
}

int RenderFloorImage(TImageJob& job, int floor, const TRect& rect, bool numbered) {
    // Must come before the writing, since the progress report takes its floor number from this
    // call.
    if (job.FloorStarted) job.FloorStarted(floor);
    const TFloorPicture picture(job.Map, job.Catalogue, job.Config, job.Params, floor, rect);
    const std::string file = PictureFileName(job.Base, job.Extension, floor, numbered);
    return WritePicture(picture, fs::path(file), job.Options, &job.Error);
}

// A floor that fails does not stop the others; the lowest code is kept, so results 0, -1, 0 give
// -1. A cancel ends the loop at once, and pictures already written are left in place.
int RenderMapImages(TImageJob& job) {
    int result = 0;
    for (std::size_t f = 0; f < job.Map.Floors.size(); ++f) {
        const int r =
            RenderFloorImage(job, static_cast<int>(f), WholeFloorRect(job.Map.Floors[f]), true);
        if (r == kPictureCancelled) return r;
        result = std::min(result, r);
    }
    return result;
}

// A negative floor means all floors. One where no square passes the filter is skipped without a
// file and does not count as an error, so the result can be 0 with nothing written.
int RenderVisibleImages(TImageJob& job, int floor) {
    int result = 0;
    for (std::size_t f = 0; f < job.Map.Floors.size(); ++f) {
        if (floor >= 0 && static_cast<int>(f) != floor) continue;
        TRect rect;
        if (!VisibleRect(job.Map.Floors[f], 0, job.Params.Filter, rect)) continue;
        const int r = RenderFloorImage(job, static_cast<int>(f), rect, true);
        if (r == kPictureCancelled) return r;
        result = std::min(result, r);
    }
    return result;
}
