// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "synth/BillDesign.h"
#include "synth/CornerPatterns.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace {

using synth::CornerPattern;

// Checks that the synthetic bills can be told apart. The corner tests collect the patterns that
// can appear in one image corner and measure the distance between every two of them. The colour
// tests sample BillDesign directly for corner means and render whole pages to check ink against
// paper. The last test compares complete pages across denominations and sides.
struct View {
    int index;
    CornerPattern pattern;
};

// Everything that can show in one image corner: each face's own corner upright, and
// the diagonally opposite corner of each face turned round.
std::vector<View> ViewsOfImageCorner(int count, int corner) {
    std::vector<View> views;
    for (int index = 0; index < count; ++index) {
        for (int side = 0; side < 2; ++side) {
            // Four views for each denomination, two for each side, so a count of 6 gives 24 views.
            views.push_back({index, synth::FaceCornerPattern(count, index, side, corner)});
            // Adding 2 modulo 4 reaches the opposite corner, for example 1 to 3 and 3 to 1. The
            // pattern itself is turned as well, since a half turn moves the corner and rotates
            // what is in it.
            views.push_back({index, synth::Rotated180(synth::FaceCornerPattern(count, index, side, (corner + 2) % 4))});
        }
    }
    return views;
}

TEST(CornerPatterns, EveryViewOfAnImageCornerIsFarFromTheOthers) {
    // In half-tone steps over 3 x 3 blocks: 6 is about 6000 in the engine's mismatch,
    // well past a threshold of 3300 plus its runner-up margin.
    for (int count : {1, 4, 5, 6}) {
        for (int corner = 0; corner < 4; ++corner) {
            auto views = ViewsOfImageCorner(count, corner);
            for (std::size_t a = 0; a < views.size(); ++a) {
                // Starting after the first view visits each pair once and never compares a view
                // with itself.
                for (std::size_t b = a + 1; b < views.size(); ++b) {
                    // Mixing up two views of the same denomination still names the right bill, so
                    // half the distance is enough there.
                    int least = views[a].index == views[b].index ? 3 : 6;
                    EXPECT_GE(synth::PatternDistance(views[a].pattern, views[b].pattern), least)
                        << "count " << count << " corner " << corner << " views " << a << "," << b;
                }
            }
        }
    }
}

// Repeated calls must agree, and with a count of 6 the valid indexes end at 5 and the valid
// corners at 3.
TEST(CornerPatterns, DependOnlyOnTheCountOfDenominations) {
    EXPECT_EQ(synth::FaceCornerPattern(6, 2, 1, 3), synth::FaceCornerPattern(6, 2, 1, 3));
    EXPECT_THROW(synth::FaceCornerPattern(6, 6, 0, 0), std::invalid_argument);
    EXPECT_THROW(synth::FaceCornerPattern(6, 0, 0, 4), std::invalid_argument);
}

// Averages a square whose top-left pixel is given. The caller keeps the square inside the face and
// the size above 0, as the sum is divided by the pixel count. The division drops fractions, so
// means less than one level apart can come out equal.
synth::Rgb MeanColour(const synth::BillDesign& bill, int u0, int v0, int size) {
    long sum[3] = {0, 0, 0};
    for (int v = v0; v < v0 + size; ++v) {
        for (int u = u0; u < u0 + size; ++u) {
            synth::Rgb c = bill.At(u, v).colour;
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
        }
    }
    long n = static_cast<long>(size) * size;
    return {static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
            static_cast<std::uint8_t>(sum[2] / n)};
}

TEST(ColourDesign, TheFourCornersOfAFaceHaveDifferentMeanColours) {
    const auto& currency = synth::DemoCurrency();
    for (std::int32_t denomination : currency.denominations) {
        for (int side = 0; side < 2; ++side) {
            synth::BillDesign bill(currency, denomination, side, 100);
            // Each square is 10 pixels wide and lies 10 pixels in from both edges; on the right it
            // covers w - 20 to w - 11.
            int s = 10, w = bill.Width(), h = bill.Height();
            // Where the engine measures a corner's colour at 100 dpi.
            std::array<synth::Rgb, 4> means{MeanColour(bill, s, s, s), MeanColour(bill, w - 2 * s, s, s),
                                            MeanColour(bill, w - 2 * s, h - 2 * s, s),
                                            MeanColour(bill, s, h - 2 * s, s)};
            std::set<std::tuple<int, int, int>> distinct;
            for (const auto& m : means) distinct.insert({m.r, m.g, m.b});
            // Equal colours collapse in the set, so fewer than four entries means two corners
            // share a mean.
            EXPECT_EQ(distinct.size(), 4u) << denomination << " side " << side;
        }
    }
}

TEST(ColourDesign, InkAndPaperFallOnTheirSidesOfTheOneBitThreshold) {
    for (int side = 0; side < 2; ++side) {
        synth::PageOptions o = synth::DefaultPageOptions(synth::DemoCurrency(), true);
        o.side = side;
        o.denomination = synth::DemoCurrency().denominations.back();
        synth::Page p = synth::RenderBillPage(synth::DemoCurrency(), o);
        // Three bytes make one pixel, with a sum from 0 to 765.
        for (std::size_t i = 0; i < p.pixels.size(); i += 3) {
            int sum = p.pixels[i] + p.pixels[i + 1] + p.pixels[i + 2];
            // No pixel may land from 450 to 650, which leaves room on both sides of a threshold
            // within that band.
            ASSERT_TRUE(sum < 450 || sum > 650) << "pixel " << i / 3 << " sums to " << sum;
        }
    }
}

TEST(Design, FacesAndDenominationsLookDifferent) {
    const auto& currency = synth::DemoCurrency();
    std::set<std::vector<std::uint8_t>> pages;
    for (std::int32_t denomination : currency.denominations) {
        for (int side = 0; side < 2; ++side) {
            synth::PageOptions o = synth::DefaultPageOptions(currency, false);
            o.denomination = denomination;
            o.side = side;
            pages.insert(synth::RenderBillPage(currency, o).pixels);
        }
    }
    // Pages with identical bytes collapse in the set, so the full count proves that every
    // denomination and side renders differently.
    EXPECT_EQ(pages.size(), currency.denominations.size() * 2);
}

}  // namespace
