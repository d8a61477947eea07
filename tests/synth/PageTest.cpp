// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "synth/Currency.h"
#include "synth/Page.h"

namespace {

using synth::Page;
using synth::PageOptions;

// Checks generated pages from outside: it renders a bill or a blank page from a set of options and
// reads the result back through Dark, the size fields and the raw bytes. Apart from the check of
// the defaults, the tests start from the options built here, change the fields they are about, and
// mostly count dark pixels along rows and columns to find edges, margins and noise. Bill sizes are
// in hundredths of an inch, so size times resolution over 100 gives pixels. Whole pages are also
// compared with each other and with recorded hashes.
PageOptions Options(bool colour) {
    PageOptions o = synth::DefaultPageOptions(synth::StandardCurrency(), colour);
    o.denomination = 10;
    return o;
}

// Folds the bytes in order, XOR first and multiply second, into 64 bits that wrap on overflow.
// Swapping the two steps or changing the type would invalidate the recorded fingerprints.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (std::uint8_t b : bytes) h = (h ^ b) * 0x100000001B3ull;
    return h;
}

// Counts over the half-open range from x0 up to x1, so adjoining ranges share no pixel and an
// empty one gives 0. The bounds are not clipped here; callers keep them on the page.
int DarkInRow(const Page& p, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += p.Dark(x, y);
    return n;
}

int DarkInColumn(const Page& p, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) n += p.Dark(x, y);
    return n;
}

TEST(DefaultPage, IsTheGlassWidthAndTheBillHeightPlusHalfAnInch) {
    PageOptions mono = synth::DefaultPageOptions(synth::StandardCurrency(), false);
    // 2550 pixels at 300 per inch are 8.5 inches. The height is the bill's 232 hundredths plus 50,
    // times 3: 282 * 3 = 846.
    EXPECT_EQ(mono.resolution, 300);
    EXPECT_EQ(mono.pageWidth, 2550);
    EXPECT_EQ(mono.pageHeight, 846);
    PageOptions colour = synth::DefaultPageOptions(synth::StandardCurrency(), true);
    EXPECT_EQ(colour.resolution, 100);
    EXPECT_EQ(colour.pageWidth, 850);
    EXPECT_EQ(colour.pageHeight, 282);
    PageOptions demo = synth::DefaultPageOptions(synth::DemoCurrency(), false);
    EXPECT_EQ(demo.pageHeight, (synth::DemoCurrency().billHeight + 50) * 3);
}

TEST(PageLayout, BufferHoldsExactlyTheRowsOfItsFormat) {
    struct Case {
        bool colour;
        int width, height;
        std::size_t bytesPerRow;
    };
    // A 1-bit row rounds up to whole bytes: 2550 pixels need 319 and 13 need 2, while 16 fill 2
    // with no spare byte. A colour row takes 3 bytes a pixel without padding, so a single pixel is
    // 3 bytes.
    for (const Case& c : {Case{false, 2550, 846, 319}, Case{false, 13, 5, 2}, Case{false, 16, 3, 2},
                          Case{true, 850, 282, 2550}, Case{true, 1, 1, 3}}) {
        PageOptions o = Options(c.colour);
        o.pageWidth = c.width;
        o.pageHeight = c.height;
        Page p = synth::BlankPage(o);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.BytesPerRow(), c.bytesPerRow);
        EXPECT_EQ(p.pixels.size(), c.bytesPerRow * static_cast<std::size_t>(c.height));
    }
}

TEST(PageLayout, UnusedLowBitsOfA1BitRowStayClear) {
    PageOptions o = Options(false);
    o.pageWidth = 13;
    o.pageHeight = 4;
    // Noise on the full share of pixels would expose a write past the row's end, which a plain
    // white page might hide.
    o.noise = 1.0;
    Page p = synth::BlankPage(o);
    // 13 pixels leave the low 3 bits of the second byte unused, hence the mask 0x07. Each row is 2
    // bytes, so that byte is at y * 2 + 1.
    for (int y = 0; y < p.height; ++y) EXPECT_EQ(p.pixels[static_cast<std::size_t>(y) * 2 + 1] & 0x07, 0) << y;
}

TEST(Determinism, SameSeedSamePageOtherSeedOtherNoise) {
    for (bool colour : {false, true}) {
        PageOptions o = Options(colour);
        o.noise = 0.03;
        o.skewDegrees = 0.4;
        o.offsetX = 5;
        o.offsetY = 3;
        o.seed = 77;
        Page a = synth::RenderBillPage(synth::StandardCurrency(), o);
        Page b = synth::RenderBillPage(synth::StandardCurrency(), o);
        EXPECT_EQ(a.pixels, b.pixels);
        // Only the seed differs from the first two renders, so placement and artwork settings
        // cannot account for the change.
        o.seed = 78;
        Page c = synth::RenderBillPage(synth::StandardCurrency(), o);
        EXPECT_NE(a.pixels, c.pixels);
    }
}

