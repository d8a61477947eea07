// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/FrameConverter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace scanner {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FrameConverter, BitonalLinesKeepTheirPixelsAndLoseGarbagePaddingAndExtraBytes) {
    // 11 pixels a line in 3 bytes a line (the device pads one byte more than needed).
    const FrameLayout layout{false, 1, 3, 11, 2};
    const Bytes data = {0b10110011, 0b01111111, 0xAB, 0b00000001, 0b11000000, 0xCD};
    EXPECT_EQ(ToBitonalRows(layout, data), (Bytes{0b10110011, 0b01100000, 0b00000001, 0b11000000}));
}

TEST(FrameConverter, GreyAndColourAreThresholdedAtHalfBrightness) {
    const FrameLayout grey{false, 8, 9, 9, 1};
    // A set bit means dark: 127 gives 1 and 128 gives 0. The ninth pixel, 50, starts a second byte
    // whose other bits stay clear.
    EXPECT_EQ(ToBitonalRows(grey, Bytes{0, 127, 128, 255, 1, 200, 100, 150, 50}), (Bytes{0b11001010, 0b10000000}));

    // Pure green is bright, pure blue dark; 16-bit samples count by their high byte.
    const FrameLayout colour{true, 8, 9, 3, 1};
    // A plain average would make green and blue both 85, and so both dark; the expected 0b01000000
    // needs weighted channels.
    EXPECT_EQ(ToBitonalRows(colour, Bytes{0, 255, 0, 0, 0, 255, 255, 255, 255}), (Bytes{0b01000000}));

    const FrameLayout grey16{false, 16, 4, 2, 1};
    Bytes wide(4);
    // Copied in the machine's own byte order. The high bytes are 0x7F, dark, and 0x80, bright;
    // taking the low bytes 0xFF and 0x00 would swap the result.
    const std::uint16_t samples[2] = {0x7FFF, 0x8000};
    std::memcpy(wide.data(), samples, 4);
    EXPECT_EQ(ToBitonalRows(grey16, wide), (Bytes{0b10000000}));
}

TEST(FrameConverter, RgbFromEveryLayout) {
    // Two pixels need six bytes, so the seventh, 99, is dropped as padding.
    EXPECT_EQ(ToRgbRows({true, 8, 7, 2, 1}, Bytes{1, 2, 3, 4, 5, 6, 99}), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ToRgbRows({false, 8, 2, 2, 1}, Bytes{7, 200}), (Bytes{7, 7, 7, 200, 200, 200}));
    // Set bits are black, so 101 becomes 0, 255, 0, and the five bits past the third pixel are
    // ignored.
    EXPECT_EQ(ToRgbRows({false, 1, 1, 3, 1}, Bytes{0b10111111}), (Bytes{0, 0, 0, 255, 255, 255, 0, 0, 0}));
}

TEST(FrameConverter, RefusesShortDataAndLayoutsThatDoNotFit) {
    const struct {
        const char* what;
        FrameLayout layout;
        std::size_t bytes;
    } cases[] = {
        {"one byte short", {false, 1, 2, 9, 3}, 5},
        {"line shorter than its pixels", {false, 8, 8, 9, 1}, 8},
        {"colour line shorter than its pixels", {true, 8, 8, 3, 1}, 8},
        {"no lines", {false, 8, 4, 4, 0}, 0},
        {"depth 4", {false, 4, 4, 8, 1}, 4},
        {"1-bit colour", {true, 1, 1, 2, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes data(c.bytes, 0);
        EXPECT_FALSE(ToBitonalRows(c.layout, data));
        EXPECT_FALSE(ToRgbRows(c.layout, data));
    }
}

}  // namespace
}  // namespace scanner
