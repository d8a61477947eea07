#include "synth/Currency.h"

namespace synth {

const Currency& DemoCurrency() {
    static const Currency lumen{"Lumen", 610, 260, {1, 5, 10, 20, 50, 100}};
    return lumen;
}

const Currency& StandardCurrency() {
    static const Currency standard{"Testmark", 582, 232, {1, 2, 5, 10, 20}};
    return standard;
}

}  // namespace synth
