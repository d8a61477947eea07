// SPDX-License-Identifier: GPL-3.0-or-later
// The word-at-a-time counts must give exactly what the byte-by-byte table walks give.
// A table of doubled bit counts forces the table walk, and its numbers are twice the
// plain ones, so the two can be compared on the same random pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/BillEdges.h"
#include "engine/CornerSampling.h"
#include "engine/FastCount.h"
#include "engine/PagePreparation.h"
#include "tests/engine/TestPages.h"

namespace engine {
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
                ASSERT_EQ(CountDarkInRow(page.View(), kDark, row, first, end), naive)
                    << row << " " << first << " " << end;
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
        {0, 0, 30, 10, 8}, {13, 0, 10, 2, 1}, {5, 0, 9, 40, 25}, {7, 0, 57, 3, 4},
        {1, 0, 58, 3, 4},  {2, 0, 1, 30, 30}, {3, 0, 8, 25, 30}, {0, 0, 17, 20, 15},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> fast(1000), table(1000);
        const Point16 origin{static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)};
        BuildCornerGrid(page.View(), origin, fast.data(), c.cell, c.gw, c.gh, kDark);
        BuildCornerGrid(page.View(), origin, table.data(), c.cell, c.gw, c.gh, doubled);
        EXPECT_EQ(fast, table) << "x " << c.x << " cell " << c.cell << " grid " << c.gw << " x " << c.gh;
    }
}

// Pages whose darkness changes in bands of columns and of rows, so that lines either side
// of the one-in-eight threshold are common and searches both find and miss.
// Sparse pages are mostly light paper with a little noise, where column searches rule
// columns out by their bytes' occupied rows before counting them.
TestPage BandedPage(int width, int height, unsigned seed, bool sparse) {
    std::mt19937 rng(seed);
    const int dense[] = {0, 6, 11, 12, 14, 30, 90};
    const int light[] = {0, 0, 0, 1, 1, 12, 90};
    const int* levels = sparse ? light : dense;
    std::vector<int> columnLevel(width), rowLevel(height);
    for (int x = 0; x < width;) {
        const int level = levels[rng() % 7], run = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < run && x < width; ++i) columnLevel[x++] = level;
    }
    for (int y = 0; y < height;) {
        const int level = levels[rng() % 7], run = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < run && y < height; ++i) rowLevel[y++] = level;
    }
    TestPage page = BlankPage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (static_cast<int>(rng() % 100) < std::max(columnLevel[x], rowLevel[y])) page.Set(x, y);
    return page;
}

int FloorEighth(int v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); }

// The band search line by line, every count taken whole and pixel by pixel.
std::int16_t ReferenceFindEdge(const TestPage& page, int scale, int range, std::int16_t start, std::int16_t spanFirst,
                               std::int16_t spanEnd, Lines lines, Direction direction) {
    const int first = std::max<int>(spanFirst, 0);
    const int threshold = FloorEighth(spanEnd - first);
    const int needed = FloorEighth(range);
    if (needed <= 0) return start;
    const int step = direction == Direction::Increasing ? 1 : -1;
    const int pixelWidth = page.BytesPerRow() * 8;
    std::int16_t position = start;
    int run = 0;
    for (int i = 0; i < range; ++i) {
        int count = 0;
        if (lines == Lines::Rows) {
            if (position >= 0 && position < page.height)
                for (int x = first; x < std::min<int>(spanEnd, pixelWidth); ++x) count += page.Dark(x, position);
            count *= scale;
        } else if (position >= 0 && position < pixelWidth) {
            for (int y = first; y <= std::min<int>(spanEnd, page.height - 1); ++y) count += page.Dark(position, y);
        }
        if (count >= threshold) {
            if (++run == needed) return static_cast<std::int16_t>(position - step * (run - 1));
        } else {
            run = 0;
        }
        position = static_cast<std::int16_t>(position + step);
    }
    return start;
}

