#include <gtest/gtest.h>

#include <QFontMetrics>

#include "file_io.h"
#include "floor_picture.h"
#include "gui_test_app.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

QImage Solid(QRgb colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Tile 1: red, its pencil look green; tile 2: blue, no pencil look; tile 3: 300 colours.
TTileCatalogue Catalogue() {
    TTileCatalogue cat;
    cat.TileList = {Solid(0xFFFF0000), Solid(0xFF0000FF), QImage(40, 40, QImage::Format_RGB32)};
    for (int i = 0; i < 1600; ++i) cat.TileList[2].setPixel(i % 40, i / 40, 0xFF000000 | (i % 300));
    cat.HandDrawnList = {Solid(0xFF00FF00)};
    cat.KnownTiles.resize(4);
    for (int n = 1; n <= 3; ++n) {
        cat.KnownTiles[n] = std::make_unique<TTileInfo>();
        cat.KnownTiles[n]->NotLoaded = false;
        cat.KnownTiles[n]->TileListIndex = n - 1;
        cat.KnownTiles[n]->PencilListIndex = n == 1 ? 0 : -1;
    }
    return cat;
}

// 3 x 2: row 0 normal red, pencil red (green look), hidden red; row 1 blue, blue with a legend
// each, and an uncatalogued tile.
TMorvaneMap Map() {
    TMorvaneMap map;
    TFloor floor;
    floor.Name = "Sklep";
    floor.Squares = {{{1, ssNormal, 1}, {2, ssNormal, 2}},
                     {{1, ssPencil, 1}, {2, ssNormal, 3}},
                     {{1, ssHidden, 1}, {9, ssNormal, 0}}};
    map.Floors = {floor};
    map.Legends = {{},
                   {"Dve\xF8"
                    "e do sklepa",
                    0},
                   {"Past!", lfBold | (lcDanger << 6)},
                   {"Wg", 0}};
    return map;
}

class FloorPictureTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureTestApplication(); }
    FloorPictureTest() {
        Config.ConfigAdd("COLBASIC", "FFFF80");
        Config.ConfigAdd("COLDANGER", "FF2020");
        Params.GridColor = 0x123456;
    }
    TFloorPicture Picture(const TRect& rect) {
        return TFloorPicture(MapData, Tiles, Config, Params, 0, rect);
    }
    TTileCatalogue Tiles = Catalogue();
    TMorvaneMap MapData = Map();
    TConfig Config;
    TImageParams Params;
    TTempFolder Temp{"qal_picture"};
};

TEST_F(FloorPictureTest, SizesAndMargins) {
    struct Case {
        int cols, size, grid, title, width;
    };
    const Case cases[] = {
        {3, 40, 0, 0, 3 * 40 + 40},  // no gaps
        {2, 10, 3, 1, 63},           // 2 x 13 - 3 = 23 plus the margins
        {3, 30, 2, 2, 3 * 32 - 2 + 70},
    };
    for (const Case& c : cases) {
        Params.SquareSize = c.size;
        Params.GridWidth = c.grid;
        Params.TitleKind = c.title;
        const TFloorPicture pic = Picture({0, 0, c.cols - 1, 1});
        EXPECT_EQ(pic.Width(), c.width) << c.size;
        EXPECT_EQ(pic.Height(), 2 * (c.size + c.grid) - c.grid + 2 * pic.Margin());
        EXPECT_EQ(pic.Margin(), c.title == 2 ? 35 : 20);
    }
}

