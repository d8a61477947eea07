// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/FrameConverter.h"

#include <cstring>

namespace scanner {

namespace {

// Checks a scanned frame's layout and repacks its lines without their spare bytes, as 1-bit or RGB
// rows. Both converters first pass through usable, so the sample loops can index the lines without
// further checks. Rows are then copied whole where the source already has the wanted form, and
// otherwise built sample by sample through sample8. A 1-bit row takes its width rounded up to
// whole bytes, so 10 pixels need 2.
std::size_t bitonalRowBytes(int width) { return (static_cast<std::size_t>(width) + 7) / 8; }

// One sample scaled to 0..255. 16-bit samples come in the host's byte order.
std::uint8_t sample8(const std::uint8_t* line, const FrameLayout& l, int index) {
    switch (l.depth) {
    case 1: {
        // The leftmost pixel is the top bit: index 10 reads byte 1, shifted right by 5.
        const bool black = (line[index / 8] >> (7 - index % 8)) & 1;
        return black ? 0 : 255;
    }
    case 8: return line[index];
    default: {
        std::uint16_t v;
        // Copied rather than read through a cast pointer, since the line need not be aligned for
        // 16-bit access.
        std::memcpy(&v, line + 2 * static_cast<std::size_t>(index), 2);
        return static_cast<std::uint8_t>(v >> 8);
    }
    }
}

bool usable(const FrameLayout& l, std::span<const std::uint8_t> data) {
    return IsSupportedLayout(l) &&
           data.size() >= static_cast<std::size_t>(l.bytesPerLine) * static_cast<std::size_t>(l.lines);
}

}  // namespace

bool IsSupportedLayout(const FrameLayout& l) {
    if (l.depth != 1 && l.depth != 8 && l.depth != 16) return false;
    if (l.colour && l.depth == 1) return false;  // no two backends agree on its bit sense
    if (l.pixelsPerLine <= 0 || l.lines <= 0 || l.bytesPerLine <= 0) return false;
    const std::size_t samples = static_cast<std::size_t>(l.pixelsPerLine) * (l.colour ? 3 : 1);
    // Rounded up to whole bytes: 10 grey pixels at 1 bit need 2 bytes, 10 colour pixels at 16 bits
    // need 60.
    const std::size_t needed = (samples * static_cast<std::size_t>(l.depth) + 7) / 8;
    return needed <= static_cast<std::size_t>(l.bytesPerLine);
}

bool IsPackedBitonal(const FrameLayout& l) {
    return IsSupportedLayout(l) && !l.colour && l.depth == 1 &&
           static_cast<std::size_t>(l.bytesPerLine) == bitonalRowBytes(l.pixelsPerLine);
}

void ClearPaddingBits(const FrameLayout& l, std::span<std::uint8_t> data) {
    const int used = l.pixelsPerLine % 8;
    if (used == 0) return;
    // For 10 pixels, used is 2 and keep is 0xC0, so the last byte keeps its top two bits.
    const auto keep = static_cast<std::uint8_t>(0xFF << (8 - used));
    const std::size_t rowBytes = bitonalRowBytes(l.pixelsPerLine);
    // Steps by bytesPerLine, which must be positive or the loop would not advance. Given a single
    // row, as ToBitonalRows does, it runs once.
    for (std::size_t end = rowBytes; end <= data.size(); end += static_cast<std::size_t>(l.bytesPerLine))
        data[end - 1] &= keep;
}

std::optional<std::vector<std::uint8_t>> ToBitonalRows(const FrameLayout& l, std::span<const std::uint8_t> data) {
    if (!usable(l, data)) return std::nullopt;
    const std::size_t rowBytes = bitonalRowBytes(l.pixelsPerLine);
    // Starts zeroed, which is all white, so the loop below sets bits just for black pixels.
    std::vector<std::uint8_t> out(rowBytes * static_cast<std::size_t>(l.lines));
    for (int y = 0; y < l.lines; ++y) {
        const std::uint8_t* line = data.data() + static_cast<std::size_t>(y) * l.bytesPerLine;
        std::uint8_t* row = out.data() + static_cast<std::size_t>(y) * rowBytes;
        if (!l.colour && l.depth == 1) {
            // A 1-bit grey line already is a packed row with 1 = black; only the bits
            // past the last pixel carry whatever the device left there.
            std::memcpy(row, line, rowBytes);
            ClearPaddingBits(l, std::span(row, rowBytes));
            continue;
        }
        for (int x = 0; x < l.pixelsPerLine; ++x) {
            int brightness;
            if (l.colour) {
                // Integer luma weights (0.299, 0.587, 0.114) scaled by 1000.
                brightness = (299 * sample8(line, l, 3 * x) + 587 * sample8(line, l, 3 * x + 1) +
                              114 * sample8(line, l, 3 * x + 2)) /
                             1000;
            } else {
                brightness = sample8(line, l, x);
            }
            // 127 is black and 128 is white. Colour (200, 100, 50) gives 124, so it is black; at x
            // = 10 that sets 0x20 in byte 1.
            if (brightness < 128) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> ToRgbRows(const FrameLayout& l, std::span<const std::uint8_t> data) {
    if (!usable(l, data)) return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(l.pixelsPerLine) * 3;
    std::vector<std::uint8_t> out(rowBytes * static_cast<std::size_t>(l.lines));
    for (int y = 0; y < l.lines; ++y) {
        const std::uint8_t* line = data.data() + static_cast<std::size_t>(y) * l.bytesPerLine;
        std::uint8_t* row = out.data() + static_cast<std::size_t>(y) * rowBytes;
        // Copies rowBytes, not bytesPerLine, so the device's spare bytes at the line's end are
        // left out.
        if (l.colour && l.depth == 8) {
            std::memcpy(row, line, rowBytes);
            continue;
        }
        for (int x = 0; x < l.pixelsPerLine; ++x) {
            // A grey sample is repeated in all three channels; a 1-bit one becomes 0 or 255 in
            // each.
            for (int c = 0; c < 3; ++c) row[3 * x + c] = l.colour ? sample8(line, l, 3 * x + c) : sample8(line, l, x);
        }
    }
    return out;
}

}  // namespace scanner
