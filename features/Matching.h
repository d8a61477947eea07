// SPDX-License-Identifier: GPL-3.0-or-later
// The feature stage's look at a whole scanned strip: which reference view, if any, the
// print on it is, with the geometric evidence for it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "features/FeatureSet.h"

namespace features {

// When to accept a match. A set made by the tools carries limits chosen from its own
// references (FeatureSet::limits); these defaults serve only a set that chose none.
struct MatchLimits {
    int fewestInliers = 120;       // of one view, for any answer
    double fewestMargin = 3;       // ... and this many times those of the best view of another bill
    double fewestSpread = 0;       // ... spread over this share of the bill's cells
    int sureInliers = 180;         // for an answer without "Probably"
    double sureMargin = 5;         // ... and this margin
    double scaleTolerance = 0.10;  // the bill's size on the scan against the reference's, each way
    double mostSkewDegrees = 8;    // from upright or from turned round
    double outsideInches = 0.1;    // how far a corner may seem to lie off the strip
};

// The set's own limits where it chose them, else the defaults.
MatchLimits LimitsFor(const FeatureSet& set);

// The cells the bill's box is cut into to tell how far its inliers spread.
inline constexpr int kSpreadColumns = 8, kSpreadRows = 4;

struct PointF {
    double x = 0, y = 0;
};

// The key points of a scanned strip at the set's working resolution, found once and then
// weighed against any part of the set.
struct ScanPoints {
    std::vector<KeyPoint> points;
    std::vector<std::uint8_t> descriptors;  // points.size() rows of the set's descriptorBytes
    int width = 0, height = 0;              // the strip, in scan pixels
    int resolution = 0;                     // the scan's
    bool Usable() const { return !points.empty(); }
};
// How the strip's key points are found: each pyramid level on the thread pool, or the
// whole pyramid on the calling thread (the slower way, kept to measure against).
enum class ScanDetection { LevelsApart, Whole };
// Nothing usable when the scan is empty or coarser than the set. Throws std::bad_alloc.
ScanPoints DetectOnScan(const FeatureSet& set, const ScanImage& scan, ScanDetection how = ScanDetection::LevelsApart);

// One view's fit on the strip; views the cheap first count ruled out have none.
struct ViewEvidence {
    std::size_t view = 0;  // index into the set's views
    int inliers = 0;
    double scaleX = 0, scaleY = 0;    // the transform's stretch along the bill's width and height
    double shearDegrees = 0;          // how far the bill's axes lie from square
    double angleDegrees = 0;          // -180..180
    double spread = 0;                // share of the bill's cells holding an inlier
    std::array<PointF, 4> corners{};  // the bill's corners on the scan, in scan pixels
};

// The views worth a fit, fitted: the best by a cheap count of good descriptor matches and
// the best view of each of the nearest other bills, which the margin needs. Views where
// `left[i]` is set are left out (an empty span leaves none out). Throws std::bad_alloc.
std::vector<ViewEvidence> WeighViews(const FeatureSet& set, const ScanPoints& scan,
                                     std::span<const std::uint8_t> left = {});

struct BillMatch {
    bool found = false;
    bool sure = false;
    std::int32_t id = 0;
    std::uint8_t side = 0, orient = 0;  // orient as the bill lies, whichever view matched
    int inliers = 0;                    // of the best view, found or not
    int otherBill = 0;                  // inliers of the best view of any other bill
    std::int32_t otherId = 0;           // ... that bill
    double margin = 0;                  // inliers against otherBill's (at least one)
    double spread = 0;                  // share of the bill's cells holding an inlier
    double scale = 0;                   // the mean of both axes'
    double angleDegrees = 0;            // against the face upright (orient 0), -180..180
    double scaleDeparture = 0;          // the larger of either axis' departure from 1
    std::array<PointF, 4> corners{};    // the bill's corners on the scan, in scan pixels
    bool candidate = false;             // a view lay on the strip as a bill can (found or not)
};

// The best view that lies on the strip as a bill can, and whether its evidence passes.
BillMatch Decide(const FeatureSet& set, const ScanPoints& scan, std::span<const ViewEvidence> evidence,
                 const MatchLimits& limits);

// All three steps. Reads set and scan only; one set may serve several threads. Throws
// std::bad_alloc.
BillMatch FindBill(const FeatureSet& set, const ScanImage& scan, const MatchLimits& limits);
BillMatch FindBill(const FeatureSet& set, const ScanImage& scan);

}  // namespace features
