// SPDX-License-Identifier: GPL-3.0-or-later
// A currency's feature file made from its reference scans, one at a time: the same for
// notaro-make-model and for a currency taught in the dialog. The limits the second look
// accepts a match by are chosen here, from the references themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "features/FeatureSet.h"
#include "features/Matching.h"

namespace recognition {

// Two denominations the second look cannot tell apart: on a reference of `id`, the best
// view of `other` reached `otherInliers` inliers against `ownInliers` of id's own views
// (with id's own reference left out), a margin no limit can keep from impostors.
struct Confusion {
    std::int32_t id = 0, other = 0;
    int ownInliers = 0, otherInliers = 0;
    double margin = 0;  // ownInliers against otherInliers
    double needed = 0;  // the margin the impostor trials ask for
};

// What the trials showed and the limits chosen from them.
struct LimitsChoice {
    features::AcceptLimits limits;  // all zero when none could be chosen (a single denomination)
    int rightTrials = 0;            // left-out references whose face other references show
    int namedRight = 0;             // ... of them, named right by the chosen limits
    int namedSure = 0;              // ... of them, without "Probably"
    int impostorTrials = 0;         // references matched with their whole denomination left out
    int impostorMostInliers = 0;
    double impostorMostMargin = 0;
    std::optional<Confusion> confusion;  // set: no safe limits; the file must not be made
};

class FeatureFileMaker {
public:
    // Adds the view of bill id, side and orient on one reference, and keeps its key points
    // as a trial; false when the bill shows too few key points there. The first reference
    // sets the file's working resolution. Only reads the pixels. Throws std::bad_alloc.
    bool Add(const engine::ScanView& reference, std::int32_t id, std::uint8_t side, std::uint8_t orient,
             std::size_t source);
    // A scan of bill id and side that is only a trial, not a view: a copy of a reference
    // laid otherwise on the glass. References of one source (a picture and its copies) are
    // left out together.
    void AddTrial(const engine::ScanView& scan, std::int32_t id, std::uint8_t side, std::size_t source);
    // Each reference as a scan: against the others (leave one out) and against the other
    // denominations alone (an impostor); then the limits that accept no impostor and name
    // the most left-out references, kept for Encode(). Throws std::bad_alloc.
    LimitsChoice ChooseLimits();
    // Each denomination's size, for a currency whose notes differ in size.
    void SetSizes(std::vector<features::BillSize> sizes) { m_sizes = std::move(sizes); }
    // The file's bytes, tied to the model file of that digest; nothing while no reference
    // was added, unless it holds sizes.
    std::optional<std::string> Encode(const features::ModelDigest& model) const;
    const std::optional<features::FeatureSet>& Set() const { return m_set; }

private:
    struct Trial {
        std::int32_t id = 0;
        std::uint8_t side = 0;
        std::size_t source = 0;
        bool isView = true;
        features::ScanPoints points;
    };
    std::optional<features::FeatureSet> m_set;
    std::vector<std::size_t> m_viewSources;
    std::vector<Trial> m_trials;
    std::vector<features::BillSize> m_sizes;
};

// The accept limits from trial evidence: `right` the matches of left-out references whose
// own denomination won, `impostors` every match that must not be accepted. None (the
// matcher's own apply) when no impostor came near enough to be weighed. Exposed for tests.
struct TrialPoint {
    int inliers = 0;
    double margin = 0, spread = 0, scaleDeparture = 0;
};
features::AcceptLimits LimitsFromTrials(const std::vector<TrialPoint>& right, const std::vector<TrialPoint>& impostors);
bool Accepts(const features::AcceptLimits& limits, const TrialPoint& point);

}  // namespace recognition
