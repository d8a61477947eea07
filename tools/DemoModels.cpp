#include "tools/DemoModels.h"

#include "engine/ModelMaking.h"
#include "features/Extraction.h"
#include "synth/Page.h"

namespace tools {

std::optional<DemoModels> MakeDemoModels(const synth::Currency& currency, bool colour, int allowance) {
    engine::ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth + allowance);
    header.billheight = static_cast<std::int16_t>(currency.billHeight + allowance);
    header.colour = colour ? 1 : 0;
    std::vector<engine::Record> records;
    features::FeatureSet set = features::EmptyFeatureSet(colour ? 100 : 300);
    for (std::int32_t d : currency.denominations)
        for (int side : {0, 1})
            for (int orient : {0, 1}) {
                synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
                o.denomination = d;
                o.side = side;
                o.orient = orient;
                synth::Page page = synth::RenderBillPage(currency, o);
                const auto s = static_cast<std::uint8_t>(side), r = static_cast<std::uint8_t>(orient);
                std::optional<features::View> view = features::MakeView(
                    set, {page.pixels.data(), colour, page.resolution, page.width, page.height}, d, s, r);
                auto made = engine::MakeModelRecords(
                    header, {page.pixels.data(), colour, page.resolution, page.width, page.height}, d, s, r);
                if (!made || !view) return std::nullopt;
                records.insert(records.end(), made->begin(), made->end());
                set.views.push_back(std::move(*view));
            }
    std::optional<engine::Currency> corners = engine::MakeCurrency(header, std::move(records));
    if (!corners) return std::nullopt;
    return DemoModels{header, std::move(*corners), std::move(set)};
}

synth::PageOptions DialogStrip(const synth::Currency& currency, bool colour, int allowance) {
    synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
    o.pageHeight = (currency.billHeight + allowance + 50) * o.resolution / 100;
    return o;
}

}  // namespace tools
