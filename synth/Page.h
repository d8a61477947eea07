// SPDX-License-Identifier: GPL-3.0-or-later
// Synthetic scans: a white page as wide as the scanner's glass with one bill in its
// top-left corner, and optional scanner effects, in the engine's two image layouts.
//
// The engine finds the bill's edges by searching inward from a box of the declared
// bill size at the page's first pixel. A bill printed at the full declared size (no
// slack) that lies further in puts its right and bottom edges outside that box, and
// those corners' grids off the bill's corners: with models made from clean pages,
// recognition then stays sure up to about a thirtieth of an inch of offset and half a
// degree of skew. With slack (see Currency) the whole bill stays inside the box, and a
// quarter inch of offset with a degree of skew is named as surely.
//
// Margin clearing always takes the first and last three bytes of every row, which on a
// colour page at 100 dpi is the first 0.24 inch: a bill lying in it loses that strip,
// and is then rarely named. At 300 dpi the strip is thin enough not to matter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "synth/Currency.h"

namespace synth {

struct PageOptions {
    int resolution = 300;  // dots per inch
    bool colour = false;   // 24-bit RGB rows instead of 1-bit rows
    int pageWidth = 2550;  // pixels
    int pageHeight = 846;
    int offsetX = 0;  // the bill's top-left pixel before any skew
    int offsetY = 0;
    double skewDegrees = 0;   // turns the bill about its centre, clockwise on the page when positive
    double noise = 0;         // share of pixels replaced at random, 0..1
    bool lidMargins = false;  // dark bands at both ends of every row where the bill does not cover them
    // The lamp: every colour is multiplied by it. A demo bill's 1-bit pixels are drawn dark or
    // light whatever the lamp; a note's (NotePage.h) are thresholded under it.
    double brightness = 1;
    std::uint32_t seed = 1;  // drives the noise and the bill's serial number
    std::int32_t denomination = 0;
    int side = 0;    // face 0 or 1
    int orient = 0;  // 0 upright, 1 turned by 180 degrees
};

// The page that the program scans for the currency: the glass's 8.5-inch width and the
// bill's height plus half an inch, in 1-bit at 300 dpi or in colour at 100 dpi.
PageOptions DefaultPageOptions(const Currency& currency, bool colour);
// That page with one view of one bill on it.
PageOptions ViewPageOptions(const Currency& currency, bool colour, std::int32_t denomination, int side, int orient);

// Each lid margin covers the first or the last 36 whole bytes of a 1-bit row (the
// same pixels on a colour page): wide enough for the margin test to see mostly dark
// bytes, and ending on a byte boundary so that clearing removes all of it.
constexpr int kLidMarginBytes = 36;
bool InLidMargin(int x, int pageWidth);

// The engine clears the first and last three bytes of every row of a page whose
// margins it finds dark, whatever they hold: a bill on a page with lid margins keeps
// all of itself only when it lies at least this many pixels in.
constexpr int kAlwaysClearedPixels = 3 * 8;

struct Page {
    int width = 0;
    int height = 0;
    int resolution = 0;
    bool colour = false;
    // 1-bit: height rows of BytesPerRow() bytes, leftmost pixel in the most significant
    // bit, a set bit dark. Colour: height rows of width * 3 bytes, red, green, blue.
    std::vector<std::uint8_t> pixels;

    std::size_t BytesPerRow() const;
    // Pixel (x, y) inside the page; on a colour page by the engine's rule, r + g + b < 574.
    bool Dark(int x, int y) const;
};

// Throw std::invalid_argument for sizes that are not positive, a noise outside 0..1,
// and (RenderBillPage) a denomination, side or orient the currency lacks.
Page RenderBillPage(const Currency& currency, const PageOptions& options);
Page BlankPage(const PageOptions& options);  // lid margins and noise as asked, no bill

}  // namespace synth
