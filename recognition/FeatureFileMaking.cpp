#include "recognition/FeatureFileMaking.h"

#include <utility>

#include "features/Extraction.h"
#include "features/FeatureFile.h"

namespace recognition {
namespace {

constexpr int kSizesOnlyResolution = 300;

}  // namespace

bool FeatureFileMaker::Add(const engine::ScanView& reference, std::int32_t id, std::uint8_t side, std::uint8_t orient) {
    if (!m_set) m_set = features::EmptyFeatureSet(reference.resolution);
    const features::ScanImage scan{reference.pixels, reference.colour, reference.resolution, reference.width,
                                   reference.height};
    std::optional<features::View> view = features::MakeView(*m_set, scan, id, side, orient);
    if (!view) return false;
    m_set->views.push_back(std::move(*view));
    return true;
}

std::optional<std::string> FeatureFileMaker::Encode() const {
    if ((!m_set || m_set->views.empty()) && m_sizes.empty()) return std::nullopt;
    // Sizes alone are read without the views' resolution; any valid one serves.
    features::FeatureSet set = m_set ? *m_set : features::EmptyFeatureSet(kSizesOnlyResolution);
    set.sizes = m_sizes;
    return features::EncodeFeatureFile(set);
}

}  // namespace recognition
