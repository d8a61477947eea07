// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/NoteDesign.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "synth/PlainMath.h"
#include "synth/Random.h"

namespace synth {
namespace {

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) { return SplitMix64(a * 0x9E3779B97F4A7C15ull ^ b).Next(); }

std::uint64_t Hash(const std::string& text, std::uint64_t salt) {
    std::uint64_t hash = 1469598103934665603ull ^ salt;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

double UnitOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) / 9007199254740992.0; }

// Inks dark enough to stay below the line-art threshold when worn; tints pale enough to
// stay above it at full strength.
struct Palette {
    double ink[3], tint[3], portrait[3];
};
constexpr Palette kPalettes[] = {
    {{60, 62, 70}, {150, 170, 200}, {50, 60, 90}},    {{120, 40, 40}, {230, 150, 140}, {90, 40, 40}},
    {{30, 70, 120}, {140, 180, 230}, {30, 50, 100}},  {{140, 70, 20}, {240, 190, 120}, {110, 60, 30}},
    {{40, 100, 60}, {150, 210, 160}, {30, 80, 50}},   {{110, 85, 10}, {240, 220, 130}, {100, 70, 20}},
    {{100, 50, 120}, {200, 160, 220}, {80, 40, 100}}, {{30, 100, 110}, {140, 210, 210}, {20, 80, 90}},
};

// Of a pixel centred d inches from a line's centre, the share the line covers: both as
// intervals across the line, so a line thinner than a pixel greys it rather than inks it.
double Overlap(double d, double halfWidth, double pixel) {
    const double covered = std::min(d + pixel / 2, halfWidth) - std::max(d - pixel / 2, -halfWidth);
    return std::clamp(covered / pixel, 0.0, 1.0);
}

// Of a pixel whose centre lies `distance` inches inside (negative: outside) a shape's
// edge, the share inside it.
double Inside(double distance, double pixel) { return std::clamp(0.5 + distance / pixel, 0.0, 1.0); }

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

int DigitCount(std::int32_t value) {
    int count = 1;
    for (std::int32_t rest = value / 10; rest > 0; rest /= 10) ++count;
    return count;
}

}  // namespace

NoteDesign::NoteDesign(const NoteFamily& family, std::int32_t denomination, int side, int resolution,
                       const NoteLook& look)
    : m_resolution(resolution),
      m_side(side),
      m_series(look.series),
      m_value(denomination),
      m_look(look) {
    const NoteDenomination& note = family.Denomination(denomination);
    if (side != 0 && side != 1) throw std::invalid_argument("a note has sides 0 and 1");
    if (look.series < 0 || look.series >= note.series) throw std::invalid_argument("no such series of the note");
    if (resolution < 10) throw std::invalid_argument("resolution too small to draw");
    m_width = note.width * resolution / 100;
    m_height = note.height * resolution / 100;
    m_pixel = 1.0 / resolution;
    m_look.wear = std::clamp(look.wear, 0.0, 1.0);
    const auto index =
        static_cast<std::size_t>(std::find_if(family.denominations.begin(), family.denominations.end(),
                                              [&](const NoteDenomination& d) { return d.id == denomination; }) -
                                 family.denominations.begin());

    // The paper's own margins: the same for both series, as the sheet is cut alike.
    SplitMix64 paper(Hash(family.name, 0x3A46 + index * 7 + static_cast<std::uint64_t>(side)));
    // Wider at the ends than along the long edges, as on most notes.
    const double left = 0.10 + 0.30 * UnitOf(paper.Next()), top = 0.10 + 0.15 * UnitOf(paper.Next());
    const double right = 0.10 + 0.30 * UnitOf(paper.Next()), bottom = 0.10 + 0.15 * UnitOf(paper.Next());
    m_margins = {left, top, right, bottom};
    m_x0 = m_margins.left;
    m_y0 = m_margins.top;
    m_x1 = note.width / 100.0 - m_margins.right;
    m_y1 = note.height / 100.0 - m_margins.bottom;

    m_seed = Hash(family.name, 0x5EED0000ull + index * 131 + static_cast<std::uint64_t>(side) * 17 +
                                   static_cast<std::uint64_t>(look.series) * 7919);
    m_sharedSeed = Hash(family.name, 0x5A4ED00ull + static_cast<std::uint64_t>(side));
    const Palette& palette = kPalettes[(index + static_cast<std::size_t>(look.series) * 3) % std::size(kPalettes)];
    const double w = m_look.wear;
    m_paper = {247 - 10 * w, 243 - 12 * w, 232 - 22 * w};
    // Worn ink has lost part of itself to the paper.
    const double faded = 0.25 * w;
    m_ink = {palette.ink[0] * (1 - faded) + m_paper.r * faded, palette.ink[1] * (1 - faded) + m_paper.g * faded,
             palette.ink[2] * (1 - faded) + m_paper.b * faded};
    m_portraitInk = {palette.portrait[0] * (1 - faded) + m_paper.r * faded,
                     palette.portrait[1] * (1 - faded) + m_paper.g * faded,
                     palette.portrait[2] * (1 - faded) + m_paper.b * faded};
    m_tint = {palette.tint[0], palette.tint[1], palette.tint[2]};

    const double pw = m_x1 - m_x0, ph = m_y1 - m_y0;
    const int digits = DigitCount(denomination);
    m_valueDot = ph * 0.36 / 7;
    const double valueWidth = (digits * 6 - 1) * m_valueDot;
    const bool valueLeft = side == 0;
    m_valueLeft = valueLeft ? m_x0 + 0.12 : m_x1 - 0.12 - valueWidth;
    m_valueTop = look.series == 0 ? m_y0 + 0.12 : m_y1 - 0.12 - 7 * m_valueDot;
    SplitMix64 layout(m_seed);
    m_portraitX = m_x0 + pw * ((side == 0 ? 0.58 : 0.40) + (look.series == 0 ? 0.0 : 0.08));
    m_portraitY = m_y0 + ph * 0.5;
    m_portraitRx = pw * (side == 0 ? 0.16 : 0.22);
    m_portraitRy = ph * 0.36;
    m_lean = UnitOf(layout.Next()) * kPi;
    // The emblem sits where every denomination has it: below the small value at the top
    // right of the front, above the bottom left of the back.
    m_emblemX = side == 0 ? m_x1 - 0.60 : m_x0 + 0.60;
    m_emblemY = side == 0 ? m_y0 + 0.75 : m_y1 - 0.75;
    m_wave = 0.20 + 0.10 * UnitOf(layout.Next());
    m_phase = UnitOf(layout.Next()) * 2 * kPi;
    m_spacing = 0.018 + 0.006 * UnitOf(layout.Next());
    m_crease = note.width / 100.0 * (0.35 + 0.3 * UnitOf(Mix(look.serial, 0xC2EA5E)));
}

