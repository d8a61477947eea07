// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelmaking/TrialRun.h"

#include "modelmaking/ReferenceScan.h"

namespace modelmaking {

// Runs the engine's identification on a fresh copy of an image, so the same scan can be tried
// repeatedly, and repacks the engine's answer as this module's Identification, with the status as
// a plain int.
Identification IdentifyCopy(const engine::Currency& currency, const imagefile::ScanImageData& image) {
    imagefile::ScanImageData page = CopyScan(image);
    const engine::Identification r =
        engine::Identify(currency, {page.buffer.get(), page.depth == 24, page.resolution, page.width, page.height});
    return {static_cast<int>(r.status), r.id, r.side, r.orient, r.confidence};
}

Identification IdentifyCopyAmongSizes(std::span<const engine::Currency> groups,
                                      std::span<const engine::DenominationSize> sizes,
                                      const imagefile::ScanImageData& image) {
    // The engine may clear margins in the page it is given, hence a copy for each call here too.
    imagefile::ScanImageData page = CopyScan(image);
    const engine::Identification r = engine::IdentifyAmongSizes(
        groups, sizes, {page.buffer.get(), page.depth == 24, page.resolution, page.width, page.height});
    return {static_cast<int>(r.status), r.id, r.side, r.orient, r.confidence};
}

}  // namespace modelmaking
