#include "modelmaking/Calibration.h"

#include <algorithm>

#include "modelmaking/TrialRun.h"

namespace modelmaking {

std::vector<int> CalibrationThresholds() {
    std::vector<int> thresholds;
    for (int t = 5; t <= 150; t += 5) thresholds.push_back(t);
    return thresholds;
}

namespace {

// Identifies each trial scan against the records `recordsFor` gives it, at every threshold.
template <class RecordsFor>
std::optional<Calibration> Tally(const engine::ModelHeader& header, std::span<const ScanLabel> scans,
                                 RecordsFor recordsFor, const ScanLoader& load, std::string& error) {
    Calibration calibration;
    for (int t : CalibrationThresholds()) calibration.rows.push_back({.threshold = t});

    for (std::size_t left = 0; left < scans.size(); ++left) {
        const std::vector<engine::Record> others = recordsFor(left);
        const std::optional<imagefile::ScanImageData> image = load(left, scans[left], error);
        if (!image) return std::nullopt;
        for (CalibrationRow& row : calibration.rows) {
            engine::ModelHeader trial = header;
            trial.threshold = static_cast<std::int16_t>(row.threshold);
            const std::optional<engine::Currency> currency = engine::MakeCurrency(trial, others);
            if (!currency) {
                error = "the reference records do not fit the model header";
                return std::nullopt;
            }
            const Identification result = IdentifyCopy(*currency, *image);
            if (!result.Named())
                ++row.refused;
            else if (result.id == scans[left].id)
                ++row.right;
            else
                ++row.wrong;
        }
    }
    calibration.choice = ChooseThreshold(calibration.rows);
    return calibration;
}

}  // namespace

std::optional<Calibration> Calibrate(const engine::ModelHeader& header, std::span<const ScanLabel> scans,
                                     std::span<const CornerRecords> records, const ScanLoader& load,
                                     std::string& error) {
    return Tally(
        header, scans, [&](std::size_t left) { return Flatten(records, left); }, load, error);
}

std::optional<Calibration> CalibrateWithTrials(const engine::ModelHeader& header, std::span<const ScanLabel> trials,
                                               std::span<const CornerRecords> records, const ScanLoader& load,
                                               std::string& error) {
    const std::vector<engine::Record> all = Flatten(records);
    return Tally(
        header, trials, [&](std::size_t) { return all; }, load, error);
}

ThresholdChoice ChooseThreshold(std::span<const CalibrationRow> rows) {
    ThresholdChoice choice;
    int best = -1;
    for (const CalibrationRow& row : rows)
        if (row.wrong == 0) best = std::max(best, row.right);
    if (best < 0) {
        choice.reason = NoThreshold::EveryOneNamesWrongly;
        return choice;
    }
    if (best == 0) {
        choice.reason = NoThreshold::NoneNamesRight;
        return choice;
    }
    std::size_t widestStart = 0, widestLength = 0;
    for (std::size_t i = 0; i < rows.size();) {
        if (rows[i].wrong != 0 || rows[i].right != best) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < rows.size() && rows[end].wrong == 0 && rows[end].right == best) ++end;
        if (end - i > widestLength) {
            widestStart = i;
            widestLength = end - i;
        }
        i = end;
    }
    choice.chosen = rows[widestStart + (widestLength - 1) / 2].threshold;
    choice.run = ThresholdRun{rows[widestStart].threshold, rows[widestStart + widestLength - 1].threshold, best};
    return choice;
}

std::vector<ScantLabel> LabelsWithFewerScans(std::span<const ScanLabel> scans, int minimum) {
    std::vector<ScantLabel> labels;
    for (const ScanLabel& scan : scans) {
        auto same = std::find_if(labels.begin(), labels.end(), [&](const ScantLabel& l) {
            return l.id == scan.id && l.side == scan.side && l.orient == scan.orient;
        });
        if (same == labels.end())
            labels.push_back({scan.id, scan.side, scan.orient, 1});
        else
            ++same->scans;
    }
    std::erase_if(labels, [minimum](const ScantLabel& l) { return l.scans >= minimum; });
    return labels;
}

}  // namespace modelmaking
