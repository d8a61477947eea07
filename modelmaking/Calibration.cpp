#include "modelmaking/Calibration.h"

#include <cstdio>

#include "modelmaking/TrialRun.h"

namespace modelmaking {

std::vector<int> CalibrationThresholds() {
    std::vector<int> thresholds;
    for (int t = 5; t <= 150; t += 5) thresholds.push_back(t);
    return thresholds;
}

std::optional<Calibration> Calibrate(const engine::ModelHeader& header, std::span<const ScanLabel> scans,
                                     std::span<const CornerRecords> records, const ScanLoader& load,
                                     std::string& error) {
    Calibration calibration;
    for (int t : CalibrationThresholds()) calibration.rows.push_back({.threshold = t});

    for (std::size_t left = 0; left < scans.size(); ++left) {
        const std::vector<engine::Record> others = Flatten(records, left);
        const std::optional<imagefile::ScanImageData> image = load(scans[left], error);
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
    // Among the thresholds that name nothing wrongly, the one that names the
    // most right, and of those the highest: leniency for scans that differ
    // more from the references than the references from each other. Going
    // higher only turns right answers into refusals (near matches of other
    // denominations fall within the margin).
    int bestRight = -1;
    for (const CalibrationRow& row : calibration.rows)
        if (row.wrong == 0 && row.right >= bestRight) {
            bestRight = row.right;
            calibration.chosen = row.threshold;
        }
    return calibration;
}

std::string FormatCalibration(const Calibration& calibration) {
    std::string out = "threshold  named right  named wrongly  refused\n";
    for (const CalibrationRow& row : calibration.rows) {
        char line[96];
        std::snprintf(line, sizeof line, "%9d  %11d  %13d  %7d%s\n", row.threshold, row.right, row.wrong, row.refused,
                      calibration.chosen == row.threshold ? "  <- chosen" : "");
        out += line;
    }
    return out;
}

}  // namespace modelmaking
