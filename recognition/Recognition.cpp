// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognition/Recognition.h"

#include <algorithm>
#include <vector>

#include "engine/DenominationSizes.h"

namespace recognition {
namespace {

// Holds a value above 32767 at 32767, since the engine's table is given 16-bit signed numbers: a
// plain cast would turn 40000 into -25536.
std::int16_t Hundredths(std::uint16_t value) { return static_cast<std::int16_t>(std::min<int>(value, INT16_MAX)); }

engine::Identification IdentifyCorners(const engine::Currency& currency, const engine::ScanView& scan,
                                       std::span<const features::BillSize> sizes) {
    // Without a size table the currency is matched whole; otherwise the groups and the table
    // passed on below come from the same sizes and must stay a pair.
    if (sizes.empty()) return engine::Identify(currency, scan);
    std::vector<engine::DenominationSize> table;
    table.reserve(sizes.size());
    for (const features::BillSize& s : sizes) table.push_back({s.id, Hundredths(s.width), Hundredths(s.height)});
    const std::vector<engine::Currency> groups = engine::SplitBySize(currency, table);
    return engine::IdentifyAmongSizes(groups, table, scan);
}

// A match with confidence 0 does not count as named, so Identify still gives the features their
// turn.
bool CornersNamed(const engine::Identification& corners) {
    return corners.status == engine::Status::Matched && corners.confidence > 0;
}

}  // namespace

// Copies the engine's result into the flat fields and leaves stage at its default, Corners;
// Identify starts from this answer and overwrites those fields only when the features find a bill.
Answer CornersOnly(const engine::Currency& currency, const engine::ScanView& scan,
                   std::span<const features::BillSize> sizes) {
    Answer answer;
    answer.corners = IdentifyCorners(currency, scan, sizes);
    const engine::Identification& c = answer.corners;
    answer.status = static_cast<int>(c.status);
    answer.chosen = c.chosen;
    answer.id = c.id;
    answer.side = c.side;
    answer.orient = c.orient;
    answer.confidence = c.confidence;
    return answer;
}

Answer Identify(const engine::Currency& currency, const features::FeatureSet* features, const engine::ScanView& scan) {
    Answer answer =
        CornersOnly(currency, scan, features ? std::span(features->sizes) : std::span<const features::BillSize>());
    // A feature set may hold sizes but no views; the sizes have then already served the corners
    // and there is nothing to match.
    if (CornersNamed(answer.corners) || !features || features->views.empty()) return answer;
    // The engine has cleared a 1-bit page's lid margins by now, which only helps.
    answer.features =
        features::FindBill(*features, {scan.pixels, scan.colour, scan.resolution, scan.width, scan.height});
    const features::BillMatch& match = *answer.features;
    // The corner engine's refusal stands, with stage still Corners, but answer.features stays set
    // and shows that the second look ran.
    if (!match.found) return answer;
    answer.stage = Stage::Features;
    answer.status = static_cast<int>(engine::Status::Matched);
    answer.chosen = true;
    answer.id = match.id;
    answer.side = match.side;
    answer.orient = match.orient;
    // One of two fixed values, 90 or 50, chosen by the match's sure flag alone.
    answer.confidence = match.sure ? kFeatureSureConfidence : kFeatureProbableConfidence;
    return answer;
}

}  // namespace recognition
