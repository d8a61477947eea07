// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoPages.h"

#include <cstring>

#include "synth/Currency.h"

namespace testing_modelmaking {

// Turns rendered pages of the demo currency into inputs for the model-making tests. ToScan copies
// a page's pixels, row layout unchanged, into a buffer the scan owns, while DemoPicture renders in
// colour and keeps only the bill. Sizes are in hundredths of an inch, so size times resolution
// over 100 gives pixels.
imagefile::ScanImageData ToScan(const synth::Page& page) {
    imagefile::ScanImageData scan;
    scan.width = static_cast<std::int16_t>(page.width);
    scan.height = static_cast<std::int16_t>(page.height);
    scan.resolution = static_cast<std::int16_t>(page.resolution);
    scan.depth = page.colour ? 24 : 1;
    scan.buffer.reset(static_cast<std::uint8_t*>(AllocImageBuffer(static_cast<int>(page.pixels.size()))));
    std::memcpy(scan.buffer.get(), page.pixels.data(), page.pixels.size());
    return scan;
}

modelmaking::Picture DemoPicture(std::int32_t denomination, int side, int resolution) {
    const synth::Currency& currency = synth::DemoCurrency();
    synth::PageOptions options = synth::DefaultPageOptions(currency, true);
    options.resolution = resolution;
    options.pageWidth = 850 * resolution / 100;
    options.pageHeight = (currency.billHeight + 50) * resolution / 100;
    options.denomination = denomination;
    options.side = side;
    const synth::Page page = synth::RenderBillPage(currency, options);
    modelmaking::Picture picture;
    picture.width = (currency.billWidth - currency.slack) * resolution / 100;
    picture.height = (currency.billHeight - currency.slack) * resolution / 100;
    for (int y = 0; y < picture.height; ++y) {
        // The crop counts on the bill lying in the page's top left corner: it takes the first
        // picture.width pixels of the first picture.height rows. Stepping by BytesPerRow skips the
        // rest of each page row, so the picture's own rows end up packed, three bytes a pixel.
        const std::uint8_t* row = page.pixels.data() + page.BytesPerRow() * static_cast<std::size_t>(y);
        picture.rgb.insert(picture.rgb.end(), row, row + picture.width * 3);
    }
    return picture;
}

engine::ModelHeader DemoHeader(bool colour) {
    // The demo states its nominal size plus half an inch for placement (tools/CMakeLists.txt).
    const synth::Currency& currency = synth::DemoCurrency();
    engine::ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth + 50);
    header.billheight = static_cast<std::int16_t>(currency.billHeight + 50);
    header.colour = colour ? 1 : 0;
    return header;
}

}  // namespace testing_modelmaking