TEST_F(FloorPictureTest, SquaresGapsCrossingsAndBlackSquares) {
    Params.SquareSize = 20;
    Params.GridWidth = 2;
    Params.LegendMode = 0;
    Params.Filter = sfKnown;
    // One square beyond the floor on the left and at the bottom.
    const TFloorPicture pic = Picture({-1, 0, 2, 2});
    const QImage img = pic.Whole();
    const int m = pic.Margin();
    auto at = [&](int col, int row, int dx = 0, int dy = 0) {
        return img.pixel(m + col * 22 + dx, m + row * 22 + dy) & 0xFFFFFF;
    };
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, 0xC88010u);
    EXPECT_EQ(img.pixel(img.width() - 1, 5) & 0xFFFFFF, 0xC88010u);
    EXPECT_EQ(img.pixel(1, 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(at(1, 0), 0xFF0000u);          // normal tile
    EXPECT_EQ(at(2, 0, 19, 19), 0x00FF00u);  // pencil look
    EXPECT_EQ(at(3, 0, 5, 5), 0u);           // hidden: black
    EXPECT_EQ(at(1, 1), 0x0000FFu);
    EXPECT_EQ(at(3, 1, 10, 10), 0u);         // no such tile: black
    EXPECT_EQ(at(1, 0, 20, 5), 0x123456u);   // gap right of a square
    EXPECT_EQ(at(1, 0, 5, 21), 0x123456u);   // gap below
    EXPECT_EQ(at(1, 0, 21, 21), 0x123456u);  // their crossing
    EXPECT_EQ(at(0, 0, 5, 5), 0u);           // outside the floor: not drawn
    EXPECT_EQ(at(0, 0, 0, 5), 0xC88010u);    // so the map area's own outline shows there
    EXPECT_EQ(at(2, 2, 5, 19), 0xC88010u);
    EXPECT_EQ(at(1, 0, 20, 5), at(0, 0, 20, 5));  // gaps of squares outside the floor too

    Params.Filter = sfSeen;
    const QImage seen = Picture({0, 0, 2, 1}).Whole();
    EXPECT_EQ(seen.pixel(m + 22 + 5, m + 5) & 0xFFFFFF, 0u);  // the pencil square is black now
}

TEST_F(FloorPictureTest, CreditLineChoice) {
    Params.SquareSize = 40;
    Params.GridWidth = 0;
    MapData.Floors[0].Squares.assign(20, TSquareFlight(1, TSquare{1, ssNormal, 0}));
    const TFloorPicture wide = Picture({0, 0, 19, 0});
    EXPECT_EQ(wide.CreditIndex(), 0);
    EXPECT_GT(wide.CreditPosition().x(), 2);
    Params.SquareSize = 10;
    Params.TitleKind = 0;
    const TFloorPicture narrow = Picture({0, 0, 0, 0});
    EXPECT_EQ(narrow.Width(), 50);
    EXPECT_EQ(narrow.CreditIndex(), 2);
    EXPECT_EQ(narrow.CreditPosition().x(), 2);
    // Its bottom row sits on the picture's last row.
    QFont arial("Arial", 8);
    const QImage device(1, 1, QImage::Format_RGB32);
    EXPECT_EQ(narrow.CreditPosition().y(),
              narrow.Height() - 1 - QFontMetrics(arial, &device).height());
}

TEST_F(FloorPictureTest, LegendPositionsInAllNineDirections) {
    Params.SquareSize = 40;
    Params.GridWidth = 2;
    Params.LegendMode = 2;
    Params.LegendLength = 128;
    for (int k = 0; k < 9; ++k) {
        LegendDirectionOfItem(k, Params.LegendHorizontal, Params.LegendVertical);
        const TFloorPicture pic = Picture({0, 1, 1, 1});
        ASSERT_EQ(pic.Legends().size(), 2u);
        const QRect box = pic.Legends()[1].Box;  // column 1, row 1 of the floor
        const int left = pic.Margin() + 42, top = pic.Margin(), right = left + 40,
                  bottom = top + 40;
        const int h = k / 3 - 1, v = k % 3 - 1;
        const int x = h < 0 ? left - box.width() : h == 0 ? left + 20 - box.width() / 2 : right;
        const int y = v < 0 ? top - box.height() : v == 0 ? top + 20 - box.height() / 2 : bottom;
        EXPECT_EQ(box.topLeft(), QPoint(x, y)) << k;
    }
    // North-west ends at the square's top-left corner, south-east (item 8) starts at its
    // bottom-right corner.
    LegendDirectionOfItem(0, Params.LegendHorizontal, Params.LegendVertical);
    Params.TitleKind = 1;
    EXPECT_EQ(Picture({1, 1, 1, 1}).Legends()[0].Box.bottomRight() + QPoint(1, 1), QPoint(20, 20));
    LegendDirectionOfItem(8, Params.LegendHorizontal, Params.LegendVertical);
    EXPECT_EQ(Picture({1, 1, 1, 1}).Legends()[0].Box.topLeft(), QPoint(60, 60));
}

TEST_F(FloorPictureTest, LegendFontsTextsAndFilter) {
    Params.LegendMode = 2;
    Params.LegendLength = 4;
    TFloorPicture pic = Picture({0, 0, 2, 1});
    // Row 0: hidden square has none (filter sfKnown); row 1: "Past" and "Wg".
    ASSERT_EQ(pic.Legends().size(), 4u);
    EXPECT_EQ(pic.Legends()[0].Text, QString::fromUtf8("Dveř"));
    EXPECT_EQ(pic.Legends()[1].Text, QStringLiteral("Past"));
    EXPECT_TRUE(pic.Legends()[1].Font.bold());
    EXPECT_EQ(pic.Legends()[1].Color, QColor(0xFF, 0x20, 0x20));
    EXPECT_EQ(pic.Legends()[0].Color, QColor(0xFF, 0xFF, 0x80));
    Params.LegendMode = 1;
    EXPECT_FALSE(Picture({0, 0, 2, 1}).Legends()[1].Font.bold());
    EXPECT_EQ(Picture({0, 0, 2, 1}).Legends()[1].Color, QColor(0xFF, 0xFF, 0x80));
    Params.Filter = sfSeen;  // the pencil square's legend goes with it
    EXPECT_EQ(Picture({0, 0, 2, 1}).Legends().size(), 3u);
    Params.LegendLength = 0;
    EXPECT_TRUE(Picture({0, 0, 2, 1}).Legends().empty());
    Params.LegendLength = 128;
    EXPECT_EQ(Picture({0, 0, 2, 1}).Legends()[0].Text, QString::fromUtf8("Dveře do sklepa"));
    Config.ConfigClear();
    Config.ConfigAdd("COLBASIC", "12345G");
    EXPECT_THROW(Picture({0, 0, 2, 1}), TExportError);
}

// Writing in bands of a few rows gives the very bytes of writing the whole picture at once,
// with legends across the bands' edges in every format.
TEST_F(FloorPictureTest, BandedAndWholePicturesAreTheSameFiles) {
    Params.SquareSize = 30;
    Params.GridWidth = 3;
    Params.LegendMode = 2;
    Params.LegendLength = 20;
    Params.LegendVertical = 0;
    Params.TitleKind = 2;
    MapData.Floors[0].Squares[2][1].Surface = 1;  // few colours for the GIF
    const TFloorPicture pic = Picture({-1, -1, 3, 2});
    for (const char* ext : {".bmp", ".jpg", ".gif"}) {
        TPictureOptions whole, banded;
        whole.BandHeight = pic.Height();
        banded.BandHeight = 7;
        std::string error;
        ASSERT_EQ(WritePicture(pic, Temp / (std::string("whole") + ext), whole, &error), 0)
            << error;
        ASSERT_EQ(WritePicture(pic, Temp / (std::string("banded") + ext), banded, &error), 0)
            << error;
        EXPECT_EQ(ReadWholeFile(Temp / (std::string("whole") + ext)),
                  ReadWholeFile(Temp / (std::string("banded") + ext)))
            << ext;
    }
    // The BMP holds exactly the picture.
    const QImage bmp(QString::fromStdString((Temp / "banded.bmp").string()));
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), pic.Whole());
    const QImage jpg(QString::fromStdString((Temp / "banded.jpg").string()));
    EXPECT_EQ(jpg.size(), QSize(pic.Width(), pic.Height()));
}

