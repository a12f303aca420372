/*
 * Lays a rectangle of a floor out on sheets and paints it page by page on a Qt paged device. The
 * constructor computes the layout and collects the legends once; Paint then draws the optional
 * overview and the sheets row by row, asking progress after each page. Positions are worked out in
 * millimetres from the paper's corner and multiplied by the device's units per millimetre, so one
 * set of drawing code fits devices of different resolution. WritePrintPdf puts a PDF writer on top
 * of an atomic file and commits it after the last page.
 */
#include "print_document.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "cp1250_qt.h"
#include "file_io.h"
#include "ui_text.h"

namespace {

constexpr double kLabelPoints = 6.0;    // header labels
constexpr double kCaptionPoints = 7.0;  // the line naming map, floor and sheet
constexpr double kLabelGapMm = 0.8;     // between the map area and its labels
constexpr double kMarkFromMm = 0.5;     // cut marks run from here to kMarkToMm, outwards
constexpr double kMarkToMm = 2.5;
constexpr double kMarkWidthMm = 0.1;
constexpr int kPdfResolution = 1200;  // device units per inch of the PDF pages

// The factor from page millimetres to device units, used for both axes. At 1200 units per inch it
// is 1200 / 25.4, about 47.24, so a 25 mm square is about 1181 units wide.
double UnitsPerMm(const QPainter& painter) {
    return painter.device()->logicalDpiX() / 25.4;
}

QFont PrintFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One decimal with a comma, and none when it is zero: 25.4 gives "25,4" and 25 gives "25".
std::string Number(double mm) {
    QString text = QString::number(mm, 'f', 1);
    if (text.endsWith(QStringLiteral(".0"))) text.chop(2);
    return text.replace('.', ',').toStdString();
}

// QPdfWriter writes into the atomic file; a failed write is kept and reported after painting,
// since an exception must not run through Qt's engine.
class TAtomicDevice : public QIODevice {
  public:
    explicit TAtomicDevice(const std::filesystem::path& path) : m_file(path) {
        open(QIODevice::WriteOnly);
    }
    // Must be called once the PDF writer is done. It raises the write error kept during painting,
    // or else commits the file; a stopped job leaves this call out.
    void Finish() {
        if (!m_error.empty()) throw TFileError(m_error);
        m_file.Commit();
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // After the first failure further data is refused, so nothing is appended behind a gap and
        // the first error text is the one reported.
        if (!m_error.empty()) return -1;
        try {
            m_file.Write(data, static_cast<std::size_t>(size));
        } catch (const TFileError& e) {
            m_error = e.what();
            return -1;
        }
        return size;
    }

  private:
    TAtomicFile m_file;
    std::string m_error;
};

}  // namespace

std::string CheckPrintParams(const TPrintParams& p) {
    // The ranges are written as negated conditions so that a NaN is refused too: each comparison
    // with it is false, which makes the whole test true.
    if (!(p.SquareMm >= kMinSquareMm && p.SquareMm <= kMaxSquareMm))
        return "the square takes 10..50 mm";
    if (!(p.OverlapMm >= 0 && p.OverlapMm <= kMaxOverlapMm)) return "the overlap takes 0..30 mm";
    if (!(p.GridWidthMm >= 0 && p.GridWidthMm <= 2)) return "the grid width takes 0..2 mm";
    return {};
}

TPrintDocument::TPrintDocument(const TMorvaneMap& map, const TTileCatalogue& catalogue,
                               const TConfig& config, const TPrintParams& params, int floor,
                               const TRect& rect)
    : m_map(map),
      m_catalogue(catalogue),
      m_params(params),
      m_floor(map.Floors.at(static_cast<std::size_t>(floor))),
      m_rect(rect) {
    // Both edges count, hence the + 1. A reversed rectangle gives 0 columns or rows instead of a
    // negative number.
    const int columns = std::max(0, rect.Right - rect.Left + 1);
    const int rows = std::max(0, rect.Bottom - rect.Top + 1);
    m_layout = LayoutSheets(columns, rows, params.SquareMm, params.Paper, params.Orientation,
                            params.OverlapMm);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            // Column and row are kept relative to the rectangle, whereas LegendOfSquare takes
            // floor coordinates: with Left at 2, column 1 here is floor column 3. Collecting them
            // now also lets a bad legend colour throw before the first page is painted.
            TLegendAt at{c, r, {}};
            if (LegendOfSquare(map, config, m_params.Picture, m_floor, rect.Left + c, rect.Top + r,
                               at.Legend))
                m_legends.push_back(std::move(at));
        }
}

