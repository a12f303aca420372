// Tiles from PNG and JPEG pictures and tile sheets: the conversion to 40 x 40 24-bit BMPs, the
// cut of a sheet, the names in the set's folder, and the batch form that writes all or nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <filesystem>

#include "qt_path.h"
#include "scripted_sets_dialogs.h"
#include "set_editor.h"
#include "sets_batch.h"
#include "temp_folder.h"
#include "tile_import.h"

namespace fs = std::filesystem;

namespace {

// A 3 x 2 sheet of 32 px cells, margin 3 and spacing 2: flat colours with a white dot (so that
// they are not "one flat colour"), a cell half transparent, a cell at half alpha and one empty.
const QRgb Colours[6] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200),
                         qRgb(200, 200, 0), qRgb(250, 0, 0), 0};
// Cells start every 34 pixels (32 wide plus 2 of spacing) after the margin of 3, and the margin is
// added again at the far edges, so the sheet is 106 x 72. Cell i lies in column i % 3 and row i /
// 3: cell 4 starts at (37, 37).
QImage MakeSheet() {
    QImage sheet(3 + 3 * 32 + 2 * 2 + 3, 3 + 2 * 32 + 2 + 3, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill comes first; the margins, the gaps and the
    // sixth cell keep it.
    sheet.fill(Qt::transparent);
    for (int i = 0; i < 6; ++i) {
        const int c = i % 3, r = i / 3;
        const QRect cell(3 + c * 34, 3 + r * 34, 32, 32);
        if (i == 5) continue;  // empty
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                QRgb p = Colours[i];
                if (i == 3 && x < cell.left() + 16) p = qRgba(0, 0, 0, 0);  // left half clear
                if (i == 4) p = qRgba(250, 0, 0, 128);
                sheet.setPixel(x, y, p);
            }
        // Without the dot, cells of a single colour would pass IsEmptyCell and --skip-empty would
        // drop them from the batch test.
        sheet.setPixel(cell.center(), qRgb(255, 255, 255));
    }
    return sheet;
}

// Reads the bit count from the BMP header itself, where it is a little-endian 16-bit value at
// offset 28: bytes 18 00 (hex) give 24. A loaded QImage may have been converted to another depth
// and would not prove what is on disk. Gives -1 when the file does not open or is shorter than 30
// bytes.
int BmpBitCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray header = f.read(30);
    return header.size() < 30 ? -1 : uchar(header[28]) | uchar(header[29]) << 8;
}

}  // namespace

TEST(TileImport, ConvertFitsCentresAndComposes) {
    QImage checker(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) checker.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    // Fitted to 40 wide, the 100 x 50 picture shrinks by 0.4 to 40 x 20 and fills rows 10 to 29.
    // The probes at rows 4 and 35 therefore hit the background, the one at row 20 the picture.
    QImage wide(100, 50, QImage::Format_RGB32);
    wide.fill(qRgb(10, 120, 10));
    QImage clear(64, 64, QImage::Format_ARGB32);
    clear.fill(qRgba(255, 0, 0, 0));
    // Smaller than a tile: it has to be scaled up, since its colour is expected even in the last
    // corner, (39, 39).
    QImage small(32, 32, QImage::Format_RGB32);
    small.fill(qRgb(1, 2, 3));

    const QColor blue(0, 0, 255);
    const struct {
        const char* Name;
        QImage Picture;
        QPoint At;
        QRgb Expected;
    } cases[] = {
        // Area averaging: a one-pixel checkerboard shrinks to grey, not to black or white.
        {"shrunk checkerboard", checker, {20, 20}, qRgb(128, 128, 128)},
        {"wide: letterbox above", wide, {20, 4}, blue.rgb()},
        {"wide: picture in the middle", wide, {20, 20}, qRgb(10, 120, 10)},
        {"wide: letterbox below", wide, {20, 35}, blue.rgb()},
        // Transparent pixels show the background, never the colour they carry.
        {"transparent", clear, {20, 20}, blue.rgb()},
        {"enlarged", small, {39, 39}, qRgb(1, 2, 3)},
    };
    // Scaling and blending round, so each channel may be off by 3: the checkerboard's true mean is
    // 127.5, which no pixel can hold.
    for (const auto& c : cases) {
        const QImage tile = ConvertToTile(c.Picture, blue);
        EXPECT_EQ(tile.size(), QSize(40, 40)) << c.Name;
        EXPECT_EQ(tile.format(), QImage::Format_RGB888) << c.Name;
        const QRgb got = tile.pixel(c.At);
        EXPECT_NEAR(qRed(got), qRed(c.Expected), 3) << c.Name;
        EXPECT_NEAR(qGreen(got), qGreen(c.Expected), 3) << c.Name;
        EXPECT_NEAR(qBlue(got), qBlue(c.Expected), 3) << c.Name;
    }
}

