// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FastCount.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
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

bool HaveAvx2() {
#if defined(__x86_64__)
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
#else
    return false;
#endif
}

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

namespace {

#if defined(__x86_64__)
// Each 64-bit lane of a register repeats one of the bytes and keeps one pixel per byte,
// so comparing with the pixel's bit and subtracting counts it; byte lanes hold 255 rows.
__attribute__((target("avx2"))) void AddColumnCounts64Avx2(const std::uint8_t* p, std::ptrdiff_t stride, int rows,
                                                           int* counts) {
    const __m256i pickLow = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                             2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i pickHigh = _mm256_add_epi8(pickLow, _mm256_set1_epi8(4));
    const __m256i bit = _mm256_set1_epi64x(0x0102040810204080LL);
    while (rows > 0) {
        const int block = rows < 255 ? rows : 255;
        __m256i low = _mm256_setzero_si256(), high = low;
        for (int r = 0; r < block; ++r, p += stride) {
            std::int64_t w;
            std::memcpy(&w, p, 8);
            const __m256i v = _mm256_set1_epi64x(w);
            low = _mm256_sub_epi8(low, _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(v, pickLow), bit), bit));
            high =
                _mm256_sub_epi8(high, _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(v, pickHigh), bit), bit));
        }
        std::array<std::uint8_t, 64> lanes;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.data()), low);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.data() + 32), high);
        for (int i = 0; i < 64; ++i) counts[i] += lanes[i];
        rows -= block;
    }
}

// A byte is counted where it is zero, which takes one comparison a row; byte lanes hold
// 255 rows.
__attribute__((target("avx2"))) void AddOccupiedRowsAvx2(const std::uint8_t* p, std::ptrdiff_t stride, int rows,
                                                         int vectors, int* occupied) {
    const __m256i zero = _mm256_setzero_si256();
    for (int v = 0; v < vectors; ++v) {
        const std::uint8_t* q = p + 32 * v;
        int* out = occupied + 32 * v;
        for (int left = rows; left > 0;) {
            const int block = left < 255 ? left : 255;
            __m256i empty = zero;
            for (int r = 0; r < block; ++r, q += stride) {
                const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
                empty = _mm256_sub_epi8(empty, _mm256_cmpeq_epi8(b, zero));
            }
            std::array<std::uint8_t, 32> lanes;
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.data()), empty);
            for (int i = 0; i < 32; ++i) out[i] += block - lanes[i];
            left -= block;
        }
    }
}

// Four nibble-wide counters per byte take bits k and k + 4 of every byte for 15 rows;
// they are then added into eight byte-wide counters, which hold up to 255 rows.
__attribute__((target("avx2"))) void AddColumnCountsAvx2(const std::uint8_t* p, std::ptrdiff_t stride, int rows,
                                                         int* counts) {
    const __m256i pair = _mm256_set1_epi8(0x11);
    const __m256i low = _mm256_set1_epi8(0x0F);
    while (rows > 0) {
        const int block = rows < 255 ? rows : 255;
        __m256i wide[8];  // wide[k]: bit k of each byte, that is column 7 - k
        for (__m256i& w : wide) w = _mm256_setzero_si256();
        for (int done = 0; done < block;) {
            const int n = block - done < 15 ? block - done : 15;
            __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
            for (int r = 0; r < n; ++r, p += stride) {
                const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
                a0 = _mm256_add_epi8(a0, _mm256_and_si256(v, pair));
                a1 = _mm256_add_epi8(a1, _mm256_and_si256(_mm256_srli_epi16(v, 1), pair));
                a2 = _mm256_add_epi8(a2, _mm256_and_si256(_mm256_srli_epi16(v, 2), pair));
                a3 = _mm256_add_epi8(a3, _mm256_and_si256(_mm256_srli_epi16(v, 3), pair));
            }
            const __m256i nibbles[4] = {a0, a1, a2, a3};
            for (int k = 0; k < 4; ++k) {
                wide[k] = _mm256_add_epi8(wide[k], _mm256_and_si256(nibbles[k], low));
                wide[k + 4] = _mm256_add_epi8(wide[k + 4], _mm256_and_si256(_mm256_srli_epi16(nibbles[k], 4), low));
            }
            done += n;
        }
        for (int k = 0; k < 8; ++k) {
            // Lane i of wide[k] is column 8i + 7 - k.
            std::array<std::uint8_t, 32> lanes;
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.data()), wide[k]);
            int* out = counts + 32 * (7 - k);
            for (int i = 0; i < 32; ++i) out[i] += lanes[i];
        }
        rows -= block;
    }
}
#endif

