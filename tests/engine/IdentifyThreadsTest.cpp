// SPDX-License-Identifier: GPL-3.0-or-later
// One Currency shared by several threads identifying at once gives every thread the
// answers of a single thread. Run under ThreadSanitizer, it also shows that
// identification writes nothing shared.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "engine/Identify.h"
#include "engine/ModelMaking.h"
#include "tests/engine/SyntheticBill.h"

namespace engine {
namespace {

constexpr int kDpi = 100;
constexpr int kThreads = 4;
constexpr int kRounds = 20;

// One input page, either RGB or 1-bit as colour says. The threads share these and only read them;
// each identification works on its own copy of pixels.
struct Scan {
    std::vector<std::uint8_t> pixels;
    bool colour;
    int width, height;
};

// Compares the region and the samples as well as the answer, so a difference in an intermediate
// step counts even when the same bill is named.
bool SameAnswer(const Identification& a, const Identification& b) {
    return a.status == b.status && a.chosen == b.chosen && a.id == b.id && a.side == b.side && a.orient == b.orient &&
           a.confidence == b.confidence && a.region == b.region && a.samples == b.samples;
}

TEST(IdentifyOnThreads, SharedCurrencyGivesTheSingleThreadAnswers) {
    ModelHeader header;
    header.billwidth = 300;
    header.billheight = 150;
    header.colour = 1;
    std::vector<Record> records;
    std::vector<Scan> scans;
    for (auto [seed, id] : {std::pair{1u, 20}, std::pair{2u, 10}, std::pair{3u, 5}}) {
        TestPage page = DrawBill({400, 200, 5, 4, 290, 140, seed});
        std::vector<std::uint8_t> rgb = ToRgb(page, static_cast<int>(seed));
        // Models are made from a copy, so the scan stored below holds the pixels as drawn.
        std::vector<std::uint8_t> copy = rgb;
        auto made = MakeModelRecords(header, {copy.data(), true, kDpi, page.width, page.height}, id, 0, 1);
        ASSERT_TRUE(made);
        records.insert(records.end(), made->begin(), made->end());
        scans.push_back({rgb, true, page.width, page.height});
        scans.push_back({page.bits, false, page.width, page.height});
    }
    // A design the currency lacks, a page with lid margins and one too small for the bill.
    TestPage other = DrawBill({400, 200, 6, 5, 290, 140, 99});
    scans.push_back({other.bits, false, other.width, other.height});
    TestPage lid = DrawBill({600, 200, 40, 4, 290, 140, 1});
    // Dark bands three bytes wide on both sides, clear of the bill at columns 40 to 329. Clearing
    // them writes to the image, which is why no two calls may share a buffer.
    lid.Fill(0, 0, 24, 200);
    lid.Fill(576, 0, 600, 200);
    scans.push_back({lid.bits, false, lid.width, lid.height});
    // 150 columns are 150 short of the expected 300, more than the inch allowed.
    TestPage small = BlankPage(150, 80);
    scans.push_back({small.bits, false, small.width, small.height});

    const std::optional<Currency> made = MakeCurrency(header, std::move(records));
    ASSERT_TRUE(made);
    const Currency& currency = *made;

    // Worked out before any thread starts and only read afterwards, so it needs no lock.
    std::vector<Identification> expected;
    for (const Scan& scan : scans) {
        std::vector<std::uint8_t> copy = scan.pixels;
        expected.push_back(Identify(currency, {copy.data(), scan.colour, kDpi, scan.width, scan.height}));
    }
    // These two checks rely on the order of scans and make sure the threads are compared with real
    // answers, one named bill and one failed size check.
    ASSERT_EQ(expected[0].id, 20);
    ASSERT_EQ(expected.back().status, Status::FailedSizeCheck);

    // Each thread writes only its own element, and the totals are read after the joins, so no lock
    // is needed.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                // Each thread starts at another scan, so different pages run side by side.
                for (std::size_t i = 0; i < scans.size(); ++i) {
                    // With nine scans, thread 3 begins at scan 3 and at i = 7 wraps round to 10 %
                    // 9 = 1.
                    const std::size_t k = (i + static_cast<std::size_t>(t)) % scans.size();
                    const Scan& scan = scans[k];
                    std::vector<std::uint8_t> copy = scan.pixels;
                    const Identification got =
                        Identify(currency, {copy.data(), scan.colour, kDpi, scan.width, scan.height});
                    mismatches[static_cast<std::size_t>(t)] += SameAnswer(got, expected[k]) ? 0 : 1;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

}  // namespace
}  // namespace engine