// Two families of thin waves crossing: the offset print's background, fading as the tint does.
double NoteDesign::LineCoverage(double x, double y, double fade) const {
    if (fade <= 0) return 0;
    // From 0.002 to 0.005 inch, swelling and thinning over the note as engraved lines do:
    // under a 300 dpi pixel in places, one and a half in others.
    const double halfWidth = 0.0010 + 0.0015 * Noise(x * 0.7 + 3.1, y * 0.7, m_seed ^ 0x11E);
    double coverage = 0;
    const double amplitudes[2] = {0.020, 0.016};
    const double lengths[2] = {m_wave, m_wave * 1.37};
    for (int family = 0; family < 2; ++family) {
        const double k = 2 * kPi / lengths[family];
        const double sign = family == 0 ? 1 : -1;
        const double arg = k * x + sign * m_phase + family * 1.3;
        const double g = y + sign * amplitudes[family] * Sine(arg) + (family == 0 ? 0.0 : 0.15 * x);
        const double slope = sign * amplitudes[family] * k * Cosine(arg) + (family == 0 ? 0.0 : 0.15);
        const double d = (Fraction(g / m_spacing + 0.5) - 0.5) * m_spacing / std::sqrt(1 + slope * slope);
        coverage = std::max(coverage, Overlap(d, halfWidth, m_pixel));
    }
    return coverage * fade;
}

// An oval of hatching whose strokes turn and thicken with a smooth noise, as an engraved
// portrait's shading does; its rim a solid ring.
double NoteDesign::PortraitCoverage(double x, double y) const {
    const double ex = (x - m_portraitX) / m_portraitRx, ey = (y - m_portraitY) / m_portraitRy;
    const double r = std::sqrt(ex * ex + ey * ey);
    if (r > 1.05) return 0;
    const double radius = std::min(m_portraitRx, m_portraitRy);
    const double rim = Inside(0.015 - std::fabs(r - 1) * radius, m_pixel);
    if (r > 1) return rim;
    const double shade = Noise(x, y, m_seed);
    const double angle = m_lean + 2.2 * Noise(x + 17.3, y + 5.1, m_seed);
    const double pitch = 0.022;
    const double across = (x * Cosine(angle) + y * Sine(angle)) / pitch;
    const double d = (Fraction(across + 0.5) - 0.5) * pitch;
    const double stroke = Overlap(d, pitch * (0.10 + 0.32 * shade), m_pixel);
    return std::max(rim, stroke);
}