// The generator's only floating point is the skew's fixed-point sine and cosine and the
// artwork's plain arithmetic (no library sine), so
// these pages are the same bytes on every machine; a change here changes every
// committed fuzz seed and demo sample made from the generator.
TEST(Determinism, PagesMatchTheirRecordedFingerprints) {
    // Many options are switched on together so that one hash covers noise, a negative skew, an
    // offset, the margins, the other side and the half turn.
    PageOptions mono = Options(false);
    mono.noise = 0.02;
    mono.skewDegrees = -0.3;
    mono.offsetX = 4;
    mono.offsetY = 2;
    mono.seed = 5;
    mono.lidMargins = true;
    mono.side = 1;
    mono.orient = 1;
    PageOptions colour = Options(true);
    colour.noise = 0.02;
    colour.skewDegrees = 0.25;
    colour.seed = 9;
    EXPECT_EQ(Fnv1a(synth::RenderBillPage(synth::StandardCurrency(), mono).pixels), 11185797427146140578ull);
    EXPECT_EQ(Fnv1a(synth::RenderBillPage(synth::DemoCurrency(), colour).pixels), 4543844721219863883ull);
}

TEST(BillPlacement, FrameLiesOnTheBillsEdgesAndAllAroundIsWhite) {
    struct Case {
        bool colour;
        int offsetX, offsetY;
        int slack;
    };
    synth::Currency currency = synth::StandardCurrency();
    for (const Case& c : {Case{false, 0, 0, 0}, Case{false, 9, 4, 0}, Case{true, 0, 0, 0}, Case{true, 3, 2, 0},
                          Case{false, 70, 50, 25}, Case{true, 20, 7, 25}}) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << " offset " << c.offsetX << "," << c.offsetY
                                        << " slack " << c.slack);
        currency.slack = c.slack;
        PageOptions o = Options(c.colour);
        o.offsetX = c.offsetX;
        o.offsetY = c.offsetY;
        Page p = synth::RenderBillPage(currency, o);
        // Slack makes the printed bill smaller than the declared size.
        int w = (currency.billWidth - c.slack) * o.resolution / 100;
        // Slack comes off before scaling: (232 - 25) * 300 / 100 = 621 rows instead of 696.
        int h = (currency.billHeight - c.slack) * o.resolution / 100;
        // right and bottom are the last pixels inside the bill: top 4 with 696 rows gives bottom
        // 699. The bill starts at the offset even with slack, so the shrinkage shows at the right
        // and the bottom.
        int left = c.offsetX, top = c.offsetY, right = left + w - 1, bottom = top + h - 1;
        // The edge search wants an eighth of an inch of lines each an eighth dark.
        int band = o.resolution / 8;
        // The band is 37 lines at 300 pixels per inch and 12 at 100.
        for (int i = 0; i < band; ++i) {
            // A third is asked for, well above the eighth that the search needs. The bottom and
            // right lines are counted inwards from their edge.
            EXPECT_GE(DarkInRow(p, top + i, left, right + 1), w / 3) << "top " << i;
            EXPECT_GE(DarkInRow(p, bottom - i, left, right + 1), w / 3) << "bottom " << i;
            EXPECT_GE(DarkInColumn(p, left + i, top, bottom + 1), h / 3) << "left " << i;
            EXPECT_GE(DarkInColumn(p, right - i, top, bottom + 1), h / 3) << "right " << i;
        }
        // At offset 0 the bill touches the page's edge, and there is no row above it to look at.
        if (top > 0) {
            EXPECT_EQ(DarkInRow(p, top - 1, 0, p.width), 0);
        }
        if (left > 0) {
            EXPECT_EQ(DarkInColumn(p, left - 1, 0, p.height), 0);
        }
        EXPECT_EQ(DarkInRow(p, bottom + 1, 0, p.width), 0);
        EXPECT_EQ(DarkInColumn(p, right + 1, 0, p.height), 0);
        EXPECT_EQ(DarkInRow(p, p.height - 1, 0, p.width), 0);
    }
}

TEST(BillPlacement, TurnedBillIsTheUprightOneRotatedHalfATurn) {
    for (bool colour : {false, true}) {
        PageOptions o = Options(colour);
        // The mirrored comparison below counts from the page's corner, so it needs the bill to lie
        // at offset 0.
        int w = synth::StandardCurrency().billWidth * o.resolution / 100;
        int h = synth::StandardCurrency().billHeight * o.resolution / 100;
        Page upright = synth::RenderBillPage(synth::StandardCurrency(), o);
        o.orient = 1;
        Page turned = synth::RenderBillPage(synth::StandardCurrency(), o);
        int differences = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) differences += upright.Dark(x, y) != turned.Dark(w - 1 - x, h - 1 - y);
        EXPECT_EQ(differences, 0) << "colour " << colour;
        // Rules out artwork that looks the same both ways, with which the comparison above would
        // prove nothing.
        EXPECT_NE(upright.pixels, turned.pixels);
    }
}

