// What the typed sizes become in the model file: one bill size for all the notes.

#include <gtest/gtest.h>

#include "app/TeachingPlan.h"

TEST(TeachingPlan, MillimetresAreReadAsHundredthsOfAnInch) {
    const struct {
        const char* typed;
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

TEST(TeachingPlan, TheModelStatesTheLargestSizeAndChecksItWhileTheSizesAreClose) {
    const struct {
        const char* what;
        std::vector<BillSize> sizes;
        int width, height;  // the model header's; a negative width: no size check
        std::vector<int> checkedWidths;
    } cases[] = {
        {"one size", {{583, 232}, {583, 232}}, 633, 282, {633, 633}},
        {"within 10 mm", {{560, 240}, {583, 232}}, 633, 290, {610, 633}},
        {"15 mm apart", {{524, 232}, {583, 232}}, -633, 282, {574, 633}},
        {"heights apart", {{583, 200}, {583, 260}}, -633, 310, {633, 633}},
    };
    for (const auto& c : cases) {
        TeachingPlan plan{"X", {5, 10}, c.sizes, false};
        const engine::ModelHeader header = plan.ModelHeader();
        EXPECT_EQ(header.billwidth, c.width) << c.what;
        EXPECT_EQ(header.billheight, c.height) << c.what;
        EXPECT_DOUBLE_EQ(plan.ScanHeight(), c.height * 0.01) << c.what;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const engine::ModelHeader checked = plan.CheckHeader(i);
            EXPECT_EQ(checked.billwidth, c.checkedWidths[i]) << c.what << ": checked with the size check on";
            EXPECT_EQ(checked.billheight, c.sizes[i].height + 50) << c.what;
        }
    }
}

TEST(TeachingPlan, OneSizeStandsForAllOrOneIsGivenPerDenomination) {
    EXPECT_EQ(PairSizes({583}, {232}, 3)->size(), 3u);
    const auto each = PairSizes({500, 520, 540}, {232}, 3);
    ASSERT_TRUE(each);
    EXPECT_EQ((*each)[2].width, 540);
    EXPECT_EQ((*each)[2].height, 232);
    EXPECT_FALSE(PairSizes({500, 520}, {232}, 3));
    EXPECT_FALSE(PairSizes({500}, {232, 240}, 3));
}