TEST(TileImport, SheetCellsAndTheirErrors) {
    std::vector<TSheetCell> cells;
    // The result is an error text, so false means success. Three columns end at 3 + 3 * 32 + 2 * 2
    // = 103 of 109 and two rows at 69 of 75. Cells go row by row, so index 4 is row 1, column 1,
    // starting at 3 + 32 + 2 = 37 both ways.
    EXPECT_FALSE(SheetCells({109, 75}, {32, 32, 3, 2}, cells));
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[4].Row, 1);
    EXPECT_EQ(cells[4].Column, 1);
    EXPECT_EQ(cells[4].Rect, QRect(37, 37, 32, 32));
    // A partial cell at the right or bottom edge is left out.
    EXPECT_FALSE(SheetCells({100, 40}, {32, 32, 0, 0}, cells));
    // 100 / 32 gives three whole columns and 40 / 32 one row; the 4 and 8 pixels left over make no
    // cell.
    EXPECT_EQ(cells.size(), 3u);

    const struct {
        QSize Sheet;
        TSheetGrid Grid;
        const char* Says;
    } bad[] = {{{64, 64}, {0, 32, 0, 0}, "Neplatná"},
               {{64, 64}, {32, 32, -1, 0}, "Neplatná"},
               {{64, 64}, {65, 32, 0, 0}, "nevejde"},
               {{64, 64}, {32, 32, 20, 0}, "nevejde"},
               {{64, 64}, {2000000000, 2000000000, 2000000000, 2000000000}, "nevejde"}};
    // The first round starts with the three cells of the call above still in the vector, so it
    // also proves that a failing call clears them. The last grid's sums pass the range of a 32-bit
    // int and must be refused, not wrap round to something that fits.
    for (const auto& b : bad) {
        const std::optional<QString> error = SheetCells(b.Sheet, b.Grid, cells);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->contains(QString::fromUtf8(b.Says))) << error->toStdString();
        EXPECT_TRUE(cells.empty());
    }
}

TEST(TileImport, EmptyCellsAndFolderNames) {
    QImage cell(8, 8, QImage::Format_ARGB32);
    cell.fill(Qt::transparent);
    EXPECT_TRUE(IsEmptyCell(cell));
    // An opaque cell counts as empty too while it is one colour; a single differing pixel, set
    // below, is enough to make it content.
    cell.fill(qRgb(255, 0, 255));
    EXPECT_TRUE(IsEmptyCell(cell));
    cell.setPixel(3, 3, qRgb(0, 0, 0));
    EXPECT_FALSE(IsEmptyCell(cell));

    EXPECT_EQ(SetFolderName(QString::fromUtf8("Hrad Dračí skála")), "Hrad_Draci_skala");
    // Dots, separators and the characters Windows forbids all drop out, so the name stays one
    // folder below the BMP root and cannot climb above it.
    EXPECT_EQ(SetFolderName(QString::fromUtf8("../..\\etc/:*?")), "etc");
    EXPECT_EQ(SetFolderName(QString::fromUtf8("( - Zadejte název sady - )")), "Sada");
    // No character here has a form among the allowed ones, so the fallback name has to step in, or
    // the folder name would be empty.
    EXPECT_EQ(SetFolderName(QString::fromUtf8("日本")), "Sada");
}

// Runs the whole batch command on real files. Each test gets its own temporary folder with a BMP
// root and, outside it, a folder of source pictures; Run supplies the arguments common to the
// cases and keeps the error text for the assertions.
class TileImportBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(m_temp / "Tiles");
        fs::create_directories(m_temp / "packs");
        ASSERT_TRUE(MakeSheet().save(Q(m_temp / "packs" / "dungeon.png")));
        QImage single(64, 64, QImage::Format_ARGB32);
        // One flat colour on purpose: IsEmptyCell would hold for it, yet a single picture must be
        // imported even when --skip-empty is given for a sheet.
        single.fill(qRgb(0, 100, 200));
        ASSERT_TRUE(single.save(Q(m_temp / "packs" / "floor.png")));
    }
    // The case's own arguments come after the common ones, so a repeated option such as --start
    // has to override the 700 given here. Returns the exit code; m_err holds the error output of
    // the latest run alone.
    int Run(const QStringList& extra) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        QStringList args{"--out",   Q(m_temp / "Tiles" / "dungeon.txt"),
                         "--name",  QString::fromUtf8("Můj žalář"),
                         "--author", "GM",
                         "--start", "700",
                         "--bmp-root", Q(m_temp / "Tiles")};
        const int code = RunSetsBatch(args + extra, out, err);
        m_err = errText;
        return code;
    }
    // Muj_zalar is what SetFolderName makes of the set name passed by Run; the two must change
    // together.
    QString SetFile(const char* name) const { return Q(m_temp / "Tiles" / "Muj_zalar" / name); }
    TTempFolder m_temp;
    QString m_err;
};

