// The steps of one identification up to corner sampling, shared by the driver and by
// model making, over parameters passed in rather than the loaded ones.
#pragma once

#include <array>
#include <cstdint>

#include "engine/EngineState.h"
#include "engine/EngineTypes.h"

struct BillMeasurement {
    BillMeasurement();
    BillMeasurement(const BillMeasurement&) = delete;
    BillMeasurement& operator=(const BillMeasurement&) = delete;

    BillRegion region;
    bool passedSizeCheck = false;  // the grids are sampled only when it passed
    std::array<CornerSample, 4> samples;  // top-left, top-right, bottom-right, bottom-left

private:
    std::array<std::array<std::uint8_t, kMaxGridCells>, 4> grids_{};
};

// Prepares the page (clearing a 1-bit image's dark margins in place), places and refines
// the bill box, samples the corner colours, checks the size and samples the grids.
void MeasureBill(const EngineParams& params, const DarkPixelCount& dark, std::uint8_t* image, int isColour,
                 int resolution, int width, int height, BillMeasurement& out);
