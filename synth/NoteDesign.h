// SPDX-License-Identifier: GPL-3.0-or-later
// The printed face of one note of a NoteFamily, colour by colour at one resolution, the
// way an engraved and offset-printed note is laid out:
//
//   +--paper: an unprinted margin of 0.1 to 0.4 inch, each edge its own-------------+
//   |  +--print: a pale tint and fine wavy lines, both fading out toward the margin+  |
//   |  | [value, large]  own text row             [shared emblem: ring of stars] |  |
//   |  |                 (portrait: hatching)                                    |  |
//   |  | [value] shared text row ........            serial (back)   [value]     |  |
//   |  +-------------------------------------------------------------------------+  |
//   +-------------------------------------------------------------------------------+
//
// That is the front's first series; the back mirrors it, with the small value at its top
// left and bottom right. The emblem and one text row are the same on every denomination and in the same place,
// as a currency's seals and its bank's name are. Every shape is drawn by the share of
// the pixel it covers, so fine lines (under a 300 dpi pixel wide) come out grey and a
// line-art threshold breaks them into dashes. The second series moves the value and the
// portrait, draws other lines and tints. Wear fades the ink, yellows the paper, leaves
// stains and a crease where the serial number places them.
#pragma once

#include <cstdint>

#include "synth/BillDesign.h"
#include "synth/NoteFamily.h"

namespace synth {

// Inches from each edge of the paper to its print.
struct NoteMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class NoteDesign {
public:
    // Throws std::invalid_argument for a denomination the family lacks, a side other
    // than 0 or 1, a series it does not print or a resolution below 10 dpi.
    NoteDesign(const NoteFamily& family, std::int32_t denomination, int side, int resolution, const NoteLook& look);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const NoteMargins& Margins() const { return m_margins; }

    // The colour at column u and row v of the upright face, 0 <= u < Width(), 0 <= v < Height().
    Rgb At(int u, int v) const;

private:
    struct Colour {
        double r, g, b;
    };
    double LineCoverage(double x, double y, double fade) const;
    double PortraitCoverage(double x, double y) const;
    double SolidCoverage(double x, double y) const;
    double DigitsCoverage(double x, double y, double left, double top, double dot, std::int32_t value) const;
    double GlyphRowCoverage(double x, double y, double left, double top, double right, std::uint64_t seed) const;
    double EmblemCoverage(double x, double y) const;
    double CornerMotifCoverage(double x, double y) const;
    double Noise(double x, double y, std::uint64_t seed) const;  // smooth, 0..1, lattice of 0.15 inch

    int m_width, m_height, m_resolution;
    double m_pixel;  // inches
    int m_side, m_series;
    std::int32_t m_value;
    NoteLook m_look;
    NoteMargins m_margins;
    double m_x0, m_y0, m_x1, m_y1;  // the print area, inches
    std::uint64_t m_seed;           // denomination, side and series
    std::uint64_t m_sharedSeed;     // the family's and side's: print every denomination shares
    Colour m_paper, m_ink, m_tint, m_portraitInk;
    double m_valueDot, m_valueLeft, m_valueTop;
    double m_portraitX, m_portraitY, m_portraitRx, m_portraitRy, m_lean;
    double m_emblemX, m_emblemY;
    double m_wave, m_phase, m_spacing;
    double m_crease;  // inches from the left, where the note was folded
};

// Luminance of a colour by the weights a line-art scanner thresholds at half.
inline bool LineArtDark(const Rgb& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b < 128; }

}  // namespace synth
