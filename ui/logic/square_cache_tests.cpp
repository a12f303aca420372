#include <gtest/gtest.h>
#include <pthread.h>

#include <QFontMetrics>
#include <QPainter>
#include <atomic>
#include <memory>
#include <random>

#include "cell_painter.h"
#include "grid_geometry.h"
#include "grid_renderer.h"
#include "gui_test_app.h"
#include "header_labels.h"
#include "square_cache.h"
#include "tile_catalogue.h"
#include "tile_masks.h"

namespace {

QImage Noise(unsigned seed) {
    std::mt19937 rng(seed);
    QImage img(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) img.setPixel(x, y, rng() | 0xFF000000u);
    return img;
}

// Composing at 40 x 40 and stretching with each target pixel taking the source pixel under its
// centre: how squares were drawn before they were composed at their size directly.
QImage ComposeThenStretch(const QImage& tile, const QImage* pencil, int status, bool pencilMode,
                          const TTileMasks& masks, int size) {
    const QImage big = ComposeSquarePicture(tile, pencil, status, pencilMode, masks);
    QImage out(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            out.setPixel(x, y,
                         big.pixel((2 * x + 1) * 40 / (2 * size), (2 * y + 1) * 40 / (2 * size)));
    return out;
}

TEST(ComposeSquareAt, SamePixelsAsComposingAtFullSizeThenStretching) {
    const TTileMasks masks = PrepareMasks();  // the lattices show any sampling slip
    const QImage tile = Noise(1), pencil = Noise(2);
    const QImage squashed = Noise(3).scaled(23, 57);  // not 40 x 40: brought there first
    for (int size : {10, 20, 30, 40, 25, 80})
        for (int status : {int(ssHidden), int(ssMixed), int(ssPencil), int(ssNormal), 7})
            for (bool pencilMode : {false, true})
                for (const QImage* source : {&tile, &squashed}) {
                    SCOPED_TRACE(testing::Message() << "size " << size << " status " << status
                                                    << " pencil mode " << pencilMode);
                    EXPECT_EQ(
                        ComposeSquareAt(*source, &pencil, status, pencilMode, masks, size),
                        ComposeThenStretch(*source, &pencil, status, pencilMode, masks, size));
                }
    // Without a pencil picture pencil mode shows the standard picture unmasked.
    EXPECT_EQ(ComposeSquareAt(tile, nullptr, ssPencil, true, masks, 20),
              ComposeThenStretch(tile, nullptr, ssPencil, true, masks, 20));
    EXPECT_TRUE(ComposeSquareAt(QImage(), nullptr, ssNormal, false, masks, 20).isNull());
}

TEST(SquareCache, DropsTheLeastRecentlyUsedWhenFull) {
    const int side = 10;
    const std::size_t one = std::size_t(side) * side * 4 + 64;
    TSquareCache cache(8 * one);
    for (uint32_t s = 0; s < 8; ++s) cache.Insert(1, s, side);
    for (uint32_t s : {0u, 2u, 4u, 6u}) EXPECT_NE(cache.Find(1, s), TSquareCache::None);
    // Full: the next picture drops the oldest eighth of the budget at least, the odd slots
    // that were not used again coming first.
    cache.Insert(1, 8, side);
    EXPECT_LE(cache.Bytes(), cache.Budget());
    EXPECT_EQ(cache.Find(1, 1), TSquareCache::None);
    for (uint32_t s : {0u, 2u, 4u, 6u, 8u}) EXPECT_NE(cache.Find(1, s), TSquareCache::None);
    // Groups are separate; a smaller budget drops down to it, the most recent staying.
    cache.Insert(2, 0, side);
    EXPECT_NE(cache.Find(1, 8), TSquareCache::None);
    cache.SetBudget(2 * one);
    EXPECT_LE(cache.Bytes(), 2 * one);
    EXPECT_NE(cache.Find(1, 8), TSquareCache::None);
    EXPECT_EQ(cache.Find(1, 0), TSquareCache::None);
}

// A floor of many distinct squares painted through the renderer, which composes what is
// missing on several threads first.
class ManySquaresTest : public ::testing::Test {
  protected:
    static constexpr int Tiles = 60;
    void SetUp() override {
        EnsureTestApplication();
        catalogue.KnownTiles.resize(Tiles + 1);
        for (int n = 1; n <= Tiles; ++n) {
            catalogue.TileList.push_back(Noise(n));
            auto t = std::make_unique<TTileInfo>();
            t->NotLoaded = false;
            t->TileListIndex = n - 1;
            if (n % 2 == 0) {  // every other tile has a pencil picture
                t->PencilListIndex = static_cast<int>(catalogue.HandDrawnList.size());
                catalogue.HandDrawnList.push_back(Noise(1000 + n));
            }
            catalogue.KnownTiles[n] = std::move(t);
        }
        pictures.Catalogue = &catalogue;
        pictures.Masks = PrepareMasks();
        pictures.TopLeftImage = MakeTopLeftImage();
        editor.MapOpen = editor.HasFloors = true;
        InitMap(editor.CurrentMap, "a", "m");
        InsertFloor(editor.CurrentMap, "Patro 1", 30, -1, 30);
        editor.CurrentFloor = 0;
        std::mt19937 rng(5);
        for (auto& column : editor.CurrentMap.Floors[0].Squares)
            for (TSquare& s : column) {
                s.Surface = static_cast<uint16_t>(rng() % (Tiles + 3));  // some crosses
                s.Status = static_cast<uint16_t>(rng() % 5);
            }
    }
    TGridGeometry Geometry(int size) const {
        TGridGeometry g;
        g.Cols = g.Rows = 31;
        g.SquareSize = size;
        return g;
    }

    TTileCatalogue catalogue;
    TGridPictures pictures;
    TEditorState editor;
    TWindowState window;
};

TEST_F(ManySquaresTest, PreparedInParallelLikeOneByOne) {
    for (bool pencilMode : {false, true})
        for (int size : {10, 20, 30, 40}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " pencil mode " << pencilMode);
            window.SquareSize = size;
            window.PencilDrawing = pencilMode;
            const TGridGeometry g = Geometry(size);
            QImage frame(41 + 30 * (size + 1), 41 + 30 * (size + 1), QImage::Format_RGB32);
            TGridRenderer renderer;
            renderer.Painter.SetPictures(&pictures);
            renderer.Render(frame, frame.rect(), g, editor, window);
            EXPECT_GT(renderer.Painter.SquaresComposed, 100);  // enough for several threads
            // Each square on its own, straight from its pictures.
            for (int c = 1; c <= 30; ++c)
                for (int r = 1; r <= 30; ++r) {
                    const TSquare& s = editor.CurrentMap.Floors[0].Squares[c - 1][r - 1];
                    const QImage cell = frame.copy(g.CellRect(c, r));
                    if (s.Surface == 0 || s.Surface > Tiles) {
                        EXPECT_EQ(cell.pixel(0, 0), 0xFF000000u);  // the cross
                        continue;
                    }
                    const TTileInfo& t = *catalogue.KnownTiles[s.Surface];
                    const QImage* pencil = t.PencilListIndex >= 0
                                               ? &catalogue.HandDrawnList[t.PencilListIndex]
                                               : nullptr;
                    ASSERT_EQ(cell, ComposeThenStretch(catalogue.TileList[t.TileListIndex], pencil,
                                                       std::min<int>(s.Status, ssNormal),
                                                       pencilMode, pictures.Masks, size))
                        << "square " << c - 1 << "," << r - 1;
                }
        }
}

TEST_F(ManySquaresTest, ASmallCacheStillPaintsEverySquare) {
    // Room for a few squares only: the paint composes the rest one by one as it goes.
    window.SquareSize = 20;
    const TGridGeometry g = Geometry(20);
    QImage small(g.ContentRight(), g.ContentBottom(), QImage::Format_RGB32);
    QImage full = small;
    TGridRenderer tight, roomy;
    tight.Painter.SetPictures(&pictures);
    roomy.Painter.SetPictures(&pictures);
    tight.Painter.SetCacheBudget(10 * (20 * 20 * 4 + 64));
    tight.Render(small, small.rect(), g, editor, window);
    roomy.Render(full, full.rect(), g, editor, window);
    EXPECT_EQ(small, full);
    EXPECT_LE(tight.Painter.CachedSquares(), 10u);
}

// Labels put together from glyphs give the text engine's pixels, kerned pairs included, wherever
// they stand and however they are cut.
// The pool reports nothing when it cannot start a thread (a process limit, no memory for the
// stack); the work must still be done, by the caller, instead of waiting for ever.
TEST(ParallelFor, GoesOnWhenThePoolCannotStartThreads) {
    pthread_attr_t saved, huge;
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    ASSERT_EQ(pthread_attr_init(&huge), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&huge, std::size_t{1} << 50), 0);  // beyond any memory
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
    std::vector<std::atomic<int>> calls(5000);
    for (int round = 0; round < 3; ++round)
        ParallelFor(calls.size(), 1, [&](std::size_t i) { ++calls[i]; });
    pthread_setattr_default_np(&saved);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);
    for (std::size_t i = 0; i < calls.size(); ++i) ASSERT_EQ(calls[i].load(), 3) << i;
}

