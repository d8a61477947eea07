// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/Matching.h"

namespace engine {
namespace {

constexpr int kCells = 100;

// A grid whose mismatch against an all-zero sample grid is `mismatch`.
std::vector<std::uint8_t> GridAt(std::uint32_t mismatch) {
    std::vector<std::uint8_t> grid(kCells, 0);
    for (int i = 0; i < kCells && mismatch > 0; ++i) {
        const std::uint32_t v = mismatch > 255 ? 255 : mismatch;
        grid[i] = static_cast<std::uint8_t>(v);
        mismatch -= v;
    }
    return grid;
}

struct Rec {
    int corner;
    std::uint32_t mismatch;
    std::int32_t id;
    std::uint8_t side = 0;
    std::int16_t red = -1, green = -1, blue = -1;
};

class MatchingTest : public ::testing::Test {
protected:
    MatchingTest() : m_params(DefaultParams()) {
        for (int k = 0; k < 4; ++k) {
            m_samples[k].grid.assign(kCells, 0);
            m_samples[k].corner = static_cast<std::uint8_t>(k);
        }
    }

    // Runs the matcher over records given in file order; returns the confidence and
    // leaves id, side and orient in the members (preset to markers).
    std::int32_t Match(const std::vector<Rec>& records) {
        std::vector<Record> list;
        for (const Rec& r : records) {
            Record m;
            m.id = r.id;
            m.corner = static_cast<std::uint8_t>(r.corner);
            m.side = r.side;
            m.orient = static_cast<std::uint8_t>(r.side + 100);
            m.red = r.red;
            m.green = r.green;
            m.blue = r.blue;
            m.grid = GridAt(r.mismatch);
            list.push_back(std::move(m));
        }
        m_id = -7, m_side = -8, m_orient = -9;
        const engine::Match match = MatchCorners(m_samples, list, m_params);
        if (match.chosen) m_id = match.id, m_side = match.side, m_orient = match.orient;
        return match.confidence;
    }

    void ExpectUntouched() {
        EXPECT_EQ(m_id, -7);
        EXPECT_EQ(m_side, -8);
        EXPECT_EQ(m_orient, -9);
    }

