// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/Artwork.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth/PlainMath.h"
#include "synth/Random.h"

namespace synth {
namespace {

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) { return SplitMix64(a * 0x9E3779B97F4A7C15ull ^ b).Next(); }

// Dot (column, row) of a 5 x 7 glyph cell; dots are square, `dot` pixels a side.
bool DotAt(int du, int dv, int dot, int& column, int& row) {
    if (du < 0 || dv < 0 || dot <= 0) return false;
    column = du / dot;
    row = dv / dot;
    return column < 5 && row < 7;
}

}  // namespace

Artwork::Artwork(const ArtworkLayout& layout) : m_layout(layout) {
    m_x0 = layout.field + Pixels(0.25);
    m_x1 = layout.width - layout.field - Pixels(0.25);
    m_y0 = Pixels(0.35);
    m_y1 = layout.height - Pixels(0.35);
    const int span = std::max(0, m_x1 - m_x0);
    // The portrait takes the left part of the medallion on side 0 and the right on side 1.
    m_portrait0 = layout.side == 0 ? m_x0 : m_x0 + span * 55 / 100;
    m_portrait1 = layout.side == 0 ? m_x0 + span * 45 / 100 : m_x1;
    SplitMix64 random(Mix(layout.seed, 0xA27));
    m_wave = 0.30 + random.Below(1000) / 1000.0 * 0.25;
    m_phase = random.Below(1000) / 1000.0 * 2 * kPi;
    m_lean = random.Below(1000) / 1000.0 * kPi;
}

int Artwork::Pixels(double inches) const { return static_cast<int>(std::lround(inches * m_layout.resolution)); }

Ink Artwork::At(int u, int v) const {
    if (u >= m_x0 && u < m_x1 && v >= m_y0 && v < m_y1) return Medallion(u, v);
    // Kept clear of the frame and of the corner fields, so edges and corners read as before.
    const int gap = Pixels(0.06);
    if (u < m_layout.field + gap || u >= m_layout.width - m_layout.field - gap) return Ink::Paper;
    if (v < m_layout.frame + gap || v >= m_layout.height - m_layout.frame - gap) return Ink::Paper;
    if (u < m_x0 - gap || u >= m_x1 + gap) return Guilloche(u, v) ? Ink::Line : Ink::Paper;
    if (v < m_y0) return GlyphRow(u, v, m_layout.frame + gap, Mix(m_layout.seed, 1)) ? Ink::Line : Ink::Paper;
    if (v >= m_y1 + gap) {
        if (Serial(u, v)) return Ink::Line;
        return GlyphRow(u, v, m_y1 + gap, Mix(m_layout.seed, 2)) ? Ink::Line : Ink::Paper;
    }
    return Ink::Paper;
}

Ink Artwork::Medallion(int u, int v) const {
    const int line = std::max(1, Pixels(0.05));
    if (m_x1 - m_x0 < 8 || m_y1 - m_y0 < 8) return Ink::Paper;
    if (u < m_x0 + line || u >= m_x1 - line || v < m_y0 + line || v >= m_y1 - line) return Ink::Line;
    if (u >= m_portrait0 && u < m_portrait1) return Portrait(u, v) ? Ink::Portrait : Ink::Paper;
    // The value bars, upright on side 0 and lying on side 1, in the rest of the medallion.
    const int b0 = m_layout.side == 0 ? m_portrait1 : m_x0 + line, b1 = m_layout.side == 0 ? m_x1 - line : m_portrait0;
    const int along = m_layout.side == 0 ? u - b0 : v - m_y0;
    const int span = m_layout.side == 0 ? b1 - b0 : m_y1 - m_y0;
    const int pitch = span / (m_layout.bars + 1);
    if (pitch < 2 || along < 0) return Ink::Paper;
    const int index = along / pitch;
    const bool bar = index >= 1 && index <= m_layout.bars && along % pitch < pitch / 2;
    return bar ? Ink::Line : Ink::Paper;
}

