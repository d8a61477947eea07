// Choosing a currency's matching threshold from its own reference scans.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/ReferenceScan.h"

namespace tools {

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

// Leaves each scan out in turn, identifies it against the records of all the
// others (records[i] belongs to scans[i]) at every threshold, and chooses,
// among the thresholds at which no left-out scan is named wrongly, the
// highest of those that name the most scans right. Nothing, with a message,
// when the header and records make no currency.
std::optional<Calibration> Calibrate(const engine::ModelHeader& header, std::span<const ReferenceScan> scans,
                                     std::span<const CornerRecords> records, std::string& error);

// The table as printed by the tool, one row per threshold, the chosen row marked.
std::string FormatCalibration(const Calibration& calibration);

}  // namespace tools
