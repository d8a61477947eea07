// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of one identification up to corner sampling, shared by identification and
// by model making.
#pragma once

#include <array>

#include "engine/Currency.h"
#include "engine/EngineTypes.h"

namespace engine {

struct BillMeasurement {
    BillRegion region;
    bool passedSizeCheck = false;
    // Top-left, top-right, bottom-right, bottom-left, with id, side and orient 0; the
    // grids are sampled only when the size check passed and the grid fits.
    std::array<Record, 4> samples;
};

// Prepares the page (clearing a 1-bit scan's dark margins in place), places and refines
// the bill box, samples the corner colours, checks the size and samples the grids.
// Throws std::bad_alloc.
BillMeasurement MeasureBill(const Params& params, const DarkPixelCount& dark, const ScanView& scan);

}  // namespace engine