QPageLayout TPrintDocument::PageLayout() const {
    // Indexed by the number behind TPaper, so the order here has to follow that enum.
    const QPageSize::PageSizeId ids[] = {QPageSize::A4, QPageSize::Letter, QPageSize::A3};
    return QPageLayout(QPageSize(ids[static_cast<int>(m_params.Paper)]),
                       m_layout.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

std::string TPrintDocument::SheetCaption(int column, int row) const {
    return UiFormat(
        UiTr("PrintDocument", "list %1 / %2 (řada %3, sloupec %4)"),
        {std::to_string(m_layout.SheetNumber(column, row)), std::to_string(m_layout.Sheets()),
         std::to_string(row + 1), std::to_string(column + 1)});
}

// The squares of window (floor millimetres) drawn with their top-left corner at originMm on the
// page, scale page millimetres per floor millimetre. Each square's picture is drawn once, at
// its own pixels: the device scales it, nothing is resampled here.
void TPrintDocument::PaintSquares(QPainter& p, const QRectF& window, const QPointF& originMm,
                                  double scale, double gridWidthMm) const {
    const double u = UnitsPerMm(p), s = m_layout.SquareMm;
    const int columns = m_rect.Right - m_rect.Left + 1, rows = m_rect.Bottom - m_rect.Top + 1;
    // The range of squares that touch the window. With 25 mm squares and a window from 170 to 360
    // mm, c0 is floor(6.8) = 6 and c1 is ceil(14.4) - 1 = 14. For a window ending exactly at 350
    // mm c1 is 13, so the square that begins on the edge is left out.
    const int c0 = std::max(0, static_cast<int>(std::floor(window.left() / s)));
    const int r0 = std::max(0, static_cast<int>(std::floor(window.top() / s)));
    const int c1 = std::min(columns - 1, static_cast<int>(std::ceil(window.right() / s)) - 1);
    const int r1 = std::min(rows - 1, static_cast<int>(std::ceil(window.bottom() / s)) - 1);
    // May begin outside the window: square 6 in that example starts at 150 mm, 20 mm left of the
    // window. PaintSheet sets a clip to cut off such parts.
    auto target = [&](int c, int r) {
        return QRectF((originMm.x() + (c * s - window.left()) * scale) * u,
                      (originMm.y() + (r * s - window.top()) * scale) * u, s * scale * u,
                      s * scale * u);
    };
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const QImage* tile = nullptr;
            switch (LookOfSquare(m_floor, m_catalogue, m_params.Picture.Filter, m_rect.Left + c,
                                 m_rect.Top + r, tile)) {
                case TSquareLook::Tile:
                    // The picture is passed unscaled through the pointer. Scaled copies would be
                    // separate images in the PDF, and the file would grow with the number of
                    // squares.
                    p.drawImage(target(c, r), *tile);
                    break;
                case TSquareLook::Black:
                    p.fillRect(target(c, r), Qt::black);
                    break;
                case TSquareLook::Outside:
                    break;
            }
        }
    // The grid gets a second pass because its lines are centred on the square edges: drawn
    // together with the squares, half of a line would be covered by the next tile.
    if (gridWidthMm <= 0) return;
    QPen pen(QColor::fromRgb(0xFF000000 | m_params.GridColor));
    // In page millimetres, independent of scale, so the overview's lines do not shrink with its
    // squares.
    pen.setWidthF(gridWidthMm * u);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (m_floor.Contains(m_rect.Left + c, m_rect.Top + r)) p.drawRect(target(c, r));
}

QString TPrintDocument::Title() const {
    // The names are joined as CP1250 bytes and converted together; \x96 is the en dash in that
    // code page.
    return QStringFromCp1250(m_map.MapName + " \x96 " + m_floor.Name);
}

void TPrintDocument::PaintTitle(QPainter& p, const QString& text) const {
    const double u = UnitsPerMm(p);
    p.setFont(PrintFont(kCaptionPoints));
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font(), p.device());
    // Just below the bottom cut marks: on upright A4 with a 10 mm margin this is 297 - 10 + 2.5 +
    // 1 = 290.5 mm. drawText expects the baseline, so the ascent is added.
    const double top = (m_layout.PaperMm.height() - kSheetMarginMm + kMarkToMm + 1.0) * u;
    p.drawText(QPointF(kSheetMarginMm * u, top + fm.ascent()), text);
}