TEST_F(TileImportBatchTest, SheetAndPicturesBecomeTilesInArgumentOrder) {
    // The same picture stands before and after the sheet, which shows that the order of arguments
    // is kept across both kinds of source and that the second copy gets a name of its own.
    ASSERT_EQ(Run({Q(m_temp / "packs" / "floor.png"), "--background", "0000ff", "--sheet",
                   Q(m_temp / "packs" / "dungeon.png"), "--tile", "32x32", "--margin", "3",
                   "--spacing", "2", "--skip-empty", Q(m_temp / "packs" / "floor.png")}),
              0)
        << m_err.toStdString();
    QFile control(Q(m_temp / "Tiles" / "dungeon.txt"));
    ASSERT_TRUE(control.open(QIODevice::ReadOnly));
    const QByteArray text = control.readAll();
    // The skipped sixth cell uses up no number, so floor_2 follows directly as 706. Matching
    // through to the end line also proves that no further item comes after it.
    EXPECT_TRUE(text.contains(" 700 Muj_zalar\\floor.bmp\r\n"
                              " 701 Muj_zalar\\dungeon_r01c01.bmp\r\n"
                              " 702 Muj_zalar\\dungeon_r01c02.bmp\r\n"
                              " 703 Muj_zalar\\dungeon_r01c03.bmp\r\n"
                              " 704 Muj_zalar\\dungeon_r02c01.bmp\r\n"
                              " 705 Muj_zalar\\dungeon_r02c02.bmp\r\n"
                              " 706 Muj_zalar\\floor_2.bmp\r\n# End of Set"))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(SetFile("dungeon_r02c03.bmp")));  // the empty cell

    const struct {
        const char* File;
        QPoint At;
        QRgb Expected;
    } pixels[] = {
        {"floor.bmp", {5, 5}, qRgb(0, 100, 200)},
        {"dungeon_r01c01.bmp", {2, 2}, Colours[0]},
        {"dungeon_r01c03.bmp", {37, 37}, Colours[2]},
        {"dungeon_r02c01.bmp", {5, 20}, qRgb(0, 0, 255)},  // clear half over the background
        {"dungeon_r02c01.bmp", {35, 20}, Colours[3]},
        {"dungeon_r02c02.bmp", {5, 5}, qRgb(125, 0, 127)},  // half alpha over blue
    };
    // Cells grow from 32 to 40, so the clear left half covers x below 20, and the probes keep away
    // from the white dot near the middle. Half alpha over blue gives red 250 * 128 / 255, about
    // 125, and blue 255 * 127 / 255 = 127.
    for (const auto& p : pixels) {
        const QImage tile(SetFile(p.File));
        ASSERT_EQ(tile.size(), QSize(40, 40)) << p.File;
        EXPECT_EQ(BmpBitCount(SetFile(p.File)), 24) << p.File;
        const QRgb got = tile.pixel(p.At);
        EXPECT_NEAR(qRed(got), qRed(p.Expected), 3) << p.File;
        EXPECT_NEAR(qGreen(got), qGreen(p.Expected), 3) << p.File;
        EXPECT_NEAR(qBlue(got), qBlue(p.Expected), 3) << p.File;
    }
    // The originals stay as they were.
    EXPECT_EQ(QImage(Q(m_temp / "packs" / "dungeon.png")), MakeSheet().convertToFormat(
                                                              QImage(Q(m_temp / "packs" / "dungeon.png")).format()));
}

