/*
 * Checks the sheet arithmetic against results that can be worked out by hand. A table of floors
 * goes through LayoutSheets first, with cases on both sides of the points where one more sheet is
 * needed. One layout of 20 x 15 squares is then followed down to its sheet numbers and windows,
 * and the last test covers names and labels, including refused names.
 */
#include <gtest/gtest.h>

#include "print_layout.h"

namespace {

TEST(PrintLayout, SheetCountsForFloorsPapersOrientationsAndOverlaps) {
    using O = TSheetOrientation;
    // cols, rows and square describe the floor; columns, sheetRows and landscape are the expected
    // result, counted in sheets.
    struct Case {
        int cols, rows;
        double square;
        TPaper paper;
        O orientation;
        double overlap;
        int columns, sheetRows;
        bool landscape;
    };
    // A4 shows 190 x 277 mm inside its margins, Letter 195.9 x 259.4, A3 277 x 400.
    const Case cases[] = {
        {7, 10, 25.4, TPaper::A4, O::Auto, 10, 1, 1, false},  // one sheet, portrait
        {10, 7, 25.4, TPaper::A4, O::Auto, 10, 1, 1, true},   // fits only lying
        {10, 7, 25.4, TPaper::A4, O::Portrait, 10, 2, 1, false},
        {20, 15, 25.4, TPaper::A4, O::Auto, 10, 3, 2, false},  // 6 either way: portrait
        {20, 15, 25.4, TPaper::A4, O::Landscape, 10, 2, 3, true},
        {10, 1, 19, TPaper::A4, O::Portrait, 10, 1, 1, false},  // exactly 190 mm: one sheet
        {11, 1, 19, TPaper::A4, O::Portrait, 10, 2, 1, false},  // 209 mm
        {20, 1, 19, TPaper::A4, O::Portrait, 0, 2, 1, false},   // 380 mm, no overlap: two
        {20, 1, 19, TPaper::A4, O::Portrait, 10, 3, 1, false},  // the overlap costs a sheet
        {20, 1, 19, TPaper::A4, O::Portrait, 30, 3, 1, false},
        {40, 30, 10, TPaper::Letter, O::Portrait, 10, 3, 2, false},
        {40, 27, 10, TPaper::A3, O::Auto, 10, 1, 1, true},  // 400 x 270 fits lying
    };
    for (const Case& c : cases) {
        const TSheetLayout l =
            LayoutSheets(c.cols, c.rows, c.square, c.paper, c.orientation, c.overlap);
        // Names the floor in a failure message, since all the cases share the same expectations.
        SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows << " at " << c.square);
        EXPECT_EQ(l.Columns, c.columns);
        EXPECT_EQ(l.Rows, c.sheetRows);
        EXPECT_EQ(l.Landscape, c.landscape);
    }
}

TEST(PrintLayout, PaperAndTheWindowsOfTheSheets) {
    const TSheetLayout l = LayoutSheets(20, 15, 25.4, TPaper::A4, TSheetOrientation::Auto, 10);
    EXPECT_DOUBLE_EQ(l.PaperMm.width(), 210);
    EXPECT_DOUBLE_EQ(l.PaperMm.height(), 297);
    EXPECT_DOUBLE_EQ(l.AreaMm.width(), 190);
    // The floor is 508 x 381 mm. Across, (508 - 190) / 180 = 1.77 adds two sheets to the first;
    // down, (381 - 277) / 267 = 0.39 adds one: 3 x 2.
    EXPECT_EQ(l.Sheets(), 6);
    EXPECT_EQ(l.SheetNumber(1, 0), 2);
    // The second row follows the three sheets of the first: 1 * 3 + 0 + 1 = 4.
    EXPECT_EQ(l.SheetNumber(0, 1), 4);
    // Each further sheet starts one area less the overlap further; the last shows the rest.
    EXPECT_EQ(l.SheetWindowMm(1, 0), QRectF(180, 0, 190, 277));
    // The bottom right sheet starts at 2 * 180 and 1 * 267 and has just 148 x 114 mm left to show.
    EXPECT_EQ(l.SheetWindowMm(2, 1), QRectF(360, 267, 508 - 360, 381 - 267));

    const TSheetLayout letter =
        LayoutSheets(1, 1, 25.4, TPaper::Letter, TSheetOrientation::Landscape, 0);
    // A fixed orientation turns the paper even though the single square would fit upright as well.
    EXPECT_DOUBLE_EQ(letter.PaperMm.width(), 279.4);
    EXPECT_DOUBLE_EQ(letter.PaperMm.height(), 215.9);
    const TSheetLayout a3 = LayoutSheets(1, 1, 25.4, TPaper::A3, TSheetOrientation::Portrait, 0);
    EXPECT_DOUBLE_EQ(a3.AreaMm.height(), 400);
}

TEST(PrintLayout, NamesAndHeaderLabels) {
    TPaper paper = TPaper::A4;
    EXPECT_TRUE(PaperFromName("letter", paper));
    EXPECT_EQ(paper, TPaper::Letter);
    // Capitals are not accepted.
    EXPECT_FALSE(PaperFromName("A4", paper));
    TSheetOrientation o = TSheetOrientation::Auto;
    EXPECT_TRUE(OrientationFromName("landscape", o));
    EXPECT_STREQ(OrientationName(o), "landscape");
    EXPECT_FALSE(OrientationFromName("upright", o));

    EXPECT_EQ(SheetRowCode(0), "AAAA");
    // Row 26 is the first to carry into the third letter, as A to Z are used up by rows 0 to 25.
    EXPECT_EQ(SheetRowCode(26), "AABA");
    EXPECT_EQ(SheetColumnPieces(11), (std::vector<std::string>{"00", "12"}));
    // Column 9999 is number 10000, one digit more than the padding, so the last piece has a single
    // digit.
    EXPECT_EQ(SheetColumnPieces(9999), (std::vector<std::string>{"10", "00", "0"}));
}

}  // namespace