TEST(HeaderLabels, GlyphsGiveTheTextEnginesPixels) {
    EnsureTestApplication();
    THeaderLabels labels;
    const QFont font = THeaderLabels::Font();
    const QFontMetrics fm(font);
    ASSERT_TRUE(labels.UsesGlyphs());
    EXPECT_EQ(labels.Height(), fm.height());
    std::vector<QString> texts;
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (QChar a : letters)
        for (QChar b : letters) texts.push_back(QStringLiteral("AA") + a + b);
    for (const char* t : {"AVAT", "LTAW", "YAVA", "ZZZZ", "PAFA", "AOUP"})
        texts.push_back(QString::fromLatin1(t));
    for (int i = 0; i < 100; ++i) texts.push_back(QString::asprintf("%02d", i));
    texts.push_back(QStringLiteral("0"));
    const QRect clip(2, 3, 30, 9);  // cuts glyphs at all four sides
    int wrong = 0;
    for (const QString& text : texts) {
        QImage mine(40, 20, QImage::Format_RGB32), theirs = mine;
        mine.fill(HeaderGreen);
        theirs.fill(HeaderGreen);
        labels.Draw(mine, 4, -1, text, clip);
        QPainter p(&theirs);
        p.setClipRect(clip);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(4, -1 + fm.ascent(), text);
        p.end();
        if ((mine != theirs || labels.Width(text) != fm.horizontalAdvance(text)) && wrong++ < 5)
            ADD_FAILURE() << "label " << text.toStdString();
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
