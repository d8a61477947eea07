// SPDX-License-Identifier: GPL-3.0-or-later
// Labelled reference scans, the raw material of a currency's model file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ModelMaking.h"
#include "imagefile/ScanFile.h"

namespace modelmaking {

struct ScanLabel {
    std::int32_t id = 0;
    std::uint8_t side = 0;
    std::uint8_t orient = 0;
    std::string path;
};

struct ReferenceScan {
    ScanLabel label;
    imagefile::ScanImageData image;
};

std::size_t ImageBytes(const imagefile::ScanImageData& image);
// A second buffer with the same pixels; identification and model making
// clear a 1-bit page's dark margins in place, so each use gets its own copy.
imagefile::ScanImageData CopyScan(const imagefile::ScanImageData& image);

using CornerRecords = std::array<engine::Record, 4>;

// The four records of one reference scan, measured on a copy of its image;
// nothing when the bill box fails the size check.
std::optional<CornerRecords> MakeRecordsFor(const engine::ModelHeader& header, const ReferenceScan& scan);

// The records of every scan, in scan order, leaving out scan `skip` (or none).
std::vector<engine::Record> Flatten(std::span<const CornerRecords> perScan, std::size_t skip = SIZE_MAX);

}  // namespace modelmaking