// A byte with 7 or 8 dark pixels has at most one clear bit: its complement is 0 or a
// power of two. Bytes outside a band are masked to 0, which is light.
inline std::uint8_t IsDarkMasked(std::uint8_t b, std::uint8_t keep) {
    const auto clear = static_cast<std::uint8_t>(~(b & keep));
    return (clear & static_cast<std::uint8_t>(clear - 1)) == 0 ? 1 : 0;
}

// 32-byte windows over the 30-byte bands: the left one starts at its band and ends two
// bytes past it, the right one starts two bytes before its band.
constexpr std::array<std::uint8_t, 32> MakeKeep(bool left) {
    std::array<std::uint8_t, 32> keep{};
    for (int i = 0; i < 32; ++i) keep[i] = (left ? i < 30 : i >= 2) ? 0xFF : 0x00;
    return keep;
}
constexpr std::array<std::uint8_t, 32> kKeepLeft = MakeKeep(true);
constexpr std::array<std::uint8_t, 32> kKeepRight = MakeKeep(false);

}  // namespace

void AddColumnCounts64(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int* counts) {
#if defined(__x86_64__)
    AddColumnCounts64Avx2(p, stride, rows, counts);
#else
    (void)p, (void)stride, (void)rows, (void)counts;
#endif
}

void AddOccupiedRows(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int vectors, int* occupied) {
#if defined(__x86_64__)
    AddOccupiedRowsAvx2(p, stride, rows, vectors, occupied);
#else
    (void)p, (void)stride, (void)rows, (void)vectors, (void)occupied;
#endif
}

void AddColumnCounts256(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int* counts) {
#if defined(__x86_64__)
    AddColumnCountsAvx2(p, stride, rows, counts);
#else
    (void)p, (void)stride, (void)rows, (void)counts;
#endif
}

namespace {

#if defined(__x86_64__)
// 0xFF in each lane whose kept byte is dark, as IsDarkMasked.
__attribute__((target("avx2"))) inline __m256i DarkLanes(__m256i b, __m256i keep) {
    const __m256i all = _mm256_set1_epi8(-1);
    const __m256i clear = _mm256_xor_si256(_mm256_and_si256(b, keep), all);
    return _mm256_cmpeq_epi8(_mm256_and_si256(clear, _mm256_add_epi8(clear, all)), _mm256_setzero_si256());
}

// The same test in 32 byte lanes, whose counts (two a row) are summed every 127 rows.
__attribute__((target("avx2"))) std::uint32_t CountDarkBandBytesAvx2(const std::uint8_t* bits, int bytesPerRow,
                                                                     int height, int leftStart, int rightStart) {
    const __m256i keepLeft = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kKeepLeft.data()));
    const __m256i keepRight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kKeepRight.data()));
    const __m256i zero = _mm256_setzero_si256();
    std::uint64_t total = 0;
    const std::uint8_t* row = bits;
    for (int y = 0; y < height;) {
        const int block = height - y < 127 ? height - y : 127;
        __m256i counts = zero;
        for (int r = 0; r < block; ++r, row += bytesPerRow) {
            const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + leftStart));
            const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + rightStart - 2));
            counts = _mm256_sub_epi8(_mm256_sub_epi8(counts, DarkLanes(left, keepLeft)), DarkLanes(right, keepRight));
        }
        const __m256i sums = _mm256_sad_epu8(counts, zero);
        const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
        total += static_cast<std::uint64_t>(_mm_cvtsi128_si64(half) + _mm_extract_epi64(half, 1));
        y += block;
    }
    return static_cast<std::uint32_t>(total);  // wraps as the row-by-row 32-bit sum does
}
#endif

// Byte-wide lanes throughout, so the loops run as straight vector code over each row.
std::uint32_t CountDarkBandBytesPlain(const std::uint8_t* bits, int bytesPerRow, int height, int leftStart,
                                      int rightStart) {
    std::uint32_t total = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow);
        const std::uint8_t* left = row + leftStart;
        const std::uint8_t* right = row + rightStart - 2;
        std::uint8_t dark = 0;
        for (int i = 0; i < 32; ++i)
            dark = static_cast<std::uint8_t>(dark + IsDarkMasked(left[i], kKeepLeft[i]) +
                                             IsDarkMasked(right[i], kKeepRight[i]));
        total += dark;
    }
    return total;
}

}  // namespace

std::uint32_t CountDarkBandBytes(const std::uint8_t* bits, int bytesPerRow, int height, int leftStart, int rightStart) {
#if defined(__x86_64__)
    if (HaveAvx2()) return CountDarkBandBytesAvx2(bits, bytesPerRow, height, leftStart, rightStart);
#endif
    return CountDarkBandBytesPlain(bits, bytesPerRow, height, leftStart, rightStart);
}

