#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "file_io.h"
#include "gui_test_app.h"
#include "print_document.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

QImage Solid(QRgb colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Tile 1 red, tile 2 blue.
TTileCatalogue Catalogue() {
    TTileCatalogue cat;
    cat.TileList = {Solid(0xFFFF0000), Solid(0xFF0000FF)};
    cat.KnownTiles.resize(3);
    for (int n = 1; n <= 2; ++n) {
        cat.KnownTiles[n] = std::make_unique<TTileInfo>();
        cat.KnownTiles[n]->NotLoaded = false;
        cat.KnownTiles[n]->TileListIndex = n - 1;
        cat.KnownTiles[n]->PencilListIndex = -1;
    }
    return cat;
}

// A checkerboard of red and blue, every square seen.
TMorvaneMap Checkerboard(int cols, int rows) {
    TMorvaneMap map;
    map.MapName = "Hrad";
    TFloor floor;
    floor.Name = "Sklep";
    floor.Squares.assign(static_cast<std::size_t>(cols), std::vector<TSquare>(rows));
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            floor.Squares[c][r] = {static_cast<uint16_t>((c + r) % 2 + 1), ssNormal, 0};
    map.Floors = {floor};
    return map;
}

std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    pclose(pipe);
    return out;
}

bool IsRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
// 1 red, 2 blue, 0 anything else (paper, text).
int Kind(QRgb c) {
    if (IsRed(c)) return 1;
    return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60 ? 2 : 0;
}

class PrintDocumentTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureTestApplication(); }
    void SetUp() override {
        if (std::string(QAL_PDFTOPPM).empty() || std::string(QAL_PDFTOTEXT).empty())
            GTEST_SKIP() << "poppler-utils are not installed";
    }
    // Page `page` (1-based) of the PDF at 254 dots per inch: ten pixels a millimetre.
    QImage Page(const fs::path& pdf, int page) {
        const fs::path prefix = Temp.Path() / ("page" + std::to_string(page));
        const std::string cmd = std::string(QAL_PDFTOPPM) + " -r 254 -png -singlefile -f " +
                                std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                pdf.string() + "' '" + prefix.string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return QImage(QString::fromStdString(prefix.string() + ".png"));
    }
    std::string Text(const fs::path& pdf, int page) {
        return Output(std::string(QAL_PDFTOTEXT) + " -f " + std::to_string(page) + " -l " +
                      std::to_string(page) + " '" + pdf.string() + "' -");
    }
    TTileCatalogue Tiles = Catalogue();
    TConfig Config;
    TPrintParams Params;
    TTempFolder Temp{"qal_print"};
};

// Where the colour changes along a line of pixels, from x0 on.
std::vector<int> Edges(const QImage& image, int y, int x0, int x1) {
    std::vector<int> edges;
    for (int x = x0 + 1; x < x1; ++x)
        if (Kind(image.pixel(x, y)) != Kind(image.pixel(x - 1, y))) edges.push_back(x);
    return edges;
}

TEST_F(PrintDocumentTest, SquaresHaveTheirSizeAndNeighboursOverlap) {
    // 20 x 15 squares of 25 mm: 500 x 375 mm. A4 portrait with a 20 mm overlap: each further
    // sheet starts 170 mm further, so 3 x 2 sheets.
    const TMorvaneMap map = Checkerboard(20, 15);
    Params.SquareMm = 25;
    Params.OverlapMm = 20;
    Params.GridWidthMm = 0;
    Params.Picture.LegendMode = 0;
    Params.Orientation = TSheetOrientation::Portrait;
    const TPrintDocument doc(map, Tiles, Config, Params, 0, {0, 0, 19, 14});
    ASSERT_EQ(doc.Layout().Columns, 3);
    ASSERT_EQ(doc.Layout().Rows, 2);
    ASSERT_EQ(doc.PageCount(), 7);
    const fs::path pdf = Temp.Path() / "sklep.pdf";
    ASSERT_TRUE(WritePrintPdf(doc, pdf));

    const QImage first = Page(pdf, 2), second = Page(pdf, 3);
    // A4; the file states its size in whole points.
    ASSERT_NEAR(first.width(), 2100, 1);
    ASSERT_NEAR(first.height(), 2970, 1);
    // The map area starts at the 10 mm margin; every square is 250 pixels, within one.
    const int y = 100 + 125;  // through the middle of the first row of squares
    const std::vector<int> edges = Edges(first, y, 95, 100 + 1900 + 5);
    ASSERT_EQ(edges.size(), 9u);  // 100, 350, ... 1850 and the end of the area at 2000
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) EXPECT_NEAR(edges[k], 100 + 250 * k, 1);
    EXPECT_NEAR(edges.back(), 2000, 1);
    // Down the first column as well.
    int top = -1, next = -1;
    for (int py = 95; py < 1000 && next < 0; ++py)
        if (Kind(first.pixel(225, py)) != Kind(first.pixel(225, py - 1)))
            (top < 0 ? top : next) = py;
    EXPECT_NEAR(top, 100, 1);
    EXPECT_NEAR(next, 350, 1);

    // The second sheet starts at 170 mm: its first 20 mm repeat the last 20 mm of the first,
    // a square edge (at 175 mm) included.
    const std::vector<int> secondEdges = Edges(second, y, 95, 400);
    ASSERT_GE(secondEdges.size(), 2u);
    EXPECT_NEAR(secondEdges[0], 100, 1);
    EXPECT_NEAR(secondEdges[1], 150, 1);
    for (int k = 5; k < 195; k += 10)
        for (int py : {y, y + 250, y + 900})
            EXPECT_EQ(Kind(first.pixel(1800 + k, py)), Kind(second.pixel(100 + k, py)))
                << k << "," << py;

    // Downwards the same: the first sheet of the second row starts 257 mm down the floor.
    const QImage below = Page(pdf, 5);
    for (int k = 5; k < 195; k += 10)
        for (int px : {225, 1100})
            EXPECT_EQ(Kind(first.pixel(px, 100 + 2570 + k)), Kind(below.pixel(px, 100 + k)))
                << px << "," << k;
    EXPECT_NE(Kind(below.pixel(225, 100 + 170)), Kind(below.pixel(225, 100 + 190)));  // 275 mm

    // The sheet carries its caption and its header labels: columns 8.. on the second sheet.
    const std::string text = Text(pdf, 3);
    EXPECT_NE(text.find("Hrad \xE2\x80\x93 Sklep"), std::string::npos) << text;
    EXPECT_NE(text.find("list 2 / 6 (řada 1, sloupec 2)"), std::string::npos) << text;
    EXPECT_NE(text.find("AAAA"), std::string::npos);
    EXPECT_NE(text.find("08"), std::string::npos);
}

