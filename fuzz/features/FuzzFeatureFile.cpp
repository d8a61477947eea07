// SPDX-License-Identifier: GPL-3.0-or-later
// Feature files of any content: decoding keeps to the bytes, whatever it accepts encodes
// back to the same bytes, and matching with an accepted set keeps to the page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/FeatureFile.h"
#include "features/Matching.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace {

// A small colour page of a bill: matching costs little, and any set's resolution up to
// the page's is tried on it.
const synth::Page& BillPage() {
    static const synth::Page page = [] {
        synth::PageOptions o = synth::DefaultPageOptions(synth::DemoCurrency(), true);
        o.resolution = 60;
        o.pageWidth = 510;
        o.pageHeight = 200;
        o.offsetX = 40;
        o.skewDegrees = 2;
        return synth::RenderBillPage(synth::DemoCurrency(), o);
    }();
    return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const features::LoadedFeatures loaded = features::DecodeFeatureFile({data, size});
    if (!loaded.set) {
        if (loaded.failure == features::FileFailure::None) __builtin_trap();
        return 0;
    }
    const features::FeatureSet& set = *loaded.set;
    std::size_t points = 0;
    for (const features::View& view : set.views) {
        if (view.descriptors.size() != view.points.size() * set.descriptorBytes) __builtin_trap();
        points += view.points.size();
    }
    // A file of the current version must read back byte for byte; an older one as the same set.
    const std::string again = features::EncodeFeatureFile(set);
    if (size > 9 && data[8] == features::kFeatureFileVersion && data[9] == 0) {
        if (again != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
    } else {
        const features::LoadedFeatures reread =
            features::DecodeFeatureFile({reinterpret_cast<const std::uint8_t*>(again.data()), again.size()});
        if (!reread.set || !(*reread.set == set)) __builtin_trap();
    }
    if (points > 20000) return 0;  // the matcher's time, not its safety
    const synth::Page& page = BillPage();
    const features::BillMatch match =
        features::FindBill(set, {page.pixels.data(), page.colour, page.resolution, page.width, page.height});
    const features::MatchLimits limits = features::LimitsFor(set);
    if (match.found && (match.inliers < limits.fewestInliers || match.margin < limits.fewestMargin ||
                        match.spread < limits.fewestSpread || match.scaleDeparture > limits.scaleTolerance))
        __builtin_trap();
    return 0;
}
