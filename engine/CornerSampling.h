// Measuring the bill's four corners: a grid of how dark each cell is, and a mean colour.
#pragma once

#include <cstdint>

#include "engine/EngineState.h"
#include "engine/EngineTypes.h"

void SampleCornerGrids(const BillRegion& region, const PageView& page, int resolution, CornerSample* samples,
                       const EngineParams& params, const DarkPixelCount& dark);
void SampleCornerGrids(const BillRegion& region, const PageView& page, int resolution, CornerSample* samples);

// Fills gridwidth * gridheight cells whose top-left pixel is origin; pixels outside the
// page count as light.
void BuildCornerGrid(const PageView& page, Point16 origin, std::uint8_t* grid, int cell, int gridwidth,
                     int gridheight, const DarkPixelCount& dark);
void BuildCornerGrid(const PageView& page, Point16 origin, std::uint8_t* grid, int cell);

void SampleCornerColours(const BillRegion& region, const RgbView& image, CornerSample* samples, int resolution);
// A square that does not lie wholly inside the image, or is empty, is not measured (-1).
void MeanColour(const RgbView& image, int s, int dx, int dy, Point16 corner, CornerSample& sample);
void ClearCornerColours(CornerSample* samples);
