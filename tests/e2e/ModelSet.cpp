#include "tests/e2e/ModelSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "synth/Page.h"

namespace e2e {

ModelHeader HeaderFor(const synth::Currency& currency, bool colour) {
    ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth);
    header.billheight = static_cast<std::int16_t>(currency.billHeight);
    header.colour = colour ? 1 : 0;
    return header;
}

LoadedModels::LoadedModels(const synth::Currency& currency, bool colour, ModelHeader header) {
    std::vector<ModelRecord> records;
    for (std::int32_t denomination : currency.denominations) {
        for (int side = 0; side < 2; ++side) {
            for (int orient = 0; orient < 2; ++orient) {
                synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
                o.denomination = denomination;
                o.side = side;
                o.orient = orient;
                synth::Page page = synth::RenderBillPage(currency, o);
                auto four = MakeModelRecords(header, page.pixels.data(), colour, page.resolution, page.width, page.height,
                                             denomination, static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(orient));
                EXPECT_TRUE(four.has_value()) << "no records for " << denomination;
                if (four) records.insert(records.end(), four->begin(), four->end());
            }
        }
    }
    records_ = records.size();

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/notaro-e2e-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "no temporary folder";
        return;
    }
    folder_ = pattern;
    path_ = folder_ + "/" + currency.name + ".ezm";
    EXPECT_TRUE(WriteModelFile(path_, header, records));
    status_ = LoadModels(folder_.c_str(), (currency.name + ".ezm").c_str(), &colourOut_, &heightOut_, &widthOut_);
}

LoadedModels::~LoadedModels() {
    FreeModels();
    if (!folder_.empty()) {
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }
}

}  // namespace e2e
