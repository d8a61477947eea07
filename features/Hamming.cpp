// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/Hamming.h"

#include <cstring>

namespace features {
namespace {

// Finds, by exhaustive search, each query row's closest train row and the distance of the
// runner-up, counting the bits in which two rows differ. FindNearestTwo picks the loop by row
// length: 32-byte rows are compared as four 64-bit words, other lengths byte by byte. Words are
// loaded with memcpy, so rows need no alignment, and byte order does not matter, as it is the same
// on both sides of the XOR.
std::uint64_t Word(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// 32-byte rows, the detector's: four words per row, with the popcount instruction where
// the processor has it.
__attribute__((target_clones("popcnt", "default"))) void
Nearest32(const std::uint8_t* queries, int queryCount, const std::uint8_t* train, int trainCount, NearestTwo* out) {
    for (int q = 0; q < queryCount; ++q) {
        const std::uint8_t* row = queries + static_cast<std::size_t>(q) * 32;
        const std::uint64_t a = Word(row), b = Word(row + 8), c = Word(row + 16), d = Word(row + 24);
        // Above any distance possible here, since 32 bytes differ in at most 256 bits. Without
        // train rows the index stays -1, which GoodMatch refuses.
        int best = 1 << 20, second = 1 << 20, index = -1;
        const std::uint8_t* t = train;
        for (int i = 0; i < trainCount; ++i, t += 32) {
            const int distance = __builtin_popcountll(a ^ Word(t)) + __builtin_popcountll(b ^ Word(t + 8)) +
                                 __builtin_popcountll(c ^ Word(t + 16)) + __builtin_popcountll(d ^ Word(t + 24));
            // Distances 30, 12, 20 end as best 12 and second 20. Of equal rows the first keeps the
            // index and the next becomes second, so a tie fails the matcher's ratio test.
            if (distance < second) {
                if (distance < best) {
                    second = best;
                    best = distance;
                    index = i;
                } else {
                    second = distance;
                }
            }
        }
        out[q] = {index, best, second};
    }
}

void NearestAny(const std::uint8_t* queries, int queryCount, const std::uint8_t* train, int trainCount, int bytes,
                NearestTwo* out) {
    for (int q = 0; q < queryCount; ++q) {
        // Widened before multiplying, so a large table's offset does not overflow int.
        const std::uint8_t* row = queries + static_cast<std::size_t>(q) * bytes;
        int best = 1 << 20, second = 1 << 20, index = -1;
        for (int i = 0; i < trainCount; ++i) {
            const std::uint8_t* t = train + static_cast<std::size_t>(i) * bytes;
            int distance = 0;
            for (int k = 0; k < bytes; ++k) distance += __builtin_popcount(static_cast<unsigned>(row[k] ^ t[k]));
            if (distance < best) {
                second = best;
                best = distance;
                index = i;
            } else if (distance < second) {
                second = distance;
            }
        }
        out[q] = {index, best, second};
    }
}

}  // namespace

void FindNearestTwo(const std::uint8_t* queries, int queryCount, const std::uint8_t* train, int trainCount, int bytes,
                    NearestTwo* out) {
    if (bytes == 32)
        Nearest32(queries, queryCount, train, trainCount, out);
    else
        NearestAny(queries, queryCount, train, trainCount, bytes, out);
}

}  // namespace features
