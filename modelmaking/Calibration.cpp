// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelmaking/Calibration.h"

#include <algorithm>

#include "modelmaking/PictureOnGlass.h"
#include "modelmaking/TrialRun.h"

namespace modelmaking {

// Counts, for a fixed list of thresholds, how many trial images are named right, named wrongly or
// refused, and picks a threshold from those counts. Calibrate and CalibrateWithTrials supply Tally
// with two callbacks, one giving the records and one the images for a scan's index. Tally builds
// the currency once per scan, runs every threshold over it and gives the finished rows to
// ChooseThreshold. The first scan that fails ends the run without a result.
std::vector<int> CalibrationThresholds() {
    std::vector<int> thresholds;
    // Gives 30 values in rising order. ChooseThreshold takes adjacent rows for neighbouring
    // thresholds, so the order matters.
    for (int t = 5; t <= 150; t += 5) thresholds.push_back(t);
    return thresholds;
}

namespace {

// Copies of left-out scans are drawn from their index under this seed.
constexpr std::uint32_t kScanCopySeed = 1;

// Identifies each trial image `imagesFor` gives for scan `left` against the records
// `recordsFor` gives it, at every threshold.
template <class RecordsFor, class ImagesFor>
std::optional<Calibration> Tally(const engine::ModelHeader& header, std::span<const ScanLabel> scans,
                                 std::span<const engine::DenominationSize> sizes, RecordsFor recordsFor,
                                 ImagesFor imagesFor, std::string& error) {
    Calibration calibration;
    for (int t : CalibrationThresholds()) calibration.rows.push_back({.threshold = t});

    for (std::size_t left = 0; left < scans.size(); ++left) {
        // Built anew for each scan, because the records may differ with the one left out.
        std::optional<engine::Currency> currency = engine::MakeCurrency(header, recordsFor(left));
        if (!currency) {
            error = "the reference records do not fit the model header";
            return std::nullopt;
        }
        std::vector<engine::Currency> groups = engine::SplitBySize(*currency, sizes);
        // Fetched outside the threshold loop, so a scan is loaded once and not once per threshold.
        const std::optional<std::vector<imagefile::ScanImageData>> images = imagesFor(left, error);
        if (!images) return std::nullopt;
        for (CalibrationRow& row : calibration.rows) {
            for (engine::Currency& group : groups) {
                group.params.threshold = static_cast<std::int16_t>(row.threshold);
                // Has to follow the new threshold, since it is computed from the same params;
                // otherwise the limit of the previous row would stay in force.
                group.params.maxmismatch = engine::ComputeMaxMismatch(group.params);
            }
            for (const imagefile::ScanImageData& image : *images) {
                const Identification result = IdentifyCopyAmongSizes(groups, sizes, image);
                // Each image adds to exactly one of the three counts, so with two images per scan,
                // 20 scans make every row add up to 40.
                if (!result.Named())
                    ++row.refused;
                else if (result.id == scans[left].id)
                    ++row.right;
                else
                    ++row.wrong;
            }
        }
    }
    calibration.choice = ChooseThreshold(calibration.rows);
    return calibration;
}

}  // namespace

std::optional<Calibration> Calibrate(const engine::ModelHeader& header, std::span<const ScanLabel> scans,
                                     std::span<const CornerRecords> records, const ScanLoader& load, std::string& error,
                                     std::span<const engine::DenominationSize> sizes) {
    const auto images = [&](std::size_t left,
                            std::string& message) -> std::optional<std::vector<imagefile::ScanImageData>> {
        std::optional<imagefile::ScanImageData> image = load(left, scans[left], message);
        if (!image) return std::nullopt;
        std::vector<imagefile::ScanImageData> trials;
        // The moved copy is made first, as the push below empties image. Its placement depends
        // only on the fixed seed and the index, so a repeated run tries the same copy.
        trials.push_back(
            LayScanOtherwise(*image, DrawCopyPlacement(kScanCopySeed, static_cast<std::uint32_t>(left), false)));
        trials.push_back(std::move(*image));
        return trials;
    };
    return Tally(
        header, scans, sizes, [&](std::size_t left) { return Flatten(records, left); }, images, error);
}

std::optional<Calibration> CalibrateWithTrials(const engine::ModelHeader& header, std::span<const ScanLabel> trials,
                                               std::span<const CornerRecords> records, const ScanLoader& load,
                                               std::string& error, std::span<const engine::DenominationSize> sizes) {
    // No trial is left out of these records, so they are flattened once and copied for each trial.
    const std::vector<engine::Record> all = Flatten(records);
    const auto images = [&](std::size_t index,
                            std::string& message) -> std::optional<std::vector<imagefile::ScanImageData>> {
        std::optional<imagefile::ScanImageData> image = load(index, trials[index], message);
        if (!image) return std::nullopt;
        std::vector<imagefile::ScanImageData> one;
        one.push_back(std::move(*image));
        return one;
    };
    return Tally(
        header, trials, sizes, [&](std::size_t) { return all; }, images, error);
}

bool NamesTooFewToTrust(const ThresholdChoice& choice, std::size_t trials) {
    // Doubling avoids the rounding of a halved count: 20 right of 41 gives 40 < 41, too few, while
    // 41 / 2 would round down to 20 and let it pass. The count must be of images, as right is, not
    // of scans.
    return choice.chosen && choice.run && 2 * static_cast<std::size_t>(choice.run->right) < trials;
}

ThresholdChoice ChooseThreshold(std::span<const CalibrationRow> rows) {
    ThresholdChoice choice;
    // Stays -1 when every row has a wrong name, or when there are no rows; 0 means some row names
    // nothing wrongly but nothing right either.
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
        // Strictly wider, so the earlier and lower run is kept on a tie.
        if (end - i > widestLength) {
            widestStart = i;
            widestLength = end - i;
        }
        i = end;
    }
    // In a run of 40, 45, 50 and 55 the offset is (4 - 1) / 2 = 1, which chooses 45.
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
    // Only after all scans are counted, as a label may reach the minimum with its last one. A
    // label without a single scan is not listed.
    std::erase_if(labels, [minimum](const ScantLabel& l) { return l.scans >= minimum; });
    return labels;
}

}  // namespace modelmaking
