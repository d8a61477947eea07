// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/Matching.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/utility.hpp>

#include "features/Detection.h"
#include "features/Hamming.h"
#include "features/Threads.h"

namespace features {
namespace {

constexpr int kScanPoints = 2500;
constexpr float kRatio = 0.8f;  // Lowe's test: the best match clearly better than the next
// Working pixels a RANSAC inlier may lie off the transform: a picture stretched to the note's
// size is not uniformly scaled, and worn paper is not flat.
constexpr double kReprojection = 5;
constexpr double kPi = 3.14159265358979323846;
// The cheap first count: every so many strip points against every view. The fits that
// follow: the best views by that count, and the best view of each of the nearest other bills.
constexpr int kCountedPoints = 600;
constexpr std::size_t kBestViewsFitted = 3;
constexpr std::size_t kOtherBillsFitted = 3;

// Rows fitted against the views are shared out over the pool in runs of this many.
constexpr int kRowsPerTask = 256;

// The view row a strip row matches: its nearest, when that passes the ratio test; else -1.
int GoodMatch(const NearestTwo& n) { return n.index >= 0 && n.best < kRatio * n.second ? n.index : -1; }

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

// `nearest`: each strip point's two nearest rows of the view.
ViewEvidence FitView(const FeatureSet& set, std::size_t index, const ScanPoints& scan,
                     std::span<const NearestTwo> nearest) {
    const View& view = set.views[index];
    ViewEvidence fit;
    fit.view = index;
    std::vector<cv::Point2f> from, to;
    for (std::size_t q = 0; q < nearest.size(); ++q) {
        const int good = GoodMatch(nearest[q]);
        if (good < 0) continue;
        const KeyPoint& p = view.points[static_cast<std::size_t>(good)];
        from.emplace_back(p.x, p.y);
        to.emplace_back(scan.points[q].x, scan.points[q].y);
    }
    if (from.size() < 8) return fit;
    std::vector<std::uint8_t> inlier;
    const cv::Mat t = cv::estimateAffine2D(from, to, inlier, cv::RANSAC, kReprojection, 2000, 0.995, 10);
    if (t.empty()) return fit;
    const double a = t.at<double>(0, 0), b = t.at<double>(1, 0), c = t.at<double>(0, 1), d = t.at<double>(1, 1);
    if (a * d - b * c <= 0) return fit;  // a mirror image is no bill
    fit.scaleX = std::hypot(a, b);
    fit.scaleY = std::hypot(c, d);
    fit.angleDegrees = std::atan2(b, a) * 180 / kPi;
    // The bill's height axis turned as far as its width axis: no shear.
    fit.shearDegrees = std::asin(std::clamp((a * c + b * d) / (fit.scaleX * fit.scaleY), -1.0, 1.0)) * 180 / kPi;
    // Of the bill's cells that hold key points of the view, the share that holds inliers.
    const auto cellOf = [&](const cv::Point2f& p) {
        const int col = std::clamp(static_cast<int>(p.x * kSpreadColumns / view.billWidth), 0, kSpreadColumns - 1);
        const int row = std::clamp(static_cast<int>(p.y * kSpreadRows / view.billHeight), 0, kSpreadRows - 1);
        return static_cast<std::size_t>(row * kSpreadColumns + col);
    };
    std::vector<std::uint8_t> printed(kSpreadColumns * kSpreadRows, 0), held(printed.size(), 0);
    for (const KeyPoint& p : view.points) printed[cellOf({p.x, p.y})] = 1;
    for (std::size_t k = 0; k < inlier.size(); ++k) {
        if (!inlier[k]) continue;
        ++fit.inliers;
        held[cellOf(from[k])] = 1;
    }
    fit.spread = static_cast<double>(std::count(held.begin(), held.end(), 1)) /
                 std::max<std::ptrdiff_t>(1, std::count(printed.begin(), printed.end(), 1));
    fit.corners = Corners(view, t, static_cast<double>(scan.resolution) / set.resolution);
    return fit;
}

// Upright (false) or turned round (true), when the angle is near either.
std::optional<bool> TurnedRound(double angle, double most) {
    if (std::fabs(angle) <= most) return false;
    if (180 - std::fabs(angle) <= most) return true;
    return std::nullopt;
}

double Departure(const ViewEvidence& e) { return std::max(std::fabs(e.scaleX - 1), std::fabs(e.scaleY - 1)); }

}  // namespace

MatchLimits LimitsFor(const FeatureSet& set) {
    MatchLimits limits;
    const AcceptLimits& chosen = set.limits;
    if (chosen == AcceptLimits{}) return limits;
    limits.fewestInliers = chosen.fewestInliers;
    limits.sureInliers = chosen.sureInliers;
    limits.fewestMargin = chosen.fewestMargin;
    limits.sureMargin = chosen.sureMargin;
    limits.scaleTolerance = chosen.scaleTolerance;
    limits.fewestSpread = chosen.fewestSpread;
    return limits;
}

ScanPoints DetectOnScan(const FeatureSet& set, const ScanImage& scan, ScanDetection how) {
    UseThreadsAsConfigured();
    ScanPoints found;
    // A set finer than the scan would only blow the scan up.
    if (set.views.empty() || !scan.pixels || scan.width <= 0 || scan.height <= 0 || scan.resolution <= 0 ||
        set.resolution == 0 || set.resolution > scan.resolution)
        return found;
    const cv::Mat grey = GreyAt(scan, set.resolution);
    const Detected detected =
        how == ScanDetection::LevelsApart ? DetectLevelsApart(grey, kScanPoints) : Detect(grey, kScanPoints);
    if (detected.points.empty() || detected.descriptors.cols != set.descriptorBytes) return found;
    const cv::Mat rows = detected.descriptors.isContinuous() ? detected.descriptors : detected.descriptors.clone();
    found.descriptors.assign(rows.datastart, rows.dataend);
    for (const cv::KeyPoint& p : detected.points) found.points.push_back({p.pt.x, p.pt.y});
    found.width = scan.width;
    found.height = scan.height;
    found.resolution = scan.resolution;
    return found;
}

std::vector<ViewEvidence> WeighViews(const FeatureSet& set, const ScanPoints& scan,
                                     std::span<const std::uint8_t> left) {
    UseThreadsAsConfigured();
    std::vector<ViewEvidence> evidence;
    if (!scan.Usable()) return evidence;
    const auto isLeft = [&](std::size_t i) { return i < left.size() && left[i] != 0; };
    const std::size_t bytes = set.descriptorBytes;

    // The cheap count: an even sample of the strip's points against every view. Their
    // nearest rows are kept, as the fits below need them again.
    const std::size_t step = std::max<std::size_t>(1, scan.points.size() / kCountedPoints);
    std::vector<std::uint8_t> sample, rest;
    for (std::size_t q = 0; q < scan.points.size(); ++q) {
        const auto row = scan.descriptors.begin() + static_cast<std::ptrdiff_t>(q * bytes);
        std::vector<std::uint8_t>& into = q % step == 0 ? sample : rest;
        into.insert(into.end(), row, row + static_cast<std::ptrdiff_t>(bytes));
    }
    const int sampled = static_cast<int>(sample.size() / bytes), others = static_cast<int>(rest.size() / bytes);
    // A view of fewer than two points has no second nearest: it matches nothing.
    const auto matchable = [&](std::size_t v) { return set.views[v].points.size() >= 2; };
    std::vector<int> counts(set.views.size(), -1);
    std::vector<std::vector<NearestTwo>> sampleNearest(set.views.size());
    cv::parallel_for_(cv::Range(0, static_cast<int>(set.views.size())), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            const auto v = static_cast<std::size_t>(i);
            if (isLeft(v)) continue;
            std::vector<NearestTwo>& nearest = sampleNearest[v];
            nearest.resize(static_cast<std::size_t>(sampled));
            if (matchable(v))
                FindNearestTwo(sample.data(), sampled, set.views[v].descriptors.data(),
                               static_cast<int>(set.views[v].points.size()), static_cast<int>(bytes), nearest.data());
            counts[v] = static_cast<int>(
                std::count_if(nearest.begin(), nearest.end(), [](const NearestTwo& n) { return GoodMatch(n) >= 0; }));
        }
    });
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < set.views.size(); ++i)
        if (counts[i] >= 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });

    // The best few views, and each nearest other bill's best, as the margin needs them.
    std::vector<std::size_t> fitted;
    std::vector<std::int32_t> bills;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t id = set.views[order[k]].id;
        const bool newBill = std::find(bills.begin(), bills.end(), id) == bills.end();
        if (newBill && bills.size() < 1 + kOtherBillsFitted) {
            fitted.push_back(order[k]);
            bills.push_back(id);
        } else if (k < kBestViewsFitted) {
            fitted.push_back(order[k]);
        }
    }
    // The rest of the strip's points against the fitted views, in runs spread over the pool
    // rather than one view a thread: a few views would keep most cores idle.
    const int runs = (others + kRowsPerTask - 1) / kRowsPerTask;
    std::vector<std::vector<NearestTwo>> restNearest(fitted.size(),
                                                     std::vector<NearestTwo>(static_cast<std::size_t>(others)));
    cv::parallel_for_(cv::Range(0, static_cast<int>(fitted.size()) * runs), [&](const cv::Range& range) {
        for (int task = range.start; task < range.end; ++task) {
            const auto k = static_cast<std::size_t>(task / runs);
            const View& view = set.views[fitted[k]];
            if (!matchable(fitted[k])) continue;
            const int first = task % runs * kRowsPerTask, count = std::min(kRowsPerTask, others - first);
            FindNearestTwo(rest.data() + static_cast<std::size_t>(first) * bytes, count, view.descriptors.data(),
                           static_cast<int>(view.points.size()), static_cast<int>(bytes),
                           restNearest[k].data() + first);
        }
    });
    evidence.resize(fitted.size());
    cv::parallel_for_(cv::Range(0, static_cast<int>(fitted.size())), [&](const cv::Range& range) {
        for (int k = range.start; k < range.end; ++k) {
            const auto f = static_cast<std::size_t>(k);
            // Back in the strip's order, which the fit's random draws follow.
            std::vector<NearestTwo> nearest(scan.points.size());
            for (std::size_t q = 0, s = 0, r = 0; q < nearest.size(); ++q)
                nearest[q] = q % step == 0 ? sampleNearest[fitted[f]][s++] : restNearest[f][r++];
            evidence[f] = FitView(set, fitted[f], scan, nearest);
        }
    });
    return evidence;
}