void TPrintDocument::PaintSheet(QPainter& p, int column, int row) const {
    const double u = UnitsPerMm(p), s = m_layout.SquareMm, m = kSheetMarginMm;
    const QRectF window = m_layout.SheetWindowMm(column, row);
    const QRectF area(m * u, m * u, window.width() * u, window.height() * u);

    // The clip holds for the squares and legends, and restore() must lift it before the labels,
    // cut marks and title are drawn in the margins.
    p.save();
    p.setClipRect(area);
    PaintSquares(p, window, {m, m}, 1.0, m_params.GridWidthMm);
    // Legends of squares on neighbouring sheets may reach onto this one.
    const int step = static_cast<int>(std::lround(s * u));
    for (const TLegendAt& at : m_legends) {
        // Measured against the paint device, so that the sizes come out in its units and not in
        // those of the screen.
        const QFontMetricsF fm(at.Legend.Font, p.device());
        const int left = static_cast<int>(std::lround((m + at.Column * s - window.left()) * u));
        const int top = static_cast<int>(std::lround((m + at.Row * s - window.top()) * u));
        const QRect box = PlaceLegend(
            left, top, step, static_cast<int>(std::ceil(fm.horizontalAdvance(at.Legend.Text))),
            static_cast<int>(std::ceil(fm.height())), m_params.Picture.LegendHorizontal,
            m_params.Picture.LegendVertical);
        // Every sheet goes through all legends and skips those that miss it. One that crosses the
        // edge is drawn on both sheets, each showing its own part.
        if (!area.intersects(box)) continue;
        p.setFont(at.Legend.Font);
        p.setPen(at.Legend.Color);
        p.drawText(QPointF(box.left(), box.top() + fm.ascent()), at.Legend.Text);
    }
    p.restore();

    // Header labels of the squares whose middle lies on this sheet.
    p.setFont(PrintFont(kLabelPoints));
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font(), p.device());
    const int columns = m_rect.Right - m_rect.Left + 1, rows = m_rect.Bottom - m_rect.Top + 1;
    for (int c = 0; c < columns; ++c) {
        // With 25 mm squares and a window from 170 mm, column 7 has its middle at 187.5 - 170 =
        // 17.5 mm and is labelled; column 6 comes to -7.5 and is not. A middle inside the overlap
        // gets its label on both sheets.
        const double mid = (c + 0.5) * s - window.left();
        if (mid < 0 || mid > window.width()) continue;
        const std::vector<std::string> pieces = SheetColumnPieces(m_rect.Left + c);
        const double bottom = (m - kLabelGapMm) * u;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const QString piece = QString::fromStdString(pieces[k]);
            // The pieces are stacked downwards and the last one ends at bottom: of two pieces, the
            // first starts two line heights above it and the second one.
            const double y = bottom - (pieces.size() - k) * fm.height() + fm.ascent();
            p.drawText(QPointF((m + mid) * u - fm.horizontalAdvance(piece) / 2, y), piece);
        }
    }
    for (int r = 0; r < rows; ++r) {
        const double mid = (r + 0.5) * s - window.top();
        if (mid < 0 || mid > window.height()) continue;
        const QString code = QString::fromStdString(SheetRowCode(m_rect.Top + r));
        // Right-aligned against the map area and centred on the middle of the row.
        p.drawText(QPointF((m - kLabelGapMm) * u - fm.horizontalAdvance(code),
                           (m + mid) * u - fm.height() / 2 + fm.ascent()),
                   code);
    }

    // Cut marks where the overlap with a neighbouring sheet begins, in all four margins.
    QPen mark(Qt::black);
    mark.setWidthF(kMarkWidthMm * u);
    p.setPen(mark);
    const double o = m_layout.OverlapMm;
    const QSizeF paper = m_layout.PaperMm;
    // Each call draws two strokes at the same x, one in the top margin and one in the bottom
    // margin, so that a ruler can join them; horizontal does the same for left and right.
    auto vertical = [&](double xMm) {
        p.drawLine(QPointF(xMm * u, kMarkFromMm * u), QPointF(xMm * u, kMarkToMm * u));
        p.drawLine(QPointF(xMm * u, (paper.height() - m + kMarkFromMm) * u),
                   QPointF(xMm * u, (paper.height() - m + kMarkToMm) * u));
    };
    auto horizontal = [&](double yMm) {
        p.drawLine(QPointF(kMarkFromMm * u, yMm * u), QPointF(kMarkToMm * u, yMm * u));
        p.drawLine(QPointF((paper.width() - m + kMarkFromMm) * u, yMm * u),
                   QPointF((paper.width() - m + kMarkToMm) * u, yMm * u));
    };
    // An edge without a neighbour gets no mark. For a middle sheet with a 190 mm window and a 20
    // mm overlap the marks stand at 10 + 20 = 30 mm and 10 + 190 - 20 = 180 mm.
    if (column > 0) vertical(m + o);
    if (column + 1 < m_layout.Columns) vertical(m + window.width() - o);
    if (row > 0) horizontal(m + o);
    if (row + 1 < m_layout.Rows) horizontal(m + window.height() - o);

    PaintTitle(p,
               Title() + QStringLiteral("   ") + QString::fromStdString(SheetCaption(column, row)));
}

