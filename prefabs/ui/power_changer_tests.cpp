/*
 * Drives the real dialog with simulated clicks against a small catalogue of twelve plain-coloured
 * pictures. One test goes through pairs of status and cell and checks the results, one reads
 * pixels of the painted grid, and two run Choose. Since Choose blocks in its own event loop, those
 * two queue a zero timer beforehand, which inspects and closes the dialog from inside.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "gui_test_app.h"
#include "power_changer.h"
#include "tile_catalogue.h"

namespace {

struct TWithApp {
    TWithApp() { EnsureTestApplication(); }
};

// TWithApp is a base class because bases are constructed before members: the application object
// must exist before the dialog member, which is a widget.
class PowerChangerTest : public ::testing::Test, TWithApp {
  protected:
    PowerChangerTest() {
        // Tiles 10..20 use pictures 0..10, and picture 11 belongs to no tile. Tile 4 is a copy of
        // tile 13, so picture 3 has two tiles.
        catalogue.KnownTiles.resize(30);
        for (int i = 0; i < 12; ++i) {
            QImage picture(40, 40, QImage::Format_RGB32);
            picture.fill(QColor(10 * i, 200, 255 - 10 * i));
            catalogue.TileList.push_back(picture);
            if (i == 11) continue;
            auto info = std::make_unique<TTileInfo>();
            info->NotLoaded = false;
            info->TileListIndex = i;
            catalogue.KnownTiles[10 + i] = std::move(info);
        }
        catalogue.KnownTiles[4] = std::make_unique<TTileInfo>(*catalogue.KnownTiles[13]);
    }
    void ClickCell(int cell) {
        TPowerTileTable* table = dialog.PowerTileTable();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->CellRect(cell).center());
    }

    TTileCatalogue catalogue;
    // Declared after the catalogue it refers to. It is built while the catalogue is still empty,
    // so a test has to call FillTiles, directly or through Choose, before it clicks on a picture.
    TQALpowerChanger dialog{catalogue};
};

TEST_F(PowerChangerTest, ApplyGivesSurfaceAndStatus) {
    struct Case {
        int statusItem;
        int cell;  // -1: no click
        TBulkChoice expected;
    };
    // Picture 0 leads to tile 10. Picture 3 is used by tiles 4 and 13, and 4 is expected. Cells 12
    // to 19 fill up the second row with crosses.
    const Case cases[] = {
        {0, 0, {10, ssHidden}},  {1, 3, {4, ssPencil}},  // the smallest tile of the picture
        {2, 12, {-1, ssNormal}},                         // the cell with the cross
        {3, -1, {-1, -1}},                               // nothing selected, "Neměnit"
        {3, 11, {-1, -1}},                               // a picture no tile names
        {2, 19, {-1, ssNormal}},                         // a later crossed cell
    };
    for (const Case& c : cases) {
        // The same dialog serves all the cases; this drops the selection left by the previous one,
        // which the case without a click relies on.
        dialog.FillTiles();
        dialog.SetStatusItem(c.statusItem);
        if (c.cell >= 0) ClickCell(c.cell);
        EXPECT_EQ(dialog.PowerTileTable()->Selected(), c.cell);
        QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ((TBulkChoice{dialog.BulkSurface, dialog.BulkStatus}), c.expected)
            << c.statusItem << " " << c.cell;
    }
    EXPECT_EQ(dialog.PowerTileTable()->RowCount(), 2);  // 12 pictures + the cross
}

TEST_F(PowerChangerTest, DrawsPicturesCrossAndSelection) {
    dialog.FillTiles();
    dialog.show();
    TPowerTileTable* table = dialog.PowerTileTable();
    ClickCell(2);
    QImage shot = table->viewport()->grab().toImage();
    const QRect picture = table->CellRect(1);
    EXPECT_EQ(QColor(shot.pixel(picture.center())), QColor(10, 200, 245));
    const QRect cross = table->CellRect(12);
    EXPECT_EQ(QColor(shot.pixel(cross.topLeft() + QPoint(20, 20))), QColor(Qt::black));
    // The diagonals cross row 20 at x = 19 and x = 20, so x = 5 shows the white ground.
    EXPECT_EQ(QColor(shot.pixel(cross.topLeft() + QPoint(5, 20))), QColor(Qt::white));
    const QRect selected = table->CellRect(2);
    EXPECT_EQ(QColor(shot.pixel(selected.center())), QColor(20, 200, 235));  // inside the frame
    // The pictures have green 200, so 255 can only come from the frame.
    EXPECT_EQ(QColor(shot.pixel(selected.topLeft() + QPoint(1, 20))).green(), 255);  // lime ring
    dialog.hide();
}

TEST_F(PowerChangerTest, ChooseForWholeFloorOrFill) {
    QMainWindow main;
    main.show();
    dialog.SetWindowToHide(&main);
    dialog.SetStatusItem(1);
    bool mainHidden = false;
    // Has to be queued before Choose, which returns only once the dialog is closed. Cell 5 shows
    // picture 5, hence tile 15 in the expected result.
    QTimer::singleShot(0, [&] {
        mainHidden = !main.isVisible();
        EXPECT_EQ(dialog.StatusItem(), PowerStatusUnchangedItem);  // whole floor starts so
        EXPECT_EQ(dialog.PowerTileTable()->Selected(), -1);
        ClickCell(5);
        QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Choose(TBulkPurpose::WholeFloor), (TBulkChoice{15, -1}));
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(main.isVisible());

    // The fill keeps the last status choice and leaves the main window alone.
    dialog.SetStatusItem(2);
    QTimer::singleShot(0, [&] {
        mainHidden = !main.isVisible();
        EXPECT_EQ(dialog.StatusItem(), 2);
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Choose(TBulkPurpose::Fill), std::nullopt);
    EXPECT_FALSE(mainHidden);
}

// The dialog stands in the middle of the desktop, not over its owner.
TEST_F(PowerChangerTest, CentredOnTheDesktop) {
    QWidget owner;
    // A small owner in the corner keeps its own centre far from the desktop's, so a dialog placed
    // over it would fail the check.
    owner.setGeometry(0, 0, 120, 90);
    owner.show();
    TQALpowerChanger changer(catalogue, &owner);
    QPoint centre;
    // Takes the position while the dialog is still open, then ends it.
    QTimer::singleShot(0, [&] {
        centre = changer.frameGeometry().center();
        changer.reject();
    });
    changer.Choose(TBulkPurpose::Fill);
    const QPoint desktop = changer.screen()->availableGeometry().center();
    // A few pixels of leeway: the window frame is known only once the dialog is shown.
    EXPECT_LE((centre - desktop).manhattanLength(), 12) << centre.x() << "," << centre.y();
}

}  // namespace
