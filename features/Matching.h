// The feature stage's look at a whole scanned strip: which reference view, if any, the
// print on it is, with the geometric evidence for it.
#pragma once

#include <array>
#include <cstdint>

#include "features/FeatureSet.h"

namespace features {

// Calibrated with bench_recognition: right answers there have at least 261 inliers and
// nine times those of any other bill; bills of another currency reach 83 inliers, and
// three times the next bill's.
struct MatchLimits {
    int fewestInliers = 120;       // of one view, for any answer
    int fewestMargin = 3;          // ... and this many times those of the best view of another bill
    int sureInliers = 180;         // for an answer without "Probably"
    int sureMargin = 5;            // ... and this margin
    double scaleTolerance = 0.04;  // the bill's size on the scan against the reference's
    double mostSkewDegrees = 8;    // from upright or from turned round
    double outsideInches = 0.1;    // how far a corner may seem to lie off the strip
};

struct PointF {
    double x = 0, y = 0;
};

struct BillMatch {
    bool found = false;
    bool sure = false;
    std::int32_t id = 0;
    std::uint8_t side = 0, orient = 0;  // orient as the bill lies, whichever view matched
    int inliers = 0;                    // of the best view, found or not
    int otherBill = 0;                  // inliers of the best view of any other bill
    double scale = 0, angleDegrees = 0;
    std::array<PointF, 4> corners{};  // the bill's corners on the scan, in scan pixels
};

// Reads set and scan only; one set may serve several threads. Throws std::bad_alloc.
BillMatch FindBill(const FeatureSet& set, const ScanImage& scan, const MatchLimits& limits = {});

}  // namespace features
