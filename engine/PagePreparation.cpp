#include "engine/PagePreparation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/FastCount.h"

namespace {

constexpr int kLightSum = 574;      // three bytes adding up to this or more are light
constexpr int kMinMarginRow = 66;   // narrower pages are never cleared
constexpr int kBandStart = 3;       // the three bytes at each row end are never judged
constexpr int kBandBytes = 30;

bool IsDarkByte(std::uint8_t v, const DarkPixelCount& dark) { return dark[v] >= 7; }

// Dark flags (0 or 1) for n pixels, for the pixels the vector kernel below leaves.
void DarkFlags(const std::uint8_t* px, int n, std::uint8_t* flags) {
    for (int i = 0; i < n; ++i)
        flags[i] = static_cast<std::uint8_t>(px[3 * i] + px[3 * i + 1] + px[3 * i + 2] < kLightSum);
}

#if defined(__x86_64__)
// 32 pixels (96 bytes) to four page bytes per step. Each 128-bit half takes 16 pixels;
// the shuffles pick one channel of each pixel and at the same time reverse the order
// within each group of eight, so the sign-bit mask of the comparison comes out with the
// first pixel of each byte in its most significant bit.
struct ChannelMasks {
    std::array<std::array<std::uint8_t, 32>, 3> fromPart;  // bytes 0-15, 16-31, 32-47 of the 48
};

constexpr ChannelMasks MakeChannelMasks(int channel) {
    ChannelMasks m{};
    for (int j = 0; j < 16; ++j) {
        const int pixel = j < 8 ? 7 - j : 23 - j;
        const int source = 3 * pixel + channel;
        for (int part = 0; part < 3; ++part) {
            const int local = source - 16 * part;
            const auto value = static_cast<std::uint8_t>(local >= 0 && local < 16 ? local : 0x80);
            m.fromPart[part][j] = value;
            m.fromPart[part][j + 16] = value;
        }
    }
    return m;
}

constexpr std::array<ChannelMasks, 3> kChannelMasks = {MakeChannelMasks(0), MakeChannelMasks(1), MakeChannelMasks(2)};

__attribute__((target("avx2"))) inline __m256i LoadHalves(const std::uint8_t* p) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48)), 1);
}

__attribute__((target("avx2"))) inline __m256i PartMask(const ChannelMasks& m, int part) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m.fromPart[part].data()));
}

__attribute__((target("avx2"))) inline __m256i Channel(const ChannelMasks& m, __m256i a, __m256i b, __m256i c) {
    return _mm256_or_si256(
        _mm256_or_si256(_mm256_shuffle_epi8(a, PartMask(m, 0)), _mm256_shuffle_epi8(b, PartMask(m, 1))),
        _mm256_shuffle_epi8(c, PartMask(m, 2)));
}

// Converts the leading multiple of 32 pixels of one row; returns how many it did.
__attribute__((target("avx2"))) int ConvertBlocksAvx2(const std::uint8_t* px, int width, std::uint8_t* out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i limit = _mm256_set1_epi16(kLightSum);
    int x = 0;
    for (; x + 32 <= width; x += 32, px += 96, out += 4) {
        const __m256i a = LoadHalves(px);
        const __m256i b = LoadHalves(px + 16);
        const __m256i c = LoadHalves(px + 32);
        const __m256i r = Channel(kChannelMasks[0], a, b, c);
        const __m256i g = Channel(kChannelMasks[1], a, b, c);
        const __m256i bl = Channel(kChannelMasks[2], a, b, c);
        const __m256i sumLo = _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi8(r, zero), _mm256_unpacklo_epi8(g, zero)),
                                               _mm256_unpacklo_epi8(bl, zero));
        const __m256i sumHi = _mm256_add_epi16(_mm256_add_epi16(_mm256_unpackhi_epi8(r, zero), _mm256_unpackhi_epi8(g, zero)),
                                               _mm256_unpackhi_epi8(bl, zero));
        const __m256i dark = _mm256_packs_epi16(_mm256_cmpgt_epi16(limit, sumLo), _mm256_cmpgt_epi16(limit, sumHi));
        const auto bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(dark));
        std::memcpy(out, &bits, 4);
    }
    return x;
}

bool HaveAvx2() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}
#endif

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
#if defined(__x86_64__)
        if (HaveAvx2()) {
            x = ConvertBlocksAvx2(px, width, out);
            out += x / 8;
        }
#endif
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

int HasDarkMargins(const PageView& page) { return HasDarkMargins(page, CurrentEngineState().darkPixelCount); }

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

void ClearDarkMargins(const PageView& page) { ClearDarkMargins(page, CurrentEngineState().darkPixelCount); }
