#include "recognition/FeatureFileMaking.h"

#include <utility>

#include "features/Extraction.h"
#include "features/FeatureFile.h"

namespace recognition {

bool FeatureFileMaker::Add(const engine::ScanView& reference, std::int32_t id, std::uint8_t side, std::uint8_t orient) {
    if (!m_set) m_set = features::EmptyFeatureSet(reference.resolution);
    const features::ScanImage scan{reference.pixels, reference.colour, reference.resolution, reference.width,
                                   reference.height};
    std::optional<features::View> view = features::MakeView(*m_set, scan, id, side, orient);
    if (!view) return false;
    m_set->views.push_back(std::move(*view));
    return true;
}

std::optional<std::string> FeatureFileMaker::Encode(const features::ModelDigest& model) const {
    if (!m_set || m_set->views.empty()) return std::nullopt;
    features::FeatureSet set = *m_set;
    set.modelDigest = model;
    return features::EncodeFeatureFile(set);
}

}  // namespace recognition
