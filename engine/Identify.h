// SPDX-License-Identifier: GPL-3.0-or-later
// Naming the bill in the top-left corner of one scan against one currency.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Currency.h"
#include "engine/EngineTypes.h"

namespace engine {

enum class Status {
    Matched = 0,           // the corners were matched; confidence 0 means not identified
    FailedSizeCheck = -1,  // the bill box is not of the currency's size: nothing to identify
};

struct Identification {
    Status status = Status::FailedSizeCheck;
    bool chosen = false;  // a record was chosen: id, side and orient are its own, else 0
    std::int32_t id = 0, side = 0, orient = 0;
    std::int32_t confidence = 0;
    BillRegion region;
    // Top-left, top-right, bottom-right, bottom-left; grids are empty unless Sampled().
    std::array<Record, 4> samples;

    bool Sampled() const { return status == Status::Matched; }
};

// Reads the currency only, so calls on one Currency may run on several threads at once;
// a 1-bit scan's dark margins are cleared in place. Throws std::bad_alloc.
Identification Identify(const Currency& currency, const ScanView& scan);

}  // namespace engine
