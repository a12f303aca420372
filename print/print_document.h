#pragma once
// A floor printed at table scale: an overview page with the sheet grid, then one page per sheet
// with the squares at their exact size, grid lines, legends, the header labels, cut marks and the
// sheet's name. The same painting serves a PDF file and a printer; pages are painted one at a
// time, so nothing grows with the floor but the page count.

#include <QPageLayout>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "floor_picture.h"
#include "print_layout.h"

class QPagedPaintDevice;
class QPainter;

struct TPrintParams {
    TImageParams Picture;  // the status filter and the legends, as in the picture export
    double SquareMm = 25.4;
    TPaper Paper = TPaper::A4;
    TSheetOrientation Orientation = TSheetOrientation::Auto;
    double OverlapMm = 10.0;
    double GridWidthMm = 0.2;  // 0: no grid lines
    QRgb GridColor = 0;        // RRGGBB
    bool Overview = true;
};

// Empty when the values are in range, else the reason (for the command line).
std::string CheckPrintParams(const TPrintParams& params);

// Called after each page: pages done, pages in all; false stops.
using TPageProgress = std::function<bool(int done, int total)>;

class TPrintDocument {
  public:
    // Throws TExportError for a legend colour that is not a number.
    TPrintDocument(const TMorvaneMap& map, const TTileCatalogue& catalogue, const TConfig& config,
                   const TPrintParams& params, int floor, const TRect& rect);

    const TSheetLayout& Layout() const { return m_layout; }
    int PageCount() const { return m_layout.Sheets() + (m_params.Overview ? 1 : 0); }
    // The paper as the sheets lie, without margins: the pages are drawn from the paper's corner.
    QPageLayout PageLayout() const;

    // Paints every page on a device whose page layout is PageLayout(); false when progress
    // stopped it or the device could not be painted on.
    bool Paint(QPagedPaintDevice& device, const TPageProgress& progress = {}) const;
    void PaintOverview(QPainter& painter) const;
    void PaintSheet(QPainter& painter, int column, int row) const;

    // The map's and the floor's name.
    QString Title() const;
    // "list 2 / 6 (řada 1, sloupec 2)"
    std::string SheetCaption(int column, int row) const;

  private:
    struct TLegendAt {
        int Column, Row;  // within the printed rectangle
        TLegendText Legend;
    };
    void PaintSquares(QPainter& painter, const QRectF& window, const QPointF& originMm,
                      double scale, double gridWidthMm) const;
    void PaintTitle(QPainter& painter, const QString& text) const;

    const TMorvaneMap& m_map;
    const TTileCatalogue& m_catalogue;
    TPrintParams m_params;
    const TFloor& m_floor;
    TRect m_rect;
    TSheetLayout m_layout;
    std::vector<TLegendAt> m_legends;
};

// Writes the document as a PDF file through the atomic writer; false (nothing written) when
// progress stopped it. Throws TFileError when the file cannot be written.
bool WritePrintPdf(const TPrintDocument& document, const std::filesystem::path& file,
                   const TPageProgress& progress = {});
