// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DenominationSizes.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/BillExtent.h"
#include "engine/PagePreparation.h"

namespace engine {
namespace {

// The first entry with this id wins. The pointer leads into the caller's span and lasts no longer
// than its data; null means a denomination without a size, for which callers fall back to the
// currency's or group's own.
const DenominationSize* SizeOf(std::span<const DenominationSize> sizes, std::int32_t id) {
    const auto found = std::find_if(sizes.begin(), sizes.end(), [id](const DenominationSize& s) { return s.id == id; });
    return found == sizes.end() ? nullptr : &*found;
}

// The bill's extent in hundredths of an inch, on a bitonal copy of a colour scan or on
// the 1-bit scan itself (its margins already cleared by identification).
std::optional<BillExtent> ExtentOnPage(const ScanView& scan) {
    // Declared ahead of the view because a PageView owns nothing: bytes it may point into must
    // last until the extent is found.
    std::vector<std::uint8_t> converted;
    const PageView page = BitonalPageOf(scan, converted);
    if (scan.colour) {
        const DarkPixelCount dark = MakeDarkPixelCount();
        if (HasDarkMargins(page, dark)) ClearDarkMargins(page, dark);
    }
    return FindBillExtent(page, std::max(scan.width, 0), scan.resolution);
}

bool Named(const Identification& r) { return r.status == Status::Matched && r.confidence > 0; }

}  // namespace

std::vector<Currency> SplitBySize(const Currency& currency, std::span<const DenominationSize> sizes) {
    if (sizes.empty()) return {currency};
    std::vector<Currency> groups;
    // Finds the group of this size or adds it, so ids of equal size share one. The reference holds
    // only until the next call, which may grow the vector, so both uses below finish with it at
    // once.
    const auto groupFor = [&](std::int16_t width, std::int16_t height) -> Currency& {
        for (Currency& g : groups)
            if (g.params.billwidth == width && g.params.billheight == height) return g;
        Currency& g = groups.emplace_back();
        g.params = currency.params;
        g.params.billwidth = width;
        g.params.billheight = height;
        g.darkPixelCount = currency.darkPixelCount;
        return g;
    };
    // Runs before the records are dealt out, so that groups follow the order of the sizes and not
    // that of the records.
    for (const DenominationSize& s : sizes) groupFor(s.width, s.height);
    for (const Record& r : currency.records) {
        const DenominationSize* own = SizeOf(sizes, r.id);
        groupFor(own ? own->width : currency.params.billwidth, own ? own->height : currency.params.billheight)
            .records.push_back(r);
    }
    // Sizes without records leave empty groups. If none remains, as for a currency without
    // records, the currency itself is returned, so the result has at least one group.
    std::erase_if(groups, [](const Currency& g) { return g.records.empty(); });
    if (groups.empty()) return {currency};
    return groups;
}

Identification IdentifyAmongSizes(std::span<const Currency> groups, std::span<const DenominationSize> sizes,
                                  const ScanView& scan) {
    std::optional<Identification> best, refused;
    // Outer empty: not measured yet. Inner empty: measured without finding a bill, in which case
    // the answer stands unchecked.
    std::optional<std::optional<BillExtent>> extent;  // measured once, when first needed
    for (const Currency& group : groups) {
        Identification r = Identify(group, scan);
        if (Named(r) && !sizes.empty() && scan.resolution > 0) {
            // Measuring has to follow Identify, which clears the dark margins of a 1-bit scan.
            if (!extent) extent = ExtentOnPage(scan);
            const DenominationSize* own = SizeOf(sizes, r.id);
            const int statedW = own ? own->width : group.params.billwidth;
            const int statedH = own ? own->height : group.params.billheight;
            // Pixels become hundredths of an inch, rounded down: 1800 pixels at 300 per inch give
            // 600, too wide for a stated 582, which allows up to 597.
            if (*extent && !FitsStatedSize((*extent)->Width() * 100 / scan.resolution,
                                           (*extent)->Height() * 100 / scan.resolution, statedW, statedH)) {
                // Zero confidence makes Named fail below, so the answer counts as a refusal,
                // though its status stays Matched.
                r.confidence = 0;
                r.chosen = false;
                r.id = r.side = r.orient = 0;
            }
        }
        if (Named(r)) {
            // Strictly greater, so the earlier group keeps a tie.
            if (!best || r.confidence > best->confidence) best = std::move(r);
        } else if (!refused || (refused->status != Status::Matched && r.status == Status::Matched)) {
            refused = std::move(r);
        }
    }
    if (best) return std::move(*best);
    if (refused) return std::move(*refused);
    return {};
}

}  // namespace engine
