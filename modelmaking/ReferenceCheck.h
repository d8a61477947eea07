// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a reference scan can go into a model: a bad reference poisons every answer the
// model gives, so it is refused before anything is written.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/Currency.h"
#include "modelmaking/ReferenceScan.h"

namespace modelmaking {

enum class ReferenceFault {
    NoBill,           // no bill was found on the page
    WrongSize,        // the bill found is larger than the size the model states
    EmptyCorners,     // the corner grids are nearly empty
    EdgesNotLocated,  // the engine's edge search, from the stated size inward, misses the bill
};

// How the stated size may differ from the bill found, in hundredths of an inch. A bill
// found larger than stated (beyond a degree of skew and a ruler's eighth of an inch,
// engine::kFoundBeyondStatedAllowed) is not the bill the model is for. Found smaller
// proves nothing: on a white lid a real note's unprinted margin and pale tints scan as
// white, so the edges found are the dense print's, up to an inch inside the paper. Only
// beyond the engine's search reach (an inch, less the band depth of an eighth) inside
// the stated size does the engine miss the edges it finds here; that is worth a warning,
// and calibration tells whether the model is better off without locating them. On 480
// demo scans with up to a quarter inch of offset, a degree of skew and 2% noise, the
// edges found lie 0.02 inch inside to 0.07 inch outside the printed bill.
inline constexpr int kSizeExcessAllowed = 85;

// A corner grid is nearly empty when its darkest and lightest cells differ by less than
// this share of a cell's pixels: a blank glass with scanner noise differs by about 2%,
// a printed corner by far more.
inline constexpr int kEmptyCornerContrastPercent = 6;

struct BillSize {
    int width = 0, height = 0;  // hundredths of an inch
};

struct ReferenceInspection {
    std::optional<ReferenceFault> fault;  // the first fault, or nothing when it can be used
    std::optional<BillSize> found;        // the bill's size as its edges were found; none found: nothing
    // The bill found falls short of the stated size by more than kSizeExcessAllowed.
    bool shortOfStated = false;
    int emptyCorners = 0;  // corner grids that are nearly empty
};

// `laidThere`: the bill is known to lie at the glass's corner at its size (a picture laid
// there), so one whose print is too pale to show an edge is the corners' to judge; else
// a page without an edge holds no bill.
ReferenceInspection InspectReference(const engine::ModelHeader& header, const ReferenceScan& scan,
                                     bool laidThere = false);

// The first fault of one reference, or nothing when it can be used.
std::optional<ReferenceFault> CheckReference(const engine::ModelHeader& header, const ReferenceScan& scan);

// Two references under different denominations whose records are nearly the same: the
// same bill given twice. Every corner's cells then differ by at most this much on
// average (out of 255): half the default threshold, closer than matching can tell two
// denominations apart. Demo bills differ from each other by 70 or more in their most
// different corner; the same bill rendered twice by 0, or with a degree of skew and
// a quarter inch of offset between the two by up to 44, which is let through.
inline constexpr int kDuplicateMeanCellDifference = 16;

// Indexes into `perScan`, or nothing.
struct DuplicatePair {
    std::size_t first = 0;
    std::size_t second = 0;
};
std::optional<DuplicatePair> FindDuplicateAcrossLabels(std::span<const ScanLabel> labels,
                                                       std::span<const CornerRecords> perScan);

// The mean difference per cell of the two records' grids, or nothing when they differ
// in size.
std::optional<double> MeanCellDifference(const engine::Record& a, const engine::Record& b);

}  // namespace modelmaking
