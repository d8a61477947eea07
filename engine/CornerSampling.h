// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring the bill's four corners: a grid of how dark each cell is, and a mean colour.
#pragma once

#include <cstdint>

#include "engine/Currency.h"
#include "engine/EngineTypes.h"

namespace engine {

// Gives each of the four samples its corner and, when the grid fits, its grid; id, side
// and orient become 0.
void SampleCornerGrids(const BillRegion& region, const PageView& page, int resolution, Record* samples,
                       const Params& params, const DarkPixelCount& dark);

// Fills gridwidth * gridheight cells whose top-left pixel is origin; pixels outside the
// page count as light.
void BuildCornerGrid(const PageView& page, Point16 origin, std::uint8_t* grid, int cell, int gridwidth, int gridheight,
                     const DarkPixelCount& dark);

void SampleCornerColours(const BillRegion& region, const RgbView& image, Record* samples, int resolution);
// A square that does not lie wholly inside the image, or is empty, is not measured (-1).
void MeanColour(const RgbView& image, int s, int dx, int dy, Point16 corner, Record& sample);
void ClearCornerColours(Record* samples);

}  // namespace engine