double NoteDesign::DigitsCoverage(double x, double y, double left, double top, double dot, std::int32_t value) const {
    const int digits = DigitCount(value);
    const double du = (x - left) / dot, dv = (y - top) / dot;
    if (du < -1 || dv < -1 || du > digits * 6 || dv > 8) return 0;
    double coverage = 0;
    // The dots around this point: a dot is a square cell of the 5 x 7 grid.
    for (int row = std::max(0, static_cast<int>(std::floor(dv)) - 1); row <= std::min(6, static_cast<int>(dv) + 1);
         ++row)
        for (int column = std::max(0, static_cast<int>(std::floor(du)) - 1);
             column <= std::min(digits * 6 - 1, static_cast<int>(du) + 1); ++column) {
            const int digit = column / 6, inDigit = column % 6;
            if (inDigit == 5) continue;
            std::int32_t rest = value;
            for (int k = digits - 1 - digit; k > 0; --k) rest /= 10;
            if (((kDotDigits[static_cast<std::size_t>(rest % 10)][static_cast<std::size_t>(row)] >> (4 - inDigit)) &
                 1) == 0)
                continue;
            const double cx = left + (column + 0.5) * dot, cy = top + (row + 0.5) * dot;
            const double inside = dot / 2 - std::max(std::fabs(x - cx), std::fabs(y - cy));
            coverage = std::max(coverage, Inside(inside, m_pixel));
        }
    return coverage;
}

// A row of small glyphs, each drawn from the row's seed and its place, like a line of text.
double NoteDesign::GlyphRowCoverage(double x, double y, double left, double top, double right,
                                    std::uint64_t seed) const {
    const double dot = 0.011;
    if (x < left || x >= right || y < top || y >= top + 7 * dot) return 0;
    const int column = static_cast<int>((x - left) / dot), row = static_cast<int>((y - top) / dot);
    const int glyph = column / 6, inGlyph = column % 6;
    if (inGlyph == 5 || row > 6) return 0;
    const std::uint64_t bits = Mix(seed, static_cast<std::uint64_t>(glyph));
    if ((bits >> 60) == 0) return 0;  // a word space now and then
    if (((bits >> (row * 5 + inGlyph)) & 1) == 0) return 0;
    const double cx = left + (column + 0.5) * dot, cy = top + (row + 0.5) * dot;
    return Inside(dot / 2 - std::max(std::fabs(x - cx), std::fabs(y - cy)), m_pixel);
}

// Near each corner of the print, a motif of its own: windows of hatching, three by three,
// some lit, as the architecture that differs from note to note.
double NoteDesign::CornerMotifCoverage(double x, double y) const {
    constexpr double kBlock = 0.26, kInset = 0.04;
    const double fromLeft = x - m_x0 - kInset, fromRight = m_x1 - kInset - x;
    const double fromTop = y - m_y0 - kInset, fromBottom = m_y1 - kInset - y;
    const bool left = fromLeft >= 0 && fromLeft < 3 * kBlock, right = fromRight >= 0 && fromRight < 3 * kBlock;
    const bool top = fromTop >= 0 && fromTop < 3 * kBlock, bottom = fromBottom >= 0 && fromBottom < 3 * kBlock;
    if (!(left || right) || !(top || bottom)) return 0;
    const int corner = top ? (left ? 0 : 1) : (left ? 3 : 2);
    const int column = static_cast<int>((left ? fromLeft : fromRight) / kBlock);
    const int row = static_cast<int>((top ? fromTop : fromBottom) / kBlock);
    const std::uint64_t bits = Mix(m_seed, 0xC0A7 + static_cast<std::uint64_t>(corner));
    if (((bits >> (row * 3 + column)) & 1) == 0) return 0;
    const double pitch = 0.03;
    const double along = ((corner % 2 == 0) ? x + y : x - y) / pitch;
    return Overlap((Fraction(along + 0.5) - 0.5) * pitch, 0.006, m_pixel);
}

// Twelve stars on a ring, the same on every denomination.
double NoteDesign::EmblemCoverage(double x, double y) const {
    const double dx = x - m_emblemX, dy = y - m_emblemY;
    const double ring = 0.28, star = 0.035;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (std::fabs(r - ring) > star + m_pixel) return 0;
    double best = 1e9;
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        const double sx = m_emblemX + ring * Cosine(a), sy = m_emblemY + ring * Sine(a);
        best = std::min(best, std::hypot(x - sx, y - sy));
    }
    return Inside(star - best, m_pixel);
}

