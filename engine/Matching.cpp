// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Matching.h"

namespace engine {
namespace {

constexpr std::uint32_t kNoMatch = 50000;  // a record this far off never enters the slots
constexpr int kSlots = 3;

struct Slot {
    std::uint32_t mismatch = kNoMatch;
    const Record* record = nullptr;
};

// The three closest records of one corner so far, closest first.
struct CornerSlots {
    std::array<Slot, kSlots> slots{};
    std::uint32_t Cut() const { return slots[kSlots - 1].mismatch; }

    void Offer(std::uint32_t mismatch, const Record* record) {
        int place = 0;
        while (slots[place].mismatch <= mismatch) ++place;  // equal ones stay ahead
        for (int i = kSlots - 1; i > place; --i) slots[i] = slots[i - 1];
        slots[place] = {mismatch, record};
    }
};

std::uint32_t ColourPart(const Record& s, const Record& m) {
    std::uint32_t sum = 0;
    const auto channel = [&sum](std::int16_t a, std::int16_t b) {
        if (a != -1 && b != -1) sum += static_cast<std::uint32_t>(a > b ? a - b : b - a);
    };
    channel(s.red, m.red);
    channel(s.green, m.green);
    channel(s.blue, m.blue);
    return sum;
}

// Sum of absolute differences, stopped early once it can no longer beat the cut: any
// sum at or above the cut is thrown away, so the exact excess does not matter. The
// inner block is a plain loop so the compiler turns it into vector code.
std::uint32_t GridPart(const std::uint8_t* a, const std::uint8_t* b, int cells, std::uint32_t start,
                       std::uint32_t cut) {
    constexpr int kBlock = 64;
    std::uint32_t sum = start;
    int i = 0;
    for (; i + kBlock <= cells; i += kBlock) {
        std::uint32_t block = 0;
        for (int k = 0; k < kBlock; ++k) {
            const int d = static_cast<int>(a[i + k]) - static_cast<int>(b[i + k]);
            block += static_cast<std::uint32_t>(d < 0 ? -d : d);
        }
        sum += block;
        if (sum >= cut) return sum;
    }
    for (; i < cells; ++i) {
        const int d = static_cast<int>(a[i]) - static_cast<int>(b[i]);
        sum += static_cast<std::uint32_t>(d < 0 ? -d : d);
    }
    return sum;
}

struct CornerVerdict {
    bool accepted = false;
    const Record* best = nullptr;  // match 0
    std::uint32_t bestMismatch = kNoMatch;
};

CornerVerdict Judge(const CornerSlots& c, std::uint32_t maxmismatch) {
    CornerVerdict v;
    v.bestMismatch = c.slots[0].mismatch;
    v.best = c.slots[0].record;
    if (!v.best) return v;
    v.accepted = v.bestMismatch < maxmismatch;
    if (!v.accepted) return v;
    const std::uint32_t margin = maxmismatch / 4;
    for (int i = 1; i < kSlots; ++i) {
        const Slot& runnerUp = c.slots[i];
        if (!runnerUp.record || runnerUp.mismatch - v.bestMismatch > margin) break;
        if (runnerUp.record->id != v.best->id) {
            v.accepted = false;
            break;
        }
    }
    return v;
}

}  // namespace

Match MatchCorners(const std::array<Record, 4>& samples, std::span<const Record> records, const Params& params) {
    const bool singleCorner = params.corners == 1;
    const int scanned = singleCorner ? 1 : 4;
    const int cells = params.gridwidth > 0 && params.gridheight > 0 ? params.gridwidth * params.gridheight : 0;
    const auto gridCells = static_cast<std::size_t>(cells);
    const std::uint32_t maxmismatch = params.maxmismatch;

    // One pass over the records serves all corners; each corner still sees its own records
    // in file order, which is all the slots depend on.
    std::array<CornerSlots, 4> corners{};
    for (const Record& m : records) {
        if (m.corner >= scanned) continue;
        CornerSlots& slots = corners[m.corner];
        const Record& sample = samples[m.corner];
        if (m.grid.size() < gridCells || sample.grid.size() < gridCells) continue;
        const std::uint32_t cut = slots.Cut();
        std::uint32_t mismatch = params.colour ? ColourPart(sample, m) : 0;
        if (mismatch >= cut) continue;
        mismatch = GridPart(sample.grid.data(), m.grid.data(), cells, mismatch, cut);
        if (mismatch >= cut) continue;
        slots.Offer(mismatch, &m);
    }

    std::array<CornerVerdict, 4> verdicts{};
    for (int i = 0; i < scanned; ++i) verdicts[i] = Judge(corners[i], maxmismatch);

    const Record* result = nullptr;
    int accepted = 0;
    for (const CornerVerdict& v : verdicts) {
        if (!v.accepted) continue;
        if (!result) {
            result = v.best;
        } else if (v.best->id != result->id) {
            return {};
        }
        ++accepted;
    }
    // A bill is never named without an accepted corner, even when `corners` is 0 or less.
    const int agreeing = accepted == 0 ? 0 : accepted + 1;
    if (!result || agreeing < params.corners) return {};

    std::uint32_t sum = 0;
    for (int i = 0; i < 4; ++i) {
        const CornerVerdict& v = verdicts[i];
        if (v.best && v.best->id == result->id)
            sum += v.bestMismatch;
        else if (!singleCorner)
            sum += 2 * maxmismatch;
    }
    // Thresholds too small for the usual divisor would divide by zero; they count every
    // mismatch unit as one point instead.
    std::uint32_t divisor = singleCorner ? maxmismatch / 30 : (4 * maxmismatch) / 30;
    if (divisor == 0) divisor = 1;
    return {true, result->id, result->side, result->orient, static_cast<std::int32_t>(100u - sum / divisor)};
}

}  // namespace engine
