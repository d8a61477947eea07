// SPDX-License-Identifier: GPL-3.0-or-later
// Identification on pages of any size, resolution and content, with parameters of any
// value: every read stays inside the page buffer, which is exactly as large as its
// dimensions need.
//
// Input: u16 width, u16 height, i16 resolution, u8 colour scan, u8 spare, then seven
// i16 header values (bill width, bill height, corners, grid width, grid height, colour,
// threshold), all little-endian; the rest fills the page, repeated as needed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Currency.h"
#include "fuzz/engine/FuzzPages.h"

namespace {

constexpr std::size_t kHeadBytes = 22;

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t Byte(std::size_t at) const { return at < size ? data[at] : 0; }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Byte(at) | Byte(at + 1) << 8); }
    std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
};

// Made here rather than through the engine's makers, which refuse some of the parameter
// sets worth trying: any header values, with records of 100 cells when the grid has none
// or too many.
engine::Currency MakeCurrency(const Input& in) {
    engine::ModelHeader h;
    h.billwidth = in.I16(8);
    h.billheight = in.I16(10);
    h.corners = in.I16(12);
    h.gridwidth = in.I16(14);
    h.gridheight = in.I16(16);
    h.colour = in.I16(18);
    h.threshold = in.I16(20);
    engine::Currency currency{engine::ParamsFrom(h), engine::MakeDarkPixelCount(), {}};
    int cells = static_cast<int>(h.gridwidth) * h.gridheight;
    if (cells <= 0 || cells > 1000) cells = 100;
    for (int corner = 0; corner < 4; ++corner) {
        engine::Record& r = currency.records.emplace_back();
        r.id = 5 + corner % 2;
        r.red = static_cast<std::int16_t>(corner == 3 ? -1 : 0);
        r.green = static_cast<std::int16_t>(corner == 3 ? -1 : 60);
        r.blue = static_cast<std::int16_t>(corner == 3 ? -1 : 120);
        r.corner = static_cast<std::uint8_t>(corner);
        for (int c = 0; c < cells; ++c) r.grid.push_back(static_cast<std::uint8_t>(c * 37 + corner * 91));
    }
    return currency;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    // Sizes up to a scanner page (a smaller one in colour) keep each run quick.
    bool colour = (in.Byte(6) & 1) != 0;
    int width = in.U16(0) % (colour ? 1001 : 3001);
    int height = in.U16(2) % (colour ? 401 : 1201);
    int resolution = in.I16(4) % 601;

    const engine::Currency currency = MakeCurrency(in);

    std::size_t bytesPerRow = colour ? static_cast<std::size_t>(width) * 3 : (static_cast<std::size_t>(width) + 7) / 8;
    std::vector<std::uint8_t> page(bytesPerRow * static_cast<std::size_t>(height));
    const std::uint8_t* fill = size > kHeadBytes ? data + kHeadBytes : nullptr;
    std::size_t fillSize = size > kHeadBytes ? size - kHeadBytes : 0;
    for (std::size_t i = 0; fill && i < page.size(); ++i) page[i] = fill[i % fillSize];
    fuzzing::IdentifyOnCopy(currency, page.data(), page.size(), colour, resolution, width, height);
    return 0;
}
