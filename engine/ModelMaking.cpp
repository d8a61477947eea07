// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ModelMaking.h"

#include "engine/Measurement.h"

namespace engine {

// Checks the grid before measuring and the size check after it, then stamps the caller's labels on
// all four samples.
std::optional<std::array<Record, 4>> MakeModelRecords(const ModelHeader& header, const ScanView& scan, std::int32_t id,
                                                      std::uint8_t side, std::uint8_t orient) {
    const Params params = ParamsFrom(header);
    if (GridCells(params) == 0) return std::nullopt;
    BillMeasurement measured = MeasureBill(params, MakeDarkPixelCount(), scan);
    if (!measured.passedSizeCheck) return std::nullopt;
    for (Record& r : measured.samples) {
        r.id = id;
        r.side = side;
        r.orient = orient;
    }
    // A member of a local is not moved implicitly; without std::move the records would be copied.
    return std::move(measured.samples);
}

}  // namespace engine
