// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PnmEncode.h"

#include <stdexcept>

namespace tools {
namespace {

// Builds binary PBM and PPM files in memory: a short text header, then the pixel bytes copied
// unchanged.
std::string Encode(const char* magic, const char* maxval, int width, int height, std::size_t rowBytes,
                   std::span<const std::uint8_t> pixels) {
    const std::size_t size = rowBytes * static_cast<std::size_t>(height);
    // A negative dimension would wrap to a huge unsigned size, so the signs are tested too.
    // Surplus input bytes are allowed and not copied.
    if (width < 0 || height < 0 || pixels.size() < size)
        throw std::invalid_argument("bitmap smaller than its stated size");
    std::string out = std::string(magic) + "\n" + std::to_string(width) + " " + std::to_string(height) + "\n" + maxval;
    out.append(reinterpret_cast<const char*>(pixels.data()), size);
    return out;
}

}  // namespace

std::string EncodePbm(int width, int height, std::span<const std::uint8_t> packed) {
    // Rounds up to whole bytes: width 10 gives 17 / 8 = 2 bytes a row.
    return Encode("P4", "", width, height, (static_cast<std::size_t>(width) + 7) / 8, packed);
}

std::string EncodePpm(int width, int height, std::span<const std::uint8_t> rgb) {
    return Encode("P6", "255\n", width, height, static_cast<std::size_t>(width) * 3, rgb);
}

}  // namespace tools
