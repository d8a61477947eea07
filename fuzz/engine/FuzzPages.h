// SPDX-License-Identifier: GPL-3.0-or-later
// Small pages and model parsing shared by the engine's fuzz targets.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Currency.h"

namespace fuzzing {

struct SmallPage {
    int width, height, resolution;
    bool colour;
    std::vector<std::uint8_t> pixels;  // exactly the bytes the dimensions need
};

// A bill of the engine's default size at 100 dpi on a page of the scanner's shape.
const SmallPage& BillPage(bool colour);

// The currency these bytes make as a model file, read from memory; nothing when they
// make none.
std::optional<engine::Currency> ReadModelBytes(const std::uint8_t* data, std::size_t size);

// Runs one identification on a fresh copy of the page, so that ASan sees a buffer of
// exactly the page's size, and stops the run on an answer the engine may never give.
void IdentifyOnCopy(const engine::Currency& currency, const std::uint8_t* pixels, std::size_t size, bool colour,
                    int resolution, int width, int height);

}  // namespace fuzzing
