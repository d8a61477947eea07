// SPDX-License-Identifier: GPL-3.0-or-later
// Identification against a set of records held in memory.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Currency.h"
#include "engine/DenominationSizes.h"
#include "engine/Identify.h"
#include "imagefile/ScanFile.h"

namespace modelmaking {

struct Identification {
    int status = 0;
    std::int32_t id = 0, side = 0, orient = 0, confidence = 0;

    // As the dialog would answer: a denomination, sure or probable.
    bool Named() const { return status == 0 && confidence != 0; }
};

// Identifies a copy of the image, so the caller's pixels stay as they are.
Identification IdentifyCopy(const engine::Currency& currency, const imagefile::ScanImageData& image);
// The same for a currency whose notes differ in size, split by engine::SplitBySize.
Identification IdentifyCopyAmongSizes(std::span<const engine::Currency> groups,
                                      std::span<const engine::DenominationSize> sizes,
                                      const imagefile::ScanImageData& image);

}  // namespace modelmaking
