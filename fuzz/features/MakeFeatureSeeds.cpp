// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of fuzz_features: small sets made from real key points of a
// rendered bill (a few points per view, so that the fuzzer mutates a real file quickly),
// and the edge shapes.
#include <cstdio>
#include <fstream>
#include <string>

#include "features/Extraction.h"
#include "features/FeatureFile.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_features_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    synth::PageOptions o = synth::DefaultPageOptions(synth::DemoCurrency(), true);
    o.resolution = 60;
    o.pageWidth = 510;
    o.pageHeight = 200;
    features::FeatureSet set = features::EmptyFeatureSet(o.resolution);
    for (int side : {0, 1}) {
        o.side = side;
        const synth::Page page = synth::RenderBillPage(synth::DemoCurrency(), o);
        auto view = features::MakeView(set, {page.pixels.data(), true, page.resolution, page.width, page.height},
                                       o.denomination, static_cast<std::uint8_t>(side), 0);
        if (!view) return 1;
        view->points.resize(12);
        view->descriptors.resize(12 * set.descriptorBytes);
        set.views.push_back(std::move(*view));
    }
    Write(folder + "/two-views.ezf", features::EncodeFeatureFile(set));
    set.views.resize(1);
    set.views[0].points.clear();
    set.views[0].descriptors.clear();
    Write(folder + "/empty-view.ezf", features::EncodeFeatureFile(set));
    set.views.clear();
    Write(folder + "/no-views.ezf", features::EncodeFeatureFile(set));
    return 0;
}
