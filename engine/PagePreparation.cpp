// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PagePreparation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/FastCount.h"

namespace engine {
namespace {

constexpr int kMinMarginRow = 66;  // narrower pages are never cleared
constexpr int kBandStart = 3;      // the three bytes at each row end are never judged
constexpr int kBandBytes = 30;
constexpr int kVerdictRows = 32;  // rows counted between looks at the verdict

bool IsDarkByte(std::uint8_t v, const DarkPixelCount& dark) { return dark[v] >= 7; }

// Dark flags (0 or 1) for n pixels, for the pixels the vector kernel leaves.
void DarkFlags(const std::uint8_t* px, int n, std::uint8_t* flags) {
    for (int i = 0; i < n; ++i)
        flags[i] = static_cast<std::uint8_t>(px[3 * i] + px[3 * i + 1] + px[3 * i + 2] < kLightSum);
}

// Eight flags, the first in the lowest address, to one page byte with the first pixel
// in the most significant bit: the multiplication moves flag i to bit 63 - i, and no two
// of its partial products overlap.
inline std::uint8_t PackFlags(const std::uint8_t* flags) {
    std::uint64_t v;
    std::memcpy(&v, flags, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return static_cast<std::uint8_t>((v * 0x8040201008040201ULL) >> 56);
}

}  // namespace

PageView BitonalPageOf(const ScanView& scan, std::vector<std::uint8_t>& storage) {
    const int width = std::max(scan.width, 0), height = std::max(scan.height, 0);
    const int bytesPerRow = BytesPerRow(width);
    PageView page{scan.pixels, bytesPerRow, height};
    if (scan.colour) {
        storage.resize(static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(height));
        ConvertRgbToBitonal(scan.pixels, storage.data(), width, height);
        page.bits = storage.data();
    }
    return page;
}

void ConvertRgbToBitonal(const std::uint8_t* rgb, std::uint8_t* bits, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const std::size_t rgbRow = static_cast<std::size_t>(width) * 3;
    const int bytesPerRow = BytesPerRow(width);
    constexpr int kChunk = 512;  // pixels per pass; a multiple of 8
    std::array<std::uint8_t, kChunk> flags;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* px = rgb + static_cast<std::size_t>(y) * rgbRow;
        std::uint8_t* out = bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow);
        int x = 0;
        if (HaveAvx2()) {
            x = ConvertRgbBlocks(px, width, out);
            out += x / 8;
        }
        for (; x < width; x += kChunk) {
            const int n = std::min(kChunk, width - x);
            DarkFlags(px + static_cast<std::size_t>(x) * 3, n, flags.data());
            // The partly filled last byte of a row gets 0 in its unused low bits.
            std::fill(flags.begin() + n, flags.begin() + ((n + 7) & ~7), std::uint8_t{0});
            for (int i = 0; i < n; i += 8) *out++ = PackFlags(flags.data() + i);
        }
    }
}

int HasDarkMargins(const PageView& page, const DarkPixelCount& dark) {
    const int n = page.bytesPerRow;
    if (n < kMinMarginRow) return 0;
    // Every judged byte that is not dark is light, so counting the dark ones is enough.
    std::uint32_t darkBytes = 0;
    const std::uint64_t perRow = 2 * kBandBytes;
    if (IsStandardCount(dark) && static_cast<std::uint64_t>(page.height) * perRow <= UINT32_MAX) {
        // Counted in blocks of rows, stopping once the rows left could not change the
        // verdict: on a page without dark margins, about half way down.
        const std::uint64_t judged = static_cast<std::uint64_t>(page.height) * perRow;
        std::uint64_t sum = 0;
        for (int y = 0; y < page.height; y += kVerdictRows) {
            const int rows = std::min(kVerdictRows, page.height - y);
            sum += CountDarkBandBytes(page.Row(y), n, rows, kBandStart, n - kBandStart - kBandBytes);
            const std::uint64_t left = static_cast<std::uint64_t>(page.height - y - rows) * perRow;
            if (2 * sum > judged) return 1;
            if (2 * (sum + left) <= judged) return 0;
        }
        return 0;
    }
    if (IsStandardCount(dark)) {
        darkBytes = CountDarkBandBytes(page.bits, n, page.height, kBandStart, n - kBandStart - kBandBytes);
    } else {
        std::array<std::uint8_t, 256> isDark{};
        for (int v = 0; v < 256; ++v) isDark[v] = IsDarkByte(static_cast<std::uint8_t>(v), dark);
        for (int y = 0; y < page.height; ++y) {
            const std::uint8_t* left = page.Row(y) + kBandStart;
            const std::uint8_t* right = page.Row(y) + (n - kBandStart - kBandBytes);
            for (int i = 0; i < kBandBytes; ++i) darkBytes += isDark[left[i]] + isDark[right[i]];
        }
    }
    const std::uint32_t judged = static_cast<std::uint32_t>(page.height) * 2 * kBandBytes;
    return darkBytes > judged - darkBytes ? 1 : 0;
}

void ClearDarkMargins(const PageView& page, const DarkPixelCount& dark) {
    const int n = page.bytesPerRow;
    // The end bytes are cleared unconditionally; with fewer than three bytes a row is
    // simply cleared whole.
    const int ends = n < kBandStart ? n : kBandStart;
    // Rows are independent, so each row has its left and then its right end cleared in
    // one visit.
    for (int y = 0; y < page.height; ++y) {
        std::uint8_t* row = page.Row(y);
        for (int i = 0; i < ends; ++i) row[i] = 0;
        for (int i = kBandStart; i < n && IsDarkByte(row[i], dark); ++i) row[i] = 0;
        for (int i = 0; i < ends; ++i) row[n - 1 - i] = 0;
        for (int i = n - 1 - kBandStart; i >= 0 && IsDarkByte(row[i], dark); --i) row[i] = 0;
    }
}

}  // namespace engine
