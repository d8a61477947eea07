// SPDX-License-Identifier: GPL-3.0-or-later
// Making a currency's records from scans whose denomination is known.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Currency.h"
#include "engine/EngineTypes.h"

namespace engine {

// Measures the four corners of the bill on one page exactly as identification would with
// this header's parameters, and labels them. Empty when the bill box fails the size check
// or the header's grid is outside 1..kMaxGridCells cells. A 1-bit scan has its dark
// margins cleared. Throws std::bad_alloc.
std::optional<std::array<Record, 4>> MakeModelRecords(const ModelHeader& header, const ScanView& scan, std::int32_t id,
                                                      std::uint8_t side, std::uint8_t orient);

}  // namespace engine
