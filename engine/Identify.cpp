// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Identify.h"

#include "engine/Matching.h"
#include "engine/Measurement.h"

namespace engine {

Identification Identify(const Currency& currency, const ScanView& scan) {
    BillMeasurement measured = MeasureBill(currency.params, currency.darkPixelCount, scan);
    Identification result;
    result.region = measured.region;
    // Region and samples are handed over before the size check is looked at, so a bill that fails
    // it still reports its box and corner colours, with status left at FailedSizeCheck.
    result.samples = std::move(measured.samples);
    if (!measured.passedSizeCheck) return result;
    result.status = Status::Matched;
    // Matches on result.samples, since measured.samples has been moved from.
    const Match match = MatchCorners(result.samples, currency.records, currency.params);
    result.chosen = match.chosen;
    result.id = match.id;
    result.side = match.side;
    result.orient = match.orient;
    result.confidence = match.confidence;
    return result;
}

}  // namespace engine
