// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the default bill box onto the bill's edges, and judging its size.
#pragma once

#include <cstdint>

#include "engine/Currency.h"
#include "engine/EngineTypes.h"

namespace engine {

// Pixels outside the page (beyond its rows or its bytes) count as light.
int CountDarkInRow(const PageView& page, const DarkPixelCount& dark, int row, int first, int end);
int CountDarkInColumn(const PageView& page, int column, int firstRow, int lastRow);

enum class Lines { Columns = 0, Rows = 1 };
enum class Direction { Decreasing = 0, Increasing = 1 };

std::int16_t FindEdge(const PageView& page, const DarkPixelCount& dark, int range, std::int16_t start,
                      std::int16_t spanFirst, std::int16_t spanEnd, Lines lines, Direction direction);

void RefineCorners(BillRegion& region, const PageView& page, const DarkPixelCount& dark, int range);
void RefineSides(BillRegion& region, const PageView& page, const DarkPixelCount& dark, int range);

int CheckBillSize(const BillRegion& region, const Params& params, int resolution);

}  // namespace engine
