// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "engine/PagePreparation.h"
#include "tests/engine/TestPages.h"

namespace engine {
namespace {

const DarkPixelCount kDark = MakeDarkPixelCount();

std::vector<std::uint8_t> GreyRow(std::initializer_list<int> sums) {
    std::vector<std::uint8_t> rgb;
    for (int sum : sums) {
        // Spread the sum over the channels unevenly; only the total may matter.
        const int r = sum / 2 > 255 ? 255 : sum / 2;
        const int g = (sum - r) > 255 ? 255 : sum - r;
        const int b = sum - r - g;
        rgb.insert(rgb.end(),
                   {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g)});
    }
    return rgb;
}

TEST(ConvertRgbToBitonal, DarkBelow574) {
    const std::vector<std::uint8_t> rgb = GreyRow({573, 574, 0, 765, 572, 575, 100, 600});
    std::vector<std::uint8_t> bits(1, 0xEE);
    ConvertRgbToBitonal(rgb.data(), bits.data(), 8, 1);
    EXPECT_EQ(bits[0], 0b10101010);
}

TEST(ConvertRgbToBitonal, RowsStartInANewByteWithTheTailBitsClear) {
    // Two rows of 13 pixels, all dark: each row is 2 bytes, the last 3 bits 0.
    std::vector<std::uint8_t> rgb(13 * 2 * 3, 0);
    std::vector<std::uint8_t> bits(5, 0x77);
    ConvertRgbToBitonal(rgb.data(), bits.data(), 13, 2);
    EXPECT_EQ(bits[0], 0xFF);
    EXPECT_EQ(bits[1], 0xF8);
    EXPECT_EQ(bits[2], 0xFF);
    EXPECT_EQ(bits[3], 0xF8);
    EXPECT_EQ(bits[4], 0x77) << "wrote past height x bytesPerRow";

    // A pattern that crosses the byte boundary within a row.
    const std::vector<std::uint8_t> mixed = GreyRow({0, 765, 765, 765, 765, 765, 765, 765, 765, 0});
    std::vector<std::uint8_t> two(2, 0);
    ConvertRgbToBitonal(mixed.data(), two.data(), 10, 1);
    EXPECT_EQ(two[0], 0x80);
    EXPECT_EQ(two[1], 0x40);
}

TEST(ConvertRgbToBitonal, LongRowsMatchPixelByPixel) {
    for (int width : {1, 31, 32, 33, 95, 96, 97, 511, 512, 513, 1029}) {
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 2 * 3);
        for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>((i * 97 + i / 7) % 256);
        const int bytesPerRow = (width + 7) / 8;
        std::vector<std::uint8_t> bits(static_cast<std::size_t>(bytesPerRow) * 2 + 1, 0xA5);
        ConvertRgbToBitonal(rgb.data(), bits.data(), width, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < bytesPerRow * 8; ++x) {
                const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
                const bool dark = x < width && p[0] + p[1] + p[2] < 574;
                ASSERT_EQ(bits[y * bytesPerRow + x / 8] >> (7 - x % 8) & 1, dark) << width << ": " << x << "," << y;
            }
        EXPECT_EQ(bits.back(), 0xA5);
    }
}

TEST(ConvertRgbToBitonal, ZeroSizedImagesWriteNothing) {
    std::vector<std::uint8_t> bits(4, 0x5A);
    ConvertRgbToBitonal(nullptr, bits.data(), 0, 3);
    ConvertRgbToBitonal(nullptr, bits.data(), 5, 0);
    EXPECT_EQ(bits, std::vector<std::uint8_t>(4, 0x5A));
}

// A page of `bytes` per row whose judged bands hold `darkPerRow` dark bytes (of 60).
TestPage MarginPage(int bytes, int rows, int darkPerRow) {
    TestPage page = BlankPage(bytes * 8, rows);
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* row = page.bits.data() + y * bytes;
        for (int i = 0; i < darkPerRow; ++i) {
            const int pos = i < 30 ? 3 + i : bytes - 4 - (i - 30);
            row[pos] = i % 2 ? 0xFF : 0xFE;  // 8 and 7 dark pixels both count as dark
        }
    }
    return page;
}

