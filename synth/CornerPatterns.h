// SPDX-License-Identifier: GPL-3.0-or-later
// The coarse block patterns that tell the corners of the bills apart.
#pragma once

#include <array>
#include <cstdint>

namespace synth {

// A corner's pattern: 3 x 3 blocks, row by row as seen on the upright face; each block
// is 0 (paper), 1 (half-tone) or 2 (solid ink).
constexpr int kPatternBlocks = 3;
using CornerPattern = std::array<std::uint8_t, kPatternBlocks * kPatternBlocks>;

// Sum of block differences, in half-tone steps.
int PatternDistance(const CornerPattern& a, const CornerPattern& b);
CornerPattern Rotated180(const CornerPattern& p);

// The pattern of one corner (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left of
// the upright face) of the denomination at index on a side, for a currency of count
// denominations. A corner shares the image corner with the diagonally opposite corner
// turned round, so patterns are chosen far apart from every pattern that can appear in
// the same image corner: far for other denominations, less so for the same one.
const CornerPattern& FaceCornerPattern(int count, int index, int side, int corner);

}  // namespace synth
