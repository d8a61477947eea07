// SPDX-License-Identifier: GPL-3.0-or-later
// A currency made in memory from clean synthetic bills.
#pragma once

#include <optional>

#include "engine/Currency.h"
#include "synth/Currency.h"

namespace e2e {

// Records of every denomination in all four placements (two faces, two ways round),
// rendered on clean default pages in colour or 1-bit; nothing when they make no currency.
std::optional<engine::Currency> MakeModels(const synth::Currency& currency, bool colour, engine::ModelHeader header);

// The header the currency's models are made with.
engine::ModelHeader HeaderFor(const synth::Currency& currency, bool colour);

}  // namespace e2e
