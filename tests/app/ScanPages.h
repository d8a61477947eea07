// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pages with a bill in the top-left corner, and model files made from them, so the
// dialog's answers come from the real engine.

#include <cstdint>
#include <vector>

#include <QString>

#include "tests/app/AppTestSupport.h"

struct Page {
    int width = 0;
    int height = 0;
    int resolution = 0;
    bool colour = false;
    std::vector<std::uint8_t> bytes;  // a PackedBitmap (set bit dark) or an RgbBitmap
};

// A 1-bit page at 300 dpi, width not a multiple of 8; a 24-bit page at 100 dpi.
// The bill's size and its distance from the left edge are in hundredths of an inch.
Page BitonalBillPage(int billWidth = 582, int billHeight = 232, int left = 0, int pageWidth = 1803);
Page ColourBillPage();

// Writes a model file holding the four corners of the page's bill as denomination id.
void WriteModelFor(const QString& path, const Page& page, int id);

// The same from the top-left corner's record alone, with two corners to agree: the bill
// is named from one corner, so the answer is only probable.
void WriteDoubtfulModelFor(const QString& path, const Page& page, int id);

// The page as the scanner would store it: 1-bit with 0 as white, or 24-bit RGB.
TestTiff TiffOf(const Page& page);
