#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <functional>
#include <memory>

#include "cell_painter.h"
#include "grid_geometry.h"
#include "grid_renderer.h"
#include "gui_test_app.h"
#include "tile_catalogue.h"

namespace {

constexpr uint32_t Tile = 0xFFC86432;     // the flat standard picture of tile 1
constexpr uint32_t Pencil = 0xFF102030;   // its pencil picture
constexpr uint32_t Tile2 = 0xFF44AA66;    // tile 2 has no pencil picture
constexpr uint32_t UnKnown = 0xFF0F0FF0;  // distinct masks, so each case shows which ones applied
constexpr uint32_t UnKnown2 = 0xFF010101;
constexpr uint32_t UnSeen = 0xFFF0F00F;
constexpr uint32_t UnSeen2 = 0xFF020202;
constexpr uint32_t Black = 0xFF000000;
constexpr uint32_t White = 0xFFFFFFFF;

QImage Flat(uint32_t rgb) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(rgb);
    return img;
}

uint32_t Rgb(uint32_t v) {
    return v | 0xFF000000u;
}

class CellPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureTestApplication();  // text rendering needs a QGuiApplication
        catalogue.KnownTiles.resize(5);
        auto t1 = std::make_unique<TTileInfo>();
        t1->NotLoaded = false;
        t1->TileListIndex = 0;
        t1->PencilListIndex = 0;
        auto t2 = std::make_unique<TTileInfo>();
        t2->NotLoaded = false;
        t2->TileListIndex = 1;
        auto t3 = std::make_unique<TTileInfo>();  // listed but its picture did not load
        catalogue.KnownTiles[1] = std::move(t1);
        catalogue.KnownTiles[2] = std::move(t2);
        catalogue.KnownTiles[3] = std::move(t3);
        catalogue.TileList = {Flat(Tile), Flat(Tile2)};
        catalogue.HandDrawnList = {Flat(Pencil)};
        pictures.Catalogue = &catalogue;
        pictures.Masks.UnKnownMask = Flat(UnKnown);
        pictures.Masks.UnKnown2Mask = Flat(UnKnown2);
        pictures.Masks.UnSeenMask = Flat(UnSeen);
        pictures.Masks.UnSeen2Mask = Flat(UnSeen2);
        pictures.TopLeftImage = MakeTopLeftImage();
        painter.SetPictures(&pictures);

        editor.MapOpen = editor.HasFloors = true;
        InitMap(editor.CurrentMap, "a", "m");
        InsertFloor(editor.CurrentMap, "Patro 1", 11, -1, 8);
        InsertFloor(editor.CurrentMap, "Patro 2", 11, -1, 8);
        editor.CurrentFloor = 0;
    }

    TSquare& Sq(int col, int row) { return editor.CurrentMap.Floors[0].Squares[col][row]; }

    // Paints square (col, row) as a cell at (offset, offset) of a fresh grey image.
    QImage PaintSquare(int col, int row, int size, int offset = 5) {
        window.SquareSize = size;
        QImage img(size + 2 * offset, size + 2 * offset, QImage::Format_RGB32);
        img.fill(0xFF808080);
        painter.EGDrawCell(img, col + 1, row + 1, QRect(offset, offset, size, size), editor,
                           window);
        return img;
    }

    // Checks every pixel of the cell at (offset, offset) against expected(x, y) in cell
    // coordinates, and that the frame around it stayed untouched.
    void ExpectCell(const QImage& img, int size, const std::function<uint32_t(int, int)>& expected,
                    int offset = 5) {
        int wrong = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int cx = x - offset, cy = y - offset;
                const bool inside = cx >= 0 && cy >= 0 && cx < size && cy < size;
                const uint32_t want = inside ? expected(cx, cy) : 0xFF808080;
                if (img.pixel(x, y) != want && wrong++ < 5)
                    ADD_FAILURE() << "size " << size << " pixel (" << cx << "," << cy << ") is "
                                  << std::hex << img.pixel(x, y) << ", expected " << want;
            }
        EXPECT_EQ(wrong, 0);
    }

    TTileCatalogue catalogue;
    TGridPictures pictures;
    TCellPainter painter;
    TEditorState editor;
    TWindowState window;
};

