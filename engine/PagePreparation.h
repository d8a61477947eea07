// SPDX-License-Identifier: GPL-3.0-or-later
// Making the bitonal page and clearing the dark bands a scanner lid leaves at its sides.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Currency.h"
#include "engine/EngineTypes.h"

namespace engine {

// Writes exactly height * BytesPerRow(width) bytes; a pixel is dark when its three bytes
// add up to less than 574.
void ConvertRgbToBitonal(const std::uint8_t* rgb, std::uint8_t* bits, int width, int height);

// The scan as a bitonal page: a 1-bit scan in place, a colour one converted into
// storage, which must outlive the page. Negative sizes describe no pixels.
PageView BitonalPageOf(const ScanView& scan, std::vector<std::uint8_t>& storage);

// 1 when more bytes of the two side bands are dark (7 or 8 dark pixels) than light.
int HasDarkMargins(const PageView& page, const DarkPixelCount& dark);
void ClearDarkMargins(const PageView& page, const DarkPixelCount& dark);

}  // namespace engine
