// SPDX-License-Identifier: GPL-3.0-or-later
// A reference scan as identification sees it, and where the bill lies on it
// (engine/BillExtent.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/BillExtent.h"
#include "engine/EngineTypes.h"
#include "imagefile/ScanFile.h"

namespace modelmaking {

// A scan as identification sees it: 1-bit rows (a colour scan converted by the engine's
// rule) with the lid's dark margins cleared.
struct BitonalPage {
    std::vector<std::uint8_t> bits;
    int width = 0, height = 0, resolution = 0;

    engine::PageView View() { return {bits.data(), engine::BytesPerRow(width), height}; }
};
BitonalPage PreparePage(const imagefile::ScanImageData& scan);

using engine::BillExtent;

// Nothing when no edge is found on some side: an empty glass, or marks too faint or too
// small to be a bill.
std::optional<BillExtent> FindBillExtent(BitonalPage& page);

}  // namespace modelmaking
