/*
 * Turns pictures and tile sheets into square BMP tiles for the folder of a set. AddPicture and
 * AddSheet read, cut and convert into memory and reserve a file name for each tile; Targets tells
 * those paths, and only Write puts the files on disk. A failed Write removes the tiles it had
 * already written through Undo. The free functions do the geometry, the colour work and the folder
 * name, and keep no state.
 */
#include "tile_import.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSet>

#include "regular_qfile.h"
#include "tile_set_file.h"

namespace {

// On failure *error holds the whole message with the path, so callers pass it on as it is. Any
// rotation stored in the picture is applied, so sizes are those after turning.
std::optional<QImage> ReadPicture(const QString& path, QString* error) {
    // Only regular files: a FIFO or a device would block or never end.
    QFile file;
    QString reason;
    if (!OpenRegularQFile(file, path, &reason)) {
        *error = QCoreApplication::translate("qalsets", "Obrázek \"%1\" nelze přečíst: %2")
                     .arg(path, reason);
        return std::nullopt;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        *error = QCoreApplication::translate("qalsets", "Obrázek \"%1\" nelze přečíst: %2")
                     .arg(path, reader.errorString());
        return std::nullopt;
    }
    return picture;
}

// Two is the least width, not the most: 3 gives "03" and 123 stays "123".
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

}  // namespace

// No value means success; a message means the grid is invalid or does not fit, and cells is left
// empty. Cells come row by row, with rows and columns counted from 0. A part of a tile left over
// at the right or bottom edge gives no cell.
std::optional<QString> SheetCells(const QSize& sheet, const TSheetGrid& grid,
                                  std::vector<TSheetCell>& cells) {
    cells.clear();
    const QString described = QCoreApplication::translate(
                                  "qalsets", "dlaždice %1 x %2 px, okraj %3 px, mezera %4 px")
                                  .arg(grid.TileWidth)
                                  .arg(grid.TileHeight)
                                  .arg(grid.Margin)
                                  .arg(grid.Spacing);
    if (grid.TileWidth <= 0 || grid.TileHeight <= 0 || grid.Margin < 0 || grid.Spacing < 0)
        return QCoreApplication::translate("qalsets", "Neplatná mřížka archu (%1).").arg(described);
    // Counted in 64 bits: a hostile grid must not overflow.
    auto count = [](qint64 size, qint64 tile, qint64 margin, qint64 spacing) -> qint64 {
        // n tiles have n - 1 gaps, so one extra spacing makes each tile count as tile + spacing.
        // Size 100, tile 32, margin 1 and spacing 1 give room 99, and 99 / 33 = 3 tiles. Large
        // margins can make room negative; that counts as 0.
        const qint64 room = size - 2 * margin + spacing;
        return room < tile + spacing ? 0 : room / (tile + spacing);
    };
    const qint64 columns = count(sheet.width(), grid.TileWidth, grid.Margin, grid.Spacing);
    const qint64 rows = count(sheet.height(), grid.TileHeight, grid.Margin, grid.Spacing);
    if (columns == 0 || rows == 0)
        return QCoreApplication::translate(
                   "qalsets", "Mřížka archu (%1) se do obrázku %2 x %3 px nevejde ani jednou.")
            .arg(described)
            .arg(sheet.width())
            .arg(sheet.height());
    cells.reserve(std::size_t(columns * rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells.push_back({r, c,
                             QRect(grid.Margin + c * (grid.TileWidth + grid.Spacing),
                                   grid.Margin + r * (grid.TileHeight + grid.Spacing),
                                   grid.TileWidth, grid.TileHeight)});
    return std::nullopt;
}

// Both tests are needed: fully transparent pixels may still differ in their hidden colour, and an
// opaque cell of one colour is empty too. The rows stop as soon as both have failed.
bool IsEmptyCell(const QImage& cell) {
    if (cell.isNull()) return true;
    const QImage argb = cell.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    bool transparent = true, flat = true;
    for (int y = 0; y < argb.height() && (transparent || flat); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            transparent = transparent && qAlpha(row[x]) == 0;
            flat = flat && row[x] == first;
        }
    }
    return transparent || flat;
}

// The picture keeps its proportions, is enlarged or shrunk to fit the square and is centred. One
// twice as wide as high leaves bands of background above and below. A null picture gives a tile of
// plain background, and the result has no transparency.
QImage ConvertToTile(const QImage& picture, const QColor& background) {
    QImage tile(TileEdge, TileEdge, QImage::Format_RGB32);
    tile.fill(background.rgb());
    if (!picture.isNull()) {
        // Premultiplied so that smoothing never bleeds the colour of transparent pixels.
        const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage fitted =
            source.width() == TileEdge && source.height() == TileEdge
                ? source
                : source.scaled(TileEdge, TileEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&tile);
        painter.drawImage((TileEdge - fitted.width()) / 2, (TileEdge - fitted.height()) / 2,
                          fitted);
    }
    return tile.convertToFormat(QImage::Format_RGB888);
}

QString SetFolderName(const QString& setName) {
    // The untouched field, in either language: the folder gets the plain default name.
    const char* const untouched = "( - Zadejte název sady - )";
    if (setName == QString::fromUtf8(untouched) ||
        setName == QCoreApplication::translate("qalsets", untouched))
        return QStringLiteral("Sada");
    QString name;
    // Form D splits an accented letter into the plain letter and its mark, and the mark is dropped
    // as not ASCII. "Moje sada č. 1" becomes "Moje_sada_c_1": the dot goes and each space turns
    // into "_".
    for (const QChar c : setName.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == '-' || c == '_'))
            name += c;
        else if (c.isSpace() && !name.endsWith('_'))
            name += '_';
    }
    while (name.startsWith('_')) name.remove(0, 1);
    while (name.endsWith('_')) name.chop(1);
    // A name with no usable character at all falls back to the default too.
    return name.isEmpty() ? QStringLiteral("Sada") : name;
}

