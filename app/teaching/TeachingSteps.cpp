// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teaching/TeachingSteps.h"

#include <map>
#include <string>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <QFile>

#include "engine/ModelFile.h"
#include "modelmaking/Calibration.h"
#include "recognition/FeatureFileMaking.h"

namespace {

// Moves a file, across file systems too.
bool MoveFile(const QString& from, const QString& to) {
    if (QFile::rename(from, to)) return true;
    if (!QFile::copy(from, to)) return false;
    // Once the copy stands the move counts as done, whether or not the source can be removed.
    QFile::remove(from);
    return true;
}

}  // namespace

TeachingSteps::TeachingSteps(TeachingPlan plan) : m_plan(std::move(plan)) {
    // The order matters: SkipSecondBill expects the second bill's views to stand together. Each
    // denomination takes eight steps, so the first has 0 to 3 for its first bill and 4 to 7 for
    // its second.
    for (std::size_t d = 0; d < m_plan.denominations.size(); ++d)
        for (bool second : {false, true})
            for (std::uint8_t side : {0, 1})
                for (std::uint8_t orient : {0, 1}) m_steps.push_back({d, side, orient, second});
}

std::optional<ScanRefusal> TeachingSteps::Offer(const std::string& scanFile, imagefile::ScanImageData image) {
    const TeachingStep& step = Current();
    modelmaking::ReferenceScan scan{{CurrentDenomination(), step.side, step.orient, scanFile}, std::move(image)};
    const modelmaking::ReferenceInspection inspection =
        modelmaking::InspectReference(m_plan.CheckHeader(step.denomination), scan);
    // The user said the size: a bill found well short of it is taken for another bill
    // (whose corners, measured at the size said, would lie off it).
    if (inspection.shortOfStated) return ScanRefusal{modelmaking::ReferenceFault::WrongSize};
    if (inspection.fault) return ScanRefusal{inspection.fault};
    // Measured with the same header as the inspection, the denomination's own size, not the
    // largest one that goes into the model file.
    std::optional<modelmaking::CornerRecords> records =
        modelmaking::MakeRecordsFor(m_plan.CheckHeader(step.denomination), scan);
    if (!records) return ScanRefusal{modelmaking::ReferenceFault::WrongSize};

    // Added before the comparison, which looks through the whole lists. Labels and records are
    // parallel, so they must grow and shrink together.
    m_labels.push_back(scan.label);
    m_records.push_back(std::move(*records));
    const auto same = modelmaking::FindDuplicateAcrossLabels(m_labels, m_records);
    const std::size_t last = m_labels.size() - 1;
    // Only a pair that includes the new scan counts against it, and the new scan may be either
    // half of the pair.
    if (same && (same->first == last || same->second == last)) {
        const std::size_t other = same->first == last ? same->second : same->first;
        // The empty fault marks this as a lookalike, which is how RefusalSentence tells it from
        // the other refusals. The other bill's value is copied out before the lists shrink.
        ScanRefusal refusal{std::nullopt, m_labels[other].id};
        m_labels.pop_back();
        m_records.pop_back();
        return refusal;
    }
    if (!m_scans->isValid()) throw std::runtime_error("no temporary folder for the scans");
    // Named by its place among the taken scans, so names stay distinct when steps are skipped: the
    // third scan taken becomes 2.tif.
    const QString kept = m_scans->filePath(QString::number(last) + QStringLiteral(".tif"));
    if (!MoveFile(QFile::decodeName(scanFile.c_str()), kept)) {
        m_labels.pop_back();
        m_records.pop_back();
        throw std::runtime_error("the scan could not be kept in " + m_scans->path().toStdString());
    }
    // Until now the label held the path the scan arrived under. Calibration and feature making
    // load the file again through this path, so it must name the kept copy.
    m_labels.back().path = QFile::encodeName(kept).toStdString();
    ++m_next;
    return std::nullopt;
}

// Steps run on until the next denomination or the end: skipping at step 5 stops at 8. Finished is
// tested first because Current throws past the last step. Scans already taken of the second bill
// are kept, and on a first bill's step nothing moves.
void TeachingSteps::SkipSecondBill() {
    const std::size_t denomination = Current().denomination;
    while (!Finished() && Current().secondBill && Current().denomination == denomination) ++m_next;
}

bool TeachingSteps::EveryViewTwice() const {
    std::map<std::tuple<std::int32_t, int, int>, int> counts;
    for (const modelmaking::ScanLabel& label : m_labels) ++counts[{label.id, label.side, label.orient}];
    // A view without any scan has no entry, so the loop below would not notice it. Two
    // denominations need eight entries.
    if (counts.size() != m_plan.denominations.size() * 4) return false;
    for (const auto& [view, count] : counts)
        if (count < 2) return false;
    return true;
}

