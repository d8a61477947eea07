// Model sets for the benchmarks, written to a private temporary folder and loaded.
#pragma once

#include <cstddef>

namespace bench {

// Loads the models of the engine's default-size currency in 1-bit or colour, with
// the given number of extra records of random grids behind the real ones (0 for the
// currency alone). Loads again only when the set asked for differs from the last one.
bool LoadModelSet(bool colour, std::size_t extraRecords);

std::size_t LoadedRecordCount();

}  // namespace bench
