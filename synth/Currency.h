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
};

// The demo currency shipped with the program: the "Lumen", six denominations.
const Currency& DemoCurrency();

// A currency of the engine's default bill size (5.82 x 2.32 inches), for tests that
// rely on the default parameters.
const Currency& StandardCurrency();

}  // namespace synth
