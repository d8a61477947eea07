// SPDX-License-Identifier: GPL-3.0-or-later
// Scanner effects drawn from a seed, so "--effects --seed N" names one
// reproducible scan: where the bill lies, how skewed, how noisy, and whether
// the lid's dark margins show.
#pragma once

#include <cstdint>

#include "synth/Page.h"

namespace tools {

// Bounds of what a user's placing and a real scanner produce: the bill
// pushed into the glass's corner within a quarter inch, skewed by up to one
// degree either way, up to 2% of pixels noisy, lid margins on half the scans.
inline constexpr double kMaxOffsetInches = 0.25;
inline constexpr double kMaxSkewDegrees = 1.0;
inline constexpr double kMaxNoise = 0.02;

void ApplyScanEffects(synth::PageOptions& page, std::uint32_t seed);

// A careless placing on a worse scanner: the bill anywhere up to two inches along the
// strip from the corner and wherever it fits across it, skewed by up to five degrees,
// up to 5% of pixels noisy, lid margins on half the scans. The bill always lies wholly
// on the page (past the lid's always-cleared bytes), whose size and the bill's
// (billWidth x billHeight pixels, unturned) the caller gives.
inline constexpr double kHardMaxAlongInches = 2.0;
inline constexpr double kHardMaxSkewDegrees = 5.0;
inline constexpr double kHardMaxNoise = 0.05;

void ApplyHardScanEffects(synth::PageOptions& page, int billWidth, int billHeight, std::uint32_t seed);

}  // namespace tools