TEST_F(FloorPictureTest, FileNamesAndWholeMapExport) {
    const std::tuple<const char*, const char*, const char*> splits[] = {
        {"mapa.gif", "mapa", ".gif"},
        {"/m/mapa.Jpeg", "/m/mapa", ".Jpeg"},
        {"/m/mapy.2/sklep", "/m/mapy.2/sklep", ".bmp"},  // the folder's dot is no extension
        {"sklep", "sklep", ".bmp"},
    };
    for (const auto& [name, base, ext] : splits) {
        std::string b, e;
        SplitPictureFileName(name, b, e);
        EXPECT_EQ(b, base);
        EXPECT_EQ(e, ext);
    }
    EXPECT_EQ(PictureFileName("a", ".bmp", 11, true), "a_12.bmp");
    EXPECT_EQ(PictureFileName("a", ".bmp", 99, true), "a_100.bmp");
    EXPECT_EQ(PictureFileName("a", ".bmp", 0, false), "a.bmp");

    // Three floors to GIF: the middle one has too many colours and gets no file.
    MapData.Floors[0].Squares[2][1].Surface = 1;
    MapData.Floors = {MapData.Floors[0], MapData.Floors[0], MapData.Floors[0]};
    MapData.Floors[1].Squares[0][0].Surface = 3;
    Params.LegendMode = 0;
    TImageJob job{MapData, Tiles, Config, Params, (Temp / "mapa").string(), ".gif", {}, {}, {}};
    EXPECT_EQ(RenderMapImages(job), kPictureFailed) << job.Error;
    EXPECT_TRUE(fs::exists(Temp / "mapa_01.gif"));
    EXPECT_FALSE(fs::exists(Temp / "mapa_02.gif"));
    EXPECT_TRUE(fs::exists(Temp / "mapa_03.gif"));
    EXPECT_EQ(fs::directory_iterator(Temp.Path())->path().extension(), ".gif");

    job.Extension = ".Jpeg";
    EXPECT_EQ(RenderFloorImage(job, 0, {0, 0, 0, 0}, false), 0);
    EXPECT_TRUE(fs::exists(Temp / "mapa.Jpeg"));
    job.Extension = ".png";
    EXPECT_EQ(RenderFloorImage(job, 0, {0, 0, 0, 0}, false), kPictureUnknownType);
    EXPECT_FALSE(fs::exists(Temp / "mapa.png"));
    // Visible parts: the one floor asked for, the rectangle of its shown squares.
    job.Extension = ".bmp";
    EXPECT_EQ(RenderVisibleImages(job, 2), 0);
    EXPECT_TRUE(fs::exists(Temp / "mapa_03.bmp"));
    EXPECT_FALSE(fs::exists(Temp / "mapa_01.bmp"));
}

