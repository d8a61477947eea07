// SPDX-License-Identifier: GPL-3.0-or-later
// Small pages and model files for the engine's tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineTypes.h"

// A 1-bit page drawn as text: '#' (or 'X') is a dark pixel, anything else light; every
// line is one row and the widest line sets the width.
struct TestPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;

    int BytesPerRow() const { return (width + 7) / 8; }
    engine::PageView View() { return engine::PageView{bits.data(), BytesPerRow(), height}; }
    bool Dark(int x, int y) const { return bits[y * BytesPerRow() + x / 8] >> (7 - x % 8) & 1; }
    void Set(int x, int y, bool dark = true);
    void Fill(int x0, int y0, int x1, int y1, bool dark = true);  // x1, y1 excluded; clipped to the page
};

TestPage PageFromArt(std::initializer_list<std::string_view> rows);
TestPage BlankPage(int width, int height);

// A scratch folder removed with its contents when the test ends.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

private:
    std::filesystem::path m_path;
};

// Bytes of one record as a model file stores it.
std::vector<std::uint8_t> RecordBytes(std::int32_t id, std::int16_t red, std::int16_t green, std::int16_t blue,
                                      std::uint8_t corner, std::uint8_t side, std::uint8_t orient,
                                      const std::vector<std::uint8_t>& grid);
std::vector<std::uint8_t> TextBytes(std::string_view text);
void Append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes);
