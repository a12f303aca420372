#pragma once
// How a floor printed at table scale falls onto sheets of paper: every square exactly the chosen
// number of millimetres, never scaled to fit, the sheets overlapping so they can be glued.

#include <QRectF>
#include <QSizeF>
#include <string>
#include <vector>

enum class TPaper { A4 = 0, Letter = 1, A3 = 2 };
enum class TSheetOrientation { Portrait = 0, Landscape = 1, Auto = 2 };

constexpr double kSheetMarginMm = 10.0;
constexpr double kMinSquareMm = 10.0, kMaxSquareMm = 50.0;
constexpr double kMaxOverlapMm = 30.0;

// Paper in millimetres, portrait (width below height).
QSizeF PaperSizeMm(TPaper paper);
// "a4", "letter", "a3" and "portrait", "landscape", "auto" (the command line and the
// configuration); false for anything else.
bool PaperFromName(const std::string& name, TPaper& paper);
bool OrientationFromName(const std::string& name, TSheetOrientation& orientation);
const char* OrientationName(TSheetOrientation orientation);

struct TSheetLayout {
    bool Landscape = false;
    QSizeF PaperMm;  // as the sheet lies
    QSizeF AreaMm;   // the paper inside the margins: what one sheet shows of the floor
    QSizeF FloorMm;  // the whole printed rectangle
    double SquareMm = 25.4;
    double OverlapMm = 10.0;
    int Columns = 1;
    int Rows = 1;

    int Sheets() const { return Columns * Rows; }
    // The part of the floor sheet (column, row) shows, in millimetres from the floor's top-left
    // corner; the last sheets of a row or column show what is left.
    QRectF SheetWindowMm(int column, int row) const;
    // Sheets are numbered from 1 along the rows.
    int SheetNumber(int column, int row) const { return row * Columns + column + 1; }
};

// The sheets needed along one side: one when the side fits, else as many as it takes when each
// further sheet adds its width less the overlap.
int SheetsAlong(double lengthMm, double areaMm, double overlapMm);

// Auto orientation takes the one needing fewer sheets (portrait when equal).
TSheetLayout LayoutSheets(int columns, int rows, double squareMm, TPaper paper,
                          TSheetOrientation orientation, double overlapMm);

// The editor's header labels: a row code of four letters (AAAA for the first row) and a column
// number of four digits cut into pieces of two, written above each other ("00", "12").
std::string SheetRowCode(int row);
std::vector<std::string> SheetColumnPieces(int column);
