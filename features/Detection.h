// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the feature stage: scans turned into grey images at the working resolution, and
// the detector that finds key points on them. Only features/ sees OpenCV.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include "features/FeatureSet.h"

namespace features {

// 1-bit pages are averaged down, which also smooths their noise; colour pages only
// lose their colour. The working resolution never exceeds the scan's.
inline constexpr int kMaxWorkingResolution = 150;
int WorkingResolution(int scanResolution);
cv::Mat GreyAt(const ScanImage& scan, int workingResolution);

struct Detected {
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;  // one CV_8U row per point
};
// At most `most` key points of the image, optionally only inside mask.
Detected Detect(const cv::Mat& grey, int most, const cv::Mat& mask = {});
// The same detector with each level of its pyramid a task of its own on the thread pool,
// each with the share of `most` that Detect gives it. The finest level's points are
// Detect's; the coarser levels are resized as Detect resizes them, and on most image sizes
// their points are Detect's too, but on some a level's pixels (and so some of its points)
// differ. The tasks do not depend on the number of threads, so neither do the points.
Detected DetectLevelsApart(const cv::Mat& grey, int most);
int DescriptorBytes();

}  // namespace features
