// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/Detection.h"

#include <algorithm>

#include <opencv2/core/ocl.hpp>
#include <opencv2/imgproc.hpp>

namespace features {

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
        for (int y = 0; y < scan.height; ++y) {
            const std::uint8_t* in = scan.pixels + static_cast<std::size_t>(y) * bytesPerRow;
            std::uint8_t* out = full.ptr<std::uint8_t>(y);
            for (int x = 0; x < scan.width; ++x) out[x] = (in[x >> 3] & (0x80u >> (x & 7))) ? 0 : 255;
        }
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
    cv::Ptr<cv::ORB> orb = cv::ORB::create(most, 1.2f, 4, 15, 0, 2, cv::ORB::HARRIS_SCORE, 31, 12);
    Detected found;
    orb->detectAndCompute(grey, mask, found.points, found.descriptors);
    return found;
}

int DescriptorBytes() { return 32; }

}  // namespace features
