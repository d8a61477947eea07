// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Measurement.h"

#include <vector>

#include "engine/BillEdges.h"
#include "engine/CornerSampling.h"
#include "engine/PagePreparation.h"

namespace engine {
namespace {

// resolution x hundredths / 100 with a 32-bit product, as a 16-bit pixel count.
std::int16_t PixelsFor(int resolution, std::int16_t hundredths) {
    // Multiplied as unsigned, because a signed product that overflows would be undefined; this one
    // wraps. At resolution 200, 614 hundredths give 122800, so 1228 pixels.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(resolution) *
                                                   static_cast<std::uint32_t>(static_cast<std::int32_t>(hundredths)));
    return static_cast<std::int16_t>(product / 100);
}

// Only the upper end is limited; a negative value passes through.
std::int16_t CapTo(std::int16_t value, int limit) { return value > limit ? static_cast<std::int16_t>(limit) : value; }

}  // namespace

BillMeasurement MeasureBill(const Params& params, const DarkPixelCount& dark, const ScanView& scan) {
    // Negative sizes describe no pixels at all.
    const int width = scan.width > 0 ? scan.width : 0;
    const int height = scan.height > 0 ? scan.height : 0;
    const int resolution = scan.resolution;

    BillMeasurement out;
    for (std::size_t k = 0; k < out.samples.size(); ++k) out.samples[k].corner = static_cast<std::uint8_t>(k);

    std::vector<std::uint8_t> converted;
    const PageView page = BitonalPageOf(scan, converted);

    // Comes before the edge refinement and grid sampling, which read this same page.
    if (HasDarkMargins(page, dark)) ClearDarkMargins(page, dark);

    // The cap is the last row's index: a page 1000 rows high allows at most 999, and an empty one
    // gives -1.
    const std::int16_t billH = CapTo(PixelsFor(resolution, params.billheight), height - 1);
    const std::int16_t billW = CapTo(PixelsFor(resolution, params.billwidth), width - 1);
    BillRegion& r = out.region;
    r = DefaultBillRegion(billW, billH);

    // Without sizecheck the default box stands unrefined.
    if (params.sizecheck) {
        RefineCorners(r, page, dark, resolution);
        RefineSides(r, page, dark, resolution);
    }

    if (params.colour && scan.colour)
        SampleCornerColours(r, RgbView{scan.pixels, width, height}, out.samples.data(), resolution);
    else
        ClearCornerColours(out.samples.data());

    // Colours are already sampled by now, so they are there even when the check fails; the grids
    // are sampled only for a box that passed.
    out.passedSizeCheck = CheckBillSize(r, params, resolution) != 0;
    if (out.passedSizeCheck) SampleCornerGrids(r, page, resolution, out.samples.data(), params, dark);
    return out;
}

}  // namespace engine
