// Whether a reference scan can go into a model: a bad reference poisons every answer the
// model gives, so it is refused before anything is written.
#pragma once

#include <optional>
#include <span>

#include "engine/Currency.h"
#include "modelmaking/ReferenceScan.h"

namespace modelmaking {

enum class ReferenceFault {
    NoBill,        // no bill was found on the page
    WrongSize,     // the bill found is not the size the model states
    EmptyCorners,  // the corner grids are nearly empty
};

// The first fault of one reference, or nothing when it can be used.
std::optional<ReferenceFault> CheckReference(const engine::ModelHeader& header, const ReferenceScan& scan);

// Two references under different denominations whose records are nearly the same: the
// same bill given twice. Indexes into `perScan`, or nothing.
struct DuplicatePair {
    std::size_t first = 0;
    std::size_t second = 0;
};
std::optional<DuplicatePair> FindDuplicateAcrossLabels(std::span<const ScanLabel> labels,
                                                       std::span<const CornerRecords> perScan);

}  // namespace modelmaking
