#include "features/Matching.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/utility.hpp>

#include "features/Detection.h"
#include "features/Hamming.h"

namespace features {
namespace {

constexpr int kScanPoints = 2500;
constexpr float kRatio = 0.8f;       // Lowe's test: the best match clearly better than the next
constexpr double kReprojection = 3;  // working pixels a RANSAC inlier may lie off the transform
constexpr double kPi = 3.14159265358979323846;

struct ViewFit {
    int inliers = 0;
    double scale = 0, angle = 0;  // degrees, -180..180
    cv::Mat transform;            // 2 x 3, view to scan working pixels
};

ViewFit FitView(const View& view, int descriptorBytes, const Detected& scan) {
    ViewFit fit;
    if (view.points.size() < 2 || scan.points.size() < 2) return fit;
    std::vector<NearestTwo> nearest(scan.points.size());
    FindNearestTwo(scan.descriptors.ptr<std::uint8_t>(), scan.descriptors.rows, view.descriptors.data(),
                   static_cast<int>(view.points.size()), descriptorBytes, nearest.data());
    std::vector<cv::Point2f> from, to;
    for (std::size_t q = 0; q < nearest.size(); ++q) {
        const NearestTwo& n = nearest[q];
        if (n.index < 0 || n.best >= kRatio * n.second) continue;
        const KeyPoint& p = view.points[static_cast<std::size_t>(n.index)];
        from.emplace_back(p.x, p.y);
        to.push_back(scan.points[q].pt);
    }
    if (from.size() < 8) return fit;
    std::vector<std::uint8_t> inlier;
    fit.transform = cv::estimateAffinePartial2D(from, to, inlier, cv::RANSAC, kReprojection, 2000, 0.995, 10);
    if (fit.transform.empty()) return fit;
    fit.inliers = static_cast<int>(std::count(inlier.begin(), inlier.end(), 1));
    const double a = fit.transform.at<double>(0, 0), b = fit.transform.at<double>(1, 0);
    fit.scale = std::hypot(a, b);
    fit.angle = std::atan2(b, a) * 180 / kPi;
    return fit;
}

// Upright (false) or turned round (true), when the angle is near either.
std::optional<bool> TurnedRound(double angle, double most) {
    if (std::fabs(angle) <= most) return false;
    if (180 - std::fabs(angle) <= most) return true;
    return std::nullopt;
}

// The bill's corners, clockwise from its top-left, on the scan in scan pixels.
std::array<PointF, 4> Corners(const View& view, const cv::Mat& t, double toScan) {
    const double w = view.billWidth, h = view.billHeight;
    const std::array<PointF, 4> box{{{0, 0}, {w, 0}, {w, h}, {0, h}}};
    std::array<PointF, 4> on{};
    for (std::size_t k = 0; k < box.size(); ++k) {
        on[k].x = (t.at<double>(0, 0) * box[k].x + t.at<double>(0, 1) * box[k].y + t.at<double>(0, 2)) * toScan;
        on[k].y = (t.at<double>(1, 0) * box[k].x + t.at<double>(1, 1) * box[k].y + t.at<double>(1, 2)) * toScan;
    }
    return on;
}

}  // namespace

BillMatch FindBill(const FeatureSet& set, const ScanImage& scan, const MatchLimits& limits) {
    BillMatch match;
    // A set finer than the scan would only blow the scan up.
    if (set.views.empty() || !scan.pixels || scan.width <= 0 || scan.height <= 0 || scan.resolution <= 0 ||
        set.resolution == 0 || set.resolution > scan.resolution)
        return match;
    const cv::Mat grey = GreyAt(scan, set.resolution);
    const Detected found = Detect(grey, kScanPoints);
    if (found.points.empty()) return match;

    if (!found.descriptors.isContinuous() || found.descriptors.cols != set.descriptorBytes) return match;
    // The views of one face differ only in which way round the bill lay, which the
    // transform's angle tells, and the descriptors do not see: one per face is matched.
    std::vector<std::size_t> faces;
    for (std::size_t i = 0; i < set.views.size(); ++i) {
        const View& v = set.views[i];
        const bool seen = std::any_of(faces.begin(), faces.end(), [&](std::size_t f) {
            return set.views[f].id == v.id && set.views[f].side == v.side;
        });
        if (!seen) faces.push_back(i);
    }
    std::vector<ViewFit> fits(set.views.size());
    cv::parallel_for_(cv::Range(0, static_cast<int>(faces.size())), [&](const cv::Range& range) {
        for (int k = range.start; k < range.end; ++k) {
            const std::size_t i = faces[static_cast<std::size_t>(k)];
            fits[i] = FitView(set.views[i], set.descriptorBytes, found);
        }
    });

    const double toScan = static_cast<double>(scan.resolution) / set.resolution;
    const double slack = limits.outsideInches * scan.resolution;
    int best = -1;
    for (std::size_t i = 0; i < fits.size(); ++i) {
        const ViewFit& fit = fits[i];
        if (fit.inliers == 0 || std::fabs(fit.scale - 1) > limits.scaleTolerance) continue;
        if (!TurnedRound(fit.angle, limits.mostSkewDegrees)) continue;
        if (best >= 0 && fit.inliers <= fits[static_cast<std::size_t>(best)].inliers) continue;
        // The whole bill must lie on the strip, give or take a little.
        const auto onScan = [&](const PointF& p) {
            return p.x >= -slack && p.y >= -slack && p.x <= scan.width + slack && p.y <= scan.height + slack;
        };
        const std::array<PointF, 4> corners = Corners(set.views[i], fit.transform, toScan);
        if (std::all_of(corners.begin(), corners.end(), onScan)) best = static_cast<int>(i);
    }
    if (best < 0) {
        for (const ViewFit& fit : fits) match.inliers = std::max(match.inliers, fit.inliers);
        return match;
    }
    const ViewFit& fit = fits[static_cast<std::size_t>(best)];
    const View& view = set.views[static_cast<std::size_t>(best)];
    for (std::size_t i = 0; i < fits.size(); ++i)
        if (set.views[i].id != view.id) match.otherBill = std::max(match.otherBill, fits[i].inliers);
    match.inliers = fit.inliers;
    match.scale = fit.scale;
    match.angleDegrees = fit.angle;
    match.id = view.id;
    match.side = view.side;
    match.orient = static_cast<std::uint8_t>(view.orient ^ (*TurnedRound(fit.angle, limits.mostSkewDegrees) ? 1 : 0));
    match.corners = Corners(view, fit.transform, toScan);
    match.found = fit.inliers >= limits.fewestInliers && fit.inliers >= limits.fewestMargin * match.otherBill;
    match.sure = match.found && fit.inliers >= limits.sureInliers && fit.inliers >= limits.sureMargin * match.otherBill;
    return match;
}

}  // namespace features
