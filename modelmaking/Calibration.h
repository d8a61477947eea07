// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a currency's matching threshold from its own reference scans.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/DenominationSizes.h"
#include "modelmaking/ReferenceScan.h"

namespace modelmaking {

struct CalibrationRow {
    int threshold = 0;
    int right = 0;    // named with the denomination of its label
    int wrong = 0;    // named with another denomination, even as "Probably"
    int refused = 0;  // size check failed, or not identified
};

// The run of neighbouring thresholds the choice was the middle of.
struct ThresholdRun {
    int first = 0, last = 0;  // thresholds, both in the run
    int right = 0;            // left-out scans each of them names right
};

enum class NoThreshold {
    EveryOneNamesWrongly,  // each threshold tried names some left-out scan wrongly
    NoneNamesRight,        // none names a left-out scan wrongly, but none names one right
};

struct ThresholdChoice {
    std::optional<int> chosen;
    std::optional<ThresholdRun> run;    // with `chosen`
    std::optional<NoThreshold> reason;  // without it
};

// Among the thresholds that name no left-out scan wrongly and the most of them right,
// the middle of the widest run of neighbours (the lower run, and the lower middle, on a
// tie): the edges of that run are where a scan unlike the references turns into a
// refusal or a wrong answer, so the middle keeps the widest margin to both.
ThresholdChoice ChooseThreshold(std::span<const CalibrationRow> rows);

// A threshold chosen, but naming fewer than half of the `trials` right: the corners refuse
// most scans, and the few they name show nothing of how often they would name one wrongly.
bool NamesTooFewToTrust(const ThresholdChoice& choice, std::size_t trials);

struct Calibration {
    std::vector<CalibrationRow> rows;  // rising thresholds
    ThresholdChoice choice;
};

// A label (denomination, side, orient) with fewer scans than calibration needs.
struct ScantLabel {
    std::int32_t id = 0;
    std::uint8_t side = 0, orient = 0;
    int scans = 0;
};

// Leaving one scan out can only name it right when another of its label stays in.
inline constexpr int kScansPerLabelToCalibrate = 2;

// The labels with fewer than `minimum` scans, in the order they first appear.
std::vector<ScantLabel> LabelsWithFewerScans(std::span<const ScanLabel> scans, int minimum = kScansPerLabelToCalibrate);

// The thresholds tried: the range where a real currency's value lies, in
// steps fine enough to matter for the confidence.
std::vector<int> CalibrationThresholds();

// Reads scan `index` of those calibrated again; nothing, with a message, when it cannot.
using ScanLoader =
    std::function<std::optional<imagefile::ScanImageData>(std::size_t index, const ScanLabel&, std::string& error)>;

// Leaves each scan out in turn and identifies it against the records of all the others
// (records[i] belongs to scans[i]) at every threshold, twice: as it was scanned and as
// if laid otherwise on the glass (within kCopyMaxOffsetInches of where it lay and
// kCopyMaxSkewDegrees more or less skewed, drawn from the scan's index), since the
// references are often laid with more care than the bills the model will be shown.
// Chooses through ChooseThreshold. The scans are read one at a time through `load`, so
// only one picture is held at once. With `sizes`, each is identified as a currency whose
// notes differ in size (engine/DenominationSizes.h). Nothing, with a message, when the
// header and records make no currency or a scan cannot be read again.
std::optional<Calibration> Calibrate(const engine::ModelHeader& header, std::span<const ScanLabel> scans,
                                     std::span<const CornerRecords> records, const ScanLoader& load, std::string& error,
                                     std::span<const engine::DenominationSize> sizes = {});

// Trials per scan that Calibrate identifies.
inline constexpr int kTrialsPerCalibratedScan = 2;

// The same with scans that are not references themselves (copies of them laid
// otherwise on the glass, say): each is identified, as it is, against all the records.
std::optional<Calibration> CalibrateWithTrials(const engine::ModelHeader& header, std::span<const ScanLabel> trials,
                                               std::span<const CornerRecords> records, const ScanLoader& load,
                                               std::string& error,
                                               std::span<const engine::DenominationSize> sizes = {});

}  // namespace modelmaking
