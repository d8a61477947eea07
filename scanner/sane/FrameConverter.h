// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the bytes a SANE device delivered into the two page layouts the TIFF
// writers take: packed 1-bit rows (set bit = black, padding bits clear) and RGB rows.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace scanner {

struct FrameLayout {
    bool colour = false;  // three samples per pixel, else one
    int depth = 8;        // 1, 8 or 16 bits per sample
    int bytesPerLine = 0;
    int pixelsPerLine = 0;
    int lines = 0;
};

// True when the layout is one this converter reads and its lines fit bytesPerLine.
bool IsSupportedLayout(const FrameLayout& layout);

// A 1-bit grey frame whose lines have no spare bytes is already the writer's layout,
// once the bits past each line's last pixel are cleared in place.
bool IsPackedBitonal(const FrameLayout& layout);
void ClearPaddingBits(const FrameLayout& layout, std::span<std::uint8_t> data);

// Each returns nullopt when the layout is unsupported or data is shorter than
// lines * bytesPerLine. Grey or colour pages are thresholded at half brightness.
std::optional<std::vector<std::uint8_t>> ToBitonalRows(const FrameLayout& layout, std::span<const std::uint8_t> data);
std::optional<std::vector<std::uint8_t>> ToRgbRows(const FrameLayout& layout, std::span<const std::uint8_t> data);

}  // namespace scanner
