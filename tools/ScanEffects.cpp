// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ScanEffects.h"

#include "synth/Page.h"
#include "synth/Random.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

// Uniform in [0, 1], in steps fine enough for every parameter here.
double Unit(synth::SplitMix64& random) { return random.Below(1'000'001) / 1'000'000.0; }

}  // namespace

void ApplyScanEffects(synth::PageOptions& page, std::uint32_t seed) {
    // A stream of its own, apart from the generator's noise stream that the
    // same seed drives.
    synth::SplitMix64 random(0x5CA77E5ull << 32 | seed);
    const int maxOffset = static_cast<int>(kMaxOffsetInches * page.resolution);
    page.offsetX = static_cast<int>(random.Below(static_cast<std::uint32_t>(maxOffset) + 1));
    page.offsetY = static_cast<int>(random.Below(static_cast<std::uint32_t>(maxOffset) + 1));
    page.skewDegrees = (2 * Unit(random) - 1) * kMaxSkewDegrees;
    page.noise = Unit(random) * kMaxNoise;
    page.lidMargins = random.Below(2) == 1;
    // Where the lid leaves dark bands the engine clears the first bytes of every row,
    // whatever they hold; a bill laid on such a glass lies past them.
    if (page.lidMargins) page.offsetX = std::max(page.offsetX, synth::kAlwaysClearedPixels);
    page.seed = seed;
}

void ApplyHardScanEffects(synth::PageOptions& page, int billWidth, int billHeight, std::uint32_t seed) {
    synth::SplitMix64 random(0x4A2D5CA7ull << 32 | seed);
    page.skewDegrees = (2 * Unit(random) - 1) * kHardMaxSkewDegrees;
    page.noise = Unit(random) * kHardMaxNoise;
    page.lidMargins = random.Below(2) == 1;
    page.seed = seed;
    // The turned bill's box about its centre, whose place the offsets set.
    const double angle = std::fabs(page.skewDegrees) * 3.14159265358979323846 / 180.0;
    const double halfW = (billWidth * std::cos(angle) + billHeight * std::sin(angle)) / 2 + 2;
    const double halfH = (billWidth * std::sin(angle) + billHeight * std::cos(angle)) / 2 + 2;
    const int leftmost = page.lidMargins ? synth::kAlwaysClearedPixels : 0;
    const int rightmost = page.lidMargins ? page.pageWidth - synth::kAlwaysClearedPixels : page.pageWidth;
    const int lowX = static_cast<int>(std::ceil(leftmost + halfW - billWidth / 2.0));
    const int highX = std::min(static_cast<int>(std::floor(rightmost - halfW - billWidth / 2.0)),
                               lowX + static_cast<int>(kHardMaxAlongInches * page.resolution));
    const int lowY = static_cast<int>(std::ceil(halfH - billHeight / 2.0));
    const int highY = static_cast<int>(std::floor(page.pageHeight - halfH - billHeight / 2.0));
    page.offsetX = lowX + static_cast<int>(random.Below(static_cast<std::uint32_t>(std::max(0, highX - lowX)) + 1));
    page.offsetY = lowY + static_cast<int>(random.Below(static_cast<std::uint32_t>(std::max(0, highY - lowY)) + 1));
}

}  // namespace tools