TEST_F(CellPainterTest, StatusMasksAndPencilModeAtEverySize) {
    struct Case {
        int surface, status;
        bool pencil;
        uint32_t expected;
    } cases[] = {
        {1, ssHidden, false, Rgb((Tile & UnKnown) | UnKnown2)},
        {1, ssMixed, false, Rgb((Tile & UnSeen) | UnKnown2)},
        {1, ssPencil, false, Rgb((Tile & UnSeen) | UnSeen2)},
        {1, ssNormal, false, Tile},
        {1, 7, false, Tile},  // values above ssNormal show plainly
        {1, ssPencil, true, Pencil},
        {1, ssHidden, true, Rgb((Tile & UnKnown) | UnKnown2)},  // pencil mode only changes 2
        {1, ssMixed, true, Rgb((Tile & UnSeen) | UnKnown2)},
        {2, ssPencil, true, Tile2},  // no pencil picture: the standard one, unmasked
        {2, ssPencil, false, Rgb((Tile2 & UnSeen) | UnSeen2)},
    };
    for (const Case& c : cases)
        for (int size : {10, 20, 30, 40}) {
            SCOPED_TRACE(testing::Message() << "surface " << c.surface << " status " << c.status
                                            << " pencil " << c.pencil);
            Sq(2, 3) = TSquare{static_cast<uint16_t>(c.surface), static_cast<uint16_t>(c.status)};
            window.PencilDrawing = c.pencil;
            ExpectCell(PaintSquare(2, 3, size), size, [&](int, int) { return c.expected; });
        }
}

TEST_F(CellPainterTest, PictureIsStretchedEvenly) {
    QImage halves = Flat(0xFFFF0000);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) halves.setPixel(x, y, 0xFF0000FF);
    catalogue.TileList[0] = halves;
    Sq(0, 0) = TSquare{1, ssNormal};
    for (int size : {10, 20, 30, 40})
        ExpectCell(PaintSquare(0, 0, size), size,
                   [&](int x, int) { return x < size / 2 ? 0xFFFF0000 : 0xFF0000FF; });
}

TEST_F(CellPainterTest, SquaresWithoutPictureShowTheCrossWithoutMasks) {
    // Surface 0, a listed tile whose picture did not load, a number with no entry, a number
    // beyond the catalogue: all the same white cross, whatever the status.
    const uint16_t surfaces[] = {0, 3, 4, 60000};
    for (uint16_t surface : surfaces)
        for (int size : {10, 40}) {
            SCOPED_TRACE(testing::Message() << "surface " << surface);
            Sq(1, 1) = TSquare{surface, ssHidden};
            ExpectCell(PaintSquare(1, 1, size), size, [&](int x, int y) {
                return x == y || (y > 0 && x == size - y) ? Black : White;
            });
        }
}

TEST_F(CellPainterTest, LegendMarkInTheTopRightCorner) {
    for (int size : {10, 30, 40}) {
        Sq(4, 4) = TSquare{1, ssNormal, 1};
        const int q = size / 4;  // 2, 7, 10
        ExpectCell(PaintSquare(4, 4, size), size, [&](int x, int y) -> uint32_t {
            const int mx = x - (size - q);
            if (mx < 0 || y >= q) return Tile;
            const bool border = mx == 0 || y == 0 || mx == q - 1 || y == q - 1;
            return border ? 0xFF000080 : 0xFFFFFF00;
        });
    }
}

TEST_F(CellPainterTest, OverlappingHighlightsMergeAndDrawTheirBorders) {
    const int size = 40;
    Sq(2, 2) = TSquare{1, ssNormal};
    const uint32_t area = RgbColor(0xCC, 0, 0);  // slot 3: the area, covering (2,2) inside
    const uint32_t hot = RgbColor(0, 0, 0xFF);   // slot 4: a single square, all four borders
    window.SetSlot(hlArea, 1, 1, 5, 5, 0, area);
    window.SetSlotSquare(hlPointer, 2, 2, 0, hot);
    window.SetSlotSquare(hlPrefabOutline, 2, 2, 1,
                         RgbColor(0, 0xFF, 0));  // another floor: not drawn
    const uint32_t merged = Tile | 0xCC0000 | 0x0000FF;
    const uint32_t border = 0xFF0000BB;  // hot & 0xBBBBBB
    ExpectCell(PaintSquare(2, 2, size), size, [&](int x, int y) {
        // 3-pixel sides along lines inset by 2: columns 1..3 and 37..39, rows likewise.
        const bool side = (x >= 1 && (x <= 3 || x >= size - 3) && y >= 1) ||
                          (y >= 1 && (y <= 3 || y >= size - 3) && x >= 1);
        return side ? border : merged;
    });

    // On the area's top-left corner square only the area's left and top sides show.
    Sq(1, 1) = TSquare{1, ssNormal};
    const uint32_t areaBorder = 0xFF880000;  // 0xCC & 0xBB
    ExpectCell(PaintSquare(1, 1, size), size, [&](int x, int y) {
        const bool side = (x >= 1 && x <= 3 && y >= 1) || (y >= 1 && y <= 3 && x >= 1);
        return side ? areaBorder : (Tile | 0xCC0000);
    });
}

