// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of bills laid on the glass as the scanner would deliver them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "DemoPages.h"
#include "engine/Identify.h"
#include "modelmaking/PictureOnGlass.h"
#include "modelmaking/ReferenceCheck.h"
#include "modelmaking/TrialRun.h"
#include "synth/Currency.h"

namespace {

using namespace testing_modelmaking;

// Lays cropped pictures of the demo bill on a simulated scanner glass and checks the scans that
// result. A picture goes through GlassFor and RenderOnGlass, and its scan is either compared pixel
// by pixel with another page or made into records that must name separately rendered scans. Two
// further tests draw seeded random placements and check their limits without rendering. Bill and
// glass sizes are in hundredths of an inch, placement offsets in inches.
const synth::Currency& Demo() { return synth::DemoCurrency(); }
int PrintedWidth() { return Demo().billWidth - Demo().slack; }
int PrintedHeight() { return Demo().billHeight - Demo().slack; }

synth::Page DemoScan(bool colour, std::int32_t denomination, int side, int orient) {
    synth::PageOptions options = synth::DefaultPageOptions(Demo(), colour);
    options.denomination = denomination;
    options.side = side;
    options.orient = orient;
    return synth::RenderBillPage(Demo(), options);
}

// Reads one pixel of a black and white scan, eight to a byte with the leftmost in the high bit,
// rows rounded up to whole bytes. At a width of 2550 a row takes 319 bytes, and x = 10 is byte 1
// under mask 0x20. The caller keeps x and y inside the page.
bool Dark(const imagefile::ScanImageData& scan, int x, int y) {
    const std::size_t row = static_cast<std::size_t>(y) * ((scan.width + 7) / 8);
    return (scan.buffer.get()[row + x / 8] & (0x80u >> (x % 8))) != 0;
}

TEST(PictureOnGlass, APictureAtTheScannersResolutionGivesTheScannersPage) {
    for (bool colour : {false, true})
        for (bool turned : {false, true}) {
            // The picture is made at the very resolution expected of the scan, so one picture
            // pixel answers to one scan pixel and the comparison below can ask for no difference
            // at all.
            const int resolution = colour ? 100 : 300;
            const modelmaking::Picture picture = DemoPicture(20, 1, resolution);
            const modelmaking::Glass glass = modelmaking::GlassFor(DemoHeader(colour), PrintedWidth(), PrintedHeight());
            const imagefile::ScanImageData scan = modelmaking::RenderOnGlass(picture, glass, {.turned = turned});
            ASSERT_TRUE(scan.held());
            EXPECT_EQ(scan.resolution, resolution);
            EXPECT_EQ(scan.depth, colour ? 24 : 1);
            EXPECT_EQ(scan.width, 850 * resolution / 100);
            // Orient 1 is the rendered page's counterpart of a turned placement.
            const synth::Page page = DemoScan(colour, 20, 1, turned ? 1 : 0);
            int differing = 0;
            // The two pages may differ in height, so only the rows both have are compared.
            const int rows = std::min<int>(page.height, scan.height);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < page.width; ++x) {
                    if (colour) {
                        // One offset serves both buffers, which holds only while they are equally
                        // wide and their colour rows carry no padding: 850 pixels are 2550 bytes.
                        const std::size_t at = (static_cast<std::size_t>(y) * page.width + x) * 3;
                        differing += std::memcmp(&page.pixels[at], scan.buffer.get() + at, 3) != 0;
                    } else {
                        differing += page.Dark(x, y) != Dark(scan, x, y);
                    }
                }
            EXPECT_EQ(differing, 0) << (colour ? "colour" : "black and white") << (turned ? ", turned" : "");
        }
}