// One skipped second bill leaves some view with a single scan, which turns calibration off for the
// whole currency.
ModelMaking TeachingSteps::Making() const {
    return {m_plan.ModelHeader(), m_plan.DenominationSizes(), EveryViewTwice(), m_labels, m_records, m_scans};
}

namespace {

std::vector<features::BillSize> FeatureSizes(const std::vector<engine::DenominationSize>& sizes) {
    std::vector<features::BillSize> table;
    for (const engine::DenominationSize& s : sizes)
        table.push_back({s.id, static_cast<std::uint16_t>(s.width), static_cast<std::uint16_t>(s.height)});
    return table;
}

// Gives up at the first scan that fails, leaving model.features empty and the reason in
// whyNoFeatures.
void MakeViews(const std::vector<modelmaking::ScanLabel>& labels, recognition::FeatureFileMaker& maker,
               TaughtModel& model) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const modelmaking::ScanLabel& label = labels[i];
        const std::optional<imagefile::ScanImageData> image = imagefile::LoadScanFile(label.path.c_str());
        if (!image) {
            model.whyNoFeatures = label.path + " could not be read again";
            return;
        }
        // The view points into the image's buffer, so the image has to outlive the Add call.
        const engine::ScanView view{image->buffer.get(), image->isColour(), image->resolution, image->width,
                                    image->height};
        if (!maker.Add(view, label.id, label.side, label.orient, i)) {
            model.whyNoFeatures = "too few key points on the " + std::to_string(label.id) + " of " + label.path;
            return;
        }
    }
    // The limits from the scans themselves, each left out in turn and tried as an impostor.
    const recognition::LimitsChoice limits = maker.ChooseLimits();
    if (limits.confusion) {
        const recognition::Confusion& c = *limits.confusion;
        model.whyNoFeatures = "the second look cannot tell " + std::to_string(c.id) + " from " +
                              std::to_string(c.other) + ": " + std::to_string(c.otherInliers) + " inliers against " +
                              std::to_string(c.ownInliers);
        return;
    }
    // The digest ties the features to these exact model bytes, so model.bytes must be final before
    // this runs.
    model.features = maker.Encode(engine::DigestOf(model.bytes));
    if (!model.features) model.whyNoFeatures = "no scans";
}

// The views of the scans, and the sizes where the notes differ in size: without the
// views (when they cannot be made) the file still holds the sizes the corners need.
void MakeFeatures(const ModelMaking& making, TaughtModel& model) {
    recognition::FeatureFileMaker maker;
    maker.SetSizes(FeatureSizes(making.sizes));
    MakeViews(making.labels, maker, model);
    if (model.features || making.sizes.empty()) return;
    // A fresh maker, because the first may already hold the views added before the failure.
    // whyNoFeatures stays set, so a feature file holding sizes alone can still come with a reason.
    recognition::FeatureFileMaker sizesOnly;
    sizesOnly.SetSizes(FeatureSizes(making.sizes));
    model.features = sizesOnly.Encode(engine::DigestOf(model.bytes));
}

}  // namespace

ModelMade MakeTaughtModel(const ModelMaking& making) {
    ModelMade made;
    TaughtModel model;
    // A copy, since calibration may write its threshold into it.
    engine::ModelHeader header = making.header;
    if (making.calibrate) {
        const auto load = [](std::size_t, const modelmaking::ScanLabel& label,
                             std::string& message) -> std::optional<imagefile::ScanImageData> {
            auto image = imagefile::LoadScanFile(label.path.c_str());
            if (!image) message = label.path + " could not be read again";
            return image;
        };
        // A failure leaves made.model empty, and the message goes straight into made.error.
        // Without calibration this block is passed over, and the threshold choice stays at
        // TooFewScans.
        const auto calibration =
            modelmaking::Calibrate(header, making.labels, making.records, load, made.error, making.sizes);
        if (!calibration) return made;
        if (calibration->choice.chosen) {
            header.threshold = static_cast<std::int16_t>(*calibration->choice.chosen);
            model.threshold = ThresholdChoice::Calibrated;
        } else {
            model.threshold = ThresholdChoice::NoneIsSafe;
        }
    }
    // Encoded only after the threshold is settled, as the header is part of the bytes.
    std::optional<std::string> bytes = engine::EncodeModelFile(header, modelmaking::Flatten(making.records));
    if (!bytes) {
        made.error = "the records do not fit the model header";
        return made;
    }
    model.bytes = std::move(*bytes);
    // Features are optional: a failure here is noted in the model, which is still returned.
    MakeFeatures(making, model);
    made.model = std::move(model);
    return made;
}
