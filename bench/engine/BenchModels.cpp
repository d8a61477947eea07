// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/engine/BenchModels.h"

#include <optional>
#include <vector>

#include "engine/ModelMaking.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "synth/Random.h"

namespace bench {
namespace {

// Builds the model sets that the benchmarks match against and keeps the last one made. ModelSet
// gathers records from rendered bill pages, four pages per denomination, appends the random ones
// and has the engine make one currency of them all. The result lives in a single file-wide slot,
// so a pointer handed out is good only until a different set is asked for.
std::vector<engine::Record> CurrencyRecords(const engine::ModelHeader& header, bool colour) {
    const synth::Currency& currency = synth::StandardCurrency();
    std::vector<engine::Record> records;
    for (std::int32_t denomination : currency.denominations) {
        for (int view = 0; view < 4; ++view) {
            synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
            o.denomination = denomination;
            // The four views pair both sides with both orientations: view 2 gives side 1, orient
            // 0, and view 3 gives side 1, orient 1.
            o.side = view / 2;
            o.orient = view % 2;
            synth::Page page = synth::RenderBillPage(currency, o);
            auto four = engine::MakeModelRecords(
                header, {page.pixels.data(), colour, page.resolution, page.width, page.height}, denomination,
                static_cast<std::uint8_t>(o.side), static_cast<std::uint8_t>(o.orient));
            if (four) records.insert(records.end(), four->begin(), four->end());
        }
    }
    return records;
}

// Records of denominations the currency lacks, with grids like a real corner's: the
// stretch makes every stored grid span 0..255.
void AddRandomRecords(std::vector<engine::Record>& records, std::size_t count, bool colour) {
    // A fixed seed gives the same grids on each build of a set, so timings compare between runs.
    synth::SplitMix64 rng(0xBE7C4ull);
    // Grids made in order lie in order, as a model file's do when it is read.
    records.reserve(records.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Record r;
        // As 97 and 4 share no factor, id and corner run through all 388 pairs before one repeats,
        // with ids from 1000 to 1096.
        r.id = 1000 + static_cast<std::int32_t>(i % 97);
        r.corner = static_cast<std::uint8_t>(i % 4);
        if (colour) {
            r.red = static_cast<std::int16_t>(rng.Below(256));
            r.green = static_cast<std::int16_t>(rng.Below(256));
            r.blue = static_cast<std::int16_t>(rng.Below(256));
        }
        r.grid.resize(100);
        for (auto& cell : r.grid) cell = static_cast<std::uint8_t>(rng.Below(256));
        r.grid[0] = 0;
        r.grid[99] = 255;
        records.push_back(std::move(r));
    }
}

struct Made {
    bool colour = false;
    std::size_t extra = 0;
    std::optional<engine::Currency> currency;
};
Made last;

}  // namespace

const engine::Currency* ModelSet(bool colour, std::size_t extraRecords) {
    if (last.currency && last.colour == colour && last.extra == extraRecords) return &*last.currency;
    // Emptied first, so that the old set's memory is free before the next is built; pointers
    // returned earlier end here.
    last = {};
    engine::ModelHeader header;
    header.colour = colour ? 1 : 0;
    std::vector<engine::Record> records = CurrencyRecords(header, colour);
    AddRandomRecords(records, extraRecords, colour);
    last = {colour, extraRecords, engine::MakeCurrency(header, std::move(records))};
    return last.currency ? &*last.currency : nullptr;
}

}  // namespace bench
