// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/BillDesign.h"

#include <algorithm>
#include <stdexcept>

namespace synth {
namespace {

// Inks add up to well below the 1-bit conversion's threshold of 574 and papers well
// above it, so a colour scan reduces to the same page as a 1-bit one.
constexpr std::array<Rgb, 8> kInks{{
    {40, 60, 150},
    {150, 40, 40},
    {30, 120, 60},
    {110, 50, 140},
    {160, 100, 20},
    {20, 110, 130},
    {80, 80, 80},
    {140, 40, 110},
}};
constexpr std::array<Rgb, 8> kPapers{{
    {255, 236, 236},
    {236, 255, 236},
    {236, 236, 255},
    {255, 250, 214},
    {214, 246, 255},
    {250, 226, 250},
    {242, 242, 242},
    {255, 240, 220},
}};

int Pixels(int hundredths, int resolution) { return hundredths * resolution / 100; }

// The half-tone is a checkerboard of squares this many to the inch: a physical screen, so a
// picture of the bill at another resolution, scaled to a scan's, shows what the scan shows.
// Each square is whole pixels at 50, 100, 150, 200, 300 and 600 dpi, six at 300 dpi, so no
// byte of a 1-bit frame is mostly dark; at other resolutions a pixel on a square's edge
// takes the blend of the ink and paper it covers, as a camera's would. Coarser squares
// would be whole pixels at 75 dpi too, but leave the feature stage too little to match.
constexpr int kScreenSquaresPerInch = 50;

// Of pixel p's span along one axis, how much lies on even squares, in units where a pixel
// is kScreenSquaresPerInch long and a square `resolution` long.
int EvenShare(int p, int resolution) {
    auto evenUpTo = [resolution](long long x) {
        const long long pair = 2LL * resolution;
        return (x / pair) * resolution + std::min<long long>(x % pair, resolution);
    };
    const long long from = static_cast<long long>(p) * kScreenSquaresPerInch;
    return static_cast<int>(evenUpTo(from + kScreenSquaresPerInch) - evenUpTo(from));
}

std::uint8_t Mix(std::uint8_t ink, std::uint8_t paper, int inkShare, int whole) {
    return static_cast<std::uint8_t>((ink * inkShare + paper * (whole - inkShare) + whole / 2) / whole);
}

// Each currency's bills get artwork of their own, not only each denomination.
std::uint64_t DesignSeed(const Currency& currency, std::int32_t denomination, int side) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : currency.name) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ static_cast<std::uint32_t>(denomination)) * 1099511628211ull;
    return (hash ^ static_cast<std::uint64_t>(side)) * 1099511628211ull;
}

}  // namespace

BillDesign::BillDesign(const Currency& currency, std::int32_t denomination, int side, int resolution,
                       std::uint32_t serial)
    : m_width(Pixels(currency.billWidth - currency.slack, resolution)),
      m_height(Pixels(currency.billHeight - currency.slack, resolution)),
      m_resolution(resolution),
      m_side(side),
      m_artwork(ArtworkLayout{}) {
    auto found = std::find(currency.denominations.begin(), currency.denominations.end(), denomination);
    if (found == currency.denominations.end()) throw std::invalid_argument("the currency has no such denomination");
    if (side != 0 && side != 1) throw std::invalid_argument("a bill has sides 0 and 1");
    if (resolution < 10 || m_width < 4 || m_height < 4) {
        throw std::invalid_argument("resolution or bill too small to draw");
    }
    m_index = static_cast<int>(found - currency.denominations.begin());
    int count = static_cast<int>(currency.denominations.size());

    m_field = std::min({resolution, m_width / 2, m_height / 2});
    m_frame = std::max(1, Pixels(16, resolution));
    m_block = std::max(1, (m_field - m_frame) / kPatternBlocks);
    m_ink = kInks[static_cast<std::size_t>(m_index) % kInks.size()];
    m_portraitInk = kInks[static_cast<std::size_t>(m_index + 4) % kInks.size()];
    m_paper = {250, 248, 240};
    for (int corner = 0; corner < 4; ++corner) {
        auto c = static_cast<std::size_t>(corner);
        m_patterns[c] = FaceCornerPattern(count, m_index, side, corner);
        // Four different tints on one face (corner and 3 * corner are distinct mod 8).
        m_cornerInk[c] = kInks[static_cast<std::size_t>(m_index * 3 + side * 5 + corner + 1) % kInks.size()];
        m_cornerPaper[c] = kPapers[static_cast<std::size_t>(m_index * 5 + side * 3 + corner * 3) % kPapers.size()];
    }
    m_artwork = Artwork({m_width, m_height, resolution, m_field, m_frame, m_index + 2, side,
                         DesignSeed(currency, denomination, side), serial % 100000000u});
}

BillPixel BillDesign::At(int u, int v) const {
    bool left = u < m_field, right = u >= m_width - m_field;
    bool top = v < m_field, bottom = v >= m_height - m_field;
    int corner = -1;
    if (top && left)
        corner = 0;
    else if (top && right)
        corner = 1;
    else if (bottom && right)
        corner = 2;
    else if (bottom && left)
        corner = 3;

    BillPixel pixel;
    if (corner < 0 && u >= m_frame && v >= m_frame && u < m_width - m_frame && v < m_height - m_frame) {
        const Ink ink = m_artwork.At(u, v);
        pixel.dark = ink != Ink::Paper;
        pixel.colour = ink == Ink::Paper ? m_paper : ink == Ink::Line ? m_ink : m_portraitInk;
        return pixel;
    }
    const int level = Level(u, v, corner);
    const Rgb ink = corner >= 0 ? m_cornerInk[static_cast<std::size_t>(corner)] : m_ink;
    const Rgb paper = corner >= 0 ? m_cornerPaper[static_cast<std::size_t>(corner)] : m_paper;
    // The share of the pixel's area that the screen inks, out of kScreenSquaresPerInch squared.
    constexpr int kWhole = kScreenSquaresPerInch * kScreenSquaresPerInch;
    int inkShare = level == 2 ? kWhole : 0;
    if (level == 1) {
        const int evenU = EvenShare(u, m_resolution), evenV = EvenShare(v, m_resolution);
        inkShare = evenU * evenV + (kScreenSquaresPerInch - evenU) * (kScreenSquaresPerInch - evenV);
    }
    pixel.dark = 2 * inkShare >= kWhole;
    pixel.colour = {Mix(ink.r, paper.r, inkShare, kWhole), Mix(ink.g, paper.g, inkShare, kWhole),
                    Mix(ink.b, paper.b, inkShare, kWhole)};
    return pixel;
}

int BillDesign::Level(int u, int v, int corner) const {
    if (u < m_frame || v < m_frame || u >= m_width - m_frame || v >= m_height - m_frame) return 1;
    // Block coordinates counted from the field's inner side of the frame.
    int pu = (corner == 0 || corner == 3) ? u - m_frame : u - (m_width - m_field);
    int pv = (corner == 0 || corner == 1) ? v - m_frame : v - (m_height - m_field);
    int column = std::clamp(pu / m_block, 0, kPatternBlocks - 1);
    int row = std::clamp(pv / m_block, 0, kPatternBlocks - 1);
    return m_patterns[static_cast<std::size_t>(corner)][static_cast<std::size_t>(row * kPatternBlocks + column)];
}

}  // namespace synth
