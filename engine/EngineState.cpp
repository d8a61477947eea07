/*
 * Supplies default parameters, the table of set bits per byte value, and the storage behind one
 * process-wide state. Records go in through Append and can be walked as a list only after Seal,
 * because links and grid pointers refer to vectors that may move while they grow. Both accessors
 * at the end hand out the same object, built on first use.
 */
#include "engine/EngineState.h"

#include <bit>

void ApplyDefaultParams(EngineParams& params) {
    params.billwidth = 582;
    params.billheight = 232;
    params.corners = 4;
    params.gridwidth = 10;
    params.gridheight = 10;
    params.colour = 0;
    params.threshold = 33;
    params.sizecheck = 1;
}

// The default values give 33 * 10 * 10 = 3300.
std::uint32_t ComputeMaxMismatch(const EngineParams& params) {
    // Unsigned 32-bit on purpose: a threshold of -1 means 65535, and the product wraps
    // rather than overflowing for grids outside the usual sizes.
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(params.threshold)) *
           static_cast<std::uint32_t>(params.gridheight) * static_cast<std::uint32_t>(params.gridwidth);
}

DarkPixelCount MakeDarkPixelCount() {
    DarkPixelCount table{};
    for (unsigned v = 0; v < table.size(); ++v) table[v] = static_cast<std::uint8_t>(std::popcount(v));
    return table;
}

void ModelList::Append(const BillModel& fields, std::span<const std::uint8_t> grid) {
    // The first grid fixes the spacing for all: Seal looks for grid i at i * gridSize_, so later
    // grids must have the same length.
    if (records_.empty()) gridSize_ = grid.size();
    records_.push_back(fields);
    grids_.insert(grids_.end(), grid.begin(), grid.end());
}

void ModelList::Seal() {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        records_[i].next = i + 1 < records_.size() ? &records_[i + 1] : nullptr;
        records_[i].grid = grids_.data() + i * gridSize_;
    }
}

void ModelList::Clear() {
    records_ = {};
    grids_ = {};
    gridSize_ = 0;
}

namespace {
EngineState& State() {
    static EngineState state;
    return state;
}
}  // namespace

const EngineState& CurrentEngineState() { return State(); }
EngineState& MutableEngineState() { return State(); }
