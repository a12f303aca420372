#include "cell_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <string>

#include "text_helpers.h"
#include "tile_catalogue.h"
#include "tile_masks.h"

namespace {

constexpr int PictureSize = 40;
constexpr uint32_t LegendNavy = 0xFF000080;
constexpr uint32_t LegendYellow = 0xFFFFFF00;
// Caches are bounded so that a long session with many tile sets cannot grow without limit.
constexpr std::size_t MaxCachedSquares = 40000;
constexpr std::size_t MaxCachedHeaders = 20000;

// Copies src with its top-left corner at (x, y) into target, only inside clip and target.
void Blit(QImage& target, int x, int y, const QImage& src, QRect clip) {
    if (src.isNull()) return;
    clip &= target.rect();
    clip &= QRect(x, y, src.width(), src.height());
    if (clip.isEmpty()) return;
    const int n = clip.width() * 4;
    const qsizetype dstride = target.bytesPerLine(), sstride = src.bytesPerLine();
    uchar* d = target.bits() + clip.top() * dstride + clip.left() * 4;
    const uchar* s = src.constBits() + (clip.top() - y) * sstride + (clip.left() - x) * 4;
    for (int rows = clip.height(); rows > 0; --rows, d += dstride, s += sstride)
        std::memcpy(d, s, n);
}

// ORs rgb into every pixel of rect (the pen mode "merge").
void OrRect(QImage& image, QRect rect, uint32_t rgb) {
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* d = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) d[x] |= rgb;
    }
}

// Nearest-neighbour stretch of a 40 x 40 picture: each target pixel takes the source pixel
// under its centre, so every size samples the picture evenly.
QImage Stretch(const QImage& src, int size) {
    if (size == PictureSize) return src;
    QImage out(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        const int sy = ((2 * y + 1) * PictureSize) / (2 * size);
        const auto* s = reinterpret_cast<const uint32_t*>(src.constScanLine(sy));
        auto* d = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < size; ++x) d[x] = s[((2 * x + 1) * PictureSize) / (2 * size)];
    }
    return out;
}

// The square without a usable picture: white with a black cross from corner to corner. The
// lines run like raster lines from (Left, Top) to (Right, Bottom) and from (Right, Top) to
// (Left, Bottom), end points excluded; the pixel of the second line on the right edge lies
// outside the cell.
QImage Cross(int size) {
    QImage out(size, size, QImage::Format_RGB32);
    out.fill(0xFFFFFFFFu);
    for (int i = 0; i < size; ++i) {
        out.setPixel(i, i, 0xFF000000u);
        if (i > 0) out.setPixel(size - i, i, 0xFF000000u);
    }
    return out;
}

QFont HeaderFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);  // 8 pt at 96 dpi
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace

void FillRect(QImage& image, QRect rect, uint32_t rgb) {
    rect &= image.rect();
    if (rect.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* row = image.bits() + rect.top() * stride + rect.left() * 4;
    for (int y = rect.height(); y > 0; --y, row += stride) {
        auto* d = reinterpret_cast<uint32_t*>(row);
        std::fill(d, d + rect.width(), rgb);
    }
}

QImage MakeTopLeftImage() {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(HeaderGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor white(255, 255, 255);
    const QColor dark(0, 64, 0);
    // Field borders.
    p.setPen(dark);
    p.drawLine(20, 0, 20, 39);
    p.drawLine(0, 20, 39, 20);
    // Question mark (help).
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(white);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    // Column insert: a new column (vertical bar) with a plus beside it.
    p.fillRect(QRect(24, 4, 3, 12), white);
    p.fillRect(QRect(29, 9, 7, 1), white);
    p.fillRect(QRect(32, 6, 1, 7), white);
    // Row insert: a new row (horizontal bar) with a plus below it.
    p.fillRect(QRect(4, 24, 12, 3), white);
    p.fillRect(QRect(6, 32, 7, 1), white);
    p.fillRect(QRect(9, 29, 1, 7), white);
    // The whole-floor field stays empty.
    return img;
}

// ---- layout -------------------------------------------------------------------------------

int TGridGeometry::ColX(int c) const {
    if (c == 0) return 0;
    return HeaderSize + LineWidth + (c - LeftCol) * (SquareSize + LineWidth);
}

int TGridGeometry::RowY(int r) const {
    if (r == 0) return 0;
    return HeaderSize + LineWidth + (r - TopRow) * (SquareSize + LineWidth);
}

QRect TGridGeometry::CellRect(int c, int r) const {
    if (c < 0 || r < 0 || c >= Cols || r >= Rows || !ColShown(c) || !RowShown(r)) return {};
    return QRect(ColX(c), RowY(r), ColWidth(c), RowHeight(r));
}

int TGridGeometry::ColAt(int x) const {
    if (x < 0 || Cols <= 0) return -1;
    if (x < HeaderSize + LineWidth) return 0;
    const int c = LeftCol + (x - HeaderSize - LineWidth) / (SquareSize + LineWidth);
    return c < Cols ? c : -1;
}

int TGridGeometry::RowAt(int y) const {
    if (y < 0 || Rows <= 0) return -1;
    if (y < HeaderSize + LineWidth) return 0;
    const int r = TopRow + (y - HeaderSize - LineWidth) / (SquareSize + LineWidth);
    return r < Rows ? r : -1;
}

int TGridGeometry::ContentRight() const {
    if (Cols <= 0) return 0;
    if (Cols == 1 || LeftCol >= Cols) return HeaderSize + LineWidth;
    return ColX(Cols - 1) + SquareSize + LineWidth;
}

int TGridGeometry::ContentBottom() const {
    if (Rows <= 0) return 0;
    if (Rows == 1 || TopRow >= Rows) return HeaderSize + LineWidth;
    return RowY(Rows - 1) + SquareSize + LineWidth;
}

namespace {
void Range(int p0, int p1, int base, int step, int firstIndex, int count, int& first, int& last) {
    first = 1;
    last = 0;
    if (p1 < base || firstIndex >= count) return;
    first = firstIndex + std::max(0, (p0 - base) / step);
    last = std::min(count - 1, firstIndex + (p1 - base) / step);
}
}  // namespace

void TGridGeometry::ColRange(int x0, int x1, int& first, int& last) const {
    Range(x0, x1, HeaderSize + LineWidth, SquareSize + LineWidth, LeftCol, Cols, first, last);
}

void TGridGeometry::RowRange(int y0, int y1, int& first, int& last) const {
    Range(y0, y1, HeaderSize + LineWidth, SquareSize + LineWidth, TopRow, Rows, first, last);
}

int TGridGeometry::ColsFitting(int width) const {
    const int avail = width - HeaderSize - LineWidth;
    return std::max(0, (avail + LineWidth) / (SquareSize + LineWidth));
}

int TGridGeometry::RowsFitting(int height) const {
    const int avail = height - HeaderSize - LineWidth;
    return std::max(0, (avail + LineWidth) / (SquareSize + LineWidth));
}

TGridMouseEvent GridEventAt(const TGridGeometry& g, int x, int y) {
    TGridMouseEvent e;
    e.X = x;
    e.Y = y;
    e.Col = g.ColAt(x);
    e.Row = g.RowAt(y);
    auto clampAxis = [](int cell, int pos, int count, int contentEnd) {
        if (count <= 1) return 0;
        if (cell >= 1) return cell - 1;
        if (cell == -1 && pos >= contentEnd) return count - 2;  // beyond the last square
        return 0;                                               // left of / above the squares
    };
    e.EdgeCol = e.Col >= 0 ? e.Col : (x >= g.ContentRight() && g.Cols > 0 ? g.Cols : -1);
    e.EdgeRow = e.Row >= 0 ? e.Row : (y >= g.ContentBottom() && g.Rows > 0 ? g.Rows : -1);
    e.SquareCol = clampAxis(e.Col, x, g.Cols, g.ContentRight());
    e.SquareRow = clampAxis(e.Row, y, g.Rows, g.ContentBottom());
    return e;
}

// ---- the cell painter -----------------------------------------------------------------------

void TCellPainter::SetPictures(const TGridPictures* pictures) {
    m_pictures = pictures;
    ClearCache();
}

void TCellPainter::ClearCache() {
    m_fast.clear();
    m_squares.clear();
    m_headers.clear();
}

QImage TCellPainter::Compose(const TSquare& s, bool pencilMode) const {
    const TTileCatalogue& cat = *m_pictures->Catalogue;
    const TTileInfo& tile = *cat.KnownTiles[s.Surface];
    const int p = tile.PencilListIndex;
    const QImage* pencil = p >= 0 && p < (int)cat.HandDrawnList.size() ? &cat.HandDrawnList[p]
                                                                        : nullptr;
    return ComposeSquarePicture(cat.TileList[tile.TileListIndex], pencil, s.Status, pencilMode,
                                m_pictures->Masks);
}

const QImage& TCellPainter::Square(const TSquare& s, bool pencilMode, int size) {
    const uint16_t status = std::min<uint16_t>(s.Status, ssNormal);
    if (size != m_fastSize || pencilMode != m_fastPencil || m_fast.empty()) {
        m_fast.assign(std::size_t(65536) * 4, nullptr);
        m_fastSize = size;
        m_fastPencil = pencilMode;
    }
    const QImage*& fast = m_fast[std::size_t(s.Surface) * 4 + status];
    if (fast) return *fast;

    const TTileCatalogue* cat = m_pictures ? m_pictures->Catalogue : nullptr;
    bool usable = false;
    if (cat && s.Surface >= 1 && s.Surface < cat->KnownTiles.size()) {
        const TTileInfo* t = cat->KnownTiles[s.Surface].get();
        usable = t && !t->NotLoaded && t->TileListIndex >= 0 &&
                 t->TileListIndex < (int)cat->TileList.size();
    }
    const uint64_t pencil = pencilMode && s.Status == ssPencil ? 1 : 0;
    const uint64_t key =
        usable
            ? (uint64_t(s.Surface) << 24 | uint64_t(status) << 16 | pencil << 12 | uint64_t(size))
            : uint64_t(size);
    auto it = m_squares.find(key);
    if (it == m_squares.end()) {
        if (m_squares.size() >= MaxCachedSquares) {
            m_squares.clear();
            m_fast.assign(m_fast.size(), nullptr);
        }
        ++SquaresComposed;
        QImage img = usable ? Stretch(Compose(s, pencilMode), size) : Cross(size);
        it = m_squares.emplace(key, std::move(img)).first;
    }
    m_fast[std::size_t(s.Surface) * 4 + status] = &it->second;
    return it->second;
}

const QImage& TCellPainter::RowHeader(int r, int size) {
    const uint64_t key = (uint64_t(1) << 60) | (uint64_t(size) << 40) | uint64_t(r);
    auto it = m_headers.find(key);
    if (it != m_headers.end()) return it->second;
    if (m_headers.size() >= MaxCachedHeaders) m_headers.clear();
    QImage img(TGridGeometry::HeaderSize, size, QImage::Format_RGB32);
    img.fill(HeaderGreen);
    const QString label =
        QString::fromLatin1(NumberToLetters(r - 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4, 'A'));
    const QFont font = HeaderFont();
    const QFontMetrics fm(font);
    const int x = (TGridGeometry::HeaderSize - fm.horizontalAdvance(label)) / 2;
    const int y = (size - fm.height()) / 2;
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(x, y + fm.ascent(), label);
    p.end();
    return m_headers.emplace(key, std::move(img)).first->second;
}

const QImage& TCellPainter::ColHeader(int c, int size) {
    const uint64_t key = (uint64_t(2) << 60) | (uint64_t(size) << 40) | uint64_t(c);
    auto it = m_headers.find(key);
    if (it != m_headers.end()) return it->second;
    if (m_headers.size() >= MaxCachedHeaders) m_headers.clear();
    // At size 10 an even column's label spans it and its left neighbour.
    const int width = size == 10 ? 2 * size : size;
    QImage img(width, TGridGeometry::HeaderSize, QImage::Format_RGB32);
    img.fill(HeaderGreen);
    const std::string label = PadNumber(c, 4, '0');
    const QFont font = HeaderFont();
    const QFontMetrics fm(font);
    const int h = fm.height();
    const int n = static_cast<int>((label.size() + 1) / 2);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::white);
    for (int k = 1; k <= n; ++k) {
        const QString piece = QString::fromLatin1(label.substr(2 * (k - 1), 2));
        const int x = (width - fm.horizontalAdvance(piece)) / 2;
        const int y = TGridGeometry::HeaderSize - (n - k + 1) * h;
        p.drawText(x, y + fm.ascent(), piece);
    }
    p.end();
    return m_headers.emplace(key, std::move(img)).first->second;
}

void TCellPainter::Highlights(QImage& target, int c, int r, const QRect& cell,
                              const TEditorState& editor, const TWindowState& window) const {
    const int left = cell.left(), top = cell.top();
    const int right = left + cell.width(), bottom = top + cell.height();  // exclusive
    for (int i = 1; i <= HighlightSlotCount; ++i) {
        const THighlightRect& slot = window.HighlightSlots[i];
        if (slot.Empty() || slot.Floor != editor.CurrentFloor || !slot.Covers(c - 1, r - 1))
            continue;
        OrRect(target, cell, ColorToRgb(slot.Color) & 0x00FFFFFFu);
        // Border sides: a 3-pixel pen along lines inset by 2 pixels, ends included, so each
        // side covers the line's pixels and one pixel on either side of it.
        const uint32_t pen = ColorToRgb(slot.Color & 0x00BBBBBBu);
        QRect sides[4];
        int n = 0;
        if (c - 1 == slot.Left)
            sides[n++] = QRect(QPoint(left + 1, top + 1), QPoint(left + 3, bottom - 1));
        if (c - 1 == slot.Right)
            sides[n++] = QRect(QPoint(right - 3, top + 1), QPoint(right - 1, bottom - 1));
        if (r - 1 == slot.Top)
            sides[n++] = QRect(QPoint(left + 1, top + 1), QPoint(right - 1, top + 3));
        if (r - 1 == slot.Bottom)
            sides[n++] = QRect(QPoint(left + 1, bottom - 3), QPoint(right - 1, bottom - 1));
        for (int k = 0; k < n; ++k) FillRect(target, sides[k] & cell, pen);
    }
}

bool TCellPainter::EGDrawCell(QImage& target, int c, int r, const QRect& cell,
                              const TEditorState& editor, const TWindowState& window,
                              int clipLeft) {
    ++CellsPainted;
    if (!editor.MapOpen || editor.CurrentFloor < 0 || cell.isEmpty() || c < 0 || r < 0)
        return false;
    const int size = window.SquareSize;
    if (c == 0 && r == 0) {
        if (!m_pictures || m_pictures->TopLeftImage.isNull()) return false;
        Blit(target, cell.left(), cell.top(), m_pictures->TopLeftImage, cell);
        return true;
    }
    if (c == 0) {
        Blit(target, cell.left(), cell.top(), RowHeader(r, size), cell);
        return true;
    }
    QRect clip(QPoint(clipLeft, cell.top()), QPoint(target.width(), cell.bottom()));
    if (r == 0) {
        if (size == 10) {
            if (c % 2 != 0) return false;
            const QRect wide(cell.left() - size, cell.top(), cell.width() + size, cell.height());
            Blit(target, wide.left(), wide.top(), ColHeader(c, size), wide & clip);
        } else {
            Blit(target, cell.left(), cell.top(), ColHeader(c, size), cell & clip);
        }
        return true;
    }
    if (editor.CurrentFloor >= (int)editor.CurrentMap.Floors.size()) return false;
    const TFloor& floor = editor.CurrentMap.Floors[editor.CurrentFloor];
    if (c > floor.Width() || r > (int)floor.Squares[c - 1].size()) return false;
    const TSquare& s = floor.Squares[c - 1][r - 1];

    Blit(target, cell.left(), cell.top(), Square(s, window.PencilDrawing, size), cell);
    Highlights(target, c, r, cell, editor, window);
    if (s.LegendIndex > 0) {
        const int q = size / 4;
        const int right = cell.left() + cell.width();
        const QRect mark(right - q, cell.top(), q, q);
        FillRect(target, mark & cell, LegendNavy);
        FillRect(target, mark.adjusted(1, 1, -1, -1) & cell, LegendYellow);
    }
    return true;
}

// ---- the renderer ---------------------------------------------------------------------------

void TGridRenderer::Render(QImage& frame, const QRect& areaIn, const TGridGeometry& g,
                           const TEditorState& editor, const TWindowState& window) {
    const QRect area = areaIn & frame.rect();
    if (area.isEmpty()) return;
    if (g.Cols <= 0 || g.Rows <= 0) {
        FillRect(frame, area, GridBackground);
        return;
    }
    // The background shows right of and below the cells; cells the painter leaves alone get it
    // below, so no pixel is written twice on the way.
    const int contentRight = g.ContentRight(), contentBottom = g.ContentBottom();
    FillRect(frame, QRect(QPoint(contentRight, area.top()), area.bottomRight()) & area,
             GridBackground);
    FillRect(frame, QRect(QPoint(area.left(), contentBottom), area.bottomRight()) & area,
             GridBackground);

    const int lw = g.LineWidth;
    const int fixedEnd = TGridGeometry::HeaderSize + lw;  // first pixel after the headers
    int c0, c1, r0, r1;
    g.ColRange(area.left(), area.right(), c0, c1);
    g.RowRange(area.top(), area.bottom(), r0, r1);
    const bool headerCol = area.left() < fixedEnd;
    const bool headerRow = area.top() < fixedEnd;

    if (lw > 0) {
        const int bottom = g.ContentBottom(), right = g.ContentRight();
        auto vline = [&](int c) {
            const int x = g.ColX(c) + g.ColWidth(c);
            FillRect(frame, QRect(x, 0, lw, bottom) & area, GridLineColor);
        };
        auto hline = [&](int r) {
            const int y = g.RowY(r) + g.RowHeight(r);
            FillRect(frame, QRect(0, y, right, lw) & area, GridLineColor);
        };
        if (headerCol) vline(0);
        for (int c = c0; c <= c1; ++c) vline(c);
        if (headerRow) hline(0);
        for (int r = r0; r <= r1; ++r) hline(r);
    }

    auto row = [&](int r) {
        int last = c1;
        // An odd column's header is drawn by the even column after it.
        if (r == 0 && window.SquareSize == 10 && last >= c0 && last % 2 != 0 && last + 1 < g.Cols)
            ++last;
        auto cell = [&](int c) {
            const QRect rect = g.CellRect(c, r);
            if (!Painter.EGDrawCell(frame, c, r, rect, editor, window, fixedEnd))
                FillRect(frame, rect & area, GridBackground);
        };
        if (headerCol) cell(0);
        for (int c = c0; c <= last; ++c) cell(c);
    };
    if (headerRow) row(0);
    for (int r = r0; r <= r1; ++r) row(r);
}
