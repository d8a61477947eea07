// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/Extraction.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "features/Detection.h"
#include "features/Threads.h"

namespace features {
namespace {

// Turns a reference scan into a view: key points and descriptors taken from the printed area
// alone. EmptyFeatureSet comes first, as it fixes the resolution at which MakeView then greys each
// scan. The print's bounding box limits detection through a mask, gives the bill's size and is the
// origin of the stored points.
constexpr int kPointsPerView = 1000;
constexpr int kFewestPoints = 40;
constexpr int kPrintLevel = 160;  // grey below this is print

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the last
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// The span of the rows or columns where at least one in fifty pixels is print.
std::pair<int, int> PrintedSpan(const cv::Mat& dark, int dimension) {
    cv::Mat counts;
    cv::reduce(dark, counts, dimension, cv::REDUCE_SUM, CV_32S);
    const int length = static_cast<int>(counts.total());
    const int across = dimension == 0 ? dark.rows : dark.cols;
    const auto* c = counts.ptr<std::int32_t>();
    // Print pixels are 255 in the sums, hence the 255 on the right. With 1000 pixels across, 20 of
    // print give 5100 * 50 = 255000 and stop the trimming; 19 do not. A blank page runs first up
    // to length, leaving an empty span.
    int first = 0, last = length;
    while (first < length && c[first] * 50 < across * 255) ++first;
    while (last > first && c[last - 1] * 50 < across * 255) --last;
    return {first, last};
}

Box PrintBox(const cv::Mat& grey) {
    cv::Mat dark;
    cv::threshold(grey, dark, kPrintLevel, 255, cv::THRESH_BINARY_INV);
    // Reducing along dimension 0 leaves one sum per column, so this is the horizontal span.
    const auto [x0, x1] = PrintedSpan(dark, 0);
    const auto [y0, y1] = PrintedSpan(dark, 1);
    return {x0, y0, x1, y1};
}

}  // namespace

FeatureSet EmptyFeatureSet(int referenceResolution) {
    FeatureSet set;
    set.detector = DetectorKind::Orb;
    set.resolution = static_cast<std::uint16_t>(WorkingResolution(referenceResolution));
    set.descriptorBytes = static_cast<std::uint16_t>(DescriptorBytes());
    return set;
}

std::optional<View> MakeView(const FeatureSet& set, const ScanImage& reference, std::int32_t id, std::uint8_t side,
                             std::uint8_t orient) {
    UseThreadsAsConfigured();
    if (!reference.pixels || reference.width <= 0 || reference.height <= 0 || reference.resolution <= 0)
        return std::nullopt;
    const cv::Mat grey = GreyAt(reference, set.resolution);
    const Box box = PrintBox(grey);
    // The sides are stored in 16 bits below, where a larger one would wrap.
    if (box.Empty() || box.x1 - box.x0 > UINT16_MAX || box.y1 - box.y0 > UINT16_MAX) return std::nullopt;
    cv::Mat mask = cv::Mat::zeros(grey.size(), CV_8U);
    mask(cv::Rect(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0)).setTo(255);
    const Detected found = Detect(grey, kPointsPerView, mask);
    if (static_cast<int>(found.points.size()) < kFewestPoints) return std::nullopt;

    View view;
    view.id = id;
    view.side = side;
    view.orient = orient;
    view.billWidth = static_cast<std::uint16_t>(box.x1 - box.x0);
    view.billHeight = static_cast<std::uint16_t>(box.y1 - box.y0);
    for (const cv::KeyPoint& p : found.points) {
        // Relative to the box: x 130.5 with x0 100 is stored as 30.5.
        view.points.push_back(
            {std::clamp(p.pt.x - static_cast<float>(box.x0), 0.f, static_cast<float>(view.billWidth)),
             std::clamp(p.pt.y - static_cast<float>(box.y0), 0.f, static_cast<float>(view.billHeight))});
    }
    // The copy below takes one unbroken byte range, so rows with gaps between them are packed
    // first.
    const cv::Mat rows = found.descriptors.isContinuous() ? found.descriptors : found.descriptors.clone();
    view.descriptors.assign(rows.datastart, rows.dataend);
    return view;
}

}  // namespace features
