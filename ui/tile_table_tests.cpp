#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "gui_test_app.h"
#include "map_model.h"
#include "tile_table.h"
#include "window_state.h"

namespace {

QImage Flat(uint32_t rgb) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(rgb);
    return img;
}

constexpr uint32_t Red = 0xFFC00000, Green = 0xFF008000, Pencil = 0xFF303030;

class TileTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureTestApplication();
        // Tiles 3 and 9 in set "Hrad" (9 twice), tile 5 without a picture.
        catalogue.KnownTiles.resize(10);
        auto tile = [&](int n, int index, int pencil) {
            auto t = std::make_unique<TTileInfo>();
            t->NotLoaded = index < 0;
            t->TileListIndex = index;
            t->PencilListIndex = pencil;
            catalogue.KnownTiles[n] = std::move(t);
        };
        tile(3, 0, 0);
        tile(5, -1, -1);
        tile(9, 1, -1);
        catalogue.TileList = {Flat(Red), Flat(Green)};
        catalogue.HandDrawnList = {Flat(Pencil)};
        catalogue.KnownSets.push_back(
            TOneSet{"Hrad", "Hrad", "", {{9, 1, -1}, {3, 0, 0}, {9, 1, -1}}});
        schemes.SetCatalogue(&catalogue);
        table.SetSources(&catalogue, nullptr, &window);
        table.Fill(0, 5);
        table.resize(table.WidthForColumns(5), 200);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    }
    QImage Shown() {
        table.viewport()->update();
        QApplication::processEvents();
        return table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    uint32_t At(const QImage& img, int col, int row, int x, int y) {
        const QRect r = table.CellRect(col, row);
        return img.pixel(r.left() + x, r.top() + y);
    }

    struct AppFirst {
        AppFirst() { EnsureTestApplication(); }
    } app;  // before the widgets
    TTileCatalogue catalogue;
    TWindowState window;
    SchemeCombo schemes;
    TileTable table;
};

TEST_F(TileTableTest, SchemesFillTheTable) {
    ASSERT_EQ(schemes.count(), 2);
    EXPECT_EQ(schemes.itemText(0), QStringLiteral("Všechny dlaždice"));
    EXPECT_EQ(schemes.itemText(1), QStringLiteral("Hrad"));
    ASSERT_EQ(table.ShownTiles().Tiles.size(), 3u);  // 3, 5, 9 in ascending number
    EXPECT_EQ(table.ShownTiles().Tiles[1].TileNumber, 5);
    table.Fill(1, 2);  // the set in file order, repeats kept: 2 rows of 2
    EXPECT_EQ(table.ShownTiles().Tiles[0].TileNumber, 9);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.EntryAt(1, 1), -1);  // the undefined cell after the last entry

    QSignalSpy chosen(&schemes, &SchemeCombo::SchemeChosen);
    schemes.setCurrentIndex(1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    schemes.Refill();  // refilling is no choice
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(schemes.currentIndex(), 0);
}

TEST_F(TileTableTest, CellsPencilLookAndFrame) {
    QImage img = Shown();
    EXPECT_EQ(At(img, 0, 0, 20, 20), Red);
    EXPECT_EQ(At(img, 1, 0, 20, 20), 0xFFFFFFFFu);  // no picture: background only
    EXPECT_EQ(At(img, 2, 0, 20, 20), Green);
    // Undefined cells: white with both diagonals.
    EXPECT_EQ(At(img, 3, 0, 10, 10), 0xFF000000u);
    EXPECT_EQ(At(img, 3, 0, 29, 10), 0xFF000000u);
    EXPECT_EQ(At(img, 3, 0, 20, 10), 0xFFFFFFFFu);

    // Painting in pencil: pencil pictures everywhere but in the selected cell.
    window.PaintStatus = ssPencil;
    table.SelectCell(2, 0);
    img = Shown();
    EXPECT_EQ(At(img, 0, 0, 20, 20), Pencil);
    EXPECT_EQ(At(img, 2, 0, 20, 20), Green);  // tile 9 has no pencil picture anyway
    table.SelectCell(0, 0);
    img = Shown();
    EXPECT_EQ(At(img, 0, 0, 20, 20), Red);

    // The current surface gets the lime frame with the aqua one XORed over it.
    window.ActiveTool = toolSurface;
    window.ToolParam = 3;
    img = Shown();
    EXPECT_EQ(At(img, 0, 0, 0, 20), Red);
    EXPECT_EQ(At(img, 0, 0, 1, 20), Red | 0x00FF00);
    EXPECT_EQ(At(img, 0, 0, 3, 20), (Red | 0x00FF00) ^ 0x00FFFF);
    EXPECT_EQ(At(img, 0, 0, 5, 20), Red);
    window.ActiveTool = toolArea;
    img = Shown();
    EXPECT_EQ(At(img, 0, 0, 1, 20), Red);
}

TEST_F(TileTableTest, ClickingChoosesTheTile) {
    QSignalSpy chosen(&table, &TileTable::TileChosen);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.CellRect(2, 0).center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 9);
    EXPECT_EQ(table.SelectedCell(), QPoint(2, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.CellRect(1, 0).center());
    EXPECT_EQ(chosen.last().at(0).toInt(), 5);  // a tile without a picture can be chosen
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.CellRect(4, 0).center());
    QTest::mouseClick(table.viewport(), Qt::RightButton, {}, table.CellRect(0, 0).center());
    EXPECT_EQ(chosen.count(), 2);  // undefined cells and other buttons choose nothing
    EXPECT_EQ(table.SelectedCell(), QPoint(1, 0));
    // While choosing is not allowed (no floor to paint on) a click changes nothing.
    table.CanChoose = [] { return false; };
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.CellRect(2, 0).center());
    EXPECT_EQ(chosen.count(), 2);
    EXPECT_EQ(table.SelectedCell(), QPoint(1, 0));
    table.CanChoose = nullptr;
    // Columns follow the panel width.
    table.SetColumnCount(2);
    EXPECT_EQ(table.RowCount(), 2);
    table.SelectPosition(2);
    EXPECT_EQ(table.SelectedCell(), QPoint(0, 1));
}

}  // namespace
