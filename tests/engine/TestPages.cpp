// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/TestPages.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

// Builds the engine tests' inputs: 1-bit pages in memory, and model file bytes that can be written
// to a temporary folder. Pages start all light with rows padded to whole bytes, and both text art
// and rectangles reach the bits through one setter. That setter checks no bounds, so the rectangle
// fill clips to the page first. Record bytes are assembled in a vector, joined with others as
// needed, and go to disk only through the scratch folder, which lives as long as its object.
void TestPage::Set(int x, int y, bool dark) {
    std::uint8_t& byte = bits[y * BytesPerRow() + x / 8];
    // The leftmost pixel is the highest bit: x = 10 is byte 1, mask 0x20.
    const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
    byte = dark ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
}

void TestPage::Fill(int x0, int y0, int x1, int y1, bool dark) {
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) Set(x, y, dark);
}

TestPage BlankPage(int width, int height) {
    TestPage page;
    page.width = width;
    page.height = height;
    page.bits.assign(static_cast<std::size_t>(page.BytesPerRow()) * height, 0);
    return page;
}

TestPage PageFromArt(std::initializer_list<std::string_view> rows) {
    int width = 0;
    // The width must be known before the page is allocated; shorter rows simply stay light on the
    // right.
    for (std::string_view row : rows) width = std::max(width, static_cast<int>(row.size()));
    TestPage page = BlankPage(width, static_cast<int>(rows.size()));
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            if (row[x] == '#' || row[x] == 'X') page.Set(x, y);
        ++y;
    }
    return page;
}

ScratchDir::ScratchDir() {
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() / ("engine-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directory(m_path);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(m_path, ignored);
}

std::string ScratchDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path file = m_path / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too, because writing to a failed stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file.string();
}

// Layout: id at 4 to 7, three colours at 8 to 13, corner, side and orient at 14 to 16, grid from
// 24. Numbers are stored low byte first.
std::vector<std::uint8_t> RecordBytes(std::int32_t id, std::int16_t red, std::int16_t green, std::int16_t blue,
                                      std::uint8_t corner, std::uint8_t side, std::uint8_t orient,
                                      const std::vector<std::uint8_t>& grid) {
    std::vector<std::uint8_t> b(24, 0);
    // Slots the reader must ignore get junk, so a reader that used them would show.
    b[0] = 0xAA;
    b[3] = 0x55;
    b[17] = 0x11;
    b[19] = 0x22;
    b[20] = 0xDE;
    b[23] = 0xAD;
    // Unsigned, so a negative id shifts as its bit pattern: -2 becomes FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(id);
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<std::uint8_t>(u >> (8 * i));
    const std::int16_t colours[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c) {
        const auto v = static_cast<std::uint16_t>(colours[c]);
        b[8 + 2 * c] = static_cast<std::uint8_t>(v);
        b[9 + 2 * c] = static_cast<std::uint8_t>(v >> 8);
    }
    b[14] = corner;
    b[15] = side;
    b[16] = orient;
    b.insert(b.end(), grid.begin(), grid.end());
    return b;
}

std::vector<std::uint8_t> TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

void Append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}