// A picture drawn in black that counts its bands and claims whatever size it is given.
class TFakePicture : public TBandSource {
  public:
    TFakePicture(int w, int h) : m_w(w), m_h(h) {}
    int Width() const override { return m_w; }
    int Height() const override { return m_h; }
    void DrawBand(QImage& band, int) const override {
        band.fill(0xFF000000);
        ++Bands;
    }
    mutable int Bands = 0;

  private:
    int m_w, m_h;
};

TEST_F(FloorPictureTest, WhatAFormatCannotHoldIsRefusedAndNothingIsLeftBehind) {
    struct Case {
        int w, h;
        const char* file;
    };
    const Case cases[] = {
        {65501, 10, "wide.jpg"}, {10, 70000, "tall.jpeg"}, {40000, 40000, "huge.bmp"},  // 4.8 GB
    };
    for (const Case& c : cases) {
        TFakePicture pic(c.w, c.h);
        std::string error;
        EXPECT_EQ(WritePicture(pic, Temp / c.file, {}, &error), kPictureTooLarge) << c.file;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(pic.Bands, 0);
    }
    EXPECT_TRUE(fs::is_empty(Temp.Path()));

    // A cancel half way and a folder that is not there: the old file stays, no temporary.
    WriteFileAtomically(Temp / "old.jpg", "old");
    TFakePicture pic(100, 100);
    TPictureOptions options;
    options.BandHeight = 10;
    options.Progress = [](int done, int) { return done < 5; };
    EXPECT_EQ(WritePicture(pic, Temp / "old.jpg", options), kPictureCancelled);
    EXPECT_EQ(WritePicture(pic, Temp / "none" / "a.bmp"), kPictureFailed);
    EXPECT_EQ(ReadWholeFile(Temp / "old.jpg"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(Temp.Path()), fs::directory_iterator()), 1);
}

}  // namespace
