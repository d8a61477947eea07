#include "engine/Measurement.h"

#include <new>
#include <vector>

#include "engine/BillEdges.h"
#include "engine/CornerSampling.h"
#include "engine/ModelFile.h"
#include "engine/PagePreparation.h"

namespace {

// resolution x hundredths / 100 with a 32-bit product, as a 16-bit pixel count.
std::int16_t PixelsFor(int resolution, std::int16_t hundredths) {
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(resolution) *
                                                   static_cast<std::uint32_t>(static_cast<std::int32_t>(hundredths)));
    return static_cast<std::int16_t>(product / 100);
}

std::int16_t CapTo(std::int16_t value, int limit) {
    return value > limit ? static_cast<std::int16_t>(limit) : value;
}

}  // namespace

BillMeasurement::BillMeasurement() {
    for (std::size_t k = 0; k < samples.size(); ++k) samples[k].grid = grids_[k].data();
}

void MeasureBill(const EngineParams& params, const DarkPixelCount& dark, std::uint8_t* image, int isColour,
                 int resolution, int width, int height, BillMeasurement& out) {
    // Negative sizes describe no pixels at all.
    width = width > 0 ? width : 0;
    height = height > 0 ? height : 0;
    const int bytesPerRow = BytesPerRow(width);

    std::vector<std::uint8_t> converted;
    PageView page{image, bytesPerRow, height};
    if (isColour) {
        try {
            converted.resize(static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(height));
        } catch (const std::bad_alloc&) {
            FatalExit(kPageOutOfMemory, "Sorry, there is not enough memory to process the page.");
        }
        ConvertRgbToBitonal(image, converted.data(), width, height);
        page.bits = converted.data();
    }

    if (HasDarkMargins(page, dark)) ClearDarkMargins(page, dark);

    const std::int16_t billH = CapTo(PixelsFor(resolution, params.billheight), height - 1);
    const std::int16_t billW = CapTo(PixelsFor(resolution, params.billwidth), width - 1);
    BillRegion& r = out.region;
    r = DefaultBillRegion(billW, billH);

    if (params.sizecheck) {
        RefineCorners(r, page, dark, resolution);
        RefineSides(r, page, dark, resolution);
    }

    if (params.colour && isColour)
        SampleCornerColours(r, RgbView{image, width, height}, out.samples.data(), resolution);
    else
        ClearCornerColours(out.samples.data());

    out.passedSizeCheck = CheckBillSize(r, params, resolution) != 0;
    if (out.passedSizeCheck) SampleCornerGrids(r, page, resolution, out.samples.data(), params, dark);
}
