// SPDX-License-Identifier: GPL-3.0-or-later
// What the typed sizes become in the model file: one bill size for all the notes.

#include <gtest/gtest.h>

#include "app/teaching/TeachingPlan.h"

// Checks how typed millimetre sizes become whole hundredths of an inch, how one width or height is
// shared among denominations, and how a plan turns the sizes into model headers. The plan's header
// covers the largest bill, while a separate header and, when sizes differ, a table entry carry
// each denomination's own size.
TEST(TeachingPlan, MillimetresAreReadAsHundredthsOfAnInch) {
    const struct {
        const char* typed;
        // Rounded to nearest: 148 / 25.4 * 100 = 582.68 gives 583. Both 20 and 300 are accepted;
        // empty text yields nullopt, not an empty list.
        std::optional<std::vector<int>> read;
    } cases[] = {
        {"148", std::vector<int>{583}},
        {"147.8", std::vector<int>{582}},
        {"120, 127.5 ;133", std::vector<int>{472, 502, 524}},
        {"20 300", std::vector<int>{79, 1181}},
        {"", std::nullopt},
        {"19.9", std::nullopt},
        {"301", std::nullopt},
        {"148 mm", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMillimetres(c.typed), c.read) << c.typed;
}

TEST(TeachingPlan, TheModelStatesTheLargestSizeAndEachDenominationIsCheckedAtItsOwn) {
    const struct {
        const char* what;
        std::vector<BillSize> sizes;
        // Largest width and largest height are taken separately, each plus 50: sizes 560x240 and
        // 583x232 give 633x290, a pair no single bill has.
        int width, height;  // the model header's
        std::vector<int> checkedWidths;
        bool sizeTable;  // the feature file keeps each denomination's size
    } cases[] = {
        {"one size", {{583, 232}, {583, 232}}, 633, 282, {633, 633}, false},
        {"within 10 mm", {{560, 240}, {583, 232}}, 633, 290, {610, 633}, true},
        {"15 mm apart", {{524, 232}, {583, 232}}, 633, 282, {574, 633}, true},
        {"heights apart", {{583, 200}, {583, 260}}, 633, 310, {633, 633}, true},
    };
    for (const auto& c : cases) {
        TeachingPlan plan{"X", {5, 10}, c.sizes, false};
        const engine::ModelHeader header = plan.ModelHeader();
        EXPECT_EQ(header.billwidth, c.width) << c.what << ": the size check stays on";
        EXPECT_EQ(header.billheight, c.height) << c.what;
        // The header counts hundredths of an inch, so a height of 282 is a scan height of 2.82
        // inches.
        EXPECT_DOUBLE_EQ(plan.ScanHeight(), c.height * 0.01) << c.what;
        const std::vector<engine::DenominationSize> table = plan.DenominationSizes();
        // The table is all or nothing: equal sizes leave it empty, and a difference in height
        // alone fills it.
        EXPECT_EQ(table.size(), c.sizeTable ? 2u : 0u) << c.what;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const engine::ModelHeader checked = plan.CheckHeader(i);
            EXPECT_EQ(checked.billwidth, c.checkedWidths[i]) << c.what << ": checked with the size check on";
            EXPECT_EQ(checked.billheight, c.sizes[i].height + 50) << c.what;
            if (c.sizeTable) {
                EXPECT_EQ(table[i], (engine::DenominationSize{plan.denominations[i],
                                                              static_cast<std::int16_t>(c.checkedWidths[i]),
                                                              static_cast<std::int16_t>(c.sizes[i].height + 50)}))
                    << c.what;
            }
        }
    }
}

TEST(TeachingPlan, OneSizeStandsForAllOrOneIsGivenPerDenomination) {
    EXPECT_EQ(PairSizes({583}, {232}, 3)->size(), 3u);
    const auto each = PairSizes({500, 520, 540}, {232}, 3);
    ASSERT_TRUE(each);
    EXPECT_EQ((*each)[2].width, 540);
    EXPECT_EQ((*each)[2].height, 232);
    // A list must hold one value or exactly one per denomination; two widths for three
    // denominations are refused, not padded.
    EXPECT_FALSE(PairSizes({500, 520}, {232}, 3));
    EXPECT_FALSE(PairSizes({500}, {232, 240}, 3));
}
