// A currency's feature file made from its reference scans, one at a time: the same for
// notaro-make-model and for a currency taught in the dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "features/FeatureSet.h"

namespace recognition {

class FeatureFileMaker {
public:
    // Adds the view of bill id, side and orient on one reference; false when the bill
    // shows too few key points there. The first reference sets the file's working
    // resolution. Only reads the pixels. Throws std::bad_alloc.
    bool Add(const engine::ScanView& reference, std::int32_t id, std::uint8_t side, std::uint8_t orient);
    // Each denomination's size, for a currency whose notes differ in size.
    void SetSizes(std::vector<features::BillSize> sizes) { m_sizes = std::move(sizes); }
    // The file's bytes; nothing while no reference was added, unless it holds sizes.
    std::optional<std::string> Encode() const;

private:
    std::optional<features::FeatureSet> m_set;
    std::vector<features::BillSize> m_sizes;
};

}  // namespace recognition