TEST_F(PrintDocumentTest, OverviewNumbersEverySheetAndEachSheetNamesItself) {
    const TMorvaneMap map = Checkerboard(20, 15);
    Params.Orientation = TSheetOrientation::Landscape;  // 2 x 3 sheets at 25.4 mm
    const TPrintDocument doc(map, Tiles, Config, Params, 0, {0, 0, 19, 14});
    ASSERT_EQ(doc.Layout().Sheets(), 6);
    const fs::path pdf = Temp.Path() / "mapa.pdf";
    ASSERT_TRUE(WritePrintPdf(doc, pdf));
    std::istringstream overview(Text(pdf, 1));
    std::set<std::string> words;
    for (std::string w; overview >> w;) words.insert(w);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(words.count(std::to_string(n))) << n;
    EXPECT_NE(Text(pdf, 1).find("přehled"), std::string::npos);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            const int page = 2 + row * 2 + column;
            EXPECT_NE(Text(pdf, page).find(doc.SheetCaption(column, row)), std::string::npos)
                << page;
        }
    const std::string info = Output("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           7"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;  // A4 lying
}

TEST_F(PrintDocumentTest, EachTilePictureIsStoredOnce) {
    // 2 pictures on 300 squares: the file holds two images, not one per square.
    const TMorvaneMap map = Checkerboard(20, 15);
    Params.Overview = false;
    const TPrintDocument doc(map, Tiles, Config, Params, 0, {0, 0, 19, 14});
    const fs::path pdf = Temp.Path() / "m.pdf";
    ASSERT_TRUE(WritePrintPdf(doc, pdf));
    const std::string bytes = ReadWholeFile(pdf);
    std::size_t images = 0;
    for (std::size_t at = 0; (at = bytes.find("/Subtype /Image", at)) != std::string::npos; ++at)
        ++images;
    EXPECT_EQ(images, 2u);
    EXPECT_NE(bytes.find("/Width 40"), std::string::npos);     // at their own 40 pixels
    EXPECT_EQ(bytes.find("/Interpolate"), std::string::npos);  // and shown unsmoothed
}

TEST_F(PrintDocumentTest, AStoppedOrFailedWriteLeavesWhatStood) {
    const TMorvaneMap map = Checkerboard(20, 15);
    const TPrintDocument doc(map, Tiles, Config, Params, 0, {0, 0, 19, 14});
    const fs::path pdf = Temp.Path() / "old.pdf";
    WriteFileAtomically(pdf, "old");
    int pages = 0;
    EXPECT_FALSE(WritePrintPdf(doc, pdf, [&pages](int done, int) { return ++pages < 2; }));
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(ReadWholeFile(pdf), "old");
    fs::create_directories(Temp.Path() / "folder.pdf" / "keep");
    EXPECT_THROW(WritePrintPdf(doc, Temp.Path() / "folder.pdf"), TFileError);
    EXPECT_TRUE(fs::exists(Temp.Path() / "folder.pdf" / "keep"));
    std::size_t left = 0;
    for (const auto& e : fs::directory_iterator(Temp.Path())) left += e.is_regular_file();
    EXPECT_EQ(left, 1u);  // no temporary stays behind
}

// Each page leaves for the file when the next begins: what stays in memory is one page.
TEST_F(PrintDocumentTest, PagesLeaveOneAtATime) {
    const TMorvaneMap map = Checkerboard(40, 40);  // 6 x 4 upright A4 sheets and the overview
    const TPrintDocument doc(map, Tiles, Config, Params, 0, {0, 0, 39, 39});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(doc.PageLayout());
    std::vector<qint64> sizes;
    ASSERT_TRUE(doc.Paint(writer, [&](int, int) {
        sizes.push_back(buffer.size());
        return true;
    }));
    ASSERT_EQ(sizes.size(), 25u);
    // A page's content is written when the next page begins, so the file has grown by the
    // page before at every step after the first two.
    for (std::size_t i = 2; i < sizes.size(); ++i) EXPECT_GT(sizes[i], sizes[i - 1]) << i;
}

TEST(PrintParams, RangesAreChecked) {
    TPrintParams p;
    EXPECT_EQ(CheckPrintParams(p), "");
    p.SquareMm = 9.9;
    EXPECT_NE(CheckPrintParams(p), "");
    p.SquareMm = 50;
    p.OverlapMm = 31;
    EXPECT_NE(CheckPrintParams(p), "");
}

}  // namespace