// Goes by the name alone; the content is not looked at.
bool IsBmpFile(const QString& path) {
    return path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
}

TTileImport::TTileImport(QString setFolder, QColor background)
    : m_setFolder(std::move(setFolder)), m_background(background) {}

// The first free name of base.bmp, base_2.bmp, base_3.bmp and so on. With "Grass.bmp" in the
// folder, "grass" becomes "grass_2.bmp". The name is reserved at once, so two tiles of one import
// cannot share a path though neither is written yet.
QString TTileImport::UniquePath(const QString& baseName) {
    // Names are compared without regard to case: the set may be used where names are not told
    // apart. The folder is listed once; names given since are added as they are taken.
    if (!m_listed) {
        // A folder that does not exist yet lists as empty, so at first every name is free.
        m_listed = true;
        for (const QString& e :
             QDir(m_setFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
            m_taken.insert(e.toLower());
    }
    for (int n = 1;; ++n) {
        const QString name =
            (n == 1 ? baseName : QStringLiteral("%1_%2").arg(baseName).arg(n)) + ".bmp";
        if (m_taken.contains(name.toLower())) continue;
        m_taken.insert(name.toLower());
        return QDir(m_setFolder).filePath(name);
    }
}

// A picture that cannot be read adds no tile and reserves no name.
bool TTileImport::AddPicture(const QString& path, QString* error) {
    const std::optional<QImage> picture = ReadPicture(path, error);
    if (!picture) return false;
    m_tiles.push_back({UniquePath(QFileInfo(path).completeBaseName()),
                       ConvertToTile(*picture, m_background)});
    return true;
}

// Both failures return before the first cell is taken, so a refused sheet leaves the earlier tiles
// as they were. The result is true even when every cell was skipped.
bool TTileImport::AddSheet(const TSheetImport& sheet, QString* error) {
    const std::optional<QImage> picture = ReadPicture(sheet.Sheet, error);
    if (!picture) return false;
    std::vector<TSheetCell> cells;
    if (std::optional<QString> problem = SheetCells(picture->size(), sheet.Grid, cells)) {
        *error = QStringLiteral("%1: %2").arg(sheet.Sheet, *problem);
        return false;
    }
    const QString base = QFileInfo(sheet.Sheet).completeBaseName();
    for (const TSheetCell& cell : cells) {
        // An empty selection takes the whole grid. Selected cells that the grid does not have are
        // passed over, since the loop walks the grid's own cells.
        if (!sheet.Cells.isEmpty() && !sheet.Cells.contains(QPoint(cell.Column, cell.Row)))
            continue;
        const QImage pixels = picture->copy(cell.Rect);
        // Tested before conversion, which would paint the background under transparent pixels.
        if (sheet.SkipEmpty && IsEmptyCell(pixels)) {
            ++m_skippedEmpty;
            continue;
        }
        // Row and column count from 1 in the name: row 0, column 11 of "les.png" gives
        // "les_r01c12". Skipped cells leave gaps, so a name still tells the place in the sheet.
        const QString name =
            QStringLiteral("%1_r%2c%3").arg(base, TwoDigits(cell.Row + 1), TwoDigits(cell.Column + 1));
        m_tiles.push_back({UniquePath(name), ConvertToTile(pixels, m_background)});
    }
    return true;
}

// The paths are already settled before Write, in the order the tiles were added.
QStringList TTileImport::Targets() const {
    QStringList targets;
    for (const TTile& t : m_tiles) targets << t.Path;
    return targets;
}

// With no tiles it succeeds without creating the folder. Otherwise it stops at the first tile that
// fails and takes back those before it; the folder itself stays.
bool TTileImport::Write(QString* error) {
    if (m_tiles.empty()) return true;
    if (!QDir().mkpath(m_setFolder)) {
        *error = QCoreApplication::translate("qalsets", "Složku \"%1\" nelze vytvořit.")
                     .arg(m_setFolder);
        return false;
    }
    for (const TTile& tile : m_tiles) {
        // Encoded in memory first, so a tile that cannot be encoded never reaches
        // WriteTileSetFile.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QString reason;
        if (!tile.Picture.save(&buffer, "BMP") ||
            !WriteTileSetFile(tile.Path, bytes, &reason)) {
            *error = QCoreApplication::translate("qalsets", "Dlaždici \"%1\" nelze uložit: %2")
                         .arg(tile.Path, reason);
            Undo();
            return false;
        }
        // Noted only after the write succeeded, so Undo removes just the files this import wrote.
        // The list is kept after success, so Undo can still take the whole import back.
        m_written << tile.Path;
    }
    return true;
}

void TTileImport::Undo() {
    for (const QString& path : m_written) QFile::remove(path);
    // Cleared so that a second Undo does not delete files that came to these paths later.
    m_written.clear();
}
