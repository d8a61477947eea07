// SPDX-License-Identifier: GPL-3.0-or-later
// Model sets for the benchmarks, made in memory.
#pragma once

#include <cstddef>

#include "engine/Currency.h"

namespace bench {

// The currency of the engine's default size in 1-bit or colour, with the given number of
// extra records of random grids behind the real ones (0 for the currency alone); null
// when it could not be made. Made again only when the set asked for differs from the
// last one, which it replaces.
const engine::Currency* ModelSet(bool colour, std::size_t extraRecords);

}  // namespace bench
