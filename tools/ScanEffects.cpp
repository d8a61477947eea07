#include "tools/ScanEffects.h"

#include "synth/Page.h"
#include "synth/Random.h"

#include <algorithm>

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

}  // namespace tools
