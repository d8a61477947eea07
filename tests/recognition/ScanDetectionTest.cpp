// SPDX-License-Identifier: GPL-3.0-or-later
// The strip's key points found with each pyramid level a task of its own on the thread
// pool: the same points on one thread as on all, the whole pyramid's points at the finest
// level, and a bill named from them as from the whole pyramid's.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/Matching.h"
#include "features/Threads.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "tools/DemoModels.h"

namespace {

class ScanDetectionTest : public ::testing::TestWithParam<bool> {
protected:
    static const tools::DemoModels& Models(bool colour) {
        static const std::optional<tools::DemoModels> bitonal = tools::MakeDemoModels(synth::DemoCurrency(), false, 50);
        static const std::optional<tools::DemoModels> coloured = tools::MakeDemoModels(synth::DemoCurrency(), true, 50);
        return colour ? *coloured : *bitonal;
    }
    void TearDown() override { features::UseThreads(0); }
};

// A bill of the demo currency off the corner of the dialog's strip, skewed.
synth::Page OffCorner(bool colour) {
    synth::PageOptions o = tools::DialogStrip(synth::DemoCurrency(), colour, 50);
    o.denomination = 20;
    o.side = 1;
    o.orient = 1;
    o.offsetX = o.resolution * 3 / 2;
    o.offsetY = o.resolution / 5;
    o.skewDegrees = -3;
    o.noise = 0.02;
    o.seed = 11;
    return synth::RenderBillPage(synth::DemoCurrency(), o);
}

TEST_P(ScanDetectionTest, TheSamePointsOnOneThreadAsOnAllAndTheBillNamedAsBefore) {
    const bool colour = GetParam();
    const features::FeatureSet& set = Models(colour).features;
    const synth::Page page = OffCorner(colour);
    const features::ScanImage scan{page.pixels.data(), page.colour, page.resolution, page.width, page.height};

    features::UseThreads(1);
    const features::ScanPoints alone = features::DetectOnScan(set, scan);
    features::UseThreads(0);
    const features::ScanPoints pooled = features::DetectOnScan(set, scan);
    const features::ScanPoints whole = features::DetectOnScan(set, scan, features::ScanDetection::Whole);
    ASSERT_TRUE(alone.Usable());
    EXPECT_EQ(alone.points, pooled.points);
    EXPECT_EQ(alone.descriptors, pooled.descriptors);
    ASSERT_EQ(pooled.points.size(), whole.points.size());

    // The finest level, about a third of the points, comes first and is the whole pyramid's.
    std::size_t same = 0;
    while (same < whole.points.size() && whole.points[same] == pooled.points[same]) ++same;
    EXPECT_GE(same, whole.points.size() * 3 / 10);
    const std::size_t bytes = set.descriptorBytes;
    EXPECT_TRUE(std::equal(whole.descriptors.begin(),
                           whole.descriptors.begin() + static_cast<std::ptrdiff_t>(same * bytes),
                           pooled.descriptors.begin()));

    const features::MatchLimits limits = features::LimitsFor(set);
    const features::BillMatch before = features::Decide(set, whole, features::WeighViews(set, whole), limits);
    const features::BillMatch now = features::Decide(set, pooled, features::WeighViews(set, pooled), limits);
    ASSERT_TRUE(before.found);
    EXPECT_TRUE(now.found);
    EXPECT_EQ(now.id, 20);
    EXPECT_EQ(now.side, before.side);
    EXPECT_EQ(now.orient, before.orient);
    EXPECT_GE(now.inliers, before.inliers * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(BitonalAndColour, ScanDetectionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Colour" : "Bitonal"; });

}  // namespace
