#include "bench/engine/BenchModels.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/ModelMaking.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "synth/Random.h"

namespace bench {
namespace {

std::vector<ModelRecord> CurrencyRecords(const ModelHeader& header, bool colour) {
    const synth::Currency& currency = synth::StandardCurrency();
    std::vector<ModelRecord> records;
    for (std::int32_t denomination : currency.denominations) {
        for (int view = 0; view < 4; ++view) {
            synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
            o.denomination = denomination;
            o.side = view / 2;
            o.orient = view % 2;
            synth::Page page = synth::RenderBillPage(currency, o);
            auto four = MakeModelRecords(header, page.pixels.data(), colour, page.resolution, page.width, page.height,
                                         denomination, static_cast<std::uint8_t>(o.side), static_cast<std::uint8_t>(o.orient));
            if (four) records.insert(records.end(), four->begin(), four->end());
        }
    }
    return records;
}

// Records of denominations the currency lacks, with grids like a real corner's: the
// stretch makes every stored grid span 0..255.
void AddRandomRecords(std::vector<ModelRecord>& records, std::size_t count, bool colour) {
    synth::SplitMix64 rng(0xBE7C4ull);
    for (std::size_t i = 0; i < count; ++i) {
        ModelRecord r;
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

struct Loaded {
    bool colour = false;
    std::size_t extra = 0;
    bool valid = false;
};
Loaded last;

}  // namespace

bool LoadModelSet(bool colour, std::size_t extraRecords) {
    if (last.valid && last.colour == colour && last.extra == extraRecords) return true;
    FreeModels();
    last.valid = false;
    ModelHeader header;
    header.colour = colour ? 1 : 0;
    std::vector<ModelRecord> records = CurrencyRecords(header, colour);
    AddRandomRecords(records, extraRecords, colour);

    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/notaro-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return false;
    std::string path = folder + "/bench.ezm";
    bool written = WriteModelFile(path, header, records);
    int isColour = 0, height = 0, width = 0;
    int status = written ? LoadModels(folder.c_str(), "bench.ezm", &isColour, &height, &width) : -1;
    std::remove(path.c_str());
    rmdir(folder.c_str());
    if (status != 0 || CurrentEngineState().models.Size() != records.size()) return false;
    last = {colour, extraRecords, true};
    return true;
}

std::size_t LoadedRecordCount() { return CurrentEngineState().models.Size(); }

}  // namespace bench