// An oval of hatching: the strokes turn and thicken with the noise, as shading does on
// an engraved face.
bool Artwork::Portrait(int u, int v) const {
    const double cx = (m_portrait0 + m_portrait1) / 2.0, cy = (m_y0 + m_y1) / 2.0;
    const double rx = (m_portrait1 - m_portrait0) / 2.0 - Pixels(0.08), ry = (m_y1 - m_y0) / 2.0 - Pixels(0.08);
    if (rx <= 0 || ry <= 0) return false;
    const double ex = (u - cx) / rx, ey = (v - cy) / ry;
    const double r2 = ex * ex + ey * ey;
    if (r2 > 1) return false;
    if (r2 > 0.86) return true;  // the oval's rim
    const double x = Inches(u), y = Inches(v);
    const double shade = Noise(x, y);
    const double angle = m_lean + 2.2 * Noise(x + 17.3, y + 5.1);
    const double across = (x * Cosine(angle) + y * Sine(angle)) / 0.045;
    return Fraction(across) < 0.15 + 0.6 * shade;
}

// Two families of waves crossing, as on the margins of a printed note.
bool Artwork::Guilloche(int u, int v) const {
    const double x = Inches(u), y = Inches(v);
    const double spacing = 0.07;
    const double a = (y + 0.05 * Sine(2 * kPi * x / 0.11 + m_phase) + 0.03 * Sine(2 * kPi * y / m_wave)) / spacing;
    const double b = (y - 0.05 * Sine(2 * kPi * x / 0.13 - m_phase) + 0.02 * x) / spacing;
    return Fraction(a) < 0.22 || Fraction(b) < 0.18;
}

// A row of small glyphs, each drawn from the row's seed and its place.
bool Artwork::GlyphRow(int u, int v, int top, std::uint64_t rowSeed) const {
    const int dot = std::max(1, Pixels(0.016));
    const int pitch = 6 * dot;
    int column = 0, row = 0;
    const int du = u - (m_layout.field + Pixels(0.1));
    if (du < 0 || !DotAt(du % pitch, v - top, dot, column, row)) return false;
    const std::uint64_t glyph = Mix(rowSeed, static_cast<std::uint64_t>(du / pitch));
    if ((glyph >> 60) == 0) return false;  // a word space now and then
    return ((glyph >> (row * 5 + column)) & 1) != 0;
}

bool Artwork::Serial(int u, int v) const {
    const int dot = std::max(1, Pixels(0.018));
    const int pitch = 7 * dot;
    const int left = m_x1 - 8 * pitch;
    int column = 0, row = 0;
    const int du = u - left;
    if (du < 0 || du >= 8 * pitch || !DotAt(du % pitch, v - (m_y1 + Pixels(0.06)), dot, column, row)) return false;
    std::uint32_t rest = m_layout.serial;
    for (int k = 7 - du / pitch; k > 0; --k) rest /= 10;
    const auto& digit = kDotDigits[rest % 10];
    return ((digit[static_cast<std::size_t>(row)] >> (4 - column)) & 1) != 0;
}

// Value noise on a lattice of 0.15 inch, smoothly interpolated.
double Artwork::Noise(double x, double y) const {
    const double gx = x / 0.15, gy = y / 0.15;
    const double fx = std::floor(gx), fy = std::floor(gy);
    const auto corner = [&](double cx, double cy) {
        const auto key = static_cast<std::uint64_t>(static_cast<std::int64_t>(cx) * 73856093 ^
                                                    static_cast<std::int64_t>(cy) * 19349663);
        return static_cast<double>(Mix(m_layout.seed, key) >> 11) / 9007199254740992.0;
    };
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(gx - fx), ty = smooth(gy - fy);
    const double top = corner(fx, fy) * (1 - tx) + corner(fx + 1, fy) * tx;
    const double bottom = corner(fx, fy + 1) * (1 - tx) + corner(fx + 1, fy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace synth