void TPrintDocument::PaintOverview(QPainter& p) const {
    const double u = UnitsPerMm(p), m = kSheetMarginMm;
    const QSizeF floorMm = m_layout.FloorMm, area = m_layout.AreaMm;
    // The floor is shrunk to fit one page but not enlarged: 500 x 375 mm on a 190 x 277 mm area
    // gives min(1, 0.38, 0.74) = 0.38. The test for zero sizes keeps an empty rectangle from
    // causing a division by zero.
    double scale = 1.0;
    if (floorMm.width() > 0 && floorMm.height() > 0)
        scale = std::min({1.0, area.width() / floorMm.width(), area.height() / floorMm.height()});
    const QRectF whole(0, 0, floorMm.width(), floorMm.height());
    // Grid lines only where the squares are large enough to show them.
    PaintSquares(p, whole, {m, m}, scale, m_layout.SquareMm * scale >= 2.0 ? 0.1 : 0.0);

    QPen frame(QColor(220, 0, 0));
    frame.setWidthF(0.4 * u);
    for (int row = 0; row < m_layout.Rows; ++row)
        for (int column = 0; column < m_layout.Columns; ++column) {
            // Neighbouring windows share the overlap, so their frames cross on the page and show
            // how the sheets will be glued.
            const QRectF w = m_layout.SheetWindowMm(column, row);
            const QRectF box((m + w.left() * scale) * u, (m + w.top() * scale) * u,
                             w.width() * scale * u, w.height() * scale * u);
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
            QFont font = PrintFont(10, true);
            // Replaces the point size with 30% of the frame's height, at most 12 mm. The lower
            // bound of 1 is needed because Qt does not accept a pixel size of 0.
            font.setPixelSize(
                std::max(1, static_cast<int>(std::min(box.height() * 0.3, 12.0 * u))));
            p.setFont(font);
            const QString number = QString::number(m_layout.SheetNumber(column, row));
            const QFontMetricsF fm(font, p.device());
            QRectF label(0, 0, fm.horizontalAdvance(number) + fm.height() * 0.4, fm.height());
            label.moveCenter(box.center());
            // The white patch keeps the number readable on top of the squares; the text uses the
            // frame's red pen.
            p.fillRect(label, Qt::white);
            p.drawText(label, Qt::AlignCenter, number);
        }
    const QString title =
        Title() + QString::fromStdString(
                      UiFormat(UiTr("PrintDocument", "   přehled listů %1×%2, políčko %3 mm"),
                               {std::to_string(m_layout.Columns), std::to_string(m_layout.Rows),
                                Number(m_layout.SquareMm)}));
    PaintTitle(p, title);
}

bool TPrintDocument::Paint(QPagedPaintDevice& device, const TPageProgress& progress) const {
    QPainter p;
    if (!p.begin(&device)) return false;
    const int total = PageCount();
    int done = 0;
    // Progress is asked before the next page is opened, so a stop adds no further page, and after
    // the last page no blank one follows.
    auto next = [&]() {
        ++done;
        if (progress && !progress(done, total)) return false;
        if (done < total) device.newPage();
        return true;
    };
    if (m_params.Overview) {
        PaintOverview(p);
        if (!next()) return false;
    }
    for (int row = 0; row < m_layout.Rows; ++row)
        for (int column = 0; column < m_layout.Columns; ++column) {
            PaintSheet(p, column, row);
            if (!next()) return false;
        }
    // Ends painting explicitly so that a failure at this point is returned too; on the earlier
    // returns the painter's destructor ends it.
    return p.end();
}

bool WritePrintPdf(const TPrintDocument& document, const std::filesystem::path& file,
                   const TPageProgress& progress) {
    TAtomicDevice out(file);
    // Paint returns false both for a stop and for a failure, so the stop is noted separately. It
    // is tested first below, as it is not an error and must not throw.
    bool painted = false, stopped = false;
    {
        // The inner block destroys the writer before Finish is reached, so nothing can still be
        // written to the file once it is committed.
        QPdfWriter writer(&out);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("QAL"));
        writer.setTitle(document.Title());
        writer.setPageLayout(document.PageLayout());
        painted = document.Paint(writer, [&](int done, int total) {
            stopped = progress && !progress(done, total);
            return !stopped;
        });
    }
    if (stopped) return false;
    if (!painted)
        throw TFileError("Cannot write \"" + file.string() + "\": the pages could not be drawn");
    // Painting may succeed although a write failed; the error kept by the device is thrown here,
    // in place of the commit.
    out.Finish();
    return true;
}
