// SPDX-License-Identifier: GPL-3.0-or-later
// What lies between a bill's corner fields: the kind of print a real note carries and a
// feature matcher can hold on to, drawn from a seed so that a bill looks the same on
// every rendering.
//
//   | field | guilloche | glyph row ............................... | guilloche | field |
//   |       |  waves    | [medallion: portrait field | value bars ] |  waves    |       |
//   |       |           | glyph row ................  serial number  |           |       |
//
// The portrait is a field of hatching whose direction and density follow a smooth noise;
// the glyph rows are small dot glyphs; the serial number is the one part that differs
// from bill to bill. Nothing here reaches into a corner field or the frame.
#pragma once

#include <cstdint>

namespace synth {

struct ArtworkLayout {
    int width = 0, height = 0;  // the face, in pixels
    int resolution = 0;
    int field = 0, frame = 0;  // corner field side and frame depth, in pixels
    int bars = 0;              // the denomination's bars in the medallion
    int side = 0;
    std::uint64_t seed = 0;    // the design: currency, denomination and side
    std::uint32_t serial = 0;  // printed as eight digits
};

enum class Ink : std::uint8_t { Paper, Line, Portrait };

class Artwork {
public:
    explicit Artwork(const ArtworkLayout& layout);

    // Column u and row v of the upright face, outside the corner fields and the frame.
    Ink At(int u, int v) const;

private:
    Ink Medallion(int u, int v) const;
    bool Portrait(int u, int v) const;
    bool Guilloche(int u, int v) const;
    bool GlyphRow(int u, int v, int top, std::uint64_t rowSeed) const;
    bool Serial(int u, int v) const;
    double Noise(double x, double y) const;  // smooth, 0..1, x and y in inches
    double Inches(int pixels) const { return static_cast<double>(pixels) / m_layout.resolution; }
    int Pixels(double inches) const;

    ArtworkLayout m_layout;
    int m_x0, m_x1, m_y0, m_y1;      // the medallion
    int m_portrait0, m_portrait1;    // the portrait's columns inside it
    double m_wave, m_phase, m_lean;  // guilloche period (inches), phase, and hatching's base angle
};

}  // namespace synth
