// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Teaching a currency, step by step and without widgets: which view of which bill comes
// next, whether a scan may serve as its reference, and the model file at the end.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "app/teaching/TeachingPlan.h"
#include "imagefile/ScanFile.h"
#include "modelmaking/ReferenceCheck.h"
#include "modelmaking/ReferenceScan.h"

struct TeachingStep {
    std::size_t denomination = 0;  // index into the plan's denominations
    std::uint8_t side = 0;
    std::uint8_t orient = 0;
    bool secondBill = false;  // the user may not have one: such a step can be skipped
};

// Why a scan was not taken: the reference check's fault, or the bill looks like the one
// given for another denomination (its value here).
struct ScanRefusal {
    std::optional<modelmaking::ReferenceFault> fault;
    std::int32_t sameAs = 0;
};

enum class ThresholdChoice {
    Calibrated,   // chosen from the scans themselves
    TooFewScans,  // some view has one scan: the default threshold
    NoneIsSafe,   // every threshold named some scan wrongly: the default threshold
};

struct TaughtModel {
    std::string bytes;  // the model file
    ThresholdChoice threshold = ThresholdChoice::TooFewScans;
    // The feature file beside it, for the second look at a bill laid away from the
    // corner; nothing, with why, when the scans do not make one (the corners still work).
    std::optional<std::string> features;
    std::string whyNoFeatures;
};

// Everything the model making needs, as values: it runs off the dialog's thread. The
// kept scans' folder lives on with it, so stopping the teaching meanwhile removes
// nothing it still reads.
struct ModelMaking {
    engine::ModelHeader header;
    std::vector<engine::DenominationSize> sizes;  // where the notes differ in size
    bool calibrate = false;                       // every view of every denomination has at least two scans
    std::vector<modelmaking::ScanLabel> labels;
    std::vector<modelmaking::CornerRecords> records;
    std::shared_ptr<const QTemporaryDir> scans;
};

// The model file's bytes, calibrated when asked, and the feature file's from the same
// scans; no model, with the error, when a scan cannot be read again for the calibration
// or the records do not fit the header.
struct ModelMade {
    std::optional<TaughtModel> model;
    std::string error;
};
ModelMade MakeTaughtModel(const ModelMaking& making);

class TeachingSteps {
public:
    // Every denomination's four views on a first bill, then on a second one.
    explicit TeachingSteps(TeachingPlan plan);

    const TeachingPlan& Plan() const { return m_plan; }
    bool Finished() const { return m_next >= m_steps.size(); }
    const TeachingStep& Current() const { return m_steps.at(m_next); }
    std::int32_t CurrentDenomination() const { return m_plan.denominations.at(Current().denomination); }
    // The size the current bill is checked against.
    BillSize CurrentSize() const { return m_plan.sizes.at(Current().denomination); }

    // Checks the scan for the current step. Taken, the file moves into the steps' own
    // folder and the next step comes; refused, the step stays and the file is left.
    std::optional<ScanRefusal> Offer(const std::string& scanFile, imagefile::ScanImageData image);
    // Passes over the rest of the current denomination's second bill.
    void SkipSecondBill();

    // Once finished: what MakeTaughtModel makes the currency from.
    ModelMaking Making() const;

private:
    bool EveryViewTwice() const;

    TeachingPlan m_plan;
    std::vector<TeachingStep> m_steps;
    std::size_t m_next = 0;
    // The taken scans, read again for the calibration and the features.
    std::shared_ptr<QTemporaryDir> m_scans = std::make_shared<QTemporaryDir>();
    std::vector<modelmaking::ScanLabel> m_labels;
    std::vector<modelmaking::CornerRecords> m_records;
};