TEST(PictureOnGlass, TheOffsetsMoveTheBillAlongAndDownTheGlass) {
    const modelmaking::Picture picture = DemoPicture(20, 0, 300);
    const modelmaking::Glass glass = modelmaking::GlassFor(DemoHeader(false), PrintedWidth(), PrintedHeight());
    const imagefile::ScanImageData corner = modelmaking::RenderOnGlass(picture, glass, {});
    ASSERT_TRUE(corner.held());
    struct Case {
        double x, y;  // inches
    };
    for (const Case c : {Case{0.1, 0.3}, Case{0.25, 0}, Case{0, 0.2}}) {
        const imagefile::ScanImageData moved =
            modelmaking::RenderOnGlass(picture, glass, {.offsetX = c.x, .offsetY = c.y});
        ASSERT_TRUE(moved.held());
        // Rounded, because a product a hair below a whole number would lose a pixel if merely cut
        // off. At 300 dpi, 0.1 and 0.3 inch are 30 and 90 pixels.
        const int dx = static_cast<int>(std::lround(c.x * 300)), dy = static_cast<int>(std::lround(c.y * 300));
        // Each pixel is the one of the bill laid in the corner, that far up and to the left;
        // the lid's white where the bill is not.
        int differing = 0;
        for (int y = 0; y < moved.height; ++y)
            for (int x = 0; x < moved.width; ++x) {
                // Also guards the lookup below: left of dx or above dy the index into the corner
                // scan would be negative, and the && stops before Dark is called.
                const bool under = x >= dx && y >= dy;
                differing += Dark(moved, x, y) != (under && Dark(corner, x - dx, y - dy));
            }
        EXPECT_EQ(differing, 0) << "laid " << c.x << " inch along and " << c.y << " down";
    }
}

TEST(PictureOnGlass, ModelsFromPicturesAtOtherResolutionsNameTheScans) {
    // The demo's half-tones are squares of a fixed size on the bill, whole pixels at all
    // these resolutions, so scaled to the scan's resolution a picture shows them as the
    // scan does, coarser or finer by a whole factor or not (200 dpi for a 300 dpi scan).
    struct Case {
        bool colour;
        int pictureResolution;
    };
    for (const Case c :
         {Case{false, 150}, Case{false, 100}, Case{false, 200}, Case{false, 600}, Case{true, 50}, Case{true, 300}}) {
        const engine::ModelHeader header = DemoHeader(c.colour);
        // One model is built from both orientations of every denomination, so each bill must be
        // told from all the others and not merely match itself.
        std::vector<engine::Record> records;
        for (std::int32_t d : Demo().denominations)
            for (bool turned : {false, true}) {
                const modelmaking::Glass glass = modelmaking::GlassFor(header, PrintedWidth(), PrintedHeight());
                modelmaking::ReferenceScan reference{
                    {d, 0, static_cast<std::uint8_t>(turned), "picture"},
                    modelmaking::RenderOnGlass(DemoPicture(d, 0, c.pictureResolution), glass, {.turned = turned})};
                // CheckReference returns a fault or nothing, so false here means the picture
                // passes as a reference.
                EXPECT_FALSE(modelmaking::CheckReference(header, reference)) << d;
                const auto made = modelmaking::MakeRecordsFor(header, reference);
                ASSERT_TRUE(made);
                records.insert(records.end(), made->begin(), made->end());
            }
        const engine::Currency currency = *engine::MakeCurrency(header, records);
        for (std::int32_t d : Demo().denominations)
            for (int orient : {0, 1}) {
                // What is named is a page rendered directly as a scan, not one of the pictures the
                // model was made from.
                const modelmaking::Identification named =
                    modelmaking::IdentifyCopy(currency, ToScan(DemoScan(c.colour, d, 0, orient)));
                // The right id alone is not enough: the identification must also count as named.
                EXPECT_TRUE(named.Named() && named.id == d)
                    << "picture at " << c.pictureResolution << " dpi, " << (c.colour ? "colour" : "black and white")
                    << ": the " << d << " orient " << orient << " named " << named.id << " at " << named.confidence;
            }
    }
}

