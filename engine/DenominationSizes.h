// SPDX-License-Identifier: GPL-3.0-or-later
// A currency whose notes differ in size. Its model file states one size, the largest, so
// that the scan covers every note; each denomination's own size is kept beside it. The
// corners are then looked for once per size, each time with a box of that size and the
// records of that size's notes alone, and a note named is checked against its own
// denomination's size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Currency.h"
#include "engine/EngineTypes.h"
#include "engine/Identify.h"

namespace engine {

struct DenominationSize {
    std::int32_t id = 0;
    std::int16_t width = 0, height = 0;  // hundredths of an inch, as a model file states sizes
    bool operator==(const DenominationSize&) const = default;
};

// How far beyond its denomination's stated size a bill may be found and still be that
// denomination: a degree of skew across a long note and a ruler's eighth of an inch.
inline constexpr int kFoundBeyondStatedAllowed = 15;

// Whether a bill found w x h hundredths of an inch may be one of `stated` size.
inline bool FitsStatedSize(int foundWidth, int foundHeight, int statedWidth, int statedHeight) {
    return foundWidth <= statedWidth + kFoundBeyondStatedAllowed &&
           foundHeight <= statedHeight + kFoundBeyondStatedAllowed;
}

// One currency per size of `sizes`, in the order each size first appears, each stating
// that size and holding the records of its denominations. Records of a denomination
// without a size form a group of the currency's own size. Without sizes: the currency.
std::vector<Currency> SplitBySize(const Currency& currency, std::span<const DenominationSize> sizes);

// Identifies the scan against each group and keeps the surest answer whose bill, measured
// from the page's edges inward, is not larger than its denomination's size. An answer
// of a note too large for its denomination is "not identified". With no group named, the
// first group's refusal that sampled the corners (else the first group's). Reads the
// groups only; a 1-bit scan's dark margins are cleared in place. Throws std::bad_alloc.
Identification IdentifyAmongSizes(std::span<const Currency> groups, std::span<const DenominationSize> sizes,
                                  const ScanView& scan);

}  // namespace engine