TEST_F(CellPainterTest, NothingWithoutAnOpenMapAndOutsideARaggedFloor) {
    Sq(0, 0) = TSquare{1, ssNormal};
    editor.MapOpen = false;
    ExpectCell(PaintSquare(0, 0, 20), 20, [](int, int) { return 0xFF808080; });
    editor.MapOpen = true;
    editor.CurrentMap.Floors[0].Squares[5].resize(3);  // a short column
    ExpectCell(PaintSquare(5, 3, 20), 20, [](int, int) { return 0xFF808080; });
    ExpectCell(PaintSquare(11, 0, 20), 20, [](int, int) { return 0xFF808080; });
}

TEST_F(CellPainterTest, ComposedSquaresAreCachedByTileStatusPencilAndSize) {
    Sq(0, 0) = TSquare{1, ssPencil};
    Sq(1, 0) = TSquare{1, ssPencil, 3};  // a legend does not change the composed picture
    PaintSquare(0, 0, 20);
    PaintSquare(1, 0, 20);
    PaintSquare(0, 0, 20);
    EXPECT_EQ(painter.SquaresComposed, 1);
    window.PencilDrawing = true;
    PaintSquare(0, 0, 20);
    PaintSquare(0, 0, 30);
    Sq(0, 0).Status = ssHidden;
    PaintSquare(0, 0, 30);
    EXPECT_EQ(painter.SquaresComposed, 4);
    EXPECT_EQ(painter.CellsPainted, 6);
}

// Whole-grid rendering: headers and the corner at size 10.
class GridRenderTest : public CellPainterTest {
  protected:
    QImage Render(int size) {
        window.SquareSize = size;
        geometry.Cols = 12;  // 11 columns
        geometry.Rows = 9;
        geometry.SquareSize = size;
        QImage frame(520, 400, QImage::Format_RGB32);
        frame.fill(0xFF808080);
        renderer.Painter.SetPictures(&pictures);
        renderer.Render(frame, frame.rect(), geometry, editor, window);
        return frame;
    }
    // Share of green and white pixels in a rectangle; anything else counts as foreign.
    void Count(const QImage& img, QRect r, int& green, int& white, int& other) {
        green = white = other = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const uint32_t p = img.pixel(x, y);
                (p == HeaderGreen ? green : p == White ? white : other)++;
            }
    }
    TGridGeometry geometry;
    TGridRenderer renderer;
};

TEST_F(GridRenderTest, ColumnHeadersAtSizeTenSpanEvenColumnAndItsLeftNeighbour) {
    const QImage frame = Render(10);
    int green, white, other;
    for (int c = 1; c <= 11; ++c) {
        SCOPED_TRACE(testing::Message() << "column " << c);
        const QRect cell = geometry.CellRect(c, 0);
        Count(frame, cell, green, white, other);
        EXPECT_EQ(other, 0);
        if (c == 11) {
            EXPECT_EQ(green, 0);  // odd last column: nothing paints its header
        } else {
            EXPECT_GT(green, 0);
            // Odd columns are painted by the label of the next even one, from Left - 10 on.
            const int firstPainted = c % 2 == 0 ? cell.left() - 10 : cell.left() + 1;
            EXPECT_EQ(frame.pixel(firstPainted, 2), HeaderGreen);
        }
    }
    // The label of column 2 ("00" over "02") is centred over columns 1 and 2 and ends at the
    // cell's bottom; its top rows are plain green.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    const int h = QFontMetrics(font).height();
    const int left = geometry.CellRect(2, 0).left() - 10;
    Count(frame, QRect(left, 40 - 2 * h, 20, h), green, white, other);
    EXPECT_GT(white, 0);
    Count(frame, QRect(left, 40 - h, 20, h), green, white, other);
    EXPECT_GT(white, 0);
    Count(frame, QRect(left, 0, 20, 40 - 2 * h), green, white, other);
    EXPECT_EQ(white, 0);
    // The corner keeps its picture.
    EXPECT_EQ(frame.copy(0, 0, 40, 40), pictures.TopLeftImage);
}

