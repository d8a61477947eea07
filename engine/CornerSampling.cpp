// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CornerSampling.h"

#include <algorithm>
#include <array>

#include "engine/BillEdges.h"
#include "engine/FastCount.h"

namespace engine {
namespace {

// One piece of a cell inside one page byte, for one pixel row across the grid.
struct CellMask {
    std::uint8_t bits;
    bool endsCell;
    bool lastInByte;  // the piece reaches the byte's last pixel, so the next piece is in the next byte
};

// Enough for any grid that fits inside a page of 32767 pixels across plus one piece per
// cell boundary; grids needing more are counted through the checked path.
constexpr int kMaxMasks = 4096 + kMaxGridCells + 1;

struct MaskList {
    std::array<CellMask, kMaxMasks> masks;
    int size = 0;
};

// Builds the pieces of gridwidth cells of `cell` pixels starting at bit offset d; false
// when they do not fit the fixed list.
bool BuildMaskList(MaskList& list, int d, int cell, int gridwidth) {
    list.size = 0;
    if (cell <= 0) return true;
    for (int c = 0; c < gridwidth; ++c) {
        int r = cell;
        while (r > 0) {
            if (list.size == kMaxMasks) return false;
            const int e = std::min(d + r, 8);
            const unsigned bits = (0xFFu >> d) & (0xFFu << (8 - e));
            r -= e - d;
            list.masks[list.size++] = {static_cast<std::uint8_t>(bits), r == 0, e == 8};
            d = e == 8 ? 0 : e;
        }
    }
    return true;
}

using Counters = std::array<std::uint16_t, kMaxGridCells>;

void CountWithMasks(const PageView& page, const MaskList& list, int x, int y, int cell, int gridwidth, int gridheight,
                    const DarkPixelCount& dark, Counters& counts) {
    const int firstByte = x >> 3;
    for (int gy = 0; gy < gridheight; ++gy) {
        std::uint16_t* rowCounters = counts.data() + gy * gridwidth;
        for (int py = 0; py < cell; ++py) {
            const std::uint8_t* byte = page.Row(y + gy * cell + py) + firstByte;
            std::uint16_t* counter = rowCounters;
            for (int m = 0; m < list.size; ++m) {
                const CellMask& mask = list.masks[m];
                *counter = static_cast<std::uint16_t>(*counter + dark[*byte & mask.bits]);
                byte += mask.lastInByte;
                counter += mask.endsCell;
            }
        }
    }
}

// The same counts a word at a time, for cells that fit a 64-bit window at any bit offset.
constexpr int kMaxWordCell = 57;

void CountWithWords(const PageView& page, int x, int y, int cell, int gridwidth, int gridheight, Counters& counts) {
    CountGridCells(page.bits, page.bytesPerRow, page.height, x, y, cell, gridwidth, gridheight, counts.data());
}

// For grids that reach past the page: each cell counts only the pixels that exist.
void CountClipped(const PageView& page, int x, int y, int cell, int gridwidth, int gridheight,
                  const DarkPixelCount& dark, Counters& counts) {
    for (int gy = 0; gy < gridheight; ++gy) {
        const long long top = static_cast<long long>(y) + static_cast<long long>(gy) * cell;
        const long long firstRow = std::max(top, 0LL);
        const long long endRow = std::min(top + cell, static_cast<long long>(page.height));
        for (int gx = 0; gx < gridwidth; ++gx) {
            const long long left = static_cast<long long>(x) + static_cast<long long>(gx) * cell;
            const long long right = left + cell;
            if (right <= 0 || left >= page.PixelWidth() || endRow <= firstRow) continue;
            std::uint16_t& counter = counts[gy * gridwidth + gx];
            for (long long row = firstRow; row < endRow; ++row)
                counter = static_cast<std::uint16_t>(
                    counter + CountDarkInRow(page, dark, static_cast<int>(row), static_cast<int>(std::max(left, 0LL)),
                                             static_cast<int>(std::min<long long>(right, page.PixelWidth()))));
        }
    }
}

void Stretch(const Counters& counts, int cells, int cell, std::uint8_t* grid) {
    // The lowest count starts at the most a cell can hold, cell x cell. Every count fits
    // 16 bits, so a start above that acts like 65536 and the arithmetic stays 32-bit.
    const long long full = static_cast<long long>(cell) * cell;
    std::uint32_t lo = full > 65536 ? 65536u : static_cast<std::uint32_t>(full);
    std::uint32_t hi = 0;
    for (int i = 0; i < cells; ++i) {
        lo = std::min<std::uint32_t>(lo, counts[i]);
        hi = std::max<std::uint32_t>(hi, counts[i]);
    }
    // The division by hi - lo is a multiplication by its rounded-up reciprocal: every
    // value is below 2^24 and the divisor below 2^16, so the product's error (below
    // 2^-16) never reaches the next whole number (at least 1 / divisor away) and the
    // quotient is exact.
    const std::uint32_t divisor = hi - lo;
    const std::uint64_t reciprocal = divisor ? ((std::uint64_t{1} << 40) + divisor - 1) / divisor : 0;
    for (int i = 0; i < cells; ++i) {
        std::uint32_t value = (counts[i] - lo) * 256;
        if (divisor) value = static_cast<std::uint32_t>((value * reciprocal) >> 40);
        grid[i] = static_cast<std::uint8_t>(std::min<std::uint32_t>(value, 255));
    }
}

bool GridInsidePage(const PageView& page, int x, int y, int cell, int gridwidth, int gridheight) {
    const long long right = static_cast<long long>(x) + static_cast<long long>(gridwidth) * cell;  // excluded
    const long long bottom = static_cast<long long>(y) + static_cast<long long>(gridheight) * cell;
    return x >= 0 && y >= 0 && right <= page.PixelWidth() && bottom <= page.height;
}

}  // namespace

void BuildCornerGrid(const PageView& page, Point16 origin, std::uint8_t* grid, int cell, int gridwidth, int gridheight,
                     const DarkPixelCount& dark) {
    if (gridwidth <= 0 || gridheight <= 0 || gridwidth * gridheight > kMaxGridCells) return;
    const int cells = gridwidth * gridheight;
    Counters counts;  // only the grid's cells are used
    std::fill_n(counts.begin(), cells, std::uint16_t{0});
    const int x = origin.x;
    const int y = origin.y;
    if (cell > 0) {
        MaskList list;
        if (!GridInsidePage(page, x, y, cell, gridwidth, gridheight))
            CountClipped(page, x, y, cell, gridwidth, gridheight, dark, counts);
        else if (cell <= kMaxWordCell && IsStandardCount(dark))
            CountWithWords(page, x, y, cell, gridwidth, gridheight, counts);
        else if (BuildMaskList(list, x & 7, cell, gridwidth))
            CountWithMasks(page, list, x, y, cell, gridwidth, gridheight, dark, counts);
        else
            CountClipped(page, x, y, cell, gridwidth, gridheight, dark, counts);
    }
    Stretch(counts, cells, cell, grid);
}

void SampleCornerGrids(const BillRegion& region, const PageView& page, int resolution, Record* samples,
                       const Params& params, const DarkPixelCount& dark) {
    const int cell = resolution / 10;
    const auto left = region.leftmost;
    const auto top = region.topmost;
    // Origins are 16-bit coordinates and wrap like them.
    const auto right = static_cast<std::int16_t>(region.rightmost - static_cast<long long>(params.gridwidth) * cell);
    const auto bottom = static_cast<std::int16_t>(region.botmost - static_cast<long long>(params.gridheight) * cell);
    const std::array<Point16, 4> origins{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    const auto cells = static_cast<std::size_t>(GridCells(params));
    for (int k = 0; k < 4; ++k) {
        Record& sample = samples[k];
        sample.corner = static_cast<std::uint8_t>(k);
        sample.id = 0;
        sample.side = 0;
        sample.orient = 0;
        sample.grid.assign(cells, 0);
        if (cells > 0)
            BuildCornerGrid(page, origins[k], sample.grid.data(), cell, params.gridwidth, params.gridheight, dark);
    }
}

void MeanColour(const RgbView& image, int s, int dx, int dy, Point16 corner, Record& sample) {
    const long long x0 = static_cast<long long>(corner.x) + dx;
    const long long y0 = static_cast<long long>(corner.y) + dy;
    // The square is s rows of s + 1 pixels.
    if (s <= 0 || x0 < 0 || y0 < 0 || x0 + s >= image.width || y0 + s > image.height) {
        sample.red = sample.green = sample.blue = -1;
        return;
    }
    std::array<unsigned long long, 3> sums{};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    for (long long row = y0; row < y0 + s; ++row) {
        const std::uint8_t* px =
            image.pixels + static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(x0) * 3;
        for (int i = 0; i <= s; ++i, px += 3) {
            sums[0] += px[0];
            sums[1] += px[1];
            sums[2] += px[2];
        }
    }
    const unsigned long long n = static_cast<unsigned long long>(s) * static_cast<unsigned long long>(s + 1);
    sample.red = static_cast<std::int16_t>((sums[0] + n / 2) / n);
    sample.green = static_cast<std::int16_t>((sums[1] + n / 2) / n);
    sample.blue = static_cast<std::int16_t>((sums[2] + n / 2) / n);
}

void SampleCornerColours(const BillRegion& region, const RgbView& image, Record* samples, int resolution) {
    const int s = (resolution + 5) / 10;
    MeanColour(image, s, s, s, region.topleft, samples[0]);
    MeanColour(image, s, -2 * s, s, region.topright, samples[1]);
    MeanColour(image, s, -2 * s, -2 * s, region.botright, samples[2]);
    MeanColour(image, s, s, -2 * s, region.botleft, samples[3]);
}

void ClearCornerColours(Record* samples) {
    for (int k = 0; k < 4; ++k) samples[k].red = samples[k].green = samples[k].blue = -1;
}

}  // namespace engine
