#pragma once
// Tiles from the pictures people have: PNG and JPEG files of any size, and tile sheets (one
// picture holding a grid of tiles with a margin and spacing), turned into the 40 x 40 24-bit
// BMP pictures a tile set names. The converted tiles go into the set's own folder under the BMP
// root; nothing is written until every picture of an import was read and converted.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The edge of a tile picture.
constexpr int TileEdge = 40;

// How a sheet is cut: cells of TileWidth x TileHeight, Margin pixels from the sheet's top-left
// edges, Spacing pixels between neighbouring cells.
struct TSheetGrid {
    int TileWidth = 0;
    int TileHeight = 0;
    int Margin = 0;
    int Spacing = 0;
};

// A cell of a sheet: its place in the grid (from 0) and its pixels on the sheet.
struct TSheetCell {
    int Row = 0;
    int Column = 0;
    QRect Rect;
};

// The cells wholly inside a sheet of the given size, row by row. An error text (naming the
// grid) when the grid is malformed or not even one cell fits.
std::optional<QString> SheetCells(const QSize& sheet, const TSheetGrid& grid,
                                  std::vector<TSheetCell>& cells);

// Fully transparent, or every pixel one flat colour.
bool IsEmptyCell(const QImage& cell);

// The picture fitted inside 40 x 40 and centred (area averaging when it shrinks), composed over
// the background where it is transparent or does not reach: exactly 40 x 40, RGB888.
QImage ConvertToTile(const QImage& picture, const QColor& background);

// The set's name as a folder name: letters without their accents, digits, "-" and "_", spaces as
// "_"; "Sada" when nothing remains or the name is still the editor's placeholder.
QString SetFolderName(const QString& setName);

// True for the files a tile set uses as they are (".bmp" in any case).
bool IsBmpFile(const QString& path);

// One sheet to import: the file, its grid, the cells to take (empty: all) and whether cells
// without content are left out.
struct TSheetImport {
    QString Sheet;
    TSheetGrid Grid;
    QList<QPoint> Cells;  // x = column, y = row
    bool SkipEmpty = false;
};

// One entry of an import in its place in the list: a picture file, or a sheet.
struct TImportSource {
    QString Picture;
    std::optional<TSheetImport> Sheet;
};

// Collects converted tiles, then writes them all or none. Names are unique in the set's folder
// and within the import: "NAME.bmp", "NAME_2.bmp", ...
class TTileImport {
  public:
    // setFolder: <BMP root>/<SetFolderName>; background shows through transparency.
    TTileImport(QString setFolder, QColor background);

    // A single picture; false with error set when it cannot be read.
    bool AddPicture(const QString& path, QString* error);
    // The cells of a sheet, row by row, named NAME_r01c03; false with error set (and nothing
    // added) when the sheet cannot be read or its grid does not fit.
    bool AddSheet(const TSheetImport& sheet, QString* error);

    // The BMP files the import will write, in order.
    QStringList Targets() const;
    int SkippedEmpty() const { return m_skippedEmpty; }

    // Writes every tile (each through a temporary file renamed once whole). On a failure the
    // tiles this call wrote are removed again, false is returned and error names the file.
    bool Write(QString* error);
    // Removes the files Write made (a later step failed).
    void Undo();

  private:
    QString UniquePath(const QString& baseName);

    struct TTile {
        QString Path;
        QImage Picture;
    };
    QString m_setFolder;
    QColor m_background;
    std::vector<TTile> m_tiles;
    QStringList m_written;
    QSet<QString> m_taken;  // lower-case names in the set's folder and given by this import
    bool m_listed = false;
    int m_skippedEmpty = 0;
};
