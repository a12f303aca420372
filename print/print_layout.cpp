/*
 * Works out how many sheets of paper a floor needs at a fixed square size and which part of the
 * floor a given sheet shows. LayoutSheets takes the paper size, turns it if asked, removes the
 * margins and gets the count along both sides from SheetsAlong. SheetWindowMm later cuts the floor
 * into windows from the numbers stored in that result. The remaining functions translate names to
 * paper and orientation values and build row and column labels.
 */
#include "print_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "text_helpers.h"

QSizeF PaperSizeMm(TPaper paper) {
    switch (paper) {
        case TPaper::Letter:
            return {215.9, 279.4};
        case TPaper::A3:
            return {297.0, 420.0};
        case TPaper::A4:
            // A4 shares the return below with values outside the enum, which therefore get A4 size
            // too.
            break;
    }
    return {210.0, 297.0};
}

// The match is exact, capitals included; on false the caller's value stays as it was.
bool PaperFromName(const std::string& name, TPaper& paper) {
    if (name == "a4")
        paper = TPaper::A4;
    else if (name == "letter")
        paper = TPaper::Letter;
    else if (name == "a3")
        paper = TPaper::A3;
    else
        return false;
    return true;
}

bool OrientationFromName(const std::string& name, TSheetOrientation& orientation) {
    if (name == "portrait")
        orientation = TSheetOrientation::Portrait;
    else if (name == "landscape")
        orientation = TSheetOrientation::Landscape;
    else if (name == "auto")
        orientation = TSheetOrientation::Auto;
    else
        return false;
    return true;
}

const char* OrientationName(TSheetOrientation orientation) {
    switch (orientation) {
        case TSheetOrientation::Landscape:
            return "landscape";
        case TSheetOrientation::Auto:
            return "auto";
        case TSheetOrientation::Portrait:
            break;
    }
    return "portrait";
}

int SheetsAlong(double lengthMm, double areaMm, double overlapMm) {
    // A thousandth of a millimetre of rounding must not cost a sheet.
    constexpr double kSlack = 1e-6;
    // An empty floor has length 0 and ends here too, so it still counts as one sheet.
    if (lengthMm <= areaMm + kSlack) return 1;
    // The first sheet covers areaMm and a further one adds areaMm - overlapMm: 380 mm on 190 mm
    // sheets overlapping by 10 gives 190 / 180 = 1.06, rounded up to 2, so 3 sheets. The overlap
    // must stay below the area, or the divisor is no longer positive.
    return 1 + static_cast<int>(std::ceil((lengthMm - areaMm) / (areaMm - overlapMm) - kSlack));
}

QRectF TSheetLayout::SheetWindowMm(int column, int row) const {
    const double x = column * (AreaMm.width() - OverlapMm);
    const double y = row * (AreaMm.height() - OverlapMm);
    return {x, y, std::min(AreaMm.width(), FloorMm.width() - x),
            std::min(AreaMm.height(), FloorMm.height() - y)};
}

TSheetLayout LayoutSheets(int columns, int rows, double squareMm, TPaper paper,
                          TSheetOrientation orientation, double overlapMm) {
    auto layout = [&](bool landscape) {
        TSheetLayout l;
        const QSizeF p = PaperSizeMm(paper);
        l.Landscape = landscape;
        l.PaperMm = landscape ? p.transposed() : p;
        l.AreaMm = {l.PaperMm.width() - 2 * kSheetMarginMm,
                    l.PaperMm.height() - 2 * kSheetMarginMm};
        l.FloorMm = {std::max(columns, 0) * squareMm, std::max(rows, 0) * squareMm};
        l.SquareMm = squareMm;
        l.OverlapMm = overlapMm;
        l.Columns = SheetsAlong(l.FloorMm.width(), l.AreaMm.width(), overlapMm);
        l.Rows = SheetsAlong(l.FloorMm.height(), l.AreaMm.height(), overlapMm);
        return l;
    };
    if (orientation != TSheetOrientation::Auto)
        return layout(orientation == TSheetOrientation::Landscape);
    const TSheetLayout portrait = layout(false), landscape = layout(true);
    return landscape.Sheets() < portrait.Sheets() ? landscape : portrait;
}

std::string SheetRowCode(int row) {
    return NumberToLetters(row, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4, 'A');
}

std::vector<std::string> SheetColumnPieces(int column) {
    const std::string label = PadNumber(column + 1, 4, '0');
    std::vector<std::string> pieces;
    // substr stops at the end of the text, so an odd length leaves a last piece of one digit:
    // column 9999 is labelled 10000 and gives 10, 00, 0.
    for (std::size_t i = 0; i < label.size(); i += 2) pieces.push_back(label.substr(i, 2));
    return pieces;
}
