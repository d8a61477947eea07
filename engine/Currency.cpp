// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Currency.h"

#include <bit>

namespace engine {

Params ParamsFrom(const ModelHeader& h) {
    Params p;
    // The sign of billwidth is a flag: a negative width keeps its magnitude but turns the size
    // check off, so -600 gives billwidth 600 and sizecheck 0.
    p.billwidth = h.billwidth < 0 ? static_cast<std::int16_t>(-h.billwidth) : h.billwidth;
    p.sizecheck = h.billwidth < 0 ? 0 : 1;
    p.billheight = h.billheight;
    p.corners = h.corners;
    p.gridwidth = h.gridwidth;
    p.gridheight = h.gridheight;
    p.colour = h.colour;
    p.threshold = h.threshold;
    // Has to follow the threshold and grid assignments, because the product is read back from p.
    p.maxmismatch = ComputeMaxMismatch(p);
    return p;
}

std::uint32_t ComputeMaxMismatch(const Params& params) {
    // Unsigned 32-bit on purpose: a threshold of -1 means 65535, and the product wraps
    // rather than overflowing for grids outside the usual sizes.
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(params.threshold)) *
           static_cast<std::uint32_t>(params.gridheight) * static_cast<std::uint32_t>(params.gridwidth);
}

int GridCells(const Params& params) {
    if (params.gridwidth <= 0 || params.gridheight <= 0) return 0;
    const int cells = params.gridwidth * params.gridheight;
    // Zero means an unusable grid, whether non-positive or above kMaxGridCells; MakeCurrency then
    // returns nothing and SampleCornerGrids leaves the grids empty.
    return cells <= kMaxGridCells ? cells : 0;
}

DarkPixelCount MakeDarkPixelCount() {
    DarkPixelCount table{};
    // An entry is the number of set bits in its index, so 0xB0 gives 3.
    for (unsigned v = 0; v < table.size(); ++v) table[v] = static_cast<std::uint8_t>(std::popcount(v));
    return table;
}

std::optional<Currency> MakeCurrency(const ModelHeader& header, std::vector<Record> records) {
    Currency currency;
    currency.params = ParamsFrom(header);
    const int cells = GridCells(currency.params);
    if (cells == 0) return std::nullopt;
    // One record whose grid differs from the header's cell count rejects the whole set.
    for (const Record& r : records)
        if (r.grid.size() != static_cast<std::size_t>(cells)) return std::nullopt;
    currency.darkPixelCount = MakeDarkPixelCount();
    currency.records = std::move(records);
    return currency;
}

}  // namespace engine
