// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/Page.h"

#include <cmath>
#include <optional>

#include "synth/BillDesign.h"
#include "synth/PageRendering.h"

namespace synth {

using rendering::CheckOptions;
using rendering::PageWriter;
using rendering::Placement;

// Colour rows carry no padding; 1-bit rows round up to whole bytes, so 2550 pixels take 319.
std::size_t Page::BytesPerRow() const {
    return colour ? static_cast<std::size_t>(width) * 3 : (static_cast<std::size_t>(width) + 7) / 8;
}

bool Page::Dark(int x, int y) const {
    auto row = static_cast<std::size_t>(y) * BytesPerRow();
    if (colour) {
        const std::uint8_t* p = &pixels[row + static_cast<std::size_t>(x) * 3];
        // A grey of 191 sums to 573 and is dark; 192 sums to 576 and is light.
        return p[0] + p[1] + p[2] < 574;
    }
    // The leftmost pixel is the top bit: x = 10 is byte 1, mask 0x20.
    return (pixels[row + static_cast<std::size_t>(x / 8)] & (0x80u >> (x % 8))) != 0;
}

// Counts from the rounded-up row, so the right band includes any padding bits. At width 2550 the
// bands are x < 288 and x >= (319 - 36) * 8 = 2264, leaving 286 real pixels on the right.
bool InLidMargin(int x, int pageWidth) {
    int bytesPerRow = (pageWidth + 7) / 8;
    return x < kLidMarginBytes * 8 || x >= (bytesPerRow - kLidMarginBytes) * 8;
}

PageOptions DefaultPageOptions(const Currency& currency, bool colour) {
    PageOptions o;
    o.colour = colour;
    o.resolution = colour ? 100 : 300;
    o.pageWidth = 850 * o.resolution / 100;
    o.pageHeight = (currency.billHeight + 50) * o.resolution / 100;
    if (!currency.denominations.empty()) o.denomination = currency.denominations.front();
    return o;
}

// Nothing is checked here; a denomination, side or orient the currency lacks is rejected only on
// rendering.
PageOptions ViewPageOptions(const Currency& currency, bool colour, std::int32_t denomination, int side, int orient) {
    PageOptions page = DefaultPageOptions(currency, colour);
    page.denomination = denomination;
    page.side = side;
    page.orient = orient;
    return page;
}

Page RenderBillPage(const Currency& currency, const PageOptions& options) {
    CheckOptions(options);
    // Every bill has a serial number of its own; a page's seed picks it.
    const auto serial = static_cast<std::uint32_t>(SplitMix64(0x5E41A1ull << 32 ^ options.seed).Next() % 100000000u);
    // The serial depends on the seed alone, so equal options give the same bill; the remainder
    // keeps it to eight digits at most.
    BillDesign bill(currency, options.denomination, options.side, options.resolution, serial);
    const Placement<BillDesign> placement(bill, options);
    return PageWriter(options).Render([&](int x, int y) { return placement.At(x, y); });
}

Page BlankPage(const PageOptions& options) {
    CheckOptions(options);
    // An empty optional at every pixel means no bill there, leaving just the background with the
    // lid margins and noise asked for.
    return PageWriter(options).Render([](int, int) { return std::optional<BillPixel>{}; });
}

}  // namespace synth
