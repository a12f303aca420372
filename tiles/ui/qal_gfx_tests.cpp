/*
 * Drives the tile viewer through simulated clicks and key presses and checks the index, the scaled
 * pictures and the jump field after them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui_test_app.h"
#include "qal_gfx.h"
#include "tile_catalogue.h"

namespace {

// One flat colour per tile lets a single pixel tell which tile is on show at any scale.
QImage Flat(uint32_t rgb) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(rgb);
    return img;
}

TEST(TileViewer, StepsJumpsAndShowsEveryScale) {
    // Qt needs its application object before the first widget, so this stays ahead of gfx.
    EnsureTestApplication();
    TTileCatalogue catalogue;
    catalogue.TileList = {Flat(0xFFFF0000), Flat(0xFF00FF00), Flat(0xFF0000FF)};
    catalogue.HandDrawnList = {Flat(0xFFFFFFFF), Flat(0xFF000000)};  // one tile has none
    TQALgfx gfx(&catalogue);
    gfx.show();
    EXPECT_EQ(gfx.CurrentIndex(), 0);
    EXPECT_EQ(gfx.Shown20().size(), QSize(20, 20));
    EXPECT_EQ(gfx.Shown10().pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(gfx.Shown80().size(), QSize(80, 80));

    QTest::mouseClick(gfx.PreviousButton(), Qt::LeftButton);  // from 0 to the last picture
    EXPECT_EQ(gfx.CurrentIndex(), 2);
    // Index 2 lies past the two pencil pictures, so the viewer must show none rather than keep an
    // old one.
    EXPECT_TRUE(gfx.ShownPencil().isNull());
    QTest::mouseClick(gfx.NextButton(), Qt::LeftButton);  // wraps to 0
    EXPECT_EQ(gfx.CurrentIndex(), 0);
    QTest::mouseClick(gfx.NextButton(), Qt::LeftButton);
    EXPECT_EQ(gfx.CurrentIndex(), 1);
    EXPECT_EQ(gfx.ShownPencil().pixel(0, 0), 0xFF000000u);

    // With three tiles "3" is one past the end. It follows "2", so the fall back to 0 is a visible
    // move.
    struct Case {
        const char* text;
        int index;
        const char* fieldAfter;
    } cases[] = {{"2", 2, "2"}, {"3", 0, "0"}, {"-1", 0, "0"}, {"x", 0, "0"}, {"1", 1, "1"}};
    for (const Case& c : cases) {
        QLineEdit* edit = gfx.JumpToTileEdit();
        edit->setText(QString::fromLatin1(c.text));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(gfx.CurrentIndex(), c.index) << c.text;
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.fieldAfter)) << c.text;
        EXPECT_TRUE(gfx.isVisible());  // Enter does not close the window
    }
    EXPECT_EQ(gfx.JumpToTileEdit()->maxLength(), 5);
}

}  // namespace
