// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/SyntheticBill.h"

#include <algorithm>

// Draws a repeatable bill on a light page and turns such a 1-bit page into colour. The bill is
// tiled with 7-pixel blocks, about 55 in 100 of them dark, picked by a generator started from the
// seed, so equal layouts give equal pages. The frame goes on last and covers whatever the blocks
// left at the border.
TestPage DrawBill(const BillLayout& b) {
    TestPage page = BlankPage(b.pageWidth, b.pageHeight);
    std::uint32_t state = b.seed * 2654435761u + 12345u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    constexpr int kBlock = 7;
    for (int by = 0; by < b.height; by += kBlock)
        for (int bx = 0; bx < b.width; bx += kBlock)
            if (next() % 100 < 55)
                page.Fill(b.x + bx, b.y + by, b.x + std::min(bx + kBlock, b.width),
                          b.y + std::min(by + kBlock, b.height));
    // A frame a few pixels deep so the edges are sharp.
    const int f = 3;
    page.Fill(b.x, b.y, b.x + b.width, b.y + f);
    page.Fill(b.x, b.y + b.height - f, b.x + b.width, b.y + b.height);
    page.Fill(b.x, b.y, b.x + f, b.y + b.height);
    page.Fill(b.x + b.width - f, b.y, b.x + b.width, b.y + b.height);
    return page;
}

std::vector<std::uint8_t> ToRgb(const TestPage& page, int tint) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(page.width) * page.height * 3);
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * page.width + x) * 3];
            const bool dark = page.Dark(x, y);
            // Tint takes up to 6 x tint off red and 4 x tint off blue: at 8 the lowest light sum
            // is 580, at 9 it is 570, already dark to a limit of 574.
            p[0] = static_cast<std::uint8_t>(dark ? 30 : 230 - (x + y) % 7 * tint);
            p[1] = static_cast<std::uint8_t>(dark ? 40 : 220);
            p[2] = static_cast<std::uint8_t>(dark ? 50 : 210 - x % 5 * tint);
        }
    return rgb;
}