TEST(HasDarkMargins, NeedsMoreDarkThanLightBytesInRowsOf66BytesOrMore) {
    struct Case {
        int bytes, darkPerRow, expected;
    };
    // clang-format off
    const Case cases[] = {
        {65, 60, 0},  // too narrow to be judged
        {66, 60, 1},
        {66, 31, 1},
        {66, 30, 0},  // a tie is not enough
        {100, 29, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        TestPage page = MarginPage(c.bytes, 3, c.darkPerRow);
        EXPECT_EQ(HasDarkMargins(page.View(), kDark), c.expected) << c.bytes << " bytes, " << c.darkPerRow << " dark";
    }
}

TEST(HasDarkMargins, IgnoresTheEndBytesAndCountsSevenPixelsAsDark) {
    TestPage page = BlankPage(66 * 8, 2);
    for (int y = 0; y < 2; ++y) {
        std::uint8_t* row = page.bits.data() + y * 66;
        for (int i = 0; i < 3; ++i) row[i] = row[65 - i] = 0xFF;
        for (int i = 3; i < 33; ++i) row[i] = 0x7F;
    }
    // 30 dark of 60 judged per row: a tie.
    EXPECT_EQ(HasDarkMargins(page.View(), kDark), 0);
    page.bits[66 + 62] = 0xFD;
    EXPECT_EQ(HasDarkMargins(page.View(), kDark), 1);
    page.bits[66 + 62] = 0xFC;  // six dark pixels are light for this purpose
    EXPECT_EQ(HasDarkMargins(page.View(), kDark), 0);
}

TEST(ClearDarkMargins, WalksInFromBothEndsUntilALightByte) {
    const int n = 70;
    TestPage page = BlankPage(n * 8, 3);
    std::uint8_t* r0 = page.bits.data();
    std::uint8_t* r1 = r0 + n;
    std::uint8_t* r2 = r1 + n;
    // Row 0: ends hold light junk (cleared anyway), a dark run, then a 6-pixel byte.
    r0[0] = 0x01;
    r0[1] = 0x10;
    r0[2] = 0x00;
    r0[3] = 0xFF;
    r0[4] = 0xFE;
    r0[5] = 0xFC;
    r0[6] = 0xFF;
    r0[n - 1] = 0x03;
    r0[n - 2] = 0x00;
    r0[n - 3] = 0x80;
    r0[n - 4] = 0x7F;
    r0[n - 5] = 0x0F;
    r0[n - 6] = 0xFF;
    // Row 1: entirely dark.
    std::fill(r1, r1 + n, 0xFF);
    // Row 2: light next to the ends: only the end bytes go.
    std::fill(r2, r2 + n, 0xFF);
    r2[3] = 0x00;
    r2[n - 4] = 0x3F;

    ClearDarkMargins(page.View(), kDark);

    const std::vector<std::uint8_t> row0(r0, r0 + n);
    EXPECT_EQ(row0[0] | row0[1] | row0[2] | row0[3] | row0[4], 0);
    EXPECT_EQ(row0[5], 0xFC);
    EXPECT_EQ(row0[6], 0xFF);
    EXPECT_EQ(row0[n - 1] | row0[n - 2] | row0[n - 3] | row0[n - 4], 0);
    EXPECT_EQ(row0[n - 5], 0x0F);
    EXPECT_EQ(row0[n - 6], 0xFF);
    EXPECT_EQ(std::vector<std::uint8_t>(r1, r1 + n), std::vector<std::uint8_t>(n, 0));
    EXPECT_EQ(r2[0] | r2[1] | r2[2] | r2[n - 1] | r2[n - 2] | r2[n - 3], 0);
    EXPECT_EQ(r2[3], 0x00);
    EXPECT_EQ(r2[4], 0xFF);
    EXPECT_EQ(r2[n - 4], 0x3F);
    EXPECT_EQ(r2[n - 5], 0xFF);
}

TEST(ClearDarkMargins, RowsShorterThanTheEndsStayInside) {
    // Not reached from identification (rows there are 66 bytes or more), but a short
    // row must not be cleared beyond its bytes.
    std::vector<std::uint8_t> bits = {0xFF, 0xFF, 0xAB};
    ClearDarkMargins(PageView{bits.data(), 2, 1}, kDark);
    EXPECT_EQ(bits, (std::vector<std::uint8_t>{0, 0, 0xAB}));
}

}  // namespace
}  // namespace engine
