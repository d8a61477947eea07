// SPDX-License-Identifier: GPL-3.0-or-later
// Naming the denomination from the four corner samples.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/Currency.h"

namespace engine {

struct Match {
    bool chosen = false;  // a record was chosen: id, side and orient are its own
    std::int32_t id = 0, side = 0, orient = 0;
    std::int32_t confidence = 0;  // 0 when none was chosen; not clamped otherwise
};

// A record is compared only when it and its corner's sample hold the grid's cells.
Match MatchCorners(const std::array<Record, 4>& samples, std::span<const Record> records, const Params& params);

}  // namespace engine
