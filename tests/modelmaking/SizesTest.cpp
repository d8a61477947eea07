// SPDX-License-Identifier: GPL-3.0-or-later
// A currency whose notes differ in size, and calibration's copies laid otherwise on the
// glass: on the demo bills, one of them cut smaller to stand for a smaller note.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DemoPages.h"
#include "engine/DenominationSizes.h"
#include "modelmaking/BillExtent.h"
#include "modelmaking/Calibration.h"
#include "modelmaking/PictureOnGlass.h"
#include "modelmaking/TrialRun.h"
#include "synth/Currency.h"
#include "tools/ScanEffects.h"

namespace {

using testing_modelmaking::DemoHeader;
using testing_modelmaking::ToScan;

const synth::Currency& Demo() { return synth::DemoCurrency(); }

// The small note: the demo's 5 cut to an inch narrower and 0.4 inch lower.
constexpr int kSmallWidth = 485, kSmallHeight = 195;
// Stated as the demo states its bills: three quarters of an inch beyond the print.
constexpr std::int16_t kSmallStatedWidth = kSmallWidth + 75, kSmallStatedHeight = kSmallHeight + 75;

imagefile::ScanImageData Page(std::int32_t denomination, int side, int orient, std::uint32_t effects = 0) {
    synth::PageOptions options = synth::ViewPageOptions(Demo(), false, denomination, side, orient);
    if (effects) tools::ApplyScanEffects(options, effects);
    options.lidMargins = false;  // the cut below would leave one of them
    synth::Page page = synth::RenderBillPage(Demo(), options);
    if (denomination == 5) {
        const int w = kSmallWidth * page.resolution / 100, h = kSmallHeight * page.resolution / 100;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                if (x >= options.offsetX + w || y >= options.offsetY + h)
                    page.pixels[static_cast<std::size_t>(y) * page.BytesPerRow() + x / 8] &=
                        static_cast<std::uint8_t>(~(0x80u >> (x % 8)));
    }
    return ToScan(page);
}

std::vector<engine::DenominationSize> Sizes() {
    const engine::ModelHeader big = DemoHeader(false);
    return {{5, kSmallStatedWidth, kSmallStatedHeight},
            {10, big.billwidth, big.billheight},
            {20, big.billwidth, big.billheight}};
}

engine::ModelHeader HeaderOf(std::int32_t denomination) {
    engine::ModelHeader header = DemoHeader(false);
    for (const engine::DenominationSize& s : Sizes())
        if (s.id == denomination) {
            header.billwidth = s.width;
            header.billheight = s.height;
        }
    return header;
}

struct Model {
    std::vector<modelmaking::ScanLabel> labels;
    std::vector<modelmaking::CornerRecords> records;
    std::vector<engine::Currency> groups;
};

// Each view of the 5, 10 and 20 twice, clean and with scanner effects, measured at its
// denomination's own size; the model states the largest.
const Model& TwoSizes() {
    static const Model model = [] {
        Model m;
        for (std::int32_t d : {5, 10, 20})
            for (std::uint8_t side : {0, 1})
                for (std::uint8_t orient : {0, 1})
                    for (std::uint32_t effects : {0u, 40u + static_cast<std::uint32_t>(d)}) {
                        const modelmaking::ScanLabel label{d, side, orient, std::to_string(m.labels.size())};
                        const auto records =
                            modelmaking::MakeRecordsFor(HeaderOf(d), {label, Page(d, side, orient, effects)});
                        EXPECT_TRUE(records) << d;
                        if (!records) continue;
                        m.labels.push_back(label);
                        m.records.push_back(*records);
                    }
        const engine::Currency currency = *engine::MakeCurrency(DemoHeader(false), modelmaking::Flatten(m.records));
        m.groups = engine::SplitBySize(currency, Sizes());
        return m;
    }();
    return model;
}

TEST(DenominationSizes, EachSizeIsOneGroupOfItsOwnRecords) {
    const Model& m = TwoSizes();
    ASSERT_EQ(m.groups.size(), 2u);
    EXPECT_EQ(m.groups[0].params.billwidth, kSmallStatedWidth);
    EXPECT_EQ(m.groups[0].records.size(), 4u * 8);
    EXPECT_EQ(m.groups[1].params.billwidth, DemoHeader(false).billwidth);
    EXPECT_EQ(m.groups[1].records.size(), 4u * 16);
    for (const engine::Record& r : m.groups[0].records) EXPECT_EQ(r.id, 5);
    // Without sizes the currency is its one group.
    EXPECT_EQ(engine::SplitBySize(m.groups[1], {}).size(), 1u);
}

TEST(DenominationSizes, EachNoteIsNamedAtItsOwnSizeAndNoneAtAnothers) {
    const Model& m = TwoSizes();
    const std::vector<engine::DenominationSize> sizes = Sizes();
    for (std::int32_t d : {5, 10, 20})
        for (std::uint32_t seed : {301u, 302u, 303u}) {
            const modelmaking::Identification named =
                modelmaking::IdentifyCopyAmongSizes(m.groups, sizes, Page(d, seed % 2, (seed / 2) % 2, seed));
            EXPECT_TRUE(named.Named() && named.id == d)
                << "the " << d << " with effects " << seed << " named " << named.id << " at " << named.confidence;
        }
    // The 5's design at the large notes' size: its top-left corner is the small 5's, but
    // the bill is larger than a 5 is.
    for (int orient : {0, 1}) {
        synth::Page whole = synth::RenderBillPage(Demo(), synth::ViewPageOptions(Demo(), false, 5, 0, orient));
        const modelmaking::Identification named = modelmaking::IdentifyCopyAmongSizes(m.groups, sizes, ToScan(whole));
        EXPECT_FALSE(named.Named()) << "a large bill of the 5's design named " << named.id;
    }
}

TEST(Calibration, LeftOutScansAreTriedAsScannedAndLaidOtherwise) {
    // A copy laid otherwise lies where its placement says.
    const imagefile::ScanImageData scan = Page(20, 0, 0);
    const modelmaking::Placement placement{.offsetX = 0.2, .offsetY = 0.1, .skewDegrees = 0};
    modelmaking::BitonalPage before = modelmaking::PreparePage(scan);
    modelmaking::BitonalPage after = modelmaking::PreparePage(modelmaking::LayScanOtherwise(scan, placement));
    const auto a = modelmaking::FindBillExtent(before), b = modelmaking::FindBillExtent(after);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(b->left - a->left, 60, 1);
    EXPECT_NEAR(b->top - a->top, 30, 1);
    EXPECT_NEAR(b->Width(), a->Width(), 1);
    const modelmaking::Placement skewed{.skewDegrees = 1};
    modelmaking::BitonalPage turned = modelmaking::PreparePage(modelmaking::LayScanOtherwise(scan, skewed));
    // The first row with print in the first and the last 200 columns of the bill: turned
    // clockwise, the far end lies lower (by at most a degree across the 1500 columns
    // between them, the print's own edge being no straight line at this scale).
    const auto topRow = [&](const modelmaking::BitonalPage& page, int first) {
        for (int y = 0; y < page.height; ++y) {
            int dark = 0;
            for (int x = first; x < first + 200; ++x)
                dark +=
                    (page.bits[static_cast<std::size_t>(y) * engine::BytesPerRow(page.width) + x / 8] >> (7 - x % 8)) &
                    1;
            if (dark >= 20) return y;
        }
        return -1;
    };
    const int near = a->left, far = a->right - 200;
    EXPECT_EQ(topRow(before, near), topRow(before, far));
    EXPECT_GT(topRow(turned, far) - topRow(turned, near), 8);
    EXPECT_LE(topRow(turned, far) - topRow(turned, near), 30);

    // Both ways of a two-size currency: every trial is named right at some threshold.
    const Model& m = TwoSizes();
    std::size_t loads = 0;
    const auto load = [&](std::size_t index, const modelmaking::ScanLabel& label,
                          std::string&) -> std::optional<imagefile::ScanImageData> {
        ++loads;
        return Page(label.id, label.side, label.orient, index % 2 ? 40u + static_cast<std::uint32_t>(label.id) : 0u);
    };
    std::string error;
    const std::optional<modelmaking::Calibration> calibration =
        modelmaking::Calibrate(DemoHeader(false), m.labels, m.records, load, error, Sizes());
    ASSERT_TRUE(calibration) << error;
    EXPECT_EQ(loads, m.labels.size()) << "each scan is read once";
    for (const modelmaking::CalibrationRow& row : calibration->rows)
        EXPECT_EQ(static_cast<std::size_t>(row.right + row.wrong + row.refused),
                  m.labels.size() * modelmaking::kTrialsPerCalibratedScan);
    ASSERT_TRUE(calibration->choice.chosen);
    EXPECT_EQ(static_cast<std::size_t>(calibration->choice.run->right),
              m.labels.size() * modelmaking::kTrialsPerCalibratedScan);
}

}  // namespace