TEST(BillPlacement, SkewTurnsTheBillAboutItsCentre) {
    PageOptions o = Options(false);
    // A turn of 1 degree moves the ends of the 1746-pixel bill up or down by about 873 * 0.0175 =
    // 15 pixels. The offset and the taller page leave room for that.
    o.offsetX = 60;
    o.offsetY = 60;
    o.pageHeight = 846 + 120;
    o.skewDegrees = 1.0;
    Page p = synth::RenderBillPage(synth::StandardCurrency(), o);
    // Clockwise: the top edge runs downhill to the right, by about width x 1 degree.
    auto topmostDark = [&](int x) {
        // Scans down from the top and tries two neighbouring columns, so that a white gap one
        // pixel wide does not hide the edge.
        for (int y = 0; y < p.height; ++y)
            if (p.Dark(x, y) || p.Dark(x + 1, y)) return y;
        return -1;
    };
    // The samples are 1654 pixels apart, and 1654 * tan(1 degree) is about 28.9. y grows
    // downwards, so a positive rise means the right end is lower.
    int rise = topmostDark(60 + 1700) - topmostDark(60 + 46);
    EXPECT_NEAR(rise, 28, 3);
    // The centre stays put.
    o.skewDegrees = 0;
    Page straight = synth::RenderBillPage(synth::StandardCurrency(), o);
    int cx = 60 + 873, cy = 60 + 348;
    int same = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) same += p.Dark(cx + dx, cy + dy) == straight.Dark(cx + dx, cy + dy);
    // 49 pixels are compared, and up to 4 may differ where rounding moves a pixel.
    EXPECT_GE(same, 45);
}

TEST(LidMargins, DarkAtBothRowEndsExceptUnderTheBill) {
    for (bool colour : {false, true}) {
        PageOptions o = Options(colour);
        o.lidMargins = true;
        Page blank = synth::BlankPage(o);
        Page bill = synth::RenderBillPage(synth::StandardCurrency(), o);
        int billRows = synth::StandardCurrency().billHeight * o.resolution / 100;
        int m = synth::kLidMarginBytes * 8;
        // The right margin starts on a byte boundary of the 1-bit row.
        int r = (o.pageWidth + 7) / 8 * 8 - m;
        // The first row, the bill's middle, the first row below the bill and the page's last.
        for (int y : {0, billRows / 2, billRows, o.pageHeight - 1}) {
            EXPECT_EQ(DarkInRow(blank, y, 0, m), m) << y;
            EXPECT_EQ(DarkInRow(blank, y, m, r), 0) << y;
            // Rounding up ends the margin at 2552 on a 2550-pixel row, so 2 of its m pixels fall
            // off the page; in colour, 856 against 850 loses 6.
            EXPECT_EQ(DarkInRow(blank, y, r, o.pageWidth), o.pageWidth - r) << y;
            // Should the bill reach into the right margin, only the part beyond the bill is
            // certain to be dark.
            int beyondBill = std::max(r, synth::StandardCurrency().billWidth * o.resolution / 100);
            EXPECT_EQ(DarkInRow(bill, y, beyondBill, o.pageWidth), o.pageWidth - beyondBill) << y;
        }
        // Below the bill the left margin shows; on the bill's rows the bill covers it.
        EXPECT_EQ(DarkInRow(bill, billRows, 0, m), m);
        // The bill's own artwork can be dark here, so the check is only that some pixel is not.
        EXPECT_LT(DarkInRow(bill, billRows / 2, 0, m), m);
    }
}

TEST(Noise, ReplacesAboutTheAskedShareOfPixels) {
    PageOptions o = Options(false);
    o.noise = 0.1;
    Page p = synth::BlankPage(o);
    long dark = 0;
    for (int y = 0; y < p.height; ++y) dark += DarkInRow(p, y, 0, p.width);
    // Over 2550 * 846 = 2157300 pixels, chance moves the share by far less than the 0.003 allowed.
    double share = static_cast<double>(dark) / (static_cast<double>(p.width) * p.height);
    EXPECT_NEAR(share, 0.05, 0.003);  // half the replacements come out dark
}

TEST(Options, OutOfRangeValuesAreRefused) {
    auto with = [](auto change) {
        // Each entry starts from options that render and spoils one field, so an accepted value
        // points to that field's check.
        PageOptions o = Options(false);
        change(o);
        return o;
    };
    const PageOptions bad[] = {
        with([](PageOptions& o) { o.denomination = 3; }),
        with([](PageOptions& o) { o.side = 2; }),
        with([](PageOptions& o) { o.orient = -1; }),
        with([](PageOptions& o) { o.noise = 1.5; }),
        with([](PageOptions& o) { o.pageWidth = 0; }),
        with([](PageOptions& o) { o.resolution = 0; }),
        with([](PageOptions& o) { o.skewDegrees = std::numeric_limits<double>::infinity(); }),
    };
    for (const PageOptions& o : bad)
        EXPECT_THROW(synth::RenderBillPage(synth::StandardCurrency(), o), std::invalid_argument);
}

}  // namespace
