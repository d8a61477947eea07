// Identification on pages of any size, resolution and content, with parameters of any
// value: every read stays inside the page buffer, which is exactly as large as its
// dimensions need.
//
// Input: u16 width, u16 height, i16 resolution, u8 colour scan, u8 spare, then seven
// i16 header values (bill width, bill height, corners, grid width, grid height, colour,
// threshold), all little-endian; the rest fills the page, repeated as needed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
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

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Written here rather than through the engine's writer, which refuses some of the
// parameter sets worth trying.
std::vector<std::uint8_t> ModelFile(const Input& in) {
    std::array<std::int16_t, 7> h{};
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = in.I16(8 + 2 * i);
    std::string header = "9354";
    for (std::int16_t v : h) header += " " + std::to_string(v);
    header += "\r\n";
    std::vector<std::uint8_t> file(header.begin(), header.end());
    int cells = static_cast<int>(h[3]) * h[4];
    if (cells <= 0 || cells > 1000) cells = 100;
    for (int corner = 0; corner < 4; ++corner) {
        PutLe(file, 0, 4);
        PutLe(file, static_cast<std::uint32_t>(5 + corner % 2), 4);
        for (int channel = 0; channel < 3; ++channel) PutLe(file, static_cast<std::uint32_t>(corner == 3 ? 0xFFFF : 60 * channel), 2);
        file.push_back(static_cast<std::uint8_t>(corner));
        file.push_back(0);
        file.push_back(0);
        PutLe(file, 0, 3);
        PutLe(file, 0, 4);
        for (int c = 0; c < cells; ++c) file.push_back(static_cast<std::uint8_t>(c * 37 + corner * 91));
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    // Sizes up to a scanner page (a smaller one in colour) keep each run quick.
    bool colour = (in.Byte(6) & 1) != 0;
    int width = in.U16(0) % (colour ? 1001 : 3001);
    int height = in.U16(2) % (colour ? 401 : 1201);
    int resolution = in.I16(4) % 601;

    static std::vector<std::uint8_t> lastModel;
    std::vector<std::uint8_t> model = ModelFile(in);
    if (model != lastModel) {
        FreeModels();
        int isColour = 0, billHeight = 0, billWidth = 0;
        if (fuzzing::LoadModelBytes(model.data(), model.size(), isColour, billHeight, billWidth) == -2) return 0;
        lastModel = std::move(model);
    }

    std::size_t bytesPerRow = colour ? static_cast<std::size_t>(width) * 3 : (static_cast<std::size_t>(width) + 7) / 8;
    std::vector<std::uint8_t> page(bytesPerRow * static_cast<std::size_t>(height));
    const std::uint8_t* fill = size > kHeadBytes ? data + kHeadBytes : nullptr;
    std::size_t fillSize = size > kHeadBytes ? size - kHeadBytes : 0;
    for (std::size_t i = 0; fill && i < page.size(); ++i) page[i] = fill[i % fillSize];
    fuzzing::IdentifyOnCopy(page.data(), page.size(), colour, resolution, width, height);
    return 0;
}