BillMatch Decide(const FeatureSet& set, const ScanPoints& scan, std::span<const ViewEvidence> evidence,
                 const MatchLimits& limits) {
    BillMatch match;
    const double slack = limits.outsideInches * scan.resolution;
    const auto onScan = [&](const PointF& p) {
        return p.x >= -slack && p.y >= -slack && p.x <= scan.width + slack && p.y <= scan.height + slack;
    };
    const ViewEvidence* best = nullptr;
    for (const ViewEvidence& fit : evidence) {
        match.inliers = std::max(match.inliers, fit.inliers);
        if (fit.inliers == 0 || Departure(fit) > limits.scaleTolerance) continue;
        if (std::fabs(fit.shearDegrees) > limits.mostSkewDegrees) continue;
        if (!TurnedRound(fit.angleDegrees, limits.mostSkewDegrees)) continue;
        if (best && fit.inliers <= best->inliers) continue;
        // The whole bill must lie on the strip, give or take a little.
        if (std::all_of(fit.corners.begin(), fit.corners.end(), onScan)) best = &fit;
    }
    if (!best) return match;
    const View& view = set.views[best->view];
    for (const ViewEvidence& fit : evidence)
        if (set.views[fit.view].id != view.id && fit.inliers > match.otherBill) {
            match.otherBill = fit.inliers;
            match.otherId = set.views[fit.view].id;
        }
    match.candidate = true;
    match.inliers = best->inliers;
    match.margin = static_cast<double>(best->inliers) / std::max(match.otherBill, 1);
    match.spread = best->spread;
    match.scale = std::sqrt(best->scaleX * best->scaleY);
    match.scaleDeparture = Departure(*best);
    // As the bill lies against its face's upright view, whichever view matched.
    match.angleDegrees = best->angleDegrees;
    if (view.orient & 1) match.angleDegrees += match.angleDegrees > 0 ? -180 : 180;
    match.id = view.id;
    match.side = view.side;
    match.orient =
        static_cast<std::uint8_t>(view.orient ^ (*TurnedRound(best->angleDegrees, limits.mostSkewDegrees) ? 1 : 0));
    match.corners = best->corners;
    match.found = match.inliers >= limits.fewestInliers && match.margin >= limits.fewestMargin &&
                  match.spread >= limits.fewestSpread;
    match.sure = match.found && match.inliers >= limits.sureInliers && match.margin >= limits.sureMargin;
    return match;
}

BillMatch FindBill(const FeatureSet& set, const ScanImage& scan, const MatchLimits& limits) {
    const ScanPoints points = DetectOnScan(set, scan);
    if (!points.Usable()) return {};
    const std::vector<ViewEvidence> evidence = WeighViews(set, points);
    return Decide(set, points, evidence, limits);
}

BillMatch FindBill(const FeatureSet& set, const ScanImage& scan) { return FindBill(set, scan, LimitsFor(set)); }

}  // namespace features
