// Choosing a currency's matching threshold from its own reference scans.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modelmaking/ReferenceScan.h"

namespace modelmaking {

struct CalibrationRow {
    int threshold = 0;
    int right = 0;    // named with the denomination of its label
    int wrong = 0;    // named with another denomination, even as "Probably"
    int refused = 0;  // size check failed, or not identified
};

struct Calibration {
    std::vector<CalibrationRow> rows;  // rising thresholds
    std::optional<int> chosen;         // none when every threshold names a scan wrongly
};

// The thresholds tried: the range where a real currency's value lies, in
// steps fine enough to matter for the confidence.
std::vector<int> CalibrationThresholds();

// Reads one reference scan again; nothing, with a message, when it cannot.
using ScanLoader = std::function<std::optional<imagefile::ScanImageData>(const ScanLabel&, std::string& error)>;

// Leaves each scan out in turn, identifies it against the records of all the
// others (records[i] belongs to scans[i]) at every threshold, and chooses,
// among the thresholds at which no left-out scan is named wrongly, the
// highest of those that name the most scans right. The scans are read one
// at a time through `load`, so only one picture is held at once. Nothing,
// with a message, when the header and records make no currency or a scan
// cannot be read again.
std::optional<Calibration> Calibrate(const engine::ModelHeader& header, std::span<const ScanLabel> scans,
                                     std::span<const CornerRecords> records, const ScanLoader& load,
                                     std::string& error);

// The table as printed by the tool, one row per threshold, the chosen row marked.
std::string FormatCalibration(const Calibration& calibration);

}  // namespace modelmaking
