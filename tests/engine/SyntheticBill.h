// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up bill on a light page: a solid frame and a blocky pattern that differs by
// seed, enough for every edge search to find a deep dark band at the bill's border.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/engine/TestPages.h"

struct BillLayout {
    int pageWidth, pageHeight;
    int x, y;           // the bill's top-left pixel
    int width, height;  // in pixels
    unsigned seed;
};

TestPage DrawBill(const BillLayout& layout);
// The same page as 24-bit colour: dark pixels (30, 40, 50), light ones (230, 220, 210),
// with each corner's inner square tinted so the corner colours differ.
std::vector<std::uint8_t> ToRgb(const TestPage& page, int tint);
