// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/ModelSet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ModelMaking.h"
#include "synth/Page.h"

namespace e2e {

// Renders each denomination's two sides in both orientations, turns every page into model records
// and joins them into one currency. The header from HeaderFor can be altered by the caller before
// MakeModels uses it, both for making the records and for the finished currency.
engine::ModelHeader HeaderFor(const synth::Currency& currency, bool colour) {
    engine::ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth);
    header.billheight = static_cast<std::int16_t>(currency.billHeight);
    header.colour = colour ? 1 : 0;
    return header;
}

std::optional<engine::Currency> MakeModels(const synth::Currency& currency, bool colour, engine::ModelHeader header) {
    std::vector<engine::Record> records;
    for (std::int32_t denomination : currency.denominations) {
        for (int side = 0; side < 2; ++side) {
            for (int orient = 0; orient < 2; ++orient) {
                synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
                o.denomination = denomination;
                o.side = side;
                o.orient = orient;
                synth::Page page = synth::RenderBillPage(currency, o);
                // Each view yields four records, so a denomination adds 2 x 2 x 4 = 16, the count
                // EveryViewIsNamed expects.
                auto four = engine::MakeModelRecords(
                    header, {page.pixels.data(), colour, page.resolution, page.width, page.height}, denomination,
                    static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(orient));
                // ASSERT_TRUE would not compile in a function that returns a value; after a
                // failure here the loop goes on without that view's records.
                EXPECT_TRUE(four.has_value()) << "no records for " << denomination;
                if (four) records.insert(records.end(), four->begin(), four->end());
            }
        }
    }
    return engine::MakeCurrency(header, std::move(records));
}

}  // namespace e2e
