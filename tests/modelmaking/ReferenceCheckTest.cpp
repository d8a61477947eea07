// SPDX-License-Identifier: GPL-3.0-or-later
// The checks that keep a bad reference out of a model, on the demo currency's pages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DemoPages.h"
#include "modelmaking/ReferenceCheck.h"
#include "synth/Currency.h"
#include "tools/ScanEffects.h"

namespace {

using modelmaking::ReferenceFault;
using testing_modelmaking::DemoHeader;
using testing_modelmaking::ToScan;

const synth::Currency& Demo() { return synth::DemoCurrency(); }

synth::PageOptions View(bool colour, std::int32_t denomination, int side = 0, int orient = 0) {
    synth::PageOptions options = synth::DefaultPageOptions(Demo(), colour);
    options.denomination = denomination;
    options.side = side;
    options.orient = orient;
    return options;
}

modelmaking::ReferenceScan Reference(const synth::Page& page, std::int32_t id = 5) {
    return {{id, 0, 0, "page.tif"}, ToScan(page)};
}

// A dark rectangle of the bill's size at the glass's corner: the size is right, but no
// corner holds anything to tell one bill from another.
synth::Page SolidBill(bool colour) {
    synth::Page page = synth::BlankPage(View(colour, 1));
    const int w = (Demo().billWidth - Demo().slack) * page.resolution / 100;
    const int h = (Demo().billHeight - Demo().slack) * page.resolution / 100;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t row = static_cast<std::size_t>(y) * page.BytesPerRow();
            if (colour)
                for (int c = 0; c < 3; ++c) page.pixels[row + static_cast<std::size_t>(x) * 3 + c] = 30;
            else
                page.pixels[row + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    return page;
}

TEST(ReferenceCheck, DemoBillsAreTakenClearAndWithScannerEffects) {
    for (bool colour : {false, true})
        for (int i = 0; i < 24; ++i) {
            synth::PageOptions options = View(colour, Demo().denominations[i % 6], (i / 6) % 2, (i / 12) % 2);
            if (i % 3 != 0) tools::ApplyScanEffects(options, 300 + i);
            const auto inspection =
                modelmaking::InspectReference(DemoHeader(colour), Reference(synth::RenderBillPage(Demo(), options)));
            EXPECT_FALSE(inspection.fault)
                << "colour " << colour << " scan " << i << " fault " << static_cast<int>(*inspection.fault);
            ASSERT_TRUE(inspection.found);
            // The printed bill, found within a few hundredths whatever the effects.
            EXPECT_NEAR(inspection.found->width, Demo().billWidth - Demo().slack, 8);
            EXPECT_NEAR(inspection.found->height, Demo().billHeight - Demo().slack, 8);
        }
}

struct FaultCase {
    std::string name;
    std::optional<ReferenceFault> fault;
    int width = 0, height = 0;  // the header's; 0 for the demo's
    bool sizeCheck = true;
    enum class Page { Bill, Blank, NoisyBlankWithLid, Solid } page = Page::Bill;
};

TEST(ReferenceCheck, EachFaultIsNamed) {
    const std::vector<FaultCase> cases = {
        {"an empty glass", ReferenceFault::NoBill, 0, 0, true, FaultCase::Page::Blank},
        {"an empty glass, noisy, lid open", ReferenceFault::NoBill, 0, 0, true, FaultCase::Page::NoisyBlankWithLid},
        {"an empty glass without the size check", ReferenceFault::NoBill, 0, 0, false, FaultCase::Page::Blank},
        {"a size far short of the bill", ReferenceFault::WrongSize, 300, 200},
        {"a height short of the bill", ReferenceFault::WrongSize, 660, 215},
        {"a width beyond the engine's reach: only warned of", std::nullopt, 700, 310},
        {"width and height swapped", ReferenceFault::WrongSize, 310, 660},
        {"a wrong size without the size check", std::nullopt, 300, 200, false},
        {"the bill's own printed size", std::nullopt, 585, 235},
        {"a plain dark sheet", ReferenceFault::EmptyCorners, 0, 0, true, FaultCase::Page::Solid},
    };
    for (bool colour : {false, true})
        for (const FaultCase& c : cases) {
            engine::ModelHeader header = DemoHeader(colour);
            if (c.width) header.billwidth = static_cast<std::int16_t>(c.width);
            if (c.height) header.billheight = static_cast<std::int16_t>(c.height);
            if (!c.sizeCheck) header.billwidth = static_cast<std::int16_t>(-header.billwidth);
            synth::PageOptions options = View(colour, 20);
            synth::Page page;
            switch (c.page) {
            case FaultCase::Page::Bill: page = synth::RenderBillPage(Demo(), options); break;
            case FaultCase::Page::Blank: page = synth::BlankPage(options); break;
            case FaultCase::Page::NoisyBlankWithLid:
                options.noise = 0.02;
                options.lidMargins = true;
                page = synth::BlankPage(options);
                break;
            case FaultCase::Page::Solid: page = SolidBill(colour); break;
            }
            EXPECT_EQ(modelmaking::CheckReference(header, Reference(page)), c.fault)
                << c.name << (colour ? " (colour)" : " (black and white)");
        }
}

TEST(ReferenceCheck, PlainCornersAreABillsOwnUntilAllButOneArePlain) {
    // Plain corners that all but one of the matched corners could agree on name an empty
    // glass; fewer (a watermark, say) are the bill's own. Corners clockwise from top left,
    // each made plain dark, so that the bill's edges stay where they are.
    struct Case {
        std::vector<int> plain;
        std::optional<ReferenceFault> fault;
    };
    const Case cases[] = {
        {{0}, std::nullopt},
        {{2}, std::nullopt},
        {{1, 3}, std::nullopt},
        {{0, 1, 2}, ReferenceFault::EmptyCorners},
        {{1, 2, 3}, ReferenceFault::EmptyCorners},
    };
    for (const Case& c : cases) {
        synth::Page page = synth::RenderBillPage(Demo(), View(false, 50));
        // A little more than the inch a grid covers, wherever the edges are found.
        const int inch = page.resolution * 11 / 10;
        const int w = (Demo().billWidth - Demo().slack) * page.resolution / 100;
        const int h = (Demo().billHeight - Demo().slack) * page.resolution / 100;
        for (int corner : c.plain) {
            const int left = corner == 1 || corner == 2 ? w - inch : 0, top = corner >= 2 ? h - inch : 0;
            for (int y = top; y < top + inch; ++y)
                for (int x = left; x < left + inch; ++x)
                    page.pixels[static_cast<std::size_t>(y) * page.BytesPerRow() + x / 8] |=
                        static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
        const auto inspection = modelmaking::InspectReference(DemoHeader(false), Reference(page));
        EXPECT_EQ(inspection.emptyCorners, static_cast<int>(c.plain.size())) << c.plain.size() << " plain";
        EXPECT_EQ(inspection.fault, c.fault) << c.plain.size() << " plain";
    }
}

// On a white lid a note's light margin scans as white: its edges are found inside the
// paper. A bill found short of the size stated is measured and warned of; one found
// larger than stated, beyond a skew's allowance, is another bill.
TEST(ReferenceCheck, ABillShortOfItsSizeIsMeasuredAndOneLargerIsRefused) {
    const int printedW = Demo().billWidth - Demo().slack, printedH = Demo().billHeight - Demo().slack;
    const struct {
        const char* what;
        int margin;         // whitened all round, hundredths of an inch
        int width, height;  // stated; 0: the demo's
        std::optional<ReferenceFault> fault;
        bool shortOfStated;
    } cases[] = {
        {"the demo bill", 0, 0, 0, std::nullopt, false},
        {"a light margin of a fifth of an inch", 20, 0, 0, std::nullopt, true},
        {"stated a tenth smaller than the bill: within the skew allowance", 0, printedW - 10, printedH - 10,
         std::nullopt, false},
        {"stated a fifth smaller than the bill", 0, printedW - 20, printedH, ReferenceFault::WrongSize, false},
        {"stated a fifth lower than the bill", 0, printedW, printedH - 20, ReferenceFault::WrongSize, false},
    };
    for (const auto& c : cases) {
        engine::ModelHeader header = DemoHeader(false);
        if (c.width) header.billwidth = static_cast<std::int16_t>(c.width);
        if (c.height) header.billheight = static_cast<std::int16_t>(c.height);
        synth::Page page = synth::RenderBillPage(Demo(), View(false, 20));
        const int m = c.margin * page.resolution / 100;
        const int w = printedW * page.resolution / 100, h = printedH * page.resolution / 100;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                if (x < m || y < m || x >= w - m || y >= h - m)
                    page.pixels[static_cast<std::size_t>(y) * page.BytesPerRow() + x / 8] &=
                        static_cast<std::uint8_t>(~(0x80u >> (x % 8)));
        const modelmaking::ReferenceInspection inspection = modelmaking::InspectReference(header, Reference(page));
        EXPECT_EQ(inspection.fault, c.fault) << c.what;
        EXPECT_EQ(inspection.shortOfStated, c.shortOfStated) << c.what;
        ASSERT_TRUE(inspection.found) << c.what;
        // The demo's own print may lie a little further in than the whitened margin.
        EXPECT_NEAR(inspection.found->width, printedW - 2 * c.margin - 8, 11) << c.what;
        EXPECT_NEAR(inspection.found->height, printedH - 2 * c.margin - 8, 11) << c.what;
    }
}

TEST(ReferenceCheck, OnePlainCornerIsABillsOwn) {
    // Three plain corners would agree on an empty glass; one cannot.
    synth::Page page = synth::RenderBillPage(Demo(), View(false, 50));
    const int inch = page.resolution;
    for (int y = 0; y < inch; ++y)
        for (int x = 0; x < inch; ++x) page.pixels[static_cast<std::size_t>(y) * page.BytesPerRow() + x / 8] = 0;
    const auto inspection = modelmaking::InspectReference(DemoHeader(false), Reference(page));
    EXPECT_EQ(inspection.emptyCorners, 1);
    EXPECT_FALSE(inspection.fault);
}

TEST(ReferenceCheck, TheSameBillUnderTwoDenominationsIsFound) {
    const engine::ModelHeader header = DemoHeader(false);
    const auto records = [&](std::int32_t denomination, std::uint32_t effectsSeed) {
        synth::PageOptions options = View(false, denomination);
        if (effectsSeed) {
            tools::ApplyScanEffects(options, effectsSeed);
            options.skewDegrees = 0.2;  // a second scan of one bill, laid a little otherwise
        }
        return *modelmaking::MakeRecordsFor(header, Reference(synth::RenderBillPage(Demo(), options)));
    };
    const std::vector<modelmaking::CornerRecords> perScan = {records(1, 0), records(5, 0), records(10, 0),
                                                             records(5, 77), records(20, 0)};
    using Labels = std::vector<modelmaking::ScanLabel>;
    const Labels distinct = {{1, 0, 0, "a"}, {5, 0, 0, "b"}, {10, 0, 0, "c"}, {5, 0, 0, "d"}, {20, 0, 0, "e"}};
    EXPECT_FALSE(modelmaking::FindDuplicateAcrossLabels(distinct, perScan))
        << "two scans of the 5 under its own label are no fault";

    Labels mislabelled = distinct;
    mislabelled[3].id = 50;  // the second 5 given as a 50
    const auto pair = modelmaking::FindDuplicateAcrossLabels(mislabelled, perScan);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first, 1u);
    EXPECT_EQ(pair->second, 3u);

    // Every corner counts: two bills alike in three corners and apart in the fourth are two.
    for (std::size_t differing = 0; differing < 4; ++differing) {
        modelmaking::CornerRecords mixed = perScan[1];
        mixed[differing] = perScan[2][differing];
        const std::vector<modelmaking::CornerRecords> two = {perScan[1], mixed};
        EXPECT_FALSE(modelmaking::FindDuplicateAcrossLabels(Labels{{5, 0, 0, "a"}, {10, 0, 0, "b"}}, two))
            << "apart in corner " << differing;
    }
}

}  // namespace