namespace {

// The cell's pixels, starting `offset` pixels into the first of eight bytes read in
// memory order.
inline std::uint64_t CellMask(int cell, int offset) {
    const std::uint64_t inPixelOrder = (~std::uint64_t{0} << (64 - cell)) >> offset;
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(inPixelOrder);
    return inPixelOrder;
}

__attribute__((target_clones("popcnt", "default"))) void CountGridCellsByWords(const std::uint8_t* bits,
                                                                               int bytesPerRow, int height, int x,
                                                                               int y, int cell, int gridwidth,
                                                                               int gridheight, std::uint16_t* counts) {
    const std::uint8_t* end = bits + static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(height);
    const std::ptrdiff_t stride = bytesPerRow;
    // One cell at a time, down its rows, so its count stays in a register. The counters
    // are 16 bits wide; a sum taken wider and then cut wraps the same way.
    for (int gy = 0; gy < gridheight; ++gy) {
        const std::uint8_t* top =
            bits + static_cast<std::size_t>(y + gy * cell) * static_cast<std::size_t>(bytesPerRow);
        for (int gx = 0; gx < gridwidth; ++gx) {
            const int bit = x + gx * cell;
            // The cell's pixels as a mask over eight bytes read in memory order, so each
            // row costs one load, one AND and one bit count.
            const std::uint64_t inPixelOrder = (~std::uint64_t{0} << (64 - cell)) >> (bit & 7);
            const std::uint64_t mask = CellMask(cell, bit & 7);
            const std::uint8_t* p = top + (bit >> 3);
            // Rows whose eight-byte window lies wholly before the end take plain loads;
            // the window of the page's last rows may not.
            int safeRows = cell;
            while (safeRows > 0 && end - (p + (safeRows - 1) * stride) < 8) --safeRows;
            std::uint32_t count = 0;
            int r = 0;
            // Two running sums, so consecutive rows do not wait on each other's addition.
            std::uint32_t other = 0;
            for (; r + 2 <= safeRows; r += 2, p += 2 * stride) {
                std::uint64_t v, w;
                std::memcpy(&v, p, 8);
                std::memcpy(&w, p + stride, 8);
                count += static_cast<std::uint32_t>(std::popcount(v & mask));
                other += static_cast<std::uint32_t>(std::popcount(w & mask));
            }
            count += other;
            for (; r < safeRows; ++r, p += stride) {
                std::uint64_t v;
                std::memcpy(&v, p, 8);
                count += static_cast<std::uint32_t>(std::popcount(v & mask));
            }
            for (; r < cell; ++r, p += stride)
                count += static_cast<std::uint32_t>(std::popcount(LoadPixels(p, end) & inPixelOrder));
            counts[gy * gridwidth + gx] = static_cast<std::uint16_t>(count);
        }
    }
}

#if defined(__x86_64__)
// One band of cells at a time: each pixel column's dark count down the band's rows is
// kept in binary, one bit plane per register, by a carry-save addition of two rows at a
// time; then each cell's count is its masked planes' bit counts, weighted by place.
constexpr int kPlanes = 6;                            // counts up to 63 rows; cells under 32 take 5
constexpr int kSlicedVectors = 2;                     // 512 pixel columns
constexpr int kPlaneBytes = 32 * kSlicedVectors + 8;  // a cell's eight-byte read may pass the last vector

struct Planes {
    std::array<std::array<std::uint8_t, kPlaneBytes>, kPlanes> bytes{};
};

template <int kUsed>
__attribute__((target("avx2,popcnt"))) void CountGridCellsSliced(const std::uint8_t* bits, int bytesPerRow, int x,
                                                                 int y, int cell, int gridwidth, int gridheight,
                                                                 int vectors, std::uint16_t* counts) {
    const std::ptrdiff_t stride = bytesPerRow;
    const int offset = x & 7;
    Planes planes;
    for (int gy = 0; gy < gridheight; ++gy) {
        const std::uint8_t* top =
            bits + static_cast<std::size_t>(y + gy * cell) * static_cast<std::size_t>(bytesPerRow) + (x >> 3);
        for (int v = 0; v < vectors; ++v) {
            __m256i p[kUsed];
            for (__m256i& plane : p) plane = _mm256_setzero_si256();
            const std::uint8_t* row = top + 32 * v;
            int r = 0;
            for (; r + 2 <= cell; r += 2, row += 2 * stride) {
                const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row));
                const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + stride));
                const __m256i either = _mm256_xor_si256(a, b);
                __m256i carry = _mm256_or_si256(_mm256_and_si256(a, b), _mm256_and_si256(p[0], either));
                p[0] = _mm256_xor_si256(p[0], either);
                for (int j = 1; j < kUsed; ++j) {
                    const __m256i next = _mm256_and_si256(p[j], carry);
                    p[j] = _mm256_xor_si256(p[j], carry);
                    carry = next;
                }
            }
            if (r < cell) {
                __m256i carry = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row));
                for (int j = 0; j < kUsed; ++j) {
                    const __m256i next = _mm256_and_si256(p[j], carry);
                    p[j] = _mm256_xor_si256(p[j], carry);
                    carry = next;
                }
            }
            for (int j = 0; j < kUsed; ++j)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes.bytes[j].data() + 32 * v), p[j]);
        }
        for (int gx = 0; gx < gridwidth; ++gx) {
            const int bit = offset + gx * cell;
            const std::uint64_t cellMask = CellMask(cell, bit & 7);
            std::uint32_t count = 0;
            for (int j = 0; j < kUsed; ++j) {
                std::uint64_t w;
                std::memcpy(&w, planes.bytes[j].data() + (bit >> 3), 8);
                count += static_cast<std::uint32_t>(std::popcount(w & cellMask)) << j;
            }
            counts[gy * gridwidth + gx] = static_cast<std::uint16_t>(count);
        }
    }
}
#endif

}  // namespace