// A header cell as the layout rules place its pieces: green, white 8 pt Arial text, each piece's
// top-left corner given, everything outside the cell cut off.
QImage HeaderReference(int width, int height,
                       const std::vector<std::pair<QString, QPoint>>& pieces) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(HeaderGreen);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const auto& [text, at] : pieces) p.drawText(at.x(), at.y() + fm.ascent(), text);
    return img;
}

TEST_F(GridRenderTest, HeaderLabelsStandWhereTheLayoutPutsThem) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    const int h = fm.height();
    auto w = [&](const char* t) { return fm.horizontalAdvance(QString::fromLatin1(t)); };
    for (int size : {10, 20, 30, 40}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const QImage frame = Render(size);
        // Row 8 is row index 7: "AAAH", centred in the 40-pixel header, (size - h) div 2 down.
        const QRect row = geometry.CellRect(0, 8);
        EXPECT_EQ(frame.copy(row),
                  HeaderReference(40, size, {{"AAAH", {(40 - w("AAAH")) / 2, (size - h) / 2}}}));
        // Column 10: "00" above "10", the last piece touching the bottom; at size 10 centred
        // over the column and its left neighbour, from Left - 10.
        const int span = size == 10 ? 2 * size : size;
        const QRect col = geometry.CellRect(10, 0).adjusted(size - span, 0, 0, 0);
        EXPECT_EQ(frame.copy(col), HeaderReference(span, 40,
                                                   {{"00", {(span - w("00")) / 2, 40 - 2 * h}},
                                                    {"10", {(span - w("10")) / 2, 40 - h}}}));
    }
}

TEST_F(GridRenderTest, RowHeadersKeepTheirLabelInsideTheirRow) {
    for (int size : {10, 20, 40}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const QImage frame = Render(size);
        for (int r = 1; r <= 8; ++r) {
            int green, white, other;
            Count(frame, geometry.CellRect(0, r), green, white, other);
            EXPECT_EQ(other, 0);
            EXPECT_GT(white, 0);
            EXPECT_GT(green, white);
        }
        // Column headers at sizes above 10 are one cell wide and all painted.
        int green, white, other;
        Count(frame, geometry.CellRect(11, 0), green, white, other);
        EXPECT_EQ(other, 0);
        EXPECT_EQ(green > 0, size > 10);
    }
}

TEST_F(GridRenderTest, GridLinesAndBackground) {
    geometry.LineWidth = 1;
    const QImage frame = Render(20);
    EXPECT_EQ(frame.pixel(40, 100), GridLineColor);  // after the header column
    EXPECT_EQ(frame.pixel(100, 40), GridLineColor);  // below the header row
    const int right = geometry.ContentRight();
    EXPECT_EQ(frame.pixel(right + 5, 100), GridBackground);  // beyond the floor
    geometry.LineWidth = 0;
    const QImage bare = Render(20);
    EXPECT_NE(bare.pixel(40, 100), GridLineColor);  // the first square starts right there
}

