// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/CornerPatterns.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "synth/Random.h"

namespace synth {
namespace {

// Gives each bill corner a distinct block pattern by greedy choice. FaceCornerPattern checks its
// arguments, then looks up the set for the denomination count, building it on first use. The build
// walks a fixed shuffled list of candidates and takes, for each corner in turn, the first that
// lies far enough from those already placed.
constexpr int kCells = kPatternBlocks * kPatternBlocks;
constexpr int kFacesCorners = 8;  // 2 sides x 4 corners
using PatternSet = std::vector<std::array<CornerPattern, kFacesCorners>>;

std::vector<CornerPattern> CandidatesInFixedOrder() {
    std::vector<CornerPattern> all;
    int total = 1;
    for (int i = 0; i < kCells; ++i) total *= 3;
    // The code's base-3 digits are the blocks, lowest digit first: code 5 gives blocks 2, 1, 0, 0
    // and so on. Of 19683 codes, 18660 pass the test below.
    for (int code = 0; code < total; ++code) {
        CornerPattern p{};
        int rest = code;
        for (auto& block : p) {
            block = static_cast<std::uint8_t>(rest % 3);
            rest /= 3;
        }
        // Paper and solid ink both present, so the stretched grid has full contrast.
        bool hasPaper = std::find(p.begin(), p.end(), 0) != p.end();
        bool hasInk = std::find(p.begin(), p.end(), 2) != p.end();
        if (hasPaper && hasInk) all.push_back(p);
    }
    // The seed is fixed, so the order and every pattern picked from it repeat on each run; another
    // seed would change the drawn bills.
    SplitMix64 rng(0x4C756D656E5EEDull);
    for (std::size_t i = all.size() - 1; i > 0; --i) {
        std::swap(all[i], all[rng.Below(static_cast<std::uint32_t>(i + 1))]);
    }
    return all;
}

struct Assigned {
    int index;
    CornerPattern pattern;
};

PatternSet BuildPatternSet(int count) {
    // Distances in half-tone steps; one step over one block is worth about 1000 in the
    // engine's mismatch. Later picks relax them only when nothing farther is left.
    struct Need {
        int otherDenomination;
        int sameDenomination;
    };
    // Tried from strictest to loosest for each corner. The last accepts anything, so the search
    // fails only once no candidate is left.
    constexpr Need kNeeds[] = {{6, 3}, {5, 3}, {4, 2}, {3, 1}, {0, 0}};

    std::vector<CornerPattern> free = CandidatesInFixedOrder();
    std::array<std::vector<Assigned>, 2> groups;  // corners 0 and 2 meet, so do 1 and 3
    PatternSet set(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        for (int face = 0; face < kFacesCorners; ++face) {
            // A face is side * 4 + corner, so its parity is the corner's and both sides share a
            // group.
            auto& group = groups[static_cast<std::size_t>(face % 2)];
            auto fits = [&](const CornerPattern& p, const Need& need) {
                for (const auto& other : group) {
                    int least = other.index == index ? need.sameDenomination : need.otherDenomination;
                    if (PatternDistance(p, other.pattern) < least) return false;
                    if (PatternDistance(p, Rotated180(other.pattern)) < least) return false;
                }
                return true;
            };
            auto chosen = free.end();
            for (const Need& need : kNeeds) {
                chosen = std::find_if(free.begin(), free.end(), [&](const CornerPattern& p) { return fits(p, need); });
                if (chosen != free.end()) break;
            }
            if (chosen == free.end()) throw std::invalid_argument("too many denominations to draw apart");
            set[static_cast<std::size_t>(index)][static_cast<std::size_t>(face)] = *chosen;
            group.push_back({index, *chosen});
            // The pattern is copied twice before this, as erasing invalidates the iterator. The
            // remaining order is kept.
            free.erase(chosen);
        }
    }
    return set;
}

}  // namespace

int PatternDistance(const CornerPattern& a, const CornerPattern& b) {
    int sum = 0;
    // The bytes promote to int, so a negative difference survives until abs.
    for (int i = 0; i < kCells; ++i) sum += std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]);
    return sum;
}

CornerPattern Rotated180(const CornerPattern& p) {
    CornerPattern r = p;
    std::reverse(r.begin(), r.end());
    return r;
}

const CornerPattern& FaceCornerPattern(int count, int index, int side, int corner) {
    if (count <= 0 || index < 0 || index >= count || side < 0 || side > 1 || corner < 0 || corner > 3) {
        throw std::invalid_argument("no such bill corner");
    }
    // The lock covers lookup and build. The returned reference outlives it because map entries
    // stay put and none is erased or changed.
    static std::mutex mutex;
    static std::map<int, PatternSet> cache;
    std::lock_guard lock(mutex);
    auto found = cache.find(count);
    if (found == cache.end()) found = cache.emplace(count, BuildPatternSet(count)).first;
    return found->second[static_cast<std::size_t>(index)][static_cast<std::size_t>(side * 4 + corner)];
}

}  // namespace synth