void CountGridCells(const std::uint8_t* bits, int bytesPerRow, int height, int x, int y, int cell, int gridwidth,
                    int gridheight, std::uint16_t* counts) {
#if defined(__x86_64__)
    const long long spanBits = (x & 7) + static_cast<long long>(gridwidth) * cell;
    const int vectors = static_cast<int>((spanBits + 255) / 256);
    // Every row's vectors must lie inside the page, so pages too narrow or grids too near
    // the page's end take the word-at-a-time counts.
    const long long lastRead =
        static_cast<long long>(y + gridheight * cell - 1) * bytesPerRow + (x >> 3) + 32LL * vectors;
    if (HaveAvx2() && cell < (1 << kPlanes) && vectors <= kSlicedVectors &&
        lastRead <= static_cast<long long>(bytesPerRow) * height)
        return cell < 32
                   ? CountGridCellsSliced<5>(bits, bytesPerRow, x, y, cell, gridwidth, gridheight, vectors, counts)
                   : CountGridCellsSliced<6>(bits, bytesPerRow, x, y, cell, gridwidth, gridheight, vectors, counts);
#endif
    CountGridCellsByWords(bits, bytesPerRow, height, x, y, cell, gridwidth, gridheight, counts);
}

namespace {

#if defined(__x86_64__)
__attribute__((target("avx2"))) void AddColumnCounts32Avx2(const std::uint8_t* p, std::ptrdiff_t stride, int rows,
                                                           std::uint8_t* lanes) {
    // Each 64-bit lane repeats one of the four bytes and keeps one pixel per byte.
    const __m256i pick = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                          2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i bit = _mm256_set1_epi64x(0x0102040810204080LL);
    __m256i acc = _mm256_setzero_si256();
    for (int r = 0; r < rows; ++r, p += stride) {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        const __m256i v = _mm256_and_si256(_mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(w)), pick), bit);
        acc = _mm256_sub_epi8(acc, _mm256_cmpeq_epi8(v, bit));  // a set pixel adds 1
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), acc);
}
#endif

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
        const __m256i sumLo =
            _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi8(r, zero), _mm256_unpacklo_epi8(g, zero)),
                             _mm256_unpacklo_epi8(bl, zero));
        const __m256i sumHi =
            _mm256_add_epi16(_mm256_add_epi16(_mm256_unpackhi_epi8(r, zero), _mm256_unpackhi_epi8(g, zero)),
                             _mm256_unpackhi_epi8(bl, zero));
        const __m256i dark = _mm256_packs_epi16(_mm256_cmpgt_epi16(limit, sumLo), _mm256_cmpgt_epi16(limit, sumHi));
        const auto bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(dark));
        std::memcpy(out, &bits, 4);
    }
    return x;
}

#endif

}  // namespace

void AddColumnCounts32(const std::uint8_t* p, std::ptrdiff_t stride, int rows, std::uint8_t* lanes) {
#if defined(__x86_64__)
    AddColumnCounts32Avx2(p, stride, rows, lanes);
#else
    (void)p, (void)stride, (void)rows, (void)lanes;
#endif
}

int ConvertRgbBlocks(const std::uint8_t* px, int width, std::uint8_t* out) {
#if defined(__x86_64__)
    if (HaveAvx2()) return ConvertBlocksAvx2(px, width, out);
#endif
    (void)px, (void)width, (void)out;
    return 0;
}

}  // namespace engine
