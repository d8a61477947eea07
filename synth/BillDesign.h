// SPDX-License-Identifier: GPL-3.0-or-later
// The printed face of one synthetic bill, pixel by pixel at one resolution.
//
//   +--frame (half-tone, dark enough for an edge search)-------------+
//   | [corner field: 3x3 blocks]   [artwork]          [corner field] |
//   | [corner field]                                  [corner field] |
//   +----------------------------------------------------------------+
//
// Each corner field is one inch square, tinted in colours of its own; its blocks are
// the corner's pattern. Half-tones (the frame, and level 1 in the fields) are a
// checkerboard of squares a fiftieth of an inch wide, whatever the resolution drawn, so
// no byte of the frame is mostly dark at 100 or 300 dpi and margin clearing never eats
// into the bill. Between the fields lies the
// artwork (Artwork.h): a medallion with a portrait and the value's bars, fine waves,
// glyph rows and the bill's serial number.
#pragma once

#include <array>
#include <cstdint>

#include "synth/Artwork.h"
#include "synth/CornerPatterns.h"
#include "synth/Currency.h"

namespace synth {

struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;
};

struct BillPixel {
    bool dark = false;
    Rgb colour;
};

class BillDesign {
public:
    // Throws std::invalid_argument for a denomination the currency lacks, a side other
    // than 0 or 1, or a bill too small to draw at that resolution. The serial number is
    // printed as eight digits.
    BillDesign(const Currency& currency, std::int32_t denomination, int side, int resolution, std::uint32_t serial = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The pixel at column u and row v of the upright face, 0 <= u < Width(), 0 <= v < Height().
    BillPixel At(int u, int v) const;

private:
    int Level(int u, int v, int corner) const;

    int m_width, m_height;
    int m_field, m_frame, m_block;  // corner field side, frame depth, pattern block side (pixels)
    int m_resolution;
    int m_index, m_side;
    std::array<CornerPattern, 4> m_patterns;
    std::array<Rgb, 4> m_cornerInk, m_cornerPaper;
    Rgb m_ink, m_portraitInk, m_paper;
    Artwork m_artwork;
};

}  // namespace synth
