#include "modelmaking/ReferenceCheck.h"

namespace modelmaking {

// A first form: a reference is refused only when its bill box fails the size check.
std::optional<ReferenceFault> CheckReference(const engine::ModelHeader& header, const ReferenceScan& scan) {
    if (!MakeRecordsFor(header, scan)) return ReferenceFault::WrongSize;
    return std::nullopt;
}

std::optional<DuplicatePair> FindDuplicateAcrossLabels(std::span<const ScanLabel>, std::span<const CornerRecords>) {
    return std::nullopt;
}

}  // namespace modelmaking
