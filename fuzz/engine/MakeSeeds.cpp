// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the engine's fuzz targets from synthetic bills.
// Usage: make_engine_fuzz_seeds <corpus folder>   (writes <folder>/models, <folder>/identify)
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ModelFile.h"
#include "engine/ModelMaking.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

bool Save(const std::string& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail to reach the disk only here.
    return std::fclose(file) == 0 && ok;
}

Bytes Load(const std::string& path) {
    Bytes bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        // c is an int so that a 0xFF byte stays distinct from EOF.
        for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
        std::fclose(file);
    }
    return bytes;
}

synth::Page Render(bool colour, int resolution, std::int32_t denomination, int side, int orient) {
    synth::PageOptions o = synth::DefaultPageOptions(synth::StandardCurrency(), colour);
    o.resolution = resolution;
    // The page keeps its shape at every resolution, with fractions cut off: 30 dpi gives 255 by 84
    // pixels, 10 dpi gives 85 by 28.
    o.pageWidth = 850 * resolution / 100;
    o.pageHeight = 282 * resolution / 100;
    o.denomination = denomination;
    o.side = side;
    o.orient = orient;
    return synth::RenderBillPage(synth::StandardCurrency(), o);
}

std::vector<engine::Record> Records(const engine::ModelHeader& header, bool colour,
                                    const std::vector<std::int32_t>& ids, int views) {
    std::vector<engine::Record> records;
    for (std::int32_t id : ids) {
        for (int view = 0; view < views; ++view) {
            // The view number packs side and orient: 0 to 3 become (0,0), (0,1), (1,0), (1,1), so
            // one view means side 0, orient 0 only.
            synth::Page page = Render(colour, 100, id, view / 2, view % 2);
            auto four =
                engine::MakeModelRecords(header, {page.pixels.data(), colour, page.resolution, page.width, page.height},
                                         id, static_cast<std::uint8_t>(view / 2), static_cast<std::uint8_t>(view % 2));
            // A page that yields no records is skipped without an error, and the model simply
            // holds fewer.
            if (four) records.insert(records.end(), four->begin(), four->end());
        }
    }
    return records;
}

// Keeps the low 16 bits, low byte first, so negative values survive: -582 is written as BA FD and
// the target's I16 reads it back as -582.
void PutLe(Bytes& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The identify target's layout: sizes, flags and header values, then page bytes.
Bytes IdentifyInput(int width, int height, int resolution, bool colour, std::vector<int> header, const Bytes& page) {
    Bytes out;
    PutLe(out, width);
    PutLe(out, height);
    PutLe(out, resolution);
    out.push_back(colour ? 1 : 0);
    out.push_back(0);
    for (int v : header) PutLe(out, v);
    // With seven header values the page starts at byte 22, the target's kHeadBytes. It may be
    // shorter than the dimensions need, since the target repeats it.
    out.insert(out.end(), page.begin(), page.end());
    return out;
}

// The top-left part of a page, for seeds that stay small.
Bytes Crop(const synth::Page& page, int width, int height) {
    Bytes out;
    // Colour takes three bytes a pixel; otherwise eight pixels share a byte, rounded up. The width
    // and height asked for must lie within the page.
    std::size_t rowBytes =
        page.colour ? static_cast<std::size_t>(width) * 3 : (static_cast<std::size_t>(width) + 7) / 8;
    for (int y = 0; y < height; ++y) {
        // Steps by the source page's own row length, which is longer than the part copied when the
        // crop is narrower.
        auto row = page.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * page.BytesPerRow());
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string models = std::string(argv[1]) + "/models/";
    const std::string identify = std::string(argv[1]) + "/identify/";
    // Each &= still runs its right-hand side after a failure, so one seed that cannot be written
    // does not stop the others.
    bool ok = true;

    engine::ModelHeader standard;
    ok &= engine::WriteModelFile(models + "standard.ezm", standard, Records(standard, false, {5, 10}, 4));
    engine::ModelHeader colour;
    colour.colour = 1;
    ok &= engine::WriteModelFile(models + "colour.ezm", colour, Records(colour, true, {5, 10}, 1));
    engine::ModelHeader loose;
    loose.billwidth = -582;
    loose.corners = 1;
    loose.gridwidth = 5;
    loose.gridheight = 4;
    loose.threshold = -1;
    ok &= engine::WriteModelFile(models + "single-corner.ezm", loose, Records(loose, false, {1, 2}, 1));
    // The next two seeds are cut from the standard model as written to disk, so it has to be saved
    // before this.
    Bytes whole = Load(models + "standard.ezm");
    std::size_t headerEnd = 0;
    while (headerEnd < whole.size() && whole[headerEnd] != '\n') ++headerEnd;
    ok &= Save(models + "header-only.ezm",
               Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(headerEnd + 1)));
    // Keeps the header line and 432 bytes after it: three runs of 124 and 60 bytes of a fourth.
    ok &= Save(models + "cut-in-record.ezm",
               Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(headerEnd + 1 + 3 * 124 + 60)));
    std::string lf = "9354 582 232 4 2 2 0 33\n";
    Bytes lone(lf.begin(), lf.end());
    // Two runs of 28 filler bytes follow the 24-byte header line, 80 bytes in all.
    lone.resize(lone.size() + 2 * 28, 0x41);
    ok &= Save(models + "lone-line-feed.ezm", lone);

    synth::Page mono = Render(false, 30, 5, 0, 0);
    ok &= Save(identify + "mono-30dpi",
               IdentifyInput(mono.width, mono.height, 30, false, {582, 232, 4, 10, 10, 0, 33}, mono.pixels));
    synth::Page rgb = Render(true, 10, 10, 1, 1);
    // 62 by 25 fits inside the 85 by 28 page rendered above and leaves 4650 page bytes.
    ok &= Save(identify + "colour-10dpi",
               IdentifyInput(62, 25, 10, true, {582, 232, 4, 10, 10, 1, 33}, Crop(rgb, 62, 25)));
    // No page bytes at all: the input ends with its header, so the target's page stays all zeros.
    ok &= Save(identify + "tiny-page", IdentifyInput(13, 5, 300, false, {582, 232, 4, 10, 10, 0, 33}, {}));
    // 100 by 10 is 1000 cells, the most the target takes before falling back to 100. Rows are 25
    // bytes, so the three-byte pattern shifts by one byte from row to row.
    ok &= Save(identify + "big-grid-no-size-check",
               IdentifyInput(200, 50, 50, false, {-582, 232, 4, 100, 10, 0, 33}, {0x0F, 0xF0, 0x00}));
    // The single byte is repeated over all 1500 bytes of the page, setting every bit.
    ok &= Save(identify + "dark-margins", IdentifyInput(600, 20, 40, false, {582, 232, 1, 10, 10, 0, 33}, {0xFF}));
    if (!ok) std::fprintf(stderr, "could not write every seed\n");
    return ok ? 0 : 1;
}
