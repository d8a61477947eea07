// Where the bill lies on a page, found by the engine's own rule for an edge but searched
// from the page's edges inward, so the answer does not depend on the size a model states.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

// Pixel lines of the outermost edges found; right and bottom are the last dark lines.
struct BillExtent {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Nothing when no edge is found on some side: an empty glass, or marks too faint or too
// small to be a bill.
std::optional<BillExtent> FindBillExtent(BitonalPage& page);

}  // namespace modelmaking
