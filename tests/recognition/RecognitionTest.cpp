// SPDX-License-Identifier: GPL-3.0-or-later
// Both looks in their order, on the demo currency's models and features made in memory:
// a page the corner engine names is left to it, a refusal becomes the right answer only
// with the feature stage's evidence, and what is not a bill of the currency stays refused.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "recognition/Recognition.h"
#include "synth/BillDesign.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "tools/DemoModels.h"

namespace {

// Goes into both MakeDemoModels and DialogStrip, so the models and the simulated strip are made
// with the same figure. Giving the two different values would test pages the models were not built
// for.
constexpr int kAllowance = 50;  // as the demo currency's model files

// The bool parameter is the colour mode, so each TEST_P body below runs once on bitonal and once
// on colour pages, with models made for that mode.
class RecognitionTest : public ::testing::TestWithParam<bool> {
protected:
    static const tools::DemoModels& Models(bool colour) {
        // One slot per mode, 0 for bitonal and 1 for colour, filled on first use and kept until
        // the process ends, so the tests share the cost of making the models. A filled slot is not
        // replaced, which keeps the returned reference valid. The check and the filling are not
        // synchronised: call this from the test thread.
        static std::optional<tools::DemoModels> models[2];
        auto& m = models[colour ? 1 : 0];
        if (!m) m = tools::MakeDemoModels(synth::DemoCurrency(), colour, kAllowance);
        return *m;
    }
    // Passes the address of the page's own pixels, so the page must outlive the view and its pixel
    // buffer must not be resized meanwhile.
    static engine::ScanView ViewOf(synth::Page& page) {
        return {page.pixels.data(), page.colour, page.resolution, page.width, page.height};
    }
    static synth::PageOptions Strip(bool colour) {
        return tools::DialogStrip(synth::DemoCurrency(), colour, kAllowance);
    }
    // Both looks, and the corner engine alone on a copy of the same page.
    static std::pair<recognition::Answer, recognition::Answer> BothAndCorners(bool colour, synth::Page page) {
        // Copied before either look runs, so nothing one run does to its pixels can reach the
        // other. The two answers are comparable because both start from identical bytes.
        synth::Page copy = page;
        const tools::DemoModels& m = Models(colour);
        // The first of the pair is the answer of both looks, the second that of the corners alone;
        // the callers unpack them in this order.
        return {recognition::Identify(m.corners, &m.features, ViewOf(page)),
                recognition::CornersOnly(m.corners, ViewOf(copy))};
    }
};

TEST_P(RecognitionTest, APageTheCornersNameIsNeverTouchedByTheSecondLook) {
    const bool colour = GetParam();
    struct Case {
        std::int32_t denomination;
        int side, orient, offsetX, offsetY;
        double skew;
        bool lid;
    };
    // From a bill lying exactly in the corner to ones shifted by up to 30 pixels and skewed by
    // less than a degree either way, all near enough for the corner engine to name.
    const Case cases[] = {
        {20, 0, 0, 0, 0, 0, false},
        {100, 1, 1, 24, 12, 0.8, true},
        {5, 1, 0, 30, 20, -0.6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.denomination << " side " << c.side << " orient " << c.orient);
        synth::PageOptions o = Strip(colour);
        o.denomination = c.denomination;
        o.side = c.side;
        o.orient = c.orient;
        o.offsetX = c.offsetX;  // pixels: past the bytes cleared beside lid margins on either page
        o.offsetY = c.offsetY;
        o.skewDegrees = c.skew;
        o.lidMargins = c.lid;
        o.noise = 0.01;
        const auto [both, corners] = BothAndCorners(colour, synth::RenderBillPage(synth::DemoCurrency(), o));
        // Ends the test at once, because the comparisons below prove nothing about precedence if
        // the corner engine has refused the page.
        ASSERT_TRUE(corners.Named());
        EXPECT_EQ(corners.id, c.denomination);
        EXPECT_EQ(both.stage, recognition::Stage::Corners);
        // An absent value means the feature stage was not consulted. When it has run without
        // success the value is present with found false, as the test with the other currency's
        // bills checks.
        EXPECT_FALSE(both.features.has_value());
        EXPECT_EQ(both.Choice(), corners.Choice());
        // Confidence is compared exactly too: the answer of both looks has to be the corner
        // engine's own, not one that merely agrees on the bill.
        EXPECT_EQ(std::tie(both.status, both.id, both.side, both.orient, both.confidence),
                  std::tie(corners.status, corners.id, corners.side, corners.orient, corners.confidence));
    }
}

TEST_P(RecognitionTest, ABillFarFromTheCornerIsRefusedByTheCornersAndNamedByItsFeatures) {
    const bool colour = GetParam();
    struct Case {
        std::int32_t denomination;
        int side, orient;
        double alongInches, skew;
        bool lid;
    };
    // Offsets are in inches here, so a bill lies equally far from the corner whatever the strip's
    // resolution; the skews reach 4.5 degrees both ways.
    const Case cases[] = {
        {20, 1, 1, 1.5, -3.0, false},
        {50, 0, 0, 2.0, 4.5, true},
        {1, 1, 0, 0.8, -4.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.denomination << " side " << c.side << " orient " << c.orient);
        synth::PageOptions o = Strip(colour);
        o.denomination = c.denomination;
        o.side = c.side;
        o.orient = c.orient;
        // Inches to whole pixels, with the fraction cut off: at 300 pixels an inch, 1.5 becomes
        // 450.
        o.offsetX = static_cast<int>(c.alongInches * o.resolution);
        o.offsetY = o.resolution / 5;
        o.skewDegrees = c.skew;
        o.lidMargins = c.lid;
        o.noise = 0.03;
        const auto [both, corners] = BothAndCorners(colour, synth::RenderBillPage(synth::DemoCurrency(), o));
        // The precondition of this test. Had the corners named the bill, the second look would be
        // skipped and everything below would fail for the wrong reason.
        ASSERT_FALSE(corners.Named()) << "named " << corners.id;
        ASSERT_EQ(both.stage, recognition::Stage::Features);
        // Sure or "Probably", as the limits chosen from the references weigh the evidence.
        EXPECT_TRUE(both.Named());
        EXPECT_EQ(both.Choice().id, c.denomination);
        EXPECT_EQ(both.side, c.side);
        EXPECT_EQ(both.orient, c.orient);
        ASSERT_TRUE(both.features.has_value());
        // Orient 1 is a half turn on top of the skew, and the sign of the 180 is picked to keep
        // the sum between -180 and 180. The first row, skew -3 with orient 1, expects 177; a skew
        // of 3 would expect -177. EXPECT_NEAR does not wrap around, so 177 and -183 would not
        // count as equal.
        EXPECT_NEAR(both.features->angleDegrees, c.orient ? (c.skew > 0 ? c.skew - 180 : c.skew + 180) : c.skew, 0.5);
        // The bill's centre, where it was laid.
        const synth::BillDesign bill(synth::DemoCurrency(), c.denomination, c.side, o.resolution);
        double x = 0, y = 0;
        // Each of the four corners adds a quarter of itself, which gives the centre whatever order
        // they come in, so a half turn does not matter here.
        for (const features::PointF& p : both.features->corners) {
            x += p.x / 4;
            y += p.y / 4;
        }
        // Half the unskewed size is added to the offset, so the centre is expected in the same
        // place at every skew. The tolerance is a twentieth of an inch, 15 pixels at 300 pixels an
        // inch.
        EXPECT_NEAR(x, o.offsetX + bill.Width() / 2.0, 0.05 * o.resolution);
        EXPECT_NEAR(y, o.offsetY + bill.Height() / 2.0, 0.05 * o.resolution);
    }
}

TEST_P(RecognitionTest, WithoutFeaturesTheCornersRefusalStands) {
    const bool colour = GetParam();
    synth::PageOptions o = Strip(colour);
    o.denomination = 10;
    o.offsetX = o.resolution;
    o.skewDegrees = 3;
    // The page is finished before copy is initialised from it in the same declaration, so both
    // calls below get the same pixels.
    synth::Page page = synth::RenderBillPage(synth::DemoCurrency(), o), copy = page;
    // A null feature set leaves Identify with the corner look alone, so a bill an inch off the
    // corner stays refused and the choice equals that of CornersOnly.
    const recognition::Answer alone = recognition::Identify(Models(colour).corners, nullptr, ViewOf(page));
    const recognition::Answer corners = recognition::CornersOnly(Models(colour).corners, ViewOf(copy));
    EXPECT_FALSE(alone.Named());
    EXPECT_FALSE(alone.features.has_value());
    EXPECT_EQ(alone.Choice(), corners.Choice());
}

TEST_P(RecognitionTest, ABillOfAnotherCurrencyAndAnEmptyGlassAreRefusedByBothLooks) {
    const bool colour = GetParam();
    const synth::Currency& other = synth::StandardCurrency();
    struct Case {
        const char* what;
        bool blank;
        std::int32_t denomination;
        int offsetX;
        double skew;
    };
    const Case cases[] = {
        {"another currency's bill off the corner", false, 2, 300, 2.0},
        {"another currency's bill, turned", false, 20, 150, -3.5},
        {"an empty glass", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The strip still follows the demo currency, so the page suits the models and only what
        // lies on it is foreign.
        synth::PageOptions o = Strip(colour);
        // The empty glass has 0 in its row, so its options get the other currency's first
        // denomination instead; that list must not be empty.
        o.denomination = c.blank ? other.denominations.front() : c.denomination;
        // The sign of the skew also picks the orientation: -3.5 gives the turned bill, 2.0 and 0
        // the upright one.
        o.orient = c.skew < 0 ? 1 : 0;
        // The table gives offsets for 300 pixels an inch. Multiplying before dividing keeps the
        // integer arithmetic from losing the offset: 150 at 200 pixels an inch gives 100, while
        // 150 / 300 first would give 0.
        o.offsetX = c.offsetX * o.resolution / 300;
        o.offsetY = o.resolution / 10;
        o.skewDegrees = c.skew;
        o.noise = 0.02;
        const auto [both, corners] =
            BothAndCorners(colour, c.blank ? synth::BlankPage(o) : synth::RenderBillPage(other, o));
        ASSERT_FALSE(corners.Named()) << "named " << corners.id;
        // Present but not found: the second look did run and turned the page down, so the answer
        // keeps the corner stage and the corner engine's choice.
        ASSERT_TRUE(both.features.has_value());
        EXPECT_FALSE(both.features->found) << both.features->inliers << " inliers";
        EXPECT_EQ(both.stage, recognition::Stage::Corners);
        EXPECT_EQ(both.Choice(), corners.Choice());
    }
}

// Bool() yields false and true; the lambda turns them into the name suffixes Bitonal and Colour,
// which must be distinct.
INSTANTIATE_TEST_SUITE_P(BitonalAndColour, RecognitionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Colour" : "Bitonal"; });

}  // namespace
