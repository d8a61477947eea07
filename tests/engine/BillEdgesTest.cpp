// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "engine/BillEdges.h"
#include "tests/engine/TestPages.h"

namespace engine {
namespace {

const DarkPixelCount kDark = MakeDarkPixelCount();

TEST(CountDark, RowSpansMaskPartialBytesAndColumnsCountBothEnds) {
    TestPage page = PageFromArt({
        "##.#####.##.#####...#",
        "#...................#",
        "#.#.................#",
    });
    PageView v = page.View();
    struct RowCase {
        int row, first, end, count;
    };
    const RowCase rows[] = {
        {0, 0, 21, 15},
        {0, 1, 12, 8},
        {0, 3, 8, 5},
        {0, 2, 3, 0},
        {0, 9, 11, 2},
        {0, 5, 5, 0},
        {0, 7, 4, 0},
        {1, 0, 21, 2},
        {1, 1, 20, 0},
        // Outside the page nothing is dark: columns past the row's bytes, rows past the end.
        {0, -8, 2, 2},
        {0, 20, 400, 1},
        {3, 0, 21, 0},
        {-1, 0, 21, 0},
    };
    for (const RowCase& c : rows)
        EXPECT_EQ(CountDarkInRow(v, kDark, c.row, c.first, c.end), c.count)
            << "row " << c.row << " [" << c.first << ", " << c.end << ")";

    struct ColumnCase {
        int column, first, last, count;
    };
    const ColumnCase columns[] = {
        {0, 0, 2, 3},  {0, 1, 1, 1},    {0, 2, 1, 0},  {2, 0, 2, 1},
        {20, 0, 2, 3}, {20, -5, 40, 3}, {30, 0, 2, 0}, {-1, 0, 2, 0},
    };
    for (const ColumnCase& c : columns)
        EXPECT_EQ(CountDarkInColumn(v, c.column, c.first, c.last), c.count)
            << "column " << c.column << " rows " << c.first << ".." << c.last;
}

// Rows of 16 pixels with the given number of dark pixels (from the left).
TestPage RowsWithCounts(const std::vector<int>& counts) {
    TestPage page = BlankPage(16, static_cast<int>(counts.size()));
    int y = 0;
    for (int c : counts) page.Fill(0, y, c, y + 1), ++y;
    return page;
}

TEST(FindEdge, BandsOfThresholdLinesWin) {
    // Range 16 needs a band of 2 rows with at least 16/8 = 2 dark pixels each.
    struct Case {
        const char* what;
        std::vector<int> counts;
        Direction direction;
        int start;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {"blank page keeps the start", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Direction::Increasing, 0, 0},
        {"band at rows 3-4, downward: its top", {0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Direction::Increasing, 0, 3},
        {"one short breaks the band", {0, 2, 1, 2, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, Direction::Increasing, 0, 6},
        {"single lines are passed over", {2, 0, 2, 0, 2, 0, 2, 16, 16, 0, 0, 0, 0, 0, 0, 0}, Direction::Increasing, 0, 6},
        {"upward: the band's bottom line", {0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 0, 0, 0, 0}, Direction::Decreasing, 15, 11},
        {"a band beyond the range is not seen", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5}, Direction::Increasing, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        TestPage page = RowsWithCounts(c.counts);
        EXPECT_EQ(FindEdge(page.View(), kDark, 16, static_cast<std::int16_t>(c.start), 0, 16, Lines::Rows, c.direction),
                  c.expected)
            << c.what;
    }
}

TEST(FindEdge, ColumnsLeftAndRightAndAClampedSpan) {
    TestPage page = BlankPage(40, 24);
    page.Fill(10, 0, 13, 24);  // three dark columns
    PageView v = page.View();
    // Range 16: band of 2 columns, threshold (23 - 0) / 8 = 2 of the rows 0..23.
    EXPECT_EQ(FindEdge(v, kDark, 16, 0, 0, 23, Lines::Columns, Direction::Increasing), 10);
    EXPECT_EQ(FindEdge(v, kDark, 16, 20, 0, 23, Lines::Columns, Direction::Decreasing), 12);
    // A negative first row becomes 0 before the threshold is taken: (23 - 0) / 8, not (23 + 40) / 8.
    page.Fill(10, 0, 13, 24, false);
    page.Fill(10, 0, 13, 3);
    EXPECT_EQ(FindEdge(v, kDark, 16, 0, -40, 23, Lines::Columns, Direction::Increasing), 10);
    EXPECT_EQ(FindEdge(v, kDark, 16, 0, 0, 39, Lines::Columns, Direction::Increasing), 0) << "threshold 4 not met";
}

TEST(FindEdge, RangesBelowEightFindNothing) {
    TestPage page = BlankPage(16, 8);
    page.Fill(0, 4, 16, 8);
    for (int range : {7, 1, 0, -30})
        EXPECT_EQ(FindEdge(page.View(), kDark, range, 2, 0, 16, Lines::Rows, Direction::Increasing), 2) << range;
    // Eight lines make a band of one.
    EXPECT_EQ(FindEdge(page.View(), kDark, 8, 2, 0, 16, Lines::Rows, Direction::Increasing), 4);
}

BillRegion DefaultBox(int w, int h) {
    return DefaultBillRegion(static_cast<std::int16_t>(w), static_cast<std::int16_t>(h));
}

TEST(Refine, CornersAndSidesMoveOntoADarkRectangle) {
    // A 100 x 60 page, range 16 (band 2 lines, a sixteenth of the lines' span dark); a
    // dark bill from (5,3) to (90,50) inclusive.
    TestPage page = BlankPage(101, 61);
    page.Fill(5, 3, 91, 51);
    BillRegion corners = DefaultBox(100, 60);
    RefineCorners(corners, page.View(), kDark, 16);
    EXPECT_EQ(corners.topleft, (Point16{5, 3}));
    EXPECT_EQ(corners.topright, (Point16{90, 3}));
    EXPECT_EQ(corners.botleft, (Point16{5, 50}));
    EXPECT_EQ(corners.botright, (Point16{90, 50}));
    EXPECT_EQ(corners.leftmost, 0) << "corner refinement leaves the box alone";
    EXPECT_EQ(corners.botmost, 60);

    BillRegion sides = DefaultBox(100, 60);
    RefineSides(sides, page.View(), kDark, 16);
    EXPECT_EQ(sides.topmost, 3);
    EXPECT_EQ(sides.botmost, 50);
    EXPECT_EQ(sides.leftmost, 5);
    EXPECT_EQ(sides.rightmost, 90);
    EXPECT_EQ(sides.topleft, (Point16{0, 0})) << "side refinement leaves the points alone";
}

TEST(Refine, ABoxSmallerThanTheRangeIsLeftAlone) {
    TestPage page = BlankPage(64, 64);
    page.Fill(2, 2, 60, 60);
    for (BillRegion box : {DefaultBox(15, 40), DefaultBox(40, 15)}) {
        BillRegion r = box;
        // Corner points that would allow the search do not matter: the sides decide.
        r.topright = {40, 0};
        r.botleft = {0, 40};
        const BillRegion before = r;
        RefineCorners(r, page.View(), kDark, 16);
        RefineSides(r, page.View(), kDark, 16);
        EXPECT_EQ(r, before);
    }
}

TEST(Refine, ColumnSpansBelowAShortPageStayInside) {
    // The top corners' column searches reach almost two ranges down; on a page only a
    // little taller than the range they must count only the rows that exist.
    TestPage page = BlankPage(48, 18);
    page.Fill(4, 6, 48, 18);
    BillRegion r = DefaultBox(47, 17);
    RefineCorners(r, page.View(), kDark, 16);
    EXPECT_EQ(r.topleft, (Point16{4, 6}));
    EXPECT_EQ(r.topright, (Point16{47, 6}));
}

TEST(CheckBillSize, ToleranceIsOneInchEachWay) {
    Params p;
    p.sizecheck = 1;
    p.billwidth = 582;   // 582 px at 100 dpi
    p.billheight = 232;  // 232 px
    struct Case {
        int width, height, pass;
    };
    const Case cases[] = {
        {582, 232, 1}, {682, 232, 1}, {683, 232, 0}, {482, 232, 1}, {481, 232, 0},
        {582, 332, 1}, {582, 333, 0}, {582, 131, 0}, {683, 333, 0},
    };
    for (const Case& c : cases) {
        BillRegion r = DefaultBox(c.width + 7, c.height + 3);
        r.leftmost = 7;
        r.topmost = 3;
        EXPECT_EQ(CheckBillSize(r, p, 100), c.pass) << c.width << " x " << c.height;
    }
    p.sizecheck = 0;
    EXPECT_EQ(CheckBillSize(DefaultBox(0, 0), p, 100), 1);
    EXPECT_EQ(CheckBillSize(DefaultBox(5000, -100), p, 100), 1);
}

}  // namespace
}  // namespace engine