// Squares wholly inside the painted part are drawn a row at a time; the cells cut by the part's
// edges one by one. Painting the frame in one-pixel strips (where no square fits) must give the
// same pixels as painting it whole or in parts: highlights, legend marks, crosses, a ragged
// floor, scrolling and every line width included.
TEST_F(GridRenderTest, PaintingWholeOrInStripsGivesTheSamePixels) {
    Sq(0, 0).LegendIndex = 1;
    Sq(3, 2) = {1, ssPencil, 2};
    Sq(4, 4) = {2, ssHidden, 0};
    Sq(5, 5) = {3, ssNormal, 1};  // no picture: a cross
    Sq(6, 1) = {4, ssMixed, 0};   // not in the catalogue
    Sq(7, 7).LegendIndex = 3;
    editor.CurrentMap.Floors[0].Squares[9].resize(5);  // ragged: column 10 has 5 rows
    window.SetSlot(hlCtrlLeft, 2, 1, 5, 3, 0, RgbColor(0xCC, 0, 0));
    window.SetSlotSquare(hlCtrlRight, 8, 6, 0, RgbColor(0, 0xFF, 0));
    window.SetSlot(hlArea, 0, 0, 10, 7, 1, RgbColor(0, 0, 0xFF));  // another floor's: not shown
    auto check = [&](int size, int lw, bool pencil, int scroll, QSize frameSize) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", line " << lw << ", pencil "
                                        << pencil << ", scrolled to " << scroll);
        window.SquareSize = size;
        window.PencilDrawing = pencil;
        geometry = {};
        geometry.Cols = editor.CurrentMap.Floors[0].Width() + 1;
        geometry.Rows = editor.CurrentMap.Floors[0].Height() + 1;
        geometry.SquareSize = size;
        geometry.LineWidth = lw;
        geometry.LeftCol = geometry.TopRow = scroll;
        renderer.Painter.SetPictures(&pictures);
        QImage strips(frameSize, QImage::Format_RGB32);
        strips.fill(0xFF808080);
        for (int x = 0; x < strips.width(); ++x)
            renderer.Render(strips, QRect(x, 0, 1, strips.height()), geometry, editor, window);
        QImage whole(strips.size(), QImage::Format_RGB32);
        whole.fill(0xFF808080);
        renderer.Render(whole, whole.rect(), geometry, editor, window);
        ASSERT_EQ(whole, strips);
        // Parts whose edges cut cells and lines.
        QImage parts(strips.size(), QImage::Format_RGB32);
        parts.fill(0xFF808080);
        const int w = frameSize.width(), h = frameSize.height();
        for (const QRect& part : {QRect(0, 0, 133, 97), QRect(133, 0, w - 133, 97),
                                  QRect(0, 97, w, h - 97)})
            renderer.Render(parts, part, geometry, editor, window);
        ASSERT_EQ(parts, strips);
    };
    for (int size : {10, 20, 40})
        for (int lw : {0, 1, 2})
            for (bool pencil : {false, true})
                for (int scroll : {1, 3}) check(size, lw, pencil, scroll, QSize(420, 330));
    // Enough squares for the copying to go to several threads.
    TSquares& squares = editor.CurrentMap.Floors[0].Squares;
    squares.assign(90, TSquareFlight(70));
    for (std::size_t c = 0; c < squares.size(); ++c)
        for (std::size_t r = 0; r < squares[c].size(); ++r)
            squares[c][r] = {static_cast<uint16_t>(1 + (c + r) % 3),
                             static_cast<uint16_t>((c * r) % 4),
                             static_cast<uint16_t>((c + 2 * r) % 7 == 0)};
    squares[9].resize(40);
    check(10, 1, false, 1, QSize(41 + 90 * 11, 41 + 70 * 11));
    check(10, 1, true, 2, QSize(41 + 90 * 11, 41 + 70 * 11));
}

}  // namespace

TEST(GridGeometry, HitTestingAndRanges) {
    TGridGeometry g;
    g.Cols = 11;  // 10 squares
    g.Rows = 6;
    g.SquareSize = 20;
    g.LineWidth = 1;
    // Header column 0..39, its line at 40; square columns of 21 pixels from 41.
    struct Case {
        int x, col;
    } cases[] = {{-1, -1}, {0, 0},  {39, 0}, {40, 0},           {41, 1},
                 {60, 1},  {61, 1}, {62, 2}, {41 + 9 * 21, 10}, {41 + 10 * 21, -1}};
    for (const Case& c : cases) EXPECT_EQ(g.ColAt(c.x), c.col) << "x " << c.x;
    EXPECT_EQ(g.CellRect(3, 2), QRect(41 + 2 * 21, 41 + 21, 20, 20));
    int first, last;
    g.ColRange(41 + 21, 41 + 21, first, last);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
    g.ColRange(0, 30, first, last);
    EXPECT_GT(first, last);

    // Scrolled by three columns: column 4 follows the header.
    g.LeftCol = 4;
    EXPECT_EQ(g.ColAt(41), 4);
    EXPECT_TRUE(g.CellRect(3, 1).isNull());
    EXPECT_EQ(g.CellRect(4, 1).left(), 41);
    EXPECT_EQ(g.ColsFitting(41 + 3 * 21 - 1), 3);  // the last line may be cut off
    EXPECT_EQ(g.ColsFitting(41 + 3 * 21 - 2), 2);
}