TEST(PictureOnGlass, CopiesStayWithinTheirBoundsAndFollowTheSeed) {
    for (std::uint32_t i = 0; i < 200; ++i) {
        const modelmaking::Placement p = modelmaking::DrawCopyPlacement(9, i, i % 2 == 1);
        EXPECT_GE(p.offsetX, 0);
        EXPECT_LE(p.offsetX, modelmaking::kCopyMaxOffsetInches);
        EXPECT_LE(p.offsetY, modelmaking::kCopyMaxOffsetInches);
        EXPECT_LE(std::fabs(p.skewDegrees), modelmaking::kCopyMaxSkewDegrees);
        // Brightness is a factor around 1, so the limit applies to the change in either direction.
        EXPECT_LE(std::fabs(p.brightness - 1), modelmaking::kCopyMaxBrightnessChange);
        EXPECT_LE(p.noise, modelmaking::kCopyMaxNoise);
        EXPECT_EQ(p.turned, i % 2 == 1);
    }
    // The first two draws share seed and index and must agree exactly; the third changes only the
    // seed, so a generator that ignored it would fail.
    const auto a = modelmaking::DrawCopyPlacement(9, 3, false), b = modelmaking::DrawCopyPlacement(9, 3, false),
               other = modelmaking::DrawCopyPlacement(10, 3, false);
    EXPECT_EQ(a.offsetX, b.offsetX);
    EXPECT_EQ(a.skewDegrees, b.skewDegrees);
    EXPECT_NE(a.offsetX, other.offsetX);
}

// The second look's trial copies lie anywhere on the strip, but always wholly on it: a
// corner off the glass would be a bill the scanner never delivers.
TEST(PictureOnGlass, TrialCopiesLieWhollyOnTheStrip) {
    const modelmaking::Glass glass = modelmaking::GlassFor(DemoHeader(false), PrintedWidth(), PrintedHeight());
    double farthest = 0;
    for (std::uint32_t i = 0; i < 200; ++i) {
        const modelmaking::Placement p = modelmaking::DrawTrialPlacement(9, i, i % 2 == 1, glass);
        EXPECT_LE(std::fabs(p.skewDegrees), modelmaking::kTrialMaxSkewDegrees);
        EXPECT_LE(std::fabs(p.brightness - 1), modelmaking::kTrialMaxBrightnessChange);
        EXPECT_LE(p.noise, modelmaking::kTrialMaxNoise);
        EXPECT_EQ(p.turned, i % 2 == 1);
        farthest = std::max(farthest, p.offsetX);
        // Skew to radians and hundredths to inches, the units of the corner sums below.
        const double a = p.skewDegrees * 3.14159265358979 / 180, w = glass.billWidth / 100.0,
                     h = glass.billHeight / 100.0;
        // The four corners as distances from the bill's centre, about which the skew turns it.
        for (const auto& [u, v] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}}) {
            // The centre lies half a bill from the offset, and the turned corner is added to it.
            // With y running down, a positive angle is clockwise: at 1 degree the top left corner
            // of a bill 5.85 inches wide rises about 0.05 inch, so an offsetY of 0 would put it
            // off the glass.
            const double x = p.offsetX + w / 2 + u * std::cos(a) - v * std::sin(a);
            const double y = p.offsetY + h / 2 + u * std::sin(a) + v * std::cos(a);
            EXPECT_TRUE(x >= 0 && y >= 0 && x <= glass.pageWidth / 100.0 && y <= glass.pageHeight / 100.0)
                << "copy " << i << ": a corner at (" << x << ", " << y << ") inches";
        }
    }
    EXPECT_GT(farthest, 1.5);  // along the strip, not only at its corner
}

TEST(PictureOnGlass, AnEmptyPictureGivesNothing) {
    const modelmaking::Glass glass = modelmaking::GlassFor(DemoHeader(false), PrintedWidth(), PrintedHeight());
    // Two ways to have nothing to lay: a picture without pixels, then a real picture on a glass
    // made for a bill of zero size. Both must give a scan that holds no buffer.
    EXPECT_FALSE(modelmaking::RenderOnGlass({}, glass, {}).held());
    EXPECT_FALSE(
        modelmaking::RenderOnGlass(DemoPicture(1, 0, 50), modelmaking::GlassFor(DemoHeader(false), 0, 0), {}).held());
}

}  // namespace
