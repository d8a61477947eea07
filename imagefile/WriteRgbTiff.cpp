// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <vector>

#include "imagefile/TiffReadSupport.h"
#include "imagefile/TiffWrite.h"
#include "imagefile/WriteSupport.h"
#include "platform/File.h"

namespace imagefile {
namespace {

constexpr std::uint32_t kStripBytes = 8192;
constexpr std::uint32_t kHeaderBytes = 180;
constexpr std::uint64_t kMaxFileBytes = 2147483647;

constexpr std::uint16_t kShort = 3, kLong = 4, kRational = 5;

struct StripLayout {
    std::uint32_t rowBytes;      // w3
    std::uint32_t rowsPerStrip;  // R
    std::uint32_t strips;        // S
    std::uint32_t dataOffset;    // D
    std::uint64_t fileBytes;
};

StripLayout layoutFor(std::uint16_t width, std::uint16_t height) {
    StripLayout layout{};
    layout.rowBytes = width * 3u;
    layout.rowsPerStrip = layout.rowBytes <= kStripBytes ? kStripBytes / layout.rowBytes : 1;
    layout.strips = (height + layout.rowsPerStrip - 1) / layout.rowsPerStrip;
    std::uint64_t tables = layout.strips > 1 ? 8ull * layout.strips : 0;
    layout.dataOffset = static_cast<std::uint32_t>(kHeaderBytes + tables);
    layout.fileBytes = kHeaderBytes + tables + static_cast<std::uint64_t>(height) * layout.rowBytes;
    return layout;
}

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::uint8_t* out) : m_out(out) {}
    void u16(std::uint16_t value) {
        *m_out++ = static_cast<std::uint8_t>(value);
        *m_out++ = static_cast<std::uint8_t>(value >> 8);
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        if (type == kShort) {
            u16(static_cast<std::uint16_t>(value));
            u16(0);
        } else {
            u32(value);
        }
    }

private:
    std::uint8_t* m_out;
};

std::array<std::uint8_t, kHeaderBytes> headerFor(const StripLayout& layout, std::uint16_t width, std::uint16_t height,
                                                 std::uint16_t xResolution, std::uint16_t yResolution) {
    const bool single = layout.strips == 1;
    std::array<std::uint8_t, kHeaderBytes> header{};
    LittleEndianWriter out(header.data());
    out.u16(0x4949);
    out.u16(42);
    out.u32(8);
    out.u16(12);
    out.entry(256, kLong, 1, width);
    out.entry(257, kLong, 1, height);
    out.entry(258, kShort, 3, 158);
    out.entry(259, kShort, 1, 1);
    out.entry(262, kShort, 1, 2);
    out.entry(273, kLong, layout.strips, kHeaderBytes);
    out.entry(277, kShort, 1, 3);
    out.entry(278, kLong, 1, layout.rowsPerStrip);
    out.entry(279, kLong, layout.strips, single ? height * layout.rowBytes : kHeaderBytes + 4 * layout.strips);
    out.entry(282, kRational, 1, 164);
    out.entry(283, kRational, 1, 172);
    out.entry(296, kShort, 1, 2);
    out.u32(0);
    out.u16(8);
    out.u16(8);
    out.u16(8);
    out.u32(xResolution);
    out.u32(1);
    out.u32(yResolution);
    out.u32(1);
    return header;
}

// Offsets then byte counts, each S little-endian 32-bit values; none for a single strip.
std::vector<std::uint8_t> stripTablesFor(const StripLayout& layout, std::uint16_t height) {
    if (layout.strips == 1) return {};
    std::vector<std::uint8_t> tables(8ull * layout.strips);
    LittleEndianWriter offsets(tables.data());
    LittleEndianWriter counts(tables.data() + 4ull * layout.strips);
    const std::uint32_t stripBytes = layout.rowsPerStrip * layout.rowBytes;
    for (std::uint32_t k = 0; k < layout.strips; ++k) {
        std::uint32_t rows = k + 1 < layout.strips ? layout.rowsPerStrip : height - k * layout.rowsPerStrip;
        offsets.u32(layout.dataOffset + k * stripBytes);
        counts.u32(rows * layout.rowBytes);
    }
    return tables;
}

void writeStrips(platform::File& file, const StripLayout& layout, const std::uint8_t* data, std::uint16_t height,
                 std::uint32_t stride, bool bottomUp) {
    // Strips follow one another without gaps, so unpadded top-down rows go out in one write.
    if (stride == layout.rowBytes && !bottomUp) {
        file.write(data, static_cast<std::size_t>(height) * layout.rowBytes);
        return;
    }
    const SourceRows source(data, height, stride, bottomUp);
    for (std::uint32_t y = 0; y < height; ++y) file.write(source.row(y), layout.rowBytes);
}

int writeRgb(const char* path, std::uint16_t width, std::uint16_t height, std::uint16_t xResolution,
             std::uint16_t yResolution, const std::uint8_t* data, int rowAlignment, bool bottomUp, int* fileError) {
    if (width == 0 || height == 0 || !data) {
        RemoveFileIfPresent(path);
        return 1;
    }
    std::optional<platform::File> file;
    try {
        file.emplace(path, platform::OpenMode::CreateReadWrite);
    } catch (const platform::FileException& e) {
        if (fileError) *fileError = e.error();
        return 0;
    }
    if (!IsSupportedAlignment(rowAlignment)) return 0;
    const StripLayout layout = layoutFor(width, height);
    // Offsets in the file are 32-bit and the file object's positions signed.
    if (layout.fileBytes > kMaxFileBytes) return 0;
    const std::uint32_t stride = StrideFor(layout.rowBytes, rowAlignment);

    try {
        // The header and the strip tables in one write.
        std::vector<std::uint8_t> head = stripTablesFor(layout, height);
        const auto header = headerFor(layout, width, height, xResolution, yResolution);
        head.insert(head.begin(), header.begin(), header.end());
        file->write(head.data(), head.size());
        writeStrips(*file, layout, data, height, stride, bottomUp);
        file->close();
    } catch (const platform::FileException& e) {
        if (fileError) *fileError = e.error();
        return 0;
    } catch (...) {
        return 0;
    }
    return 1;
}

}  // namespace
}  // namespace imagefile

int WriteRgbTiff(const char* path, std::uint16_t width, std::uint16_t height, std::uint16_t xResolution,
                 std::uint16_t yResolution, const std::uint8_t* data, int rowAlignment, bool bottomUp, int* fileError) {
    if (fileError) *fileError = 0;
    return imagefile::writeRgb(path, width, height, xResolution, yResolution, data, rowAlignment, bottomUp, fileError);
}