    Params m_params;
    std::array<Record, 4> m_samples{};
    std::int32_t m_id = 0, m_side = 0, m_orient = 0;
};

TEST_F(MatchingTest, EmptyListIdentifiesNothing) {
    EXPECT_EQ(Match({}), 0);
    ExpectUntouched();
}

TEST_F(MatchingTest, ConfidenceFromTheFourCorners) {
    struct Case {
        const char* what;
        std::vector<Rec> records;
        std::int32_t confidence;
    };
    const Case cases[] = {
        {"four accepted", {{0, 1000, 20}, {1, 1200, 20}, {2, 900, 20}, {3, 1100, 20}}, 91},
        {"fourth of another id, not accepted", {{0, 1000, 20}, {1, 1000, 20}, {2, 1000, 20}, {3, 3400, 5}}, 79},
        {"fourth of the same id, not accepted", {{0, 1000, 20}, {1, 1000, 20}, {2, 1000, 20}, {3, 4000, 20}}, 85},
        {"fourth without any record", {{0, 1000, 20}, {1, 1000, 20}, {2, 1000, 20}}, 79},
        {"only two accepted", {{0, 1000, 20}, {1, 1000, 20}, {3, 4000, 20}}, 0},
        {"accepted corners disagree", {{0, 1000, 20}, {1, 1000, 20}, {2, 1000, 20}, {3, 1000, 10}}, 0},
        {"disagreeing corner first", {{0, 1000, 10}, {1, 1000, 20}, {2, 1000, 20}, {3, 1000, 20}}, 0},
        {"mismatch of exactly maxmismatch", {{0, 3300, 20}, {1, 1000, 20}, {2, 1000, 20}}, 0},
        {"just below maxmismatch", {{0, 3299, 20}, {1, 1000, 20}, {2, 1000, 20}}, 100 - (3299 + 2000 + 6600) / 440},
        {"corner records are matched only to their corner", {{4, 0, 20}, {0, 1000, 20}, {1, 1000, 20}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Match(c.records), c.confidence) << c.what;
        if (c.confidence)
            EXPECT_EQ(m_id, 20) << c.what;
        else
            ExpectUntouched();
    }
}

TEST_F(MatchingTest, RunnerUpOfAnotherIdWithinAQuarterRejectsTheCorner) {
    // Corners 1 and 2 accepted, so the bill is identified exactly when corner 0 is too.
    const std::vector<Rec> others = {{1, 1000, 20}, {2, 1000, 20}};
    struct Case {
        std::uint32_t runnerUp;
        std::int32_t runnerUpId;
        bool accepted;
    };
    const Case cases[] = {
        {2825, 10, false},  // exactly the margin behind still counts as close
        {2826, 10, true},
        {2000, 20, true},  // close runners-up of the same id do no harm
        {2100, 20, true},
    };
    for (const Case& c : cases) {
        std::vector<Rec> records = others;
        records.push_back({0, 2000, 20});
        records.push_back({0, c.runnerUp, c.runnerUpId});
        EXPECT_EQ(Match(records), c.accepted ? 100 - (2000 + 1000 + 1000 + 6600) / 440 : 0)
            << "runner-up " << c.runnerUp << " id " << c.runnerUpId;
    }
    // The check goes on to match 2 when match 1 has the same id.
    std::vector<Rec> records = others;
    records.insert(records.end(), {{0, 2000, 20}, {0, 2100, 20}, {0, 2200, 10}});
    EXPECT_EQ(Match(records), 0);
}

TEST_F(MatchingTest, SlotsKeepTheThreeClosestInOrder) {
    m_params.corners = 1;
    // 900, 950, 800: the slots end 800, 900, 950 and the 950 of id 10 is only 150
    // behind, so the corner is not accepted.
    EXPECT_EQ(Match({{0, 900, 20, 1}, {0, 950, 10, 2}, {0, 800, 20, 3}}), 0);
    // Pushed out to the fourth place by three closer ones, it no longer matters.
    EXPECT_EQ(Match({{0, 900, 20, 1}, {0, 950, 10, 2}, {0, 800, 20, 3}, {0, 850, 20, 4}}), 100 - 800 / 110);
    EXPECT_EQ(m_side, 3);
    EXPECT_EQ(m_orient, 103);
    // Of equally close records the earlier one is match 0.
    EXPECT_EQ(Match({{0, 1000, 20, 1}, {0, 1000, 20, 2}}), 91);
    EXPECT_EQ(m_side, 1);
    // Nothing at 50000 or beyond is ever kept.
    m_params.threshold = -1;
    m_params.maxmismatch = ComputeMaxMismatch(m_params);
    EXPECT_EQ(Match({{0, 25500, 20}}), 100 - 25500 / (m_params.maxmismatch / 30));
}

TEST_F(MatchingTest, SingleCornerModeLooksOnlyAtTheTopLeft) {
    m_params.corners = 1;
    EXPECT_EQ(Match({{1, 0, 5}, {0, 1000, 20}, {2, 0, 5}, {3, 0, 5}}), 91);
    EXPECT_EQ(m_id, 20);
    EXPECT_EQ(Match({{1, 0, 20}, {2, 0, 20}, {3, 0, 20}}), 0);
}

TEST_F(MatchingTest, SideAndOrientComeFromTheFirstAcceptedCorner) {
    EXPECT_EQ(Match({{0, 4000, 20, 1}, {1, 1000, 20, 2}, {2, 1000, 20, 3}, {3, 1000, 20, 4}}), 100 - 7000 / 440);
    EXPECT_EQ(m_side, 2);
    EXPECT_EQ(m_orient, 102);
}

TEST_F(MatchingTest, ColourChannelsAddUnlessEitherSideIsUnmeasured) {
    m_params.colour = 1;
    m_params.corners = 1;
    m_samples[0].red = 100;
    m_samples[0].green = 50;
    m_samples[0].blue = -1;
    // |100 - 90| + |50 - 60| and blue skipped: 20 more than the grid.
    EXPECT_EQ(Match({{0, 1080, 20, 0, 90, 60, 7}}), 100 - 1100 / 110);
    EXPECT_EQ(Match({{0, 1080, 20, 0, -1, 60, 7}}), 100 - 1090 / 110);
    m_params.colour = 0;
    EXPECT_EQ(Match({{0, 1080, 20, 0, 90, 60, 7}}), 100 - 1080 / 110);
}

TEST_F(MatchingTest, ConfidenceIsNotClamped) {
    m_params.threshold = 5;  // maxmismatch 500, divisor 66, margin 125
    m_params.maxmismatch = ComputeMaxMismatch(m_params);
    EXPECT_EQ(Match({{0, 100, 20}, {1, 100, 20}, {2, 100, 20}, {3, 25000, 20}}), 100 - 25300 / 66);
}

TEST_F(MatchingTest, ParameterSetsOutsideTheUsualRange) {
    // corners 0 or below would pass the count with no corner accepted at all.
    for (std::int16_t corners : {0, -3}) {
        m_params.corners = corners;
        EXPECT_EQ(Match({{0, 4000, 20}, {1, 4000, 20}}), 0) << corners;
        ExpectUntouched();
        EXPECT_EQ(Match({{0, 1000, 20}}), 100 - (1000 + 3 * 6600) / 440) << corners;
    }
    // A maxmismatch whose divisor would be 0 counts one point per mismatch unit.
    m_params.corners = 1;
    m_params.maxmismatch = 29;
    EXPECT_EQ(Match({{0, 3, 20}}), 97);
    m_params.corners = 4;
    m_params.maxmismatch = 7;
    EXPECT_EQ(Match({{0, 1, 20}, {1, 2, 20}, {2, 3, 20}}), 100 - (1 + 2 + 3 + 14));
    // And a maxmismatch of 0 accepts nothing.
    m_params.maxmismatch = 0;
    EXPECT_EQ(Match({{0, 0, 20}, {1, 0, 20}, {2, 0, 20}, {3, 0, 20}}), 0);
}

}  // namespace
}  // namespace engine
