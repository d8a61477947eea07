#include "engine/FastCount.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

// Loads eight bytes as a number whose most significant bit is the first byte's first
// pixel; bytes at or past `end` read as 0.
std::uint64_t LoadPixels(const std::uint8_t* p, const std::uint8_t* end) {
    std::uint64_t v = 0;
    if (end - p >= 8) {
        std::memcpy(&v, p, 8);
    } else {
        for (std::ptrdiff_t i = 0; i < end - p; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    }
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
}

}  // namespace

bool IsStandardCount(const DarkPixelCount& dark) {
    static const DarkPixelCount standard = MakeDarkPixelCount();
    return dark == standard;
}

// The popcnt instruction is not in the base x86-64 set; these pick it at load time where
// the processor has it.
__attribute__((target_clones("popcnt", "default"))) int CountBitsInBytes(const std::uint8_t* p, int n) {
    int count = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        count += std::popcount(v);
    }
    for (; i < n; ++i) count += std::popcount(static_cast<unsigned>(p[i]));
    return count;
}

__attribute__((target_clones("avx2", "default"))) std::uint32_t CountDarkBandBytes(const std::uint8_t* bits,
                                                                                  int bytesPerRow, int height,
                                                                                  int leftStart, int rightStart) {
    std::uint32_t total = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow);
        // Both bands side by side in one block, padded with light bytes, so the test
        // below runs as straight vector code.
        std::array<std::uint8_t, 64> bytes{};
        std::memcpy(bytes.data(), row + leftStart, 30);
        std::memcpy(bytes.data() + 30, row + rightStart, 30);
        // A byte with 7 or 8 dark pixels has at most one clear bit: its complement is 0
        // or a power of two. Kept in bytes so each vector lane is one page byte.
        std::uint8_t dark = 0;
        for (std::uint8_t b : bytes) {
            const auto clear = static_cast<std::uint8_t>(~b);
            dark = static_cast<std::uint8_t>(dark + ((clear & static_cast<std::uint8_t>(clear - 1)) == 0 ? 1 : 0));
        }
        total += dark;
    }
    return total;
}

__attribute__((target_clones("popcnt", "default"))) std::uint32_t CountCellBlock(const std::uint8_t* first,
                                                                                 std::ptrdiff_t stride, int rows,
                                                                                 int bit, int cell,
                                                                                 const std::uint8_t* end) {
    const std::uint64_t keep = ~std::uint64_t{0} << (64 - cell);
    const std::uint8_t* p = first + (bit >> 3);
    const int shift = bit & 7;
    std::uint32_t count = 0;
    // Rows whose eight-byte window lies wholly before the end take plain loads; the window
    // of the last rows may not.
    int safeRows = rows;
    while (safeRows > 0 && end - (p + (safeRows - 1) * stride) < 8) --safeRows;
    int r = 0;
    for (; r < safeRows; ++r, p += stride) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        count += static_cast<std::uint32_t>(std::popcount((v << shift) & keep));
    }
    for (; r < rows; ++r, p += stride) count += static_cast<std::uint32_t>(std::popcount((LoadPixels(p, end) << shift) & keep));
    return count;
}
