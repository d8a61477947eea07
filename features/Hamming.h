// SPDX-License-Identifier: GPL-3.0-or-later
// Nearest binary descriptors by Hamming distance, the inner loop of matching.
#pragma once

#include <cstdint>

namespace features {

struct NearestTwo {
    int index = -1;  // the nearest train row
    int best = 0;    // its distance in bits
    int second = 0;  // the next nearest row's distance
};

// For each of the query rows, the nearest of the train rows (at least two) and the
// distance of the next; rows are `bytes` long.
void FindNearestTwo(const std::uint8_t* queries, int queryCount, const std::uint8_t* train, int trainCount, int bytes,
                    NearestTwo* out);

}  // namespace features
