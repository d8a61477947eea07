// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/CornerSampling.h"
#include "tests/engine/TestPages.h"

namespace engine {
namespace {

const DarkPixelCount kDark = MakeDarkPixelCount();

std::vector<std::uint8_t> Grid(TestPage& page, int x, int y, int cell, int gw, int gh) {
    std::vector<std::uint8_t> grid(kMaxGridCells, 0xCC);
    BuildCornerGrid(page.View(), Point16{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, grid.data(), cell,
                    gw, gh, kDark);
    grid.resize(gw * gh);
    return grid;
}

TEST(BuildCornerGrid, CellsSplitAcrossBytesAtAnUnalignedOrigin) {
    // Origin x = 13, cell 10: cell 0 is columns 13..22 (bits 5-7 of byte 1, 0-6 of byte
    // 2), cell 1 is 23..32 (bit 7 of byte 2, byte 3, bit 0 of byte 4). One dark column at
    // a time shows which cell it lands in.
    struct Case {
        int column;
        std::vector<std::uint8_t> grid;
    };
    const Case cases[] = {
        {12, {0, 0}},   {13, {255, 0}}, {15, {255, 0}}, {16, {255, 0}}, {22, {255, 0}},
        {23, {0, 255}}, {24, {0, 255}}, {31, {0, 255}}, {32, {0, 255}}, {33, {0, 0}},
    };
    for (const Case& c : cases) {
        TestPage page = BlankPage(48, 12);
        page.Fill(c.column, 0, c.column + 1, 12);
        page.Fill(0, 10, 48, 12);  // rows below the grid do not count
        EXPECT_EQ(Grid(page, 13, 0, 10, 2, 1), c.grid) << "dark column " << c.column;
    }
}

TEST(BuildCornerGrid, AlignedCellsAndStretching) {
    // Origin and cell multiples of 8, 3 x 2 cells of 8 pixels.
    TestPage page = BlankPage(40, 24);
    page.Fill(8, 0, 16, 8);   // cell (0,0): 64 dark
    page.Fill(16, 0, 24, 4);  // cell (1,0): 32, halfway between 0 and 64
    page.Fill(24, 8, 25, 9);  // cell (2,1): 1
    EXPECT_EQ(Grid(page, 8, 0, 8, 3, 2), (std::vector<std::uint8_t>{255, 128, 0, 0, 0, 4}));

    // All counts equal (all light, or all fully dark): all zeros.
    TestPage light = BlankPage(40, 24);
    EXPECT_EQ(Grid(light, 8, 0, 8, 3, 2), std::vector<std::uint8_t>(6, 0));
    TestPage dark = BlankPage(40, 24);
    dark.Fill(0, 0, 40, 24);
    EXPECT_EQ(Grid(dark, 8, 0, 8, 3, 2), std::vector<std::uint8_t>(6, 0));

    // With the counts only in the lower part of the range the lightest cell sets 0: the
    // low end of the stretch is the smallest count, not zero.
    TestPage grey = BlankPage(40, 24);
    grey.Fill(8, 0, 32, 2);   // every cell of the top row 16 dark
    grey.Fill(8, 8, 32, 10);  // and of the bottom row
    grey.Fill(8, 2, 16, 3);   // cell (0,0) 24
    EXPECT_EQ(Grid(grey, 8, 0, 8, 3, 2), (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 0}));
}

TEST(BuildCornerGrid, CellCountersAreSixteenBits) {
    // Cells of 256 x 256 pixels: a dark cell's 65536 wraps to 0, so a half-dark one
    // (32768) is the darkest of the grid.
    TestPage page = BlankPage(512, 256);
    page.Fill(0, 0, 256, 256);
    page.Fill(256, 0, 384, 256);
    EXPECT_EQ(Grid(page, 0, 0, 256, 2, 1), (std::vector<std::uint8_t>{0, 255}));
}

TEST(BuildCornerGrid, CellZeroGivesZeros) {
    TestPage page = BlankPage(16, 16);
    page.Fill(0, 0, 3, 3);
    EXPECT_EQ(Grid(page, 0, 0, 0, 4, 4), std::vector<std::uint8_t>(16, 0));
}

TEST(BuildCornerGrid, PixelsOutsideThePageCountAsLight) {
    // A 12 x 12 dark page and a 4 x 4 grid of 5-pixel cells from (-5, -5).
    TestPage page = BlankPage(12, 12);
    page.Fill(0, 0, 12, 12);
    // Cells of columns or rows 10..14 hold 2 x 5 page pixels (the padding bits of the
    // last byte are clear), the corner one 2 x 2; cells left of or above the page none.
    // clang-format off
    EXPECT_EQ(Grid(page, -5, -5, 5, 4, 4), (std::vector<std::uint8_t>{
                                               0, 0,   0,   0,    //
                                               0, 255, 255, 102,  //
                                               0, 255, 255, 102,  //
                                               0, 102, 102, 40,   //
                                           }));
    // clang-format on
    // A grid far away reads nothing at all.
    EXPECT_EQ(Grid(page, 30000, 30000, 5, 4, 4), std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(Grid(page, -30000, 3, 5, 4, 4), std::vector<std::uint8_t>(16, 0));
}

BillRegion Box(int left, int top, int right, int bottom) {
    BillRegion r;
    r.leftmost = static_cast<std::int16_t>(left);
    r.topmost = static_cast<std::int16_t>(top);
    r.rightmost = static_cast<std::int16_t>(right);
    r.botmost = static_cast<std::int16_t>(bottom);
    return r;
}

struct Samples {
    Samples() {
        for (int k = 0; k < 4; ++k) {
            s[k].id = 77;
            s[k].side = s[k].orient = 9;
            s[k].red = 5;
        }
    }
    std::array<Record, 4> s{};
};

TEST(SampleCornerGrids, GridsSitInsideTheBoxCorners) {
    // 100 dpi: cell 10. A 2 x 2 grid is 20 pixels square. Box columns 5..65, rows 3..43.
    Params p;
    p.gridwidth = 2;
    p.gridheight = 2;
    TestPage page = BlankPage(80, 50);
    page.Fill(5, 3, 15, 13);    // top-left cell of the top-left grid
    page.Fill(55, 3, 65, 13);   // top-right cell of the top-right grid (ends before column 65)
    page.Fill(65, 0, 66, 50);   // the rightmost column itself is outside every grid
    page.Fill(55, 33, 65, 43);  // bottom-right cell of the bottom-right grid
    page.Fill(0, 43, 80, 44);   // the bottom row itself is outside every grid
    page.Fill(5, 23, 15, 33);   // top-left cell of the bottom-left grid
    Samples samples;
    SampleCornerGrids(Box(5, 3, 65, 43), page.View(), 100, samples.s.data(), p, kDark);
    const std::array<std::vector<std::uint8_t>, 4> expected{
        {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 0, 255}, {255, 0, 0, 0}}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(samples.s[k].grid, expected[k]) << "corner " << k;
        EXPECT_EQ(samples.s[k].corner, k);
        EXPECT_EQ(samples.s[k].id, 0);
        EXPECT_EQ(samples.s[k].side, 0);
        EXPECT_EQ(samples.s[k].orient, 0);
        EXPECT_EQ(samples.s[k].red, 5) << "colours are not touched";
    }
}

TEST(SampleCornerGrids, ThreeHundredDpiUsesThirtyPixelCells) {
    Params p;
    p.gridwidth = 10;
    p.gridheight = 10;
    TestPage page = BlankPage(640, 400);
    page.Fill(60, 90, 90, 120);  // cell (2, 3) of the top-left grid, exactly
    Samples samples;
    SampleCornerGrids(Box(0, 0, 600, 380), page.View(), 300, samples.s.data(), p, kDark);
    std::vector<std::uint8_t> want(100, 0);
    want[3 * 10 + 2] = 255;
    EXPECT_EQ(samples.s[0].grid, want);
}

// A 100 dpi colour image (s = 10) filled with one colour.
struct TestRgb {
    TestRgb(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) : width(w), height(h), bytes(w * h * 3) {
        for (int i = 0; i < w * h; ++i) Paint(i % w, i / w, r, g, b);
    }
    void Paint(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::uint8_t* p = &bytes[(y * width + x) * 3];
        p[0] = r, p[1] = g, p[2] = b;
    }
    RgbView View() const { return RgbView{bytes.data(), width, height}; }
    int width, height;
    std::vector<std::uint8_t> bytes;
};

TEST(MeanColour, SquareIsSRowsOfSPlusOnePixelsRoundedHalfUp) {
    TestRgb image(40, 40, 0, 200, 7);
    // The square for corner point (0,0) at 100 dpi: columns 10..20, rows 10..19.
    for (int i = 0; i < 55; ++i) image.Paint(10 + i % 11, 10 + i / 11, 1, 200, 7);
    Record sample;
    MeanColour(image.View(), 10, 10, 10, Point16{0, 0}, sample);
    EXPECT_EQ(sample.red, 1) << "55 / 110 rounds up";
    EXPECT_EQ(sample.green, 200);
    EXPECT_EQ(sample.blue, 7);
    image.Paint(10, 10, 0, 200, 7);
    MeanColour(image.View(), 10, 10, 10, Point16{0, 0}, sample);
    EXPECT_EQ(sample.red, 0) << "54 / 110 rounds down";
    // Pixels just outside the square do not count.
    TestRgb ring(40, 40, 255, 255, 255);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x <= 20; ++x) ring.Paint(x, y, 0, 0, 0);
    MeanColour(ring.View(), 10, 10, 10, Point16{0, 0}, sample);
    EXPECT_EQ(sample.red, 0);
}

TEST(MeanColour, SquaresCrossingTheImageEdgeAreNotMeasured) {
    TestRgb image(21, 20, 9, 9, 9);
    struct Case {
        int s, x, y;
        bool measured;
    };
    // clang-format off
    const Case cases[] = {
        {10, 10, 10, true},   // exactly fits: columns 10..20, rows 10..19
        {10, 11, 10, false},  // one column over the right edge
        {10, 10, 11, false},  // one row over the bottom
        {10, -1, 0, false},
        {10, 0, -1, false},
        {0, 5, 5, false},     // an empty square has no mean
    };
    // clang-format on
    for (const Case& c : cases) {
        Record sample;
        sample.red = sample.green = sample.blue = 3;
        MeanColour(image.View(), c.s, c.x, c.y, Point16{0, 0}, sample);
        const int expect = c.measured ? 9 : -1;
        EXPECT_EQ(sample.red, expect) << c.s << " at " << c.x << "," << c.y;
        EXPECT_EQ(sample.green, expect);
        EXPECT_EQ(sample.blue, expect);
    }
}

TEST(SampleCornerColours, EachCornerReadsItsOwnSquare) {
    // 100 dpi, s = 10; corner points of a bill spanning (0,0)-(59,49).
    TestRgb image(60, 50, 0, 0, 0);
    BillRegion r;
    r.topleft = {0, 0};
    r.topright = {59, 0};
    r.botright = {59, 49};
    r.botleft = {0, 49};
    const auto paint = [&image](int x0, int y0, std::uint8_t v) {
        for (int y = y0; y < y0 + 10; ++y)
            for (int x = x0; x <= x0 + 10; ++x)
                image.Paint(x, y, v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2));
    };
    paint(10, 10, 10);  // (x + s, y + s)
    paint(39, 10, 20);  // (x - 2s, y + s)
    paint(39, 29, 30);  // (x - 2s, y - 2s)
    paint(10, 29, 40);  // (x + s, y - 2s)
    Samples samples;
    SampleCornerColours(r, image.View(), samples.s.data(), 100);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(samples.s[k].red, 10 * (k + 1)) << "corner " << k;
        EXPECT_EQ(samples.s[k].green, 10 * (k + 1) + 1);
        EXPECT_EQ(samples.s[k].blue, 10 * (k + 1) + 2);
    }
    ClearCornerColours(samples.s.data());
    for (const Record& s : samples.s) EXPECT_EQ(s.red + s.green + s.blue, -3);
}

}  // namespace
}  // namespace engine
