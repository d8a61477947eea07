#include "recognition/Recognition.h"

namespace recognition {
namespace {

bool CornersNamed(const engine::Identification& corners) {
    return corners.status == engine::Status::Matched && corners.confidence > 0;
}

}  // namespace

Answer CornersOnly(const engine::Currency& currency, const engine::ScanView& scan) {
    Answer answer;
    answer.corners = engine::Identify(currency, scan);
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
    Answer answer = CornersOnly(currency, scan);
    if (CornersNamed(answer.corners) || !features || features->views.empty()) return answer;
    // The engine has cleared a 1-bit page's lid margins by now, which only helps.
    answer.features =
        features::FindBill(*features, {scan.pixels, scan.colour, scan.resolution, scan.width, scan.height});
    const features::BillMatch& match = *answer.features;
    if (!match.found) return answer;
    answer.stage = Stage::Features;
    answer.status = static_cast<int>(engine::Status::Matched);
    answer.chosen = true;
    answer.id = match.id;
    answer.side = match.side;
    answer.orient = match.orient;
    answer.confidence = match.sure ? kFeatureSureConfidence : kFeatureProbableConfidence;
    return answer;
}

}  // namespace recognition
