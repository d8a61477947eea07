// SPDX-License-Identifier: GPL-3.0-or-later
// How calibration picks its threshold from the table of left-out scans.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modelmaking/Calibration.h"

namespace {

using modelmaking::CalibrationRow;
using modelmaking::NoThreshold;

// Rows at thresholds 5, 10, 15, ...: each given as (right, wrong); refused is the rest of 10.
std::vector<CalibrationRow> Rows(std::initializer_list<std::pair<int, int>> tallies) {
    std::vector<CalibrationRow> rows;
    int threshold = 5;
    for (auto [right, wrong] : tallies) {
        // Right and wrong together must not exceed 10, or refused turns negative; (8, 1) leaves 1
        // refused.
        rows.push_back({threshold, right, wrong, 10 - right - wrong});
        threshold += 5;
    }
    return rows;
}

// With no threshold chosen, the run fields are not compared and reason says why; otherwise reason
// stays empty.
struct ChoiceCase {
    std::string name;
    std::vector<CalibrationRow> rows;
    std::optional<int> chosen;
    int runFirst = 0, runLast = 0;
    std::optional<NoThreshold> reason = std::nullopt;
};

TEST(CalibrationChoice, TheMiddleOfTheWidestRunIsChosen) {
    // A run is a stretch of neighbouring thresholds with the most right answers among those with
    // none wrong. In the first case 9 right holds from 15 to 35, so 25 is chosen. In the even run,
    // 10 to 25, the middle falls between 15 and 20 and the lower is taken.
    const std::vector<ChoiceCase> cases = {
        {"a plateau of five: its middle, not its top",
         Rows({{2, 0}, {6, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {8, 1}}), 25, 15, 35},
        {"two runs of the best: the wider", Rows({{9, 0}, {9, 0}, {7, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 2}}), 25, 20, 30},
        {"two runs as wide: the lower", Rows({{9, 0}, {9, 0}, {7, 0}, {9, 0}, {9, 0}}), 5, 5, 10},
        {"an even run: the lower middle", Rows({{3, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {4, 0}}), 15, 10, 25},
        {"more right with a wrong answer loses to fewer right without", Rows({{5, 0}, {7, 0}, {7, 0}, {10, 1}, {0, 0}}),
         10, 10, 15},
        {"a single best threshold", Rows({{1, 0}, {4, 0}, {2, 0}}), 10, 10, 10},
        {"every threshold names one wrongly", Rows({{5, 1}, {8, 2}, {9, 1}}), std::nullopt, 0, 0,
         NoThreshold::EveryOneNamesWrongly},
        {"none wrongly, but none right either", Rows({{0, 0}, {0, 0}, {3, 4}}), std::nullopt, 0, 0,
         NoThreshold::NoneNamesRight},
    };
    for (const ChoiceCase& c : cases) {
        const modelmaking::ThresholdChoice choice = modelmaking::ChooseThreshold(c.rows);
        EXPECT_EQ(choice.chosen, c.chosen) << c.name;
        EXPECT_EQ(choice.reason, c.reason) << c.name;
        // Stops the case if a run comes without a choice or the other way round, so the bounds
        // below are compared against meaningful values.
        ASSERT_EQ(choice.run.has_value(), c.chosen.has_value()) << c.name;
        if (choice.run) {
            EXPECT_EQ(choice.run->first, c.runFirst) << c.name;
            EXPECT_EQ(choice.run->last, c.runLast) << c.name;
        }
    }
}

TEST(CalibrationChoice, CornersThatRefuseMostTrialsAreNotTrusted) {
    // The line lies at half of the ten trials: 4 right is too few, 5 is enough. With no threshold
    // chosen the answer is false, as there is no choice to distrust.
    const struct {
        const char* name;
        std::vector<CalibrationRow> rows;
        bool tooFew;
    } cases[] = {
        {"two of ten named at best", Rows({{0, 0}, {2, 0}, {1, 0}}), true},
        {"four of ten", Rows({{4, 0}, {4, 0}, {3, 2}}), true},
        {"half of them", Rows({{3, 0}, {5, 0}, {5, 1}}), false},
        {"nearly all", Rows({{8, 0}, {9, 0}, {9, 0}}), false},
        {"none chosen at all", Rows({{0, 0}, {0, 0}}), false},
    };
    // The 10 is the number of trials per threshold and must agree with the total that Rows fills
    // up to.
    for (const auto& c : cases)
        EXPECT_EQ(modelmaking::NamesTooFewToTrust(modelmaking::ChooseThreshold(c.rows), 10), c.tooFew) << c.name;
}

TEST(CalibrationChoice, LabelsWithOneScanAreNamed) {
    // The three numbers together form the label. Scans a and b share one, d and f another, which
    // leaves c and e with a single scan each.
    const std::vector<modelmaking::ScanLabel> scans = {{5, 0, 0, "a"},  {5, 0, 0, "b"}, {5, 0, 1, "c"},
                                                       {10, 1, 0, "d"}, {5, 1, 0, "e"}, {10, 1, 0, "f"}};
    const std::vector<modelmaking::ScantLabel> scant = modelmaking::LabelsWithFewerScans(scans);
    ASSERT_EQ(scant.size(), 2u);
    EXPECT_EQ(scant[0].id, 5);
    EXPECT_EQ(scant[0].orient, 1);
    EXPECT_EQ(scant[0].scans, 1);
    EXPECT_EQ(scant[1].id, 5);
    EXPECT_EQ(scant[1].side, 1);
    // Scans a and b share a label, and two scans are enough by default.
    EXPECT_TRUE(modelmaking::LabelsWithFewerScans(std::span(scans).first(2)).empty());
    // Asking for three scans makes all four distinct labels fall short.
    EXPECT_EQ(modelmaking::LabelsWithFewerScans(scans, 3).size(), 4u);
}

}  // namespace