// The dense print: value numerals, portrait, text rows, emblem, serial number.
double NoteDesign::SolidCoverage(double x, double y) const {
    double c = DigitsCoverage(x, y, m_valueLeft, m_valueTop, m_valueDot, m_value);
    c = std::max(c, CornerMotifCoverage(x, y));
    // The value again, smaller, in the corners the large one leaves, where the corner
    // engine looks: the front's upper right and both lower corners, the back's upper left
    // and lower right (as far as the large one is not there).
    const double smallDot = 0.035;
    const double smallWidth = (DigitCount(m_value) * 6 - 1) * smallDot;
    const double smallTop = m_y0 + 0.10, smallBottom = m_y1 - 0.10 - 7 * smallDot;
    const double smallLeft = m_x0 + 0.10, smallRight = m_x1 - 0.10 - smallWidth;
    if (m_side == 0) {
        c = std::max(c, DigitsCoverage(x, y, smallRight, smallTop, smallDot, m_value));
        c = std::max(c, DigitsCoverage(x, y, smallRight, smallBottom, smallDot, m_value));
        if (m_series == 0) c = std::max(c, DigitsCoverage(x, y, smallLeft, smallBottom, smallDot, m_value));
    } else {
        c = std::max(c, DigitsCoverage(x, y, smallLeft, smallTop, smallDot, m_value));
        if (m_series == 0) c = std::max(c, DigitsCoverage(x, y, smallRight, smallBottom, smallDot, m_value));
    }
    c = std::max(c, PortraitCoverage(x, y));
    c = std::max(c, EmblemCoverage(x, y));
    const double pw = m_x1 - m_x0;
    const double ownRow = m_series == 0 ? m_valueTop + 7 * m_valueDot + 0.08 : m_y0 + 0.12;
    const double rowLeft = m_side == 0 ? m_x0 + 0.12 : m_x0 + 0.40 * pw;
    c = std::max(c, GlyphRowCoverage(x, y, rowLeft, ownRow, rowLeft + 0.45 * pw, Mix(m_seed, 1)));
    // The bank's name: one row every denomination prints in the same place.
    c = std::max(c, GlyphRowCoverage(x, y, m_x0 + 0.12, m_y1 - 0.32, m_x0 + 0.12 + 2.4, m_sharedSeed));
    if (m_side == 1) {
        // Clear of the large value, wherever the series puts it.
        const double serialLeft = m_x1 - 0.80 - 47 * 0.018;
        c = std::max(c, DigitsCoverage(x, y, serialLeft, m_series == 0 ? m_y1 - 0.20 : m_y0 + 0.12, 0.018,
                                       static_cast<std::int32_t>(m_look.serial % 90000000u + 10000000u)));
    }
    return c;
}

double NoteDesign::Noise(double x, double y, std::uint64_t seed) const {
    const double gx = x / 0.15, gy = y / 0.15;
    const double fx = std::floor(gx), fy = std::floor(gy);
    const auto corner = [&](double cx, double cy) {
        const auto key = static_cast<std::uint64_t>(static_cast<std::int64_t>(cx) * 73856093 ^
                                                    static_cast<std::int64_t>(cy) * 19349663);
        return UnitOf(Mix(seed, key));
    };
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(gx - fx), ty = smooth(gy - fy);
    const double top = corner(fx, fy) * (1 - tx) + corner(fx + 1, fy) * tx;
    const double bottom = corner(fx, fy + 1) * (1 - tx) + corner(fx + 1, fy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

Rgb NoteDesign::At(int u, int v) const {
    const double x = (u + 0.5) * m_pixel, y = (v + 0.5) * m_pixel;
    Colour c = m_paper;
    const double w = m_look.wear;
    double rub = 1;  // how much of the print a fold has left
    if (w > 0) {
        // Stains: soft patches where handling darkened the paper.
        const double stain = std::max(0.0, Noise(x * 0.4, y * 0.4, Mix(m_look.serial, 0x57A1)) - 0.55) * 0.25 * w;
        c = {c.r * (1 - stain), c.g * (1 - stain), c.b * (1 - stain * 1.3)};
        const double fold = std::fabs(x - m_crease);
        if (fold < 0.02) rub = 1 - 0.5 * w * (1 - fold / 0.02);
    }
    const bool printed = x >= m_x0 && x < m_x1 && y >= m_y0 && y < m_y1;
    if (printed) {
        const double depth = std::min({x - m_x0, m_x1 - x, y - m_y0, m_y1 - y});
        const double fade = Smooth(depth / 0.25);
        // A pale wash of the tint, in bands, fading out toward the margin.
        const double tint = 0.45 * fade * (0.55 + 0.45 * Noise(x * 0.5, y * 0.5, m_seed ^ 0x7147)) * rub;
        c = {c.r + (m_tint.r - c.r) * tint, c.g + (m_tint.g - c.g) * tint, c.b + (m_tint.b - c.b) * tint};
        const double solid = SolidCoverage(x, y) * rub;
        const double line = LineCoverage(x, y, fade) * rub * (1 - solid);
        const Colour& ink = solid > 0 && PortraitCoverage(x, y) > 0 ? m_portraitInk : m_ink;
        const double total = std::min(1.0, solid + line);
        c = {c.r + (ink.r - c.r) * total, c.g + (ink.g - c.g) * total, c.b + (ink.b - c.b) * total};
    }
    const auto byte = [](double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

}  // namespace synth