TEST_F(TileImportBatchTest, AFailureWritesNothing) {
    // The name promises a PNG but the content is none, so the failure comes when the picture is
    // read. In its case a good picture stands first, to show that this one is not written either.
    QFile junk(Q(m_temp / "packs" / "junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    const QString sheet = Q(m_temp / "packs" / "dungeon.png");
    const struct {
        const char* Name;
        QStringList Args;
        const char* Says;
    } cases[] = {
        {"unreadable picture", {Q(m_temp / "packs" / "floor.png"), Q(m_temp / "packs" / "junk.png")}, "junk.png"},
        {"grid does not fit", {Q(m_temp / "packs" / "floor.png"), "--sheet", sheet, "--tile", "200x32"}, "dungeon.png"},
        {"sheet without --tile", {"--sheet", sheet}, "--tile"},
        {"bad background", {"--background", "blue", Q(m_temp / "packs" / "floor.png")}, "RRGGBB"},
        // The save checks come before any tile is written: 60000 + 8,175 cells pass 65535.
        {"save check", {"--start", "60000", "--sheet", sheet, "--tile", "1x1"}, "65535"},
    };
    // The cases share one folder that is not cleared between them, so a file left by one would
    // fail the later ones too. In the save check, numbers 60000 to 65535 leave room for 5,536
    // tiles, fewer than the 106 x 72 sheet has one-pixel cells.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.Args), 1) << c.Name;
        EXPECT_TRUE(m_err.contains(QString::fromUtf8(c.Says))) << c.Name << ": " << m_err.toStdString();
        EXPECT_FALSE(fs::exists(m_temp / "Tiles" / "dungeon.txt")) << c.Name;
        // QDir::isEmpty also holds for a folder that does not exist, so this accepts a set folder
        // that was never made as well as one left empty.
        EXPECT_TRUE(QDir(Q(m_temp / "Tiles" / "Muj_zalar")).isEmpty()) << c.Name;
    }
}

TEST(TileImportWindow, FilesAndSheetsGoIntoTheSetFolder) {
    TTempFolder temp;
    fs::create_directories(temp / "Tiles" / "Hrad");
    QImage existing(40, 40, QImage::Format_RGB32);
    existing.fill(Qt::red);
    // Takes the name stone.bmp in the set's folder before the import, so the converted stone.png
    // has to become stone_2.bmp instead of overwriting it.
    ASSERT_TRUE(existing.save(Q(temp / "Tiles" / "Hrad" / "stone.bmp")));
    ASSERT_TRUE(MakeSheet().save(Q(temp / "sheet.png")));
    QImage stone(70, 70, QImage::Format_RGB32);
    stone.fill(Qt::gray);
    ASSERT_TRUE(stone.save(Q(temp / "stone.png")));

    TScriptedSetsDialogs dialogs;
    TSetEditor editor(dialogs, Q(temp / "Tiles") + "/");
    editor.SetName = "Hrad";
    // Scripted answers must be in place before the call that asks for them. One answer holds both
    // kinds of file: the BMP under the root is listed as it is, the PNG is converted first.
    dialogs.OpenAnswers = {{Q(temp / "Tiles" / "Hrad" / "stone.bmp"), Q(temp / "stone.png")}};
    editor.AddFiles(TListKind::Bmp);
    // Points are (column, row) from 0 while file names count from 1 with the row first: (2, 0)
    // becomes r01c03 and (0, 1) becomes r02c01.
    dialogs.Sheets = {TSheetImportChoice{
        TSheetImport{Q(temp / "sheet.png"), {32, 32, 3, 2}, {QPoint(2, 0), QPoint(0, 1)}, false},
        QColor(Qt::green)}};
    editor.ImportSheet();
    EXPECT_EQ(editor.Bmp.Items, (QStringList{"Hrad/stone.bmp", "Hrad/stone_2.bmp",
                                             "Hrad/sheet_r01c03.bmp", "Hrad/sheet_r02c01.bmp"}));
    // The colour chosen for the sheet stays with the editor after the import. The pixel checked
    // next lies in the cell's clear half, so it shows that same green.
    EXPECT_EQ(editor.Background, QColor(Qt::green));
    EXPECT_EQ(QImage(Q(temp / "Tiles" / "Hrad" / "sheet_r02c01.bmp")).pixel(5, 20), qRgb(0, 255, 0));
    EXPECT_TRUE(dialogs.Shown.empty());

    // Without a BMP root nothing can be converted: said, nothing added.
    editor.BmpRoot = Q(temp / "missing") + "/";
    dialogs.OpenAnswers = {{Q(temp / "stone.png")}};
    editor.AddFiles(TListKind::Bmp);
    EXPECT_EQ(editor.Bmp.Items.size(), 4);
    // Stops the test here if no message was shown, since the next line reads the first one.
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_TRUE(dialogs.Shown[0].Text.contains(QString::fromUtf8("kořen")));
}
