// SPDX-License-Identifier: GPL-3.0-or-later
// The engine end to end on synthetic scans: models made from clean bills, then scans
// of the same bills with scanner effects, identified in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/Identify.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "tests/e2e/ModelSet.h"

namespace {

constexpr std::int32_t kUntouched = -77;

struct Result {
    int status;
    std::int32_t id = kUntouched, side = kUntouched, orient = kUntouched, confidence = kUntouched;
};

// id, side and orient keep their markers unless a record was chosen.
Result Identify(const engine::Currency& models, synth::Page& page) {
    const engine::Identification got =
        engine::Identify(models, {page.pixels.data(), page.colour, page.resolution, page.width, page.height});
    Result r{};
    r.status = static_cast<int>(got.status);
    r.confidence = got.confidence;
    if (got.chosen) r.id = got.id, r.side = got.side, r.orient = got.orient;
    return r;
}

// Not identified: confidence 0, and no record chosen.
void ExpectNothingNamed(const Result& r) {
    EXPECT_EQ(r.confidence, 0);
    EXPECT_EQ(r.id, kUntouched);
    EXPECT_EQ(r.side, kUntouched);
    EXPECT_EQ(r.orient, kUntouched);
}

struct Scan {
    const char* name;
    bool colour;
    int maxOffset;  // pixels at the scan's resolution
};

void PrintTo(const Scan& scan, std::ostream* out) { *out << scan.name; }

class EveryViewIsNamed : public testing::TestWithParam<Scan> {};

TEST_P(EveryViewIsNamed, UnderNoiseOffsetAndSkew) {
    const Scan& scan = GetParam();
    const synth::Currency& currency = synth::StandardCurrency();
    const std::optional<engine::Currency> models =
        e2e::MakeModels(currency, scan.colour, e2e::HeaderFor(currency, scan.colour));
    ASSERT_TRUE(models);
    ASSERT_FALSE(models->records.empty());
    EXPECT_EQ(models->records.size(), currency.denominations.size() * 16);
    EXPECT_EQ(models->params.colour, scan.colour ? 1 : 0);

    // Seeds the models never saw; the effects vary from view to view.
    std::uint32_t seed = 1000;
    for (std::int32_t denomination : currency.denominations) {
        for (int side = 0; side < 2; ++side) {
            for (int orient = 0; orient < 2; ++orient) {
                for (int copy = 0; copy < 2; ++copy) {
                    ++seed;
                    synth::PageOptions o = synth::DefaultPageOptions(currency, scan.colour);
                    o.denomination = denomination;
                    o.side = side;
                    o.orient = orient;
                    o.seed = seed;
                    o.noise = 0.03;
                    o.offsetX = static_cast<int>(seed * 7 % static_cast<std::uint32_t>(scan.maxOffset + 1));
                    o.offsetY = static_cast<int>(seed * 3 % static_cast<std::uint32_t>(scan.maxOffset + 1));
                    o.skewDegrees = copy == 0 ? 0.4 : -0.3;
                    synth::Page page = synth::RenderBillPage(currency, o);
                    Result r = Identify(*models, page);
                    SCOPED_TRACE(testing::Message()
                                 << denomination << " side " << side << " orient " << orient << " offset " << o.offsetX
                                 << "," << o.offsetY << " skew " << o.skewDegrees);
                    EXPECT_EQ(r.status, 0);
                    EXPECT_EQ(r.id, denomination);
                    EXPECT_EQ(r.side, side);
                    EXPECT_EQ(r.orient, orient);
                    EXPECT_GE(r.confidence, 70);
                    EXPECT_LE(r.confidence, 100);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scans, EveryViewIsNamed,
                         testing::Values(Scan{"OneBitAt300", false, 9}, Scan{"ColourAt100", true, 3}),
                         [](const testing::TestParamInfo<Scan>& info) { return info.param.name; });

// The demo currency's bills are printed with slack, so all four edges lie inside the
// box the engine searches from even when the bill lies a quarter inch off the corner.
class DemoViewIsNamed : public testing::TestWithParam<Scan> {};

TEST_P(DemoViewIsNamed, LyingAQuarterInchOffAndSkewedByUpToADegree) {
    const Scan& scan = GetParam();
    const synth::Currency& currency = synth::DemoCurrency();
    const std::optional<engine::Currency> models =
        e2e::MakeModels(currency, scan.colour, e2e::HeaderFor(currency, scan.colour));
    ASSERT_TRUE(models);
    ASSERT_FALSE(models->records.empty());
    EXPECT_EQ(models->params.billwidth, currency.billWidth);
    EXPECT_EQ(models->params.billheight, currency.billHeight);
    std::uint32_t seed = 50;
    for (std::int32_t denomination : currency.denominations) {
        for (int view = 0; view < 4; ++view) {
            synth::PageOptions o = synth::DefaultPageOptions(currency, scan.colour);
            o.denomination = denomination;
            o.side = view / 2;
            o.orient = view % 2;
            o.seed = ++seed;
            o.noise = 0.02;
            o.offsetX = static_cast<int>(seed * 7 % static_cast<std::uint32_t>(scan.maxOffset + 1));
            o.offsetY = static_cast<int>(seed * 5 % static_cast<std::uint32_t>(scan.maxOffset + 1));
            o.skewDegrees = view % 2 == 0 ? 0.9 : -0.6;
            synth::Page page = synth::RenderBillPage(currency, o);
            Result r = Identify(*models, page);
            SCOPED_TRACE(testing::Message() << denomination << " view " << view << " offset " << o.offsetX << ","
                                            << o.offsetY << " skew " << o.skewDegrees);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.id, denomination);
            EXPECT_GE(r.confidence, 70);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scans, DemoViewIsNamed,
                         testing::Values(Scan{"OneBitAt300", false, 75}, Scan{"ColourAt100", true, 25}),
                         [](const testing::TestParamInfo<Scan>& info) { return info.param.name; });

// A page without a bill keeps the default box, which passes the size check on a page
// this big; no corner then comes near any model, so nothing is named.
TEST(BlankPage, IsMatchedButNotIdentified) {
    for (bool colour : {false, true}) {
        const synth::Currency& currency = synth::StandardCurrency();
        const std::optional<engine::Currency> models =
            e2e::MakeModels(currency, colour, e2e::HeaderFor(currency, colour));
        ASSERT_TRUE(models);
        for (double noise : {0.0, 0.03}) {
            synth::PageOptions o = synth::DefaultPageOptions(currency, colour);
            o.noise = noise;
            o.seed = 3;
            synth::Page page = synth::BlankPage(o);
            Result r = Identify(*models, page);
            SCOPED_TRACE(testing::Message() << "colour " << colour << " noise " << noise);
            EXPECT_EQ(r.status, 0);
            ExpectNothingNamed(r);
        }
    }
}

// The size check fails only for a box more than an inch off the expected size: an
// image too small to hold the bill, or a bill so small that the edges found from the
// default box close in on it from both sides.
TEST(SizeCheck, FailsForAPageOrBillOfTheWrongSize) {
    const synth::Currency& currency = synth::StandardCurrency();
    const synth::Currency small{"Small", 300, 100, {10}};
    struct Case {
        const char* name;
        const synth::Currency* drawn;
        int pageWidth, pageHeight, offset;
        bool sizeCheck;
        int status;
    };
    const Case cases[] = {
        {"cut narrow", &currency, 1445, 846, 0, true, -1},
        {"cut low", &currency, 2550, 395, 0, true, -1},
        {"small bill lying in", &small, 2550, 846, 250, true, -1},
        {"small bill without size check", &small, 2550, 846, 250, false, 0},
    };
    for (bool sizeCheck : {true, false}) {
        engine::ModelHeader header = e2e::HeaderFor(currency, false);
        // A negative width in the file turns the check off.
        if (!sizeCheck) header.billwidth = static_cast<std::int16_t>(-header.billwidth);
        const std::optional<engine::Currency> loaded = e2e::MakeModels(currency, false, header);
        ASSERT_TRUE(loaded);
        ASSERT_FALSE(loaded->records.empty());
        for (const Case& c : cases) {
            if (c.sizeCheck != sizeCheck) continue;
            SCOPED_TRACE(c.name);
            synth::PageOptions o = synth::DefaultPageOptions(*c.drawn, false);
            o.pageWidth = c.pageWidth;
            o.pageHeight = c.pageHeight;
            o.offsetX = o.offsetY = c.offset;
            o.denomination = c.drawn->denominations.front();
            synth::Page page = synth::RenderBillPage(*c.drawn, o);
            Result r = Identify(*loaded, page);
            EXPECT_EQ(r.status, c.status);
            if (r.status == -1) ExpectNothingNamed(r);
        }
    }
}

// The caller's 1-bit buffer comes back without its lid margins: the first and last
// three bytes of every row and the dark bytes next to them are cleared, and the rest
// is the page as it would have been scanned without a lid, named the same way.
TEST(LidMargins, AreClearedInTheCallersBuffer) {
    // Slack keeps the bill, which lies past the always-cleared bytes, inside the box.
    synth::Currency currency = synth::StandardCurrency();
    currency.slack = 25;
    const std::optional<engine::Currency> models = e2e::MakeModels(currency, false, e2e::HeaderFor(currency, false));
    ASSERT_TRUE(models);
    synth::PageOptions o = synth::DefaultPageOptions(currency, false);
    o.denomination = 20;
    o.offsetX = synth::kAlwaysClearedPixels + 16;
    synth::Page plain = synth::RenderBillPage(currency, o);
    o.lidMargins = true;
    synth::Page lidded = synth::RenderBillPage(currency, o);
    ASSERT_NE(plain.pixels, lidded.pixels);

    synth::Page untouched = plain;
    Result withoutLid = Identify(*models, plain);
    EXPECT_EQ(plain.pixels, untouched.pixels) << "a page without margins is left alone";

    Result withLid = Identify(*models, lidded);
    EXPECT_EQ(withLid.status, 0);
    EXPECT_EQ(withLid.id, 20);
    EXPECT_EQ(withLid.confidence, withoutLid.confidence);
    const std::size_t bytesPerRow = lidded.BytesPerRow();
    int differing = 0;
    for (int y = 0; y < lidded.height; ++y) {
        const std::uint8_t* got = &lidded.pixels[static_cast<std::size_t>(y) * bytesPerRow];
        const std::uint8_t* want = &plain.pixels[static_cast<std::size_t>(y) * bytesPerRow];
        for (std::size_t x = 0; x < bytesPerRow; ++x) {
            bool end = x < 3 || x >= bytesPerRow - 3;
            differing += got[x] != (end ? 0 : want[x]);
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
