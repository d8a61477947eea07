// SPDX-License-Identifier: GPL-3.0-or-later
// Portable anymap encodings of the project's bitmaps, so that the SANE pnm
// backend can serve a rendered bill as a scan.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tools {

// P4: rows of ceil(width / 8) bytes, most significant bit leftmost and 1 =
// black, which is exactly a PackedBitmap with unpadded rows.
std::string EncodePbm(int width, int height, std::span<const std::uint8_t> packed);

// P6 with maxval 255: an RgbBitmap's bytes as they are.
std::string EncodePpm(int width, int height, std::span<const std::uint8_t> rgb);

}  // namespace tools
