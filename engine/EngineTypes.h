// SPDX-License-Identifier: GPL-3.0-or-later
// Views over caller-owned images, and the bill box identification finds.
//
//   (0,0) ---- x grows to the right ---->
//     |   topleft ............ topright
//     |     :   leftmost/topmost box  :
//     v   botleft ............ botright
//   y grows downward; coordinates are 16-bit like the scanner's sizes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// A caller's scan: packed 1-bit rows as in PackedBitmap below, or unpadded rows of 24-bit
// RGB pixels. Identification clears a 1-bit scan's dark margins in place and only reads
// a colour scan.
struct ScanView {
    std::uint8_t* pixels = nullptr;
    bool colour = false;
    int resolution = 0;  // pixels per inch
    int width = 0;
    int height = 0;
};

// A PackedBitmap: height rows of bytesPerRow bytes, leftmost pixel in the most
// significant bit, a set bit dark. Every reader checks its reads against these sizes.
struct PageView {
    std::uint8_t* bits = nullptr;
    int bytesPerRow = 0;
    int height = 0;

    std::uint8_t* Row(int y) const {
        return bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow);
    }
    int PixelWidth() const { return bytesPerRow * 8; }
};

// An RgbBitmap: height rows of width * 3 bytes, unpadded.
struct RgbView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

inline int BytesPerRow(int width) { return width > 0 ? (width + 7) / 8 : 0; }

struct Point16 {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const Point16&) const = default;
};

struct BillRegion {
    Point16 topleft, topright, botleft, botright;
    std::int16_t leftmost = 0, rightmost = 0, topmost = 0, botmost = 0;
    bool operator==(const BillRegion&) const = default;
};

// The box of the expected size at the image's first pixel, before any refinement.
inline BillRegion DefaultBillRegion(std::int16_t billW, std::int16_t billH) {
    BillRegion r;
    r.topleft = {0, 0};
    r.topright = {billW, 0};
    r.botleft = {0, billH};
    r.botright = {billW, billH};
    r.leftmost = 0;
    r.rightmost = billW;
    r.topmost = 0;
    r.botmost = billH;
    return r;
}

}  // namespace engine
