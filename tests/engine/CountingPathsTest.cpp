// The word-at-a-time counts must give exactly what the byte-by-byte table walks give.
// A table of doubled bit counts forces the table walk, and its numbers are twice the
// plain ones, so the two can be compared on the same random pages.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/BillEdges.h"
#include "engine/CornerSampling.h"
#include "engine/PagePreparation.h"
#include "tests/engine/TestPages.h"

namespace {

const DarkPixelCount kDark = MakeDarkPixelCount();

DarkPixelCount Doubled() {
    DarkPixelCount t = MakeDarkPixelCount();
    for (auto& v : t) v = static_cast<std::uint8_t>(v * 2);
    return t;
}

TestPage RandomPage(int width, int height, unsigned seed, int darkPercent) {
    std::mt19937 rng(seed);
    TestPage page = BlankPage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (static_cast<int>(rng() % 100) < darkPercent) page.Set(x, y);
    return page;
}

int NaiveCount(const TestPage& page, int row, int first, int end) {
    int n = 0;
    for (int x = std::max(first, 0); x < std::min(end, page.width); ++x) n += page.Dark(x, row);
    return n;
}

TEST(CountingPaths, RowCountsAgree) {
    const DarkPixelCount doubled = Doubled();
    TestPage page = RandomPage(203, 9, 1, 50);
    for (int row = 0; row < page.height; ++row)
        for (int first = -3; first < 90; first += 7)
            for (int end = first; end < 210; end += 11) {
                const int naive = NaiveCount(page, row, first, end);
                ASSERT_EQ(CountDarkInRow(page.View(), kDark, row, first, end), naive) << row << " " << first << " " << end;
                ASSERT_EQ(CountDarkInRow(page.View(), doubled, row, first, end), 2 * naive);
            }
}

TEST(CountingPaths, DarkMarginVerdictsAgree) {
    // Dark for the margins means 7 or more of 8; a table that keeps that but changes the
    // counts takes the table walk.
    DarkPixelCount other = kDark;
    for (auto& v : other) v = v >= 7 ? 9 : v / 2;
    for (int percent : {80, 88, 90, 92, 95}) {
        TestPage page = RandomPage(70 * 8, 20, percent, percent);
        EXPECT_EQ(HasDarkMargins(page.View(), kDark), HasDarkMargins(page.View(), other)) << percent;
    }
}

TEST(CountingPaths, CornerGridsAgree) {
    const DarkPixelCount doubled = Doubled();
    // Sparse enough that doubled counts stay below cell x cell, where the stretch's
    // lowest count starts, so both tables stretch to the same values.
    TestPage page = RandomPage(400, 260, 3, 30);
    struct Case {
        int x, y, cell, gw, gh;
    };
    const Case cases[] = {
        {0, 0, 30, 10, 8}, {13, 0, 10, 2, 1}, {5, 0, 9, 40, 25}, {7, 0, 57, 3, 4}, {1, 0, 58, 3, 4},
        {2, 0, 1, 30, 30}, {3, 0, 8, 25, 30}, {0, 0, 17, 20, 15},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> fast(1000), table(1000);
        const Point16 origin{static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)};
        BuildCornerGrid(page.View(), origin, fast.data(), c.cell, c.gw, c.gh, kDark);
        BuildCornerGrid(page.View(), origin, table.data(), c.cell, c.gw, c.gh, doubled);
        EXPECT_EQ(fast, table) << "x " << c.x << " cell " << c.cell << " grid " << c.gw << " x " << c.gh;
    }
}

}  // namespace
