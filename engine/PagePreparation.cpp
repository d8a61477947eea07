#include "engine/PagePreparation.h"

#include <cstddef>

namespace {

constexpr int kLightSum = 574;      // three bytes adding up to this or more are light
constexpr int kMinMarginRow = 66;   // narrower pages are never cleared
constexpr int kBandStart = 3;       // the three bytes at each row end are never judged
constexpr int kBandBytes = 30;

bool IsDarkByte(std::uint8_t v, const DarkPixelCount& dark) { return dark[v] >= 7; }

// 1 for a dark pixel, without a branch so the row loop stays straight.
inline unsigned DarkBit(const std::uint8_t* px) {
    return static_cast<unsigned>(px[0] + px[1] + px[2] - kLightSum) >> 31;
}

}  // namespace

void ConvertRgbToBitonal(const std::uint8_t* rgb, std::uint8_t* bits, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const int fullBytes = width / 8;
    const int tailPixels = width % 8;
    const std::size_t rgbRow = static_cast<std::size_t>(width) * 3;
    const int bytesPerRow = BytesPerRow(width);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* px = rgb + static_cast<std::size_t>(y) * rgbRow;
        std::uint8_t* out = bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow);
        for (int b = 0; b < fullBytes; ++b, px += 24) {
            unsigned v = DarkBit(px) << 7 | DarkBit(px + 3) << 6 | DarkBit(px + 6) << 5 | DarkBit(px + 9) << 4 |
                         DarkBit(px + 12) << 3 | DarkBit(px + 15) << 2 | DarkBit(px + 18) << 1 | DarkBit(px + 21);
            out[b] = static_cast<std::uint8_t>(v);
        }
        if (tailPixels) {
            unsigned v = 0;
            for (int k = 0; k < tailPixels; ++k, px += 3) v |= DarkBit(px) << (7 - k);
            out[fullBytes] = static_cast<std::uint8_t>(v);
        }
    }
}

int HasDarkMargins(const PageView& page, const DarkPixelCount& dark) {
    const int n = page.bytesPerRow;
    if (n < kMinMarginRow) return 0;
    std::uint32_t darkBytes = 0;
    std::uint32_t lightBytes = 0;
    for (int y = 0; y < page.height; ++y) {
        const std::uint8_t* row = page.Row(y);
        for (int i = kBandStart; i < kBandStart + kBandBytes; ++i) {
            bool d = IsDarkByte(row[i], dark);
            darkBytes += d;
            lightBytes += !d;
        }
        for (int i = n - 1 - kBandStart; i > n - 1 - kBandStart - kBandBytes; --i) {
            bool d = IsDarkByte(row[i], dark);
            darkBytes += d;
            lightBytes += !d;
        }
    }
    return darkBytes > lightBytes ? 1 : 0;
}

int HasDarkMargins(const PageView& page) { return HasDarkMargins(page, CurrentEngineState().darkPixelCount); }

void ClearDarkMargins(const PageView& page, const DarkPixelCount& dark) {
    const int n = page.bytesPerRow;
    // The end bytes are cleared unconditionally; with fewer than three bytes a row is
    // simply cleared whole.
    const int ends = n < kBandStart ? n : kBandStart;
    // Rows are independent, so each row has its left and then its right end cleared in
    // one visit.
    for (int y = 0; y < page.height; ++y) {
        std::uint8_t* row = page.Row(y);
        for (int i = 0; i < ends; ++i) row[i] = 0;
        for (int i = kBandStart; i < n && IsDarkByte(row[i], dark); ++i) row[i] = 0;
        for (int i = 0; i < ends; ++i) row[n - 1 - i] = 0;
        for (int i = n - 1 - kBandStart; i >= 0 && IsDarkByte(row[i], dark); --i) row[i] = 0;
    }
}

void ClearDarkMargins(const PageView& page) { ClearDarkMargins(page, CurrentEngineState().darkPixelCount); }
