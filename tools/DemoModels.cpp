// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/DemoModels.h"

#include "engine/ModelMaking.h"
#include "recognition/FeatureFileMaking.h"
#include "synth/Page.h"

namespace tools {

// Renders each denomination in its 2 sides and 2 orientations, 4 pages apiece, and feeds every
// page to both the corner records and the feature maker, so the two models describe the same
// pictures.
std::optional<DemoModels> MakeDemoModels(const synth::Currency& currency, bool colour, int allowance) {
    engine::ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth + allowance);
    header.billheight = static_cast<std::int16_t>(currency.billHeight + allowance);
    header.colour = colour ? 1 : 0;
    std::vector<engine::Record> records;
    recognition::FeatureFileMaker maker;
    std::size_t references = 0;
    for (std::int32_t d : currency.denominations)
        for (int side : {0, 1})
            for (int orient : {0, 1}) {
                synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
                o.denomination = d;
                o.side = side;
                o.orient = orient;
                synth::Page page = synth::RenderBillPage(currency, o);
                const auto s = static_cast<std::uint8_t>(side), r = static_cast<std::uint8_t>(orient);
                // The view only points at the page's pixels, so the page has to live until both
                // makers have read it.
                const engine::ScanView scan{page.pixels.data(), colour, page.resolution, page.width, page.height};
                auto made = engine::MakeModelRecords(header, scan, d, s, r);
                // Each page counts as a source of its own, numbered from 0: three denominations
                // give 0 to 11.
                if (!made || !maker.Add(scan, d, s, r, references++)) return std::nullopt;
                records.insert(records.end(), made->begin(), made->end());
            }
    std::optional<engine::Currency> corners = engine::MakeCurrency(header, std::move(records));
    // The limits are chosen only after the last page is added, and a confusion between references
    // means no models.
    if (!corners || maker.ChooseLimits().confusion) return std::nullopt;
    return DemoModels{header, std::move(*corners), *maker.Set()};
}

synth::PageOptions DialogStrip(const synth::Currency& currency, bool colour, int allowance) {
    synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
    // Hundredths of an inch to pixels, multiplying before dividing to keep precision: height 250
    // with allowance 10 at 300 dpi gives 310 * 300 / 100 = 930.
    o.pageHeight = (currency.billHeight + allowance + 50) * o.resolution / 100;
    return o;
}

}  // namespace tools
