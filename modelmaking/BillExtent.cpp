// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelmaking/BillExtent.h"

#include <cstring>

#include "engine/Currency.h"
#include "engine/PagePreparation.h"

namespace modelmaking {

// Turns a scan into the packed 1-bit page that identification works on, and asks the engine where
// the bill lies on it. PreparePage clears dark margins in place through a view of the page's own
// bits, so FindBillExtent is meant to get its result, not raw scan bits.
BitonalPage PreparePage(const imagefile::ScanImageData& scan) {
    BitonalPage page;
    // A negative size becomes 0 here, before it could turn into a huge unsigned byte count.
    page.width = scan.width > 0 ? scan.width : 0;
    page.height = scan.height > 0 ? scan.height : 0;
    page.resolution = scan.resolution;
    const std::size_t bytes = static_cast<std::size_t>(engine::BytesPerRow(page.width)) * page.height;
    page.bits.assign(bytes, 0);
    if (bytes == 0) return page;
    if (scan.isColour())
        engine::ConvertRgbToBitonal(scan.buffer.get(), page.bits.data(), page.width, page.height);
    else
        std::memcpy(page.bits.data(), scan.buffer.get(), bytes);
    const engine::DarkPixelCount dark = engine::MakeDarkPixelCount();
    const engine::PageView view = page.View();
    if (engine::HasDarkMargins(view, dark)) engine::ClearDarkMargins(view, dark);
    return page;
}

std::optional<BillExtent> FindBillExtent(BitonalPage& page) {
    return engine::FindBillExtent(page.View(), page.width, page.resolution);
}

}  // namespace modelmaking