TEST(CountingPaths, EdgeSearchesAgreeWithLineByLineCounts) {
    const DarkPixelCount doubled = Doubled();
    struct PageSize {
        int width, height;
        bool sparse;
    };
    // Narrow rows take the four-byte column gather, wider ones the 32-byte one; 600 rows
    // overflow a byte-wide column counter twice. Rows of 32 bytes or more take the
    // occupied-row bounds, one vector wide below 64 bytes and two from there.
    const PageSize sizes[] = {{45, 70, false},   {250, 90, false}, {256, 40, false}, {301, 600, false},
                              {700, 130, false}, {256, 300, true}, {301, 600, true}, {700, 400, true}};
    unsigned seed = 11;
    for (const PageSize& size : sizes) {
        TestPage page = BandedPage(size.width, size.height, seed++, size.sparse);
        std::mt19937 rng(seed++);
        const auto pick = [&rng](int lo, int hi) {
            return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
        };
        for (int trial = 0; trial < 300; ++trial) {
            const Lines lines = trial % 2 ? Lines::Rows : Lines::Columns;
            const Direction direction = trial / 2 % 2 ? Direction::Increasing : Direction::Decreasing;
            const int along = lines == Lines::Rows ? size.height : size.width + 8;
            const int across = lines == Lines::Rows ? size.width + 8 : size.height;
            const int range = pick(-2, 2 * along);
            const auto start = static_cast<std::int16_t>(pick(-20, along + 20));
            const auto spanFirst = static_cast<std::int16_t>(pick(-30, across));
            const auto spanEnd = static_cast<std::int16_t>(pick(spanFirst - 5, across + 30));
            const std::int16_t want = ReferenceFindEdge(page, 1, range, start, spanFirst, spanEnd, lines, direction);
            ASSERT_EQ(FindEdge(page.View(), kDark, range, start, spanFirst, spanEnd, lines, direction), want)
                << size.width << " x " << size.height << " trial " << trial;
            if (lines == Lines::Rows) {
                ASSERT_EQ(FindEdge(page.View(), doubled, range, start, spanFirst, spanEnd, lines, direction),
                          ReferenceFindEdge(page, 2, range, start, spanFirst, spanEnd, lines, direction))
                    << size.width << " x " << size.height << " trial " << trial << ", doubled table";
            }
        }
        for (int column = -3; column < size.width + 10; ++column) {
            const int firstRow = pick(-5, size.height), lastRow = pick(firstRow - 2, size.height + 5);
            int want = 0;
            if (column >= 0 && column < page.BytesPerRow() * 8)
                for (int y = std::max(firstRow, 0); y <= std::min(lastRow, size.height - 1); ++y)
                    want += page.Dark(column, y);
            ASSERT_EQ(CountDarkInColumn(page.View(), column, firstRow, lastRow), want) << column;
        }
    }
}

// Cells counted pixel by pixel and stretched with a plain division.
std::vector<std::uint8_t> ReferenceGrid(const TestPage& page, int x, int y, int cell, int gw, int gh) {
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(gw * gh));
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx)
            for (int py = y + gy * cell; py < y + (gy + 1) * cell; ++py)
                for (int px = x + gx * cell; px < x + (gx + 1) * cell; ++px)
                    counts[static_cast<std::size_t>(gy * gw + gx)] += page.Dark(px, py);
    std::uint32_t lo = static_cast<std::uint32_t>(cell * cell), hi = 0;
    for (std::uint32_t c : counts) lo = std::min(lo, c), hi = std::max(hi, c);
    std::vector<std::uint8_t> grid(1000);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::uint32_t value = (counts[i] - lo) * 256;
        if (hi != lo) value /= hi - lo;
        grid[i] = static_cast<std::uint8_t>(std::min<std::uint32_t>(value, 255));
    }
    return grid;
}

TEST(CountingPaths, CornerGridsAgreeWithPixelByPixelCounts) {
    TestPage page = BandedPage(700, 300, 5, false);
    struct Case {
        int x, y, cell, gw, gh;
    };
    // Grids narrower and wider than 256 pixels at every bit offset, cells of one pixel to
    // the widest a word holds, and grids ending on or near the page's last row.
    const Case cases[] = {
        {0, 0, 30, 10, 10},    {5, 3, 30, 10, 9},    {7, 1, 57, 8, 5},   {1, 0, 1, 30, 30},
        {3, 2, 9, 40, 25},     {390, 0, 30, 10, 10}, {2, 0, 17, 30, 17}, {6, 12, 50, 9, 5},
        {100, 280, 20, 10, 1}, {90, 0, 63, 5, 4},    {4, 1, 2, 250, 3},  {397, 270, 30, 10, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> grid(1000);
        const Point16 origin{static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)};
        BuildCornerGrid(page.View(), origin, grid.data(), c.cell, c.gw, c.gh, kDark);
        EXPECT_EQ(grid, ReferenceGrid(page, c.x, c.y, c.cell, c.gw, c.gh))
            << "x " << c.x << " y " << c.y << " cell " << c.cell << " grid " << c.gw << " x " << c.gh;
    }
}

TEST(CountingPaths, DarkBandBytesAgreeWithByteByByteCounts) {
    // Heights past 127 and 255 rows, where byte-wide counters must be emptied.
    for (int height : {1, 126, 127, 128, 300, 700}) {
        TestPage page = RandomPage(70 * 8, height, static_cast<unsigned>(height), 90);
        const int n = page.BytesPerRow(), left = 3, right = n - 3 - 30;
        std::uint32_t want = 0;
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < 30; ++i)
                want += (kDark[page.bits[y * n + left + i]] >= 7) + (kDark[page.bits[y * n + right + i]] >= 7);
        EXPECT_EQ(CountDarkBandBytes(page.bits.data(), n, height, left, right), want) << height;
    }
}

}  // namespace
}  // namespace engine
