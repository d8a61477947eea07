// notaro-make-model: makes a currency's model file from labelled reference scans, or
// from pictures of the bills laid on the glass as the scanner would deliver them.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Currency.h"
#include "engine/ModelFile.h"
#include "features/FeatureFile.h"
#include "imagefile/ScanFile.h"
#include "modelmaking/Calibration.h"
#include "modelmaking/PictureOnGlass.h"
#include "modelmaking/ReferenceCheck.h"
#include "modelmaking/ReferenceScan.h"
#include "tools/CommandLine.h"
#include "tools/FilePair.h"
#include "tools/MakeModelMessages.h"
#include "tools/PictureFile.h"
#include "tools/FeatureReferences.h"
#include "tools/ReplacementFile.h"
#include "tools/ScanReading.h"
#include "tools/SignalCleanup.h"
#include "tools/ToolApplication.h"
#include "tools/ToolFiles.h"
#include "tools/ToolText.h"

namespace {

constexpr const char* kProgram = "notaro-make-model";

// Copies of each view of each picture that calibration lays otherwise on the glass.
constexpr int kCopiesPerView = 2;
constexpr int kDefaultAllowance = 50;

struct Options {
    std::string out;
    engine::ModelHeader header;
    bool calibrate = false;
    bool pictures = false;
    bool noFeatures = false;
    std::uint32_t seed = 1;
    modelmaking::Glass glass;  // with pictures
    std::vector<modelmaking::ScanLabel> references;
    std::vector<bool> turned;  // with pictures: references[i] is its picture turned round
};

constexpr tools::OptionRule kOptions[] = {
    {"out", true},       {"bill-width", true}, {"bill-height", true},  {"no-size-check", false}, {"corners", true},
    {"grid", true},      {"colour", false},    {"threshold", true},    {"calibrate", false},     {"pictures", false},
    {"allowance", true}, {"seed", true},       {"no-features", false},
};

Options Interpret(const tools::Arguments& arguments) {
    Options options;
    std::string width, height, corners, grid, threshold, allowance, seed;
    bool noSizeCheck = false, colour = false;
    for (const auto& [name, value] : arguments.options) {
        if (name == "out")
            options.out = value;
        else if (name == "no-features")
            options.noFeatures = true;
        else if (name == "bill-width")
            width = value;
        else if (name == "bill-height")
            height = value;
        else if (name == "no-size-check")
            noSizeCheck = true;
        else if (name == "corners")
            corners = value;
        else if (name == "grid")
            grid = value;
        else if (name == "colour")
            colour = true;
        else if (name == "threshold")
            threshold = value;
        else if (name == "calibrate")
            options.calibrate = true;
        else if (name == "pictures")
            options.pictures = true;
        else if (name == "allowance")
            allowance = value;
        else if (name == "seed")
            seed = value;
    }
    for (const std::string& operand : arguments.operands) {
        if (!options.pictures) {
            options.references.push_back(tools::ParseScanLabel(operand));
            continue;
        }
        const tools::PictureLabel picture = tools::ParsePictureLabel(operand);
        options.references.push_back(picture.label);
        options.turned.push_back(false);
        if (picture.bothWays) {
            modelmaking::ScanLabel turned = picture.label;
            turned.orient = 1;
            options.references.push_back(turned);
            options.turned.push_back(true);
        }
    }
    if (options.out.empty()) throw tools::UsageError(tools::Words(tools::Tools::tr("--out FILE.ezm is required")));
    if (width.empty() || height.empty())
        throw tools::UsageError(tools::Words(tools::Tools::tr("--bill-width and --bill-height are required")));
    if (!options.pictures && (!allowance.empty() || !seed.empty()))
        throw tools::UsageError(tools::Words(tools::Tools::tr("--allowance and --seed go with --pictures")));
    engine::ModelHeader& h = options.header;
    const int billWidth = static_cast<int>(tools::ParseInteger(width, 1, INT16_MAX, "--bill-width"));
    const int billHeight = static_cast<int>(tools::ParseInteger(height, 1, INT16_MAX, "--bill-height"));
    const int room = options.pictures && !allowance.empty()
                         ? static_cast<int>(tools::ParseInteger(allowance, 0, 200, "--allowance"))
                         : (options.pictures ? kDefaultAllowance : 0);
    if (billWidth + room > INT16_MAX || billHeight + room > INT16_MAX)
        throw tools::UsageError(
            tools::Words(tools::Tools::tr("--bill-width and --bill-height with --allowance must stay below 32768")));
    h.billwidth = static_cast<std::int16_t>(billWidth + room);
    h.billheight = static_cast<std::int16_t>(billHeight + room);
    if (noSizeCheck) h.billwidth = static_cast<std::int16_t>(-h.billwidth);
    if (!corners.empty()) h.corners = static_cast<std::int16_t>(tools::ParseInteger(corners, 1, 4, "--corners"));
    if (!grid.empty()) {
        const tools::GridShape shape = tools::ParseGridShape(grid, engine::kMaxGridCells);
        h.gridwidth = static_cast<std::int16_t>(shape.width);
        h.gridheight = static_cast<std::int16_t>(shape.height);
    }
    h.colour = colour ? 1 : 0;
    if (!threshold.empty() && options.calibrate)
        throw tools::UsageError(tools::Words(tools::Tools::tr("--threshold and --calibrate exclude each other")));
    if (!threshold.empty()) {
        // Written as a signed 16-bit number and read back as unsigned.
        const auto t = tools::ParseInteger(threshold, 1, UINT16_MAX, "--threshold");
        h.threshold = static_cast<std::int16_t>(static_cast<std::uint16_t>(t));
    }
    if (!seed.empty()) options.seed = static_cast<std::uint32_t>(tools::ParseInteger(seed, 0, UINT32_MAX, "--seed"));
    if (options.references.empty())
        throw tools::UsageError(options.pictures ? tools::Words(tools::Tools::tr("no picture given"))
                                                 : tools::Words(tools::Tools::tr("no reference scan given")));
    if (options.calibrate && !options.pictures) {
        const std::vector<modelmaking::ScantLabel> scant = modelmaking::LabelsWithFewerScans(options.references);
        if (!scant.empty()) throw tools::UsageError(tools::TooFewScansToCalibrate(scant));
    }
    options.glass = modelmaking::GlassFor(h, billWidth, billHeight);
    if (options.pictures)
        if (const auto limit = modelmaking::ExceededLimit(0, 0, options.glass); limit != modelmaking::GlassLimit::None)
            throw tools::UsageError(tools::GlassTooLarge(limit));
    return options;
}

void Say(const std::string& message) {
    std::fprintf(stderr, "%s\n", tools::Words(tools::Tools::tr("%1: %2"), {kProgram, message}).c_str());
}

// Reads one reference scan and checks its depth; nothing, with the message.
std::optional<imagefile::ScanImageData> LoadScan(const Options& options, const tools::PrivateTemporaryFolder& temporary,
                                                 const modelmaking::ScanLabel& label, std::string& error) {
    const std::string name = tools::OneLine(label.path);
    std::string reason;
    std::optional<imagefile::ScanImageData> image = tools::ReadScan(label.path, temporary, reason);
    if (!image) {
        error = tools::UnreadableReference(name, reason);
        return std::nullopt;
    }
    const int depthNeeded = options.header.colour ? 24 : 1;
    if (image->depth != depthNeeded) {
        error = tools::WrongDepthReference(name, image->depth, options.header.colour != 0);
        return std::nullopt;
    }
    return image;
}

// Reads a picture and lays it on the glass as `placement` says.
std::optional<imagefile::ScanImageData> LoadPicture(const Options& options, const modelmaking::ScanLabel& label,
                                                    const modelmaking::Placement& placement, std::string& error) {
    std::string reason;
    const std::optional<modelmaking::Picture> picture = tools::LoadPicture(label.path, reason);
    if (!picture) {
        error = tools::UnreadableReference(tools::OneLine(label.path), reason);
        return std::nullopt;
    }
    imagefile::ScanImageData scan = modelmaking::RenderOnGlass(*picture, options.glass, placement);
    if (!scan.held()) {
        error = tools::UnreadableReference(tools::OneLine(label.path),
                                           tools::Words(tools::Tools::tr("the picture is empty")));
        return std::nullopt;
    }
    return scan;
}

std::optional<imagefile::ScanImageData> LoadReference(const Options& options,
                                                      const tools::PrivateTemporaryFolder& temporary, std::size_t index,
                                                      std::string& error) {
    const modelmaking::ScanLabel& label = options.references[index];
    if (!options.pictures) return LoadScan(options, temporary, label, error);
    return LoadPicture(options, label, {.turned = options.turned[index]}, error);
}

// Reads, checks and measures the references one at a time, keeping only their records;
// a message naming the first one refused.
bool MeasureReferences(const Options& options, const tools::PrivateTemporaryFolder& temporary,
                       std::vector<modelmaking::CornerRecords>& records) {
    for (std::size_t i = 0; i < options.references.size(); ++i) {
        const modelmaking::ScanLabel& label = options.references[i];
        std::string error;
        std::optional<imagefile::ScanImageData> image = LoadReference(options, temporary, i, error);
        if (!image) {
            Say(error);
            return false;
        }
        const modelmaking::ReferenceScan scan{label, std::move(*image)};
        modelmaking::ReferenceInspection inspection = modelmaking::InspectReference(options.header, scan);
        std::optional<modelmaking::CornerRecords> made;
        if (!inspection.fault) made = modelmaking::MakeRecordsFor(options.header, scan);
        if (!made) {
            if (!inspection.fault) inspection.fault = modelmaking::ReferenceFault::WrongSize;
            const std::string name = tools::OneLine(label.path);
            if (options.pictures && *inspection.fault == modelmaking::ReferenceFault::WrongSize && inspection.found)
                Say(tools::PictureNotCropped(name, inspection, options.glass.billWidth, options.glass.billHeight));
            else
                Say(tools::RefusedReference(name, inspection, options.header));
            return false;
        }
        records.push_back(std::move(*made));
    }
    if (const auto pair = modelmaking::FindDuplicateAcrossLabels(options.references, records)) {
        const modelmaking::ScanLabel &a = options.references[pair->first], &b = options.references[pair->second];
        Say(tools::SameBillTwice(tools::OneLine(a.path), a.id, tools::OneLine(b.path), b.id));
        return false;
    }
    return true;
}

std::optional<modelmaking::Calibration> CalibrateScans(const Options& options,
                                                       const tools::PrivateTemporaryFolder& temporary,
                                                       const std::vector<modelmaking::CornerRecords>& records,
                                                       std::size_t& trials, std::string& error) {
    trials = options.references.size();
    const auto load = [&](std::size_t index, const modelmaking::ScanLabel&, std::string& message) {
        return LoadReference(options, temporary, index, message);
    };
    return modelmaking::Calibrate(options.header, options.references, records, load, error);
}

// Pictures give no second scan of a view, so copies laid otherwise on the glass are
// tried against the references instead.
std::optional<modelmaking::Calibration> CalibratePictures(const Options& options,
                                                          const std::vector<modelmaking::CornerRecords>& records,
                                                          std::size_t& trials, std::string& error) {
    std::vector<modelmaking::ScanLabel> copies;
    std::vector<modelmaking::Placement> placements;
    for (std::size_t i = 0; i < options.references.size(); ++i)
        for (int c = 0; c < kCopiesPerView; ++c) {
            copies.push_back(options.references[i]);
            placements.push_back(modelmaking::DrawCopyPlacement(options.seed, static_cast<std::uint32_t>(copies.size()),
                                                                options.turned[i]));
        }
    trials = copies.size();
    const auto load = [&](std::size_t index, const modelmaking::ScanLabel& label, std::string& message) {
        return LoadPicture(options, label, placements[index], message);
    };
    return modelmaking::CalibrateWithTrials(options.header, copies, records, load, error);
}

bool ChooseThreshold(Options& options, const tools::PrivateTemporaryFolder& temporary,
                     const std::vector<modelmaking::CornerRecords>& records) {
    std::string error;
    std::size_t trials = 0;
    const std::optional<modelmaking::Calibration> calibration =
        options.pictures ? CalibratePictures(options, records, trials, error)
                         : CalibrateScans(options, temporary, records, trials, error);
    if (!calibration) {
        Say(tools::CalibrationFailed(error));
        return false;
    }
    std::fputs(tools::CalibrationTable(*calibration).c_str(), stdout);
    const modelmaking::ThresholdChoice& choice = calibration->choice;
    if (!choice.chosen) {
        Say(tools::NoThresholdChosen(*choice.reason));
        return false;
    }
    std::printf("%s\n", tools::ThresholdChosen(choice, trials).c_str());
    options.header.threshold = static_cast<std::int16_t>(*choice.chosen);
    return true;
}

// The model file, and from the same references read again its feature file (unless
// --no-features), are both written whole, then put in place as a pair (FilePair.h); a
// failure on either leaves the earlier pair as it was.
bool WritePair(const Options& options, const tools::PrivateTemporaryFolder& temporary, tools::ReplacementFile& model,
               tools::ReplacementFile* features, const std::vector<modelmaking::CornerRecords>& records) {
    const std::optional<std::string> bytes = engine::EncodeModelFile(options.header, modelmaking::Flatten(records));
    if (!bytes) {
        Say(tools::RecordsDoNotFit(tools::OneLine(options.out)));
        return false;
    }
    std::string error;
    const auto load = [&](std::size_t index, std::string& message) {
        return LoadReference(options, temporary, index, message);
    };
    // Pictures give no second scan of a face: a copy of each laid otherwise on the glass is
    // tried instead, beside the copies the corners' calibration lays.
    tools::ReferenceLoader copy;
    if (options.pictures)
        copy = [&](std::size_t index, std::string& message) {
            const auto n = static_cast<std::uint32_t>(options.references.size() * kCopiesPerView + index + 1);
            return LoadPicture(options, options.references[index],
                               modelmaking::DrawCopyPlacement(options.seed, n, options.turned[index]), message);
        };
    recognition::LimitsChoice limits;
    if (!model.Write(*bytes, error) ||
        (features && !tools::WriteFeatureFile(*features, options.references, options.turned, load, copy,
                                              engine::DigestOf(*bytes), limits, error)) ||
        !tools::ReplacePair(model, features, features::FeatureFilePath(options.out), error)) {
        Say(error);
        return false;
    }
    if (features) std::printf("%s\n", tools::SecondLookLimits(limits).c_str());
    return true;
}

int Run(Options& options) {
    const tools::PrivateTemporaryFolder temporary;
    // Made first, so an unwritable target is reported before the scans are
    // measured; the target itself changes only at the end.
    std::string error;
    std::optional<tools::ReplacementFile> file = tools::ReplacementFile::Create(options.out, error);
    std::optional<tools::ReplacementFile> features =
        file && !options.noFeatures ? tools::ReplacementFile::Create(features::FeatureFilePath(options.out), error)
                                    : std::nullopt;
    if (!file || (!options.noFeatures && !features)) {
        Say(error);
        return tools::kExitFileError;
    }
    std::vector<modelmaking::CornerRecords> records;
    if (!MeasureReferences(options, temporary, records)) return tools::kExitFileError;
    if (options.calibrate && !ChooseThreshold(options, temporary, records)) return tools::kExitFileError;
    if (!WritePair(options, temporary, *file, features ? &*features : nullptr, records)) return tools::kExitFileError;
    std::map<std::int32_t, int> views;
    for (const modelmaking::ScanLabel& label : options.references) ++views[label.id];
    std::printf("%s\n",
                tools::ModelWritten(records.size() * 4, views, static_cast<std::uint16_t>(options.header.threshold),
                                    options.calibrate, tools::OneLine(options.out))
                    .c_str());
    return tools::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    const tools::ToolApplication application(argc, argv);
    tools::InstallSignalCleanup();
    return tools::ToolMain(kProgram, tools::Words(tools::kMakeModelHelp).c_str(), kOptions, argc, argv, Interpret,
                           [](Options& options) { return Run(options); });
}
