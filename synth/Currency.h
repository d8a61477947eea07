// SPDX-License-Identifier: GPL-3.0-or-later
// Fictional currencies whose bills the generator draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct Currency {
    std::string name;
    int billWidth = 582;   // hundredths of an inch
    int billHeight = 232;  // hundredths of an inch
    std::vector<std::int32_t> denominations;
    // Hundredths of an inch by which the printed bill is narrower and lower than the
    // size above, which is the size its model file declares. The engine searches for
    // each edge from a box of the declared size inward, so slack lets a bill that lies
    // a little off the glass's corner still show all four edges inside that box.
    int slack = 0;
};

// The demo currency shipped with the program: the "Lumen", six denominations, its
// bills printed a quarter inch smaller than its model file declares.
const Currency& DemoCurrency();

// A currency of the engine's default bill size (5.82 x 2.32 inches) and no slack, for
// tests that rely on the default parameters.
const Currency& StandardCurrency();

}  // namespace synth
