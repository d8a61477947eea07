// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/Detection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <opencv2/core/ocl.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace features {
namespace {

constexpr int kLevels = 4;
constexpr float kLevelScale = 1.2f;
constexpr int kEdge = 15, kPatch = 31, kFastThreshold = 12;

// How many of `most` points each pyramid level keeps, as the detector shares them out.
std::array<int, kLevels> LevelShares(int most) {
    std::array<int, kLevels> shares{};
    const float factor = 1.f / kLevelScale;
    float wanted = static_cast<float>(most) * (1 - factor) / (1 - std::pow(factor, static_cast<float>(kLevels)));
    int given = 0;
    for (int level = 0; level < kLevels - 1; ++level) {
        shares[static_cast<std::size_t>(level)] = cvRound(wanted);
        given += shares[static_cast<std::size_t>(level)];
        wanted *= factor;
    }
    shares[kLevels - 1] = std::max(most - given, 0);
    return shares;
}

}  // namespace

int WorkingResolution(int scanResolution) { return std::clamp(scanResolution, 1, kMaxWorkingResolution); }

cv::Mat GreyAt(const ScanImage& scan, int workingResolution) {
    cv::Mat full;
    if (scan.colour) {
        const cv::Mat rgb(scan.height, scan.width, CV_8UC3, const_cast<std::uint8_t*>(scan.pixels));
        cv::cvtColor(rgb, full, cv::COLOR_RGB2GRAY);
        // Lone specks (dust, the sensor's speckle) would each be a corner to FAST and crowd the
        // print's out of the points kept; a median of three takes them and keeps edges. A 1-bit
        // page needs none: averaged down to the working resolution, a speck is a faint dot.
        cv::Mat despeckled;
        cv::medianBlur(full, despeckled, 3);
        full = despeckled;
    } else {
        full.create(scan.height, scan.width, CV_8U);
        const int bytesPerRow = (scan.width + 7) / 8;
        cv::parallel_for_(cv::Range(0, scan.height), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const std::uint8_t* in = scan.pixels + static_cast<std::size_t>(y) * bytesPerRow;
                std::uint8_t* out = full.ptr<std::uint8_t>(y);
                for (int x = 0; x < scan.width; ++x) out[x] = (in[x >> 3] & (0x80u >> (x & 7))) ? 0 : 255;
            }
        });
    }
    if (workingResolution == scan.resolution || scan.resolution <= 0) return full;
    const double scale = static_cast<double>(workingResolution) / scan.resolution;
    cv::Mat small;
    cv::resize(full, small, cv::Size(), scale, scale, cv::INTER_AREA);
    return small;
}

Detected Detect(const cv::Mat& grey, int most, const cv::Mat& mask) {
    // Never OpenCL: the strips are small, starting a GPU runtime costs more than it saves,
    // and loading its drivers puts their thread-local storage into every process. The
    // switch is per thread, so it is set by whichever thread detects.
    cv::ocl::setUseOpenCL(false);
    // Harris-ranked FAST corners with rotated BRIEF: the print's line ends and glyph dots
    // give plenty, and binary descriptors keep matching a few thousand cheap.
    cv::Ptr<cv::ORB> orb =
        cv::ORB::create(most, kLevelScale, kLevels, kEdge, 0, 2, cv::ORB::HARRIS_SCORE, kPatch, kFastThreshold);
    Detected found;
    orb->detectAndCompute(grey, mask, found.points, found.descriptors);
    return found;
}

Detected DetectLevelsApart(const cv::Mat& grey, int most) {
    // The pyramid as the detector builds it, each level from the one before; then each
    // level a task of its own, with the level's share of the points.
    std::array<cv::Mat, kLevels> levels;
    std::array<float, kLevels> scales{};
    levels[0] = grey;
    scales[0] = 1;
    for (std::size_t level = 1; level < kLevels; ++level) {
        scales[level] = static_cast<float>(std::pow(static_cast<double>(kLevelScale), static_cast<double>(level)));
        const cv::Size size(cvRound(static_cast<float>(grey.cols) / scales[level]),
                            cvRound(static_cast<float>(grey.rows) / scales[level]));
        // An image too small for a coarse level to hold a point: left to the detector whole.
        if (size.width <= 2 * kEdge || size.height <= 2 * kEdge) return Detect(grey, most);
        cv::resize(levels[level - 1], levels[level], size, 0, 0, cv::INTER_LINEAR_EXACT);
    }
    const std::array<int, kLevels> shares = LevelShares(most);
    std::array<Detected, kLevels> found;
    cv::parallel_for_(cv::Range(0, kLevels), [&](const cv::Range& range) {
        for (int l = range.start; l < range.end; ++l) {
            const auto level = static_cast<std::size_t>(l);
            if (shares[level] == 0) continue;
            cv::ocl::setUseOpenCL(false);
            cv::Ptr<cv::ORB> orb = cv::ORB::create(shares[level], kLevelScale, 1, kEdge, 0, 2, cv::ORB::HARRIS_SCORE,
                                                   kPatch, kFastThreshold);
            orb->detectAndCompute(levels[level], cv::noArray(), found[level].points, found[level].descriptors);
            // As the detector reports a coarser level's points: in the finest level's pixels.
            for (cv::KeyPoint& p : found[level].points) {
                p.pt *= scales[level];
                p.octave = l;
                p.size = static_cast<float>(kPatch) * scales[level];
            }
        }
    });
    Detected all;
    for (Detected& level : found) {
        if (level.points.empty()) continue;
        all.points.insert(all.points.end(), level.points.begin(), level.points.end());
        all.descriptors.push_back(level.descriptors);
    }
    return all;
}

int DescriptorBytes() { return 32; }

}  // namespace features
