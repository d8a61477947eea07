// SPDX-License-Identifier: GPL-3.0-or-later
// The second look's accept limits: chosen from the references themselves (each left out in
// turn, and each tried with its whole denomination left out, as an impostor), so that no
// impostor is accepted; weaker evidence is "Probably"; two denominations whose views are
// nearly the same are told as such, and a scan of either is refused rather than named.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "features/FeatureFile.h"
#include "features/Matching.h"
#include "recognition/FeatureFileMaking.h"
#include "recognition/Recognition.h"
#include "synth/BillDesign.h"
#include "synth/Currency.h"
#include "synth/NoteFamily.h"
#include "synth/NotePage.h"
#include "synth/Page.h"
#include "tools/DemoModels.h"

namespace {

using recognition::TrialPoint;

engine::ScanView ViewOf(synth::Page& page) {
    return {page.pixels.data(), page.colour, page.resolution, page.width, page.height};
}

synth::Page Reference(bool colour, std::int32_t denomination, int side, int orient, std::uint32_t seed = 1) {
    synth::PageOptions o = synth::ViewPageOptions(synth::DemoCurrency(), colour, denomination, side, orient);
    o.seed = seed;
    return synth::RenderBillPage(synth::DemoCurrency(), o);
}

// A bill of the demo currency laid off the corner of the dialog's strip, where the corners
// cannot name it.
synth::Page OffCorner(bool colour, std::int32_t denomination, int side, int orient, double skew) {
    synth::PageOptions o = tools::DialogStrip(synth::DemoCurrency(), colour, 50);
    o.denomination = denomination;
    o.side = side;
    o.orient = orient;
    o.offsetX = o.resolution * 3 / 2;
    o.offsetY = o.resolution / 5;
    o.skewDegrees = skew;
    o.noise = 0.02;
    o.seed = 77;
    return synth::RenderBillPage(synth::DemoCurrency(), o);
}

TEST(AcceptLimits, ChosenSoThatNoImpostorPassesAndTheLeftOutOnesDo) {
    struct Case {
        const char* what;
        std::vector<TrialPoint> right, impostors;
        int rightNamed;
    };
    const Case cases[] = {
        // Other bills share seals and borders: many inliers, but never far above the next bill.
        {"the margin tells",
         {{150, 5.0, 0.9, 0.01}, {300, 8.0, 1.0, 0.02}, {110, 4.2, 0.8, 0.03}},
         {{90, 1.6, 0.3, 0.01}, {70, 1.2, 0.25, 0.0}, {60, 0.9, 0.4, 0.02}, {30, 2.5, 0.1, 0.05}},
         3},
        // A left-out reference no stronger than an impostor in any way is given up, not the rule.
        {"a weak reference is refused",
         {{150, 5.0, 0.9, 0.01}, {65, 1.1, 0.3, 0.02}},
         {{90, 1.6, 0.3, 0.01}, {70, 1.2, 0.35, 0.0}, {40, 1.3, 0.2, 0.0}},
         1},
        // Few inliers with a large margin (a scrap of print) are no answer.
        {"few inliers", {{200, 9.0, 1.0, 0.0}}, {{12, 6.0, 0.1, 0.0}, {20, 4.0, 0.2, 0.0}, {25, 1.5, 0.3, 0.0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const features::AcceptLimits l = recognition::LimitsFromTrials(c.right, c.impostors);
        for (const TrialPoint& i : c.impostors) EXPECT_FALSE(recognition::Accepts(l, i)) << i.inliers;
        EXPECT_EQ(std::count_if(c.right.begin(), c.right.end(),
                                [&](const TrialPoint& r) { return recognition::Accepts(l, r); }),
                  c.rightNamed);
        // Not on the edge of either side: the weakest named reference is clear of the limits.
        for (const TrialPoint& r : c.right)
            if (recognition::Accepts(l, r)) {
                EXPECT_GT(r.inliers, l.fewestInliers);
                EXPECT_GT(r.margin, l.fewestMargin);
            }
        EXPECT_GT(l.fewestMargin, 1.0f);
        EXPECT_GE(l.sureInliers, l.fewestInliers);
        EXPECT_GE(l.sureMargin, l.fewestMargin);
        EXPECT_GE(l.scaleTolerance, 0.1f);
    }
    // No impostor came near: the right answers alone would set the limits at the least a fit
    // has, so none are chosen and the matcher's own apply.
    EXPECT_EQ(recognition::LimitsFromTrials({{150, 5.0, 0.9, 0.01}, {12, 1.1, 0.2, 0.0}}, {}),
              features::AcceptLimits{});
}

// Pictures of one face in two series, and another denomination's: the references of one
// series say how unlike the other is, not how much evidence a note of it shows, so each
// picture's copy is also tried against every view. Without that, the limits were chosen on
// the other denominations' notes alone, and a worn note of the face could fall short.
TEST(MadeLimits, EachSeriesOfAFaceIsTriedAgainstItsOwnPicture) {
    const synth::NoteFamily& family = synth::RealisticNotes();
    const auto note = [&](std::int32_t id, int series, int offset, double wear) {
        synth::PageOptions o;
        o.colour = true;
        o.resolution = 100;
        o.pageWidth = 850;
        o.pageHeight = 373;
        o.offsetX = offset;
        o.offsetY = offset / 4;
        o.noise = offset ? 0.01 : 0;
        o.denomination = id;
        return synth::RenderNotePage(family, {series, wear, 5}, o);
    };
    recognition::FeatureFileMaker maker;
    struct Face {
        std::int32_t id;
        int series;
    };
    const Face faces[] = {{5, 0}, {5, 1}, {10, 0}, {20, 0}, {50, 0}, {100, 0}, {200, 0}};
    for (std::size_t source = 0; source < std::size(faces); ++source) {
        const Face& f = faces[source];
        synth::Page view = note(f.id, f.series, 0, 0.02);
        ASSERT_TRUE(maker.Add(ViewOf(view), f.id, 0, 0, source));
        synth::Page copy = note(f.id, f.series, 30, 0.02);
        maker.AddTrial(ViewOf(copy), f.id, 0, source);
    }
    const recognition::LimitsChoice choice = maker.ChooseLimits();
    // The 5's two views and two copies each left out, and each of the seven copies against
    // every view.
    EXPECT_EQ(choice.rightTrials, 11);
    EXPECT_GE(choice.namedRight, 7) << "every copy is named by its own picture; limits " << choice.limits.fewestInliers
                                    << ", " << choice.limits.fewestMargin << " from " << choice.impostorTrials
                                    << " impostor trials";
    EXPECT_FALSE(choice.confusion);
    // A worn 5 of the second series, further along the strip, is named.
    synth::Page worn = note(5, 1, 150, 0.6);
    const features::BillMatch match =
        features::FindBill(*maker.Set(), {worn.pixels.data(), true, worn.resolution, worn.width, worn.height});
    EXPECT_TRUE(match.found && match.id == 5)
        << match.id << ": " << match.inliers << " inliers, margin " << match.margin << "; limits "
        << choice.limits.fewestInliers << ", " << choice.limits.fewestMargin;
}

class MadeLimitsTest : public ::testing::TestWithParam<bool> {};

TEST_P(MadeLimitsTest, LimitsFromTheReferencesNameLeftOutOnesAndNoImpostor) {
    const bool colour = GetParam();
    recognition::FeatureFileMaker maker;
    std::size_t source = 0;
    for (std::int32_t d : {5, 20, 100})
        for (int side : {0, 1})
            for (int orient : {0, 1}) {
                synth::Page page = Reference(colour, d, side, orient);
                ASSERT_TRUE(maker.Add(ViewOf(page), d, static_cast<std::uint8_t>(side),
                                      static_cast<std::uint8_t>(orient), source++));
            }
    const recognition::LimitsChoice choice = maker.ChooseLimits();
    EXPECT_FALSE(choice.confusion);
    // Each face's other way round names it; every reference is an impostor for the others.
    EXPECT_EQ(choice.rightTrials, 12);
    EXPECT_EQ(choice.namedRight, 12);
    EXPECT_EQ(choice.impostorTrials, 12);
    const features::AcceptLimits& l = choice.limits;
    EXPECT_TRUE(l.fewestInliers > choice.impostorMostInliers || l.fewestMargin > choice.impostorMostMargin);

    // Stored with the views, and used by the matcher as they are.
    const std::string bytes = *maker.Encode(features::ModelDigest{});
    const features::LoadedFeatures loaded =
        features::DecodeFeatureFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_TRUE(loaded.set);
    EXPECT_EQ(loaded.set->limits, l);
    const features::MatchLimits used = features::LimitsFor(*loaded.set);
    EXPECT_EQ(used.fewestInliers, l.fewestInliers);
    EXPECT_EQ(used.sureInliers, l.sureInliers);
    EXPECT_FLOAT_EQ(static_cast<float>(used.fewestMargin), l.fewestMargin);
    EXPECT_FLOAT_EQ(static_cast<float>(used.fewestSpread), l.fewestSpread);

    // A bill of the set off the corner is named; a denomination the set does not hold is not.
    synth::Page twenty = OffCorner(colour, 20, 1, 1, -2.5);
    const features::BillMatch named =
        features::FindBill(*loaded.set, {twenty.pixels.data(), colour, twenty.resolution, twenty.width, twenty.height});
    EXPECT_TRUE(named.found);
    EXPECT_EQ(named.id, 20);
    synth::Page fifty = OffCorner(colour, 50, 0, 0, 1.5);
    const features::BillMatch impostor =
        features::FindBill(*loaded.set, {fifty.pixels.data(), colour, fifty.resolution, fifty.width, fifty.height});
    EXPECT_FALSE(impostor.found) << impostor.id << ": " << impostor.inliers << " inliers, margin " << impostor.margin;
}

TEST_P(MadeLimitsTest, NearlyTheSameViewsUnderTwoDenominationsAreToldAndNotNamed) {
    const bool colour = GetParam();
    recognition::FeatureFileMaker maker;
    std::size_t source = 0;
    // The 20's bills again, labelled 21: only their serial numbers and noise differ.
    for (std::int32_t d : {5, 20, 21})
        for (int side : {0, 1})
            for (int orient : {0, 1}) {
                synth::Page page = Reference(colour, d == 21 ? 20 : d, side, orient, d == 21 ? 9 : 1);
                ASSERT_TRUE(maker.Add(ViewOf(page), d, static_cast<std::uint8_t>(side),
                                      static_cast<std::uint8_t>(orient), source++));
            }
    const recognition::LimitsChoice choice = maker.ChooseLimits();
    ASSERT_TRUE(choice.confusion);
    const recognition::Confusion& c = *choice.confusion;
    EXPECT_EQ(std::minmax(c.id, c.other), std::minmax(20, 21));
    EXPECT_LT(c.margin, c.needed);

    // A 20 off the corner shows plenty of inliers, but hardly more than the 21's: refused.
    synth::Page twenty = OffCorner(colour, 20, 0, 0, 2.0);
    const features::BillMatch match = features::FindBill(
        *maker.Set(), {twenty.pixels.data(), colour, twenty.resolution, twenty.width, twenty.height});
    EXPECT_FALSE(match.found) << match.id << " margin " << match.margin;
    EXPECT_EQ(std::minmax(match.id, match.otherId), std::minmax(20, 21));
    EXPECT_LT(match.margin, 2.0);
}

TEST_P(MadeLimitsTest, WeakerEvidenceIsProbablyTheBillAndNeverAnother) {
    const bool colour = GetParam();
    const std::optional<tools::DemoModels> models = tools::MakeDemoModels(synth::DemoCurrency(), colour, 50);
    ASSERT_TRUE(models);
    const features::MatchLimits limits = features::LimitsFor(models->features);
    // Ever more noise, as on a worn bill or a poor scanner: sure, then "Probably", then nothing.
    int sure = 0, probably = 0;
    for (int noise = 0; noise <= 40; noise += 4) {
        SCOPED_TRACE(testing::Message() << noise << "% noise");
        synth::PageOptions o = tools::DialogStrip(synth::DemoCurrency(), colour, 50);
        o.denomination = 50;
        o.offsetX = o.resolution * 3 / 2;
        o.offsetY = o.resolution / 5;
        o.skewDegrees = 1;
        o.noise = noise / 100.0;
        o.seed = 77;
        synth::Page page = synth::RenderBillPage(synth::DemoCurrency(), o);
        const recognition::Answer answer = recognition::Identify(models->corners, &models->features, ViewOf(page));
        if (!answer.Named()) continue;
        ASSERT_EQ(answer.stage, recognition::Stage::Features);
        const engine::Answer said = answer.Choice();
        EXPECT_EQ(said.id, 50);
        const features::BillMatch& m = *answer.features;
        if (said.kind == engine::AnswerKind::Sure) {
            EXPECT_EQ(probably, 0) << "sure again after a probable answer";
            ++sure;
        } else {
            ASSERT_EQ(said.kind, engine::AnswerKind::Probable);
            EXPECT_TRUE(m.inliers < limits.sureInliers || m.margin < limits.sureMargin);
            ++probably;
        }
    }
    EXPECT_GT(sure, 0);
    EXPECT_GT(probably, 0);
}

INSTANTIATE_TEST_SUITE_P(BitonalAndColour, MadeLimitsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Colour" : "Bitonal"; });

}  // namespace
