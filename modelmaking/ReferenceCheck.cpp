// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelmaking/ReferenceCheck.h"

#include <algorithm>
#include <cstdlib>

#include "engine/BillEdges.h"
#include "engine/DenominationSizes.h"
#include "engine/Measurement.h"
#include "modelmaking/BillExtent.h"

namespace modelmaking {
namespace {

// Decides whether a reference scan can go into a model, and whether two scans under different ids
// show the same bill. InspectReference prepares the page, looks for the bill's extent and holds it
// against the stated size, then lets the engine measure its own box and counts the corner grids
// with little contrast in it; the first fault ends the inspection. The duplicate search works on
// finished records instead, comparing their cell grids corner by corner.
int Hundredths(int pixels, int resolution) { return resolution > 0 ? pixels * 100 / resolution : 0; }

// The spread of the dark-pixel counts of one corner grid's cells, as a share of a cell.
bool CornerNearlyEmpty(const engine::PageView& page, const engine::DarkPixelCount& dark, engine::Point16 origin,
                       int cell, int gridwidth, int gridheight) {
    // Below 10 dpi the cell size comes out as 0, and such a grid counts as empty.
    if (cell <= 0) return true;
    // Starting from the opposite extremes lets the first cell set both bounds.
    int lo = cell * cell, hi = 0;
    for (int gy = 0; gy < gridheight; ++gy)
        for (int gx = 0; gx < gridwidth; ++gx) {
            const int x = origin.x + gx * cell;
            int count = 0;
            for (int row = origin.y + gy * cell; row < origin.y + (gy + 1) * cell; ++row)
                count += engine::CountDarkInRow(page, dark, row, x, x + cell);
            lo = std::min(lo, count);
            hi = std::max(hi, count);
        }
    // Cross-multiplied to stay in integers: with 30-pixel cells the limit is 54 of 900 pixels, so
    // a spread of 53 is nearly empty and 54 is not.
    return (hi - lo) * 100 < kEmptyCornerContrastPercent * cell * cell;
}

int CountEmptyCorners(const engine::BillRegion& r, const engine::PageView& page, int resolution,
                      const engine::Params& params) {
    const engine::DarkPixelCount dark = engine::MakeDarkPixelCount();
    // A tenth of an inch, 30 pixels at 300 dpi.
    const int cell = resolution / 10;
    // The origins the engine samples its grids from.
    const auto right = static_cast<std::int16_t>(r.rightmost - params.gridwidth * cell);
    const auto bottom = static_cast<std::int16_t>(r.botmost - params.gridheight * cell);
    // Clockwise from the top left; the right and bottom origins lie a whole grid inside the box,
    // so that the cells end at its edges.
    const engine::Point16 origins[4] = {
        {r.leftmost, r.topmost}, {right, r.topmost}, {right, bottom}, {r.leftmost, bottom}};
    int empty = 0;
    for (const engine::Point16& origin : origins)
        empty += CornerNearlyEmpty(page, dark, origin, cell, params.gridwidth, params.gridheight);
    return empty;
}

}  // namespace

ReferenceInspection InspectReference(const engine::ModelHeader& header, const ReferenceScan& scan, bool laidThere) {
    ReferenceInspection inspection;
    const engine::Params params = engine::ParamsFrom(header);
    BitonalPage page = PreparePage(scan.image);
    // A note in pale print may show no edge at all; laid there, whether it is a bill is
    // then the corners' to tell, as they tell an empty glass.
    const std::optional<BillExtent> extent = FindBillExtent(page);
    if (!extent && !laidThere) {
        inspection.fault = ReferenceFault::NoBill;
        return inspection;
    }
    // Hundredths round down: 1843 pixels at 300 dpi become 614.
    if (extent)
        inspection.found =
            BillSize{Hundredths(extent->Width(), page.resolution), Hundredths(extent->Height(), page.resolution)};
    // Without a found extent there is nothing to compare, so a pale bill laid there goes on to the
    // corners.
    if (params.sizecheck && inspection.found) {
        const BillSize& found = *inspection.found;
        if (!engine::FitsStatedSize(found.width, found.height, params.billwidth, params.billheight)) {
            inspection.fault = ReferenceFault::WrongSize;
            return inspection;
        }
        // Only a warning, so the inspection goes on: 614 stated against 520 found is short, since
        // 614 exceeds 605.
        inspection.shortOfStated = params.billwidth > found.width + kSizeExcessAllowed ||
                                   params.billheight > found.height + kSizeExcessAllowed;
    }
    // The box identification would sample from, on the page as prepared.
    const engine::BillMeasurement measured = engine::MeasureBill(
        params, engine::MakeDarkPixelCount(), {page.bits.data(), false, page.resolution, page.width, page.height});
    // The region is used below for the corner grids, so a failed measurement has to end here.
    if (!measured.passedSizeCheck) {
        inspection.fault = ReferenceFault::EdgesNotLocated;
        return inspection;
    }
    inspection.emptyCorners = CountEmptyCorners(measured.region, page.View(), page.resolution, params);
    // Empty corners that could agree with each other name this reference for an empty
    // glass; one plain corner (a watermark, say) is a bill's own.
    const int agreeing = params.corners <= 1 ? 1 : params.corners - 1;
    // With four corners required, three empty grids refuse the reference; with two or fewer, one
    // does. No extent can be missing here unless laidThere was set.
    if (inspection.emptyCorners >= agreeing)
        inspection.fault = extent ? ReferenceFault::EmptyCorners : ReferenceFault::NoBill;
    return inspection;
}

std::optional<ReferenceFault> CheckReference(const engine::ModelHeader& header, const ReferenceScan& scan) {
    return InspectReference(header, scan).fault;
}

// Grids of different or zero size give nothing, which also keeps the division from a zero count.
std::optional<double> MeanCellDifference(const engine::Record& a, const engine::Record& b) {
    if (a.grid.size() != b.grid.size() || a.grid.empty()) return std::nullopt;
    long long sum = 0;
    for (std::size_t i = 0; i < a.grid.size(); ++i) sum += std::abs(int{a.grid[i]} - int{b.grid[i]});
    return static_cast<double>(sum) / static_cast<double>(a.grid.size());
}

// Tries the pairs in scan order and returns the first match; entries beyond the shorter span are
// ignored.
std::optional<DuplicatePair> FindDuplicateAcrossLabels(std::span<const ScanLabel> labels,
                                                       std::span<const CornerRecords> perScan) {
    const std::size_t n = std::min(labels.size(), perScan.size());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // Several scans of one id may look alike without being a mistake.
            if (labels[i].id == labels[j].id) continue;
            bool same = true;
            for (std::size_t k = 0; k < 4 && same; ++k) {
                const std::optional<double> d = MeanCellDifference(perScan[i][k], perScan[j][k]);
                // Corners that cannot be compared count as different, and one differing corner
                // clears the pair.
                same = d && *d <= kDuplicateMeanCellDifference;
            }
            if (same) return DuplicatePair{i, j};
        }
    return std::nullopt;
}

}  // namespace modelmaking
