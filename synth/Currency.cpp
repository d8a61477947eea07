// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/Currency.h"

namespace synth {

const Currency& DemoCurrency() {
    // A quarter inch of slack: a bill pushed into the glass's corner within a quarter
    // inch still lies wholly inside the box the engine starts its edge search from.
    static const Currency lumen{"Lumen", 610, 260, {1, 5, 10, 20, 50, 100}, 25};
    return lumen;
}

const Currency& StandardCurrency() {
    static const Currency standard{"Testmark", 582, 232, {1, 2, 5, 10, 20}};
    return standard;
}

}  // namespace synth
