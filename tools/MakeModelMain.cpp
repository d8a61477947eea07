// SPDX-License-Identifier: GPL-3.0-or-later
// notaro-make-model: makes a currency's model file from labelled reference scans, or
// from pictures of the bills laid on the glass as the scanner would deliver them.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Currency.h"
#include "engine/DenominationSizes.h"
#include "engine/ModelFile.h"
#include "features/FeatureFile.h"
#include "features/FeatureSet.h"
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
// Copies of each view of each picture, laid anywhere on the strip, that the second look's
// limits are chosen on.
constexpr int kTrialCopiesPerView = 2;
constexpr int kDefaultAllowance = 50;

struct Options {
    std::string out;
    engine::ModelHeader header;
    bool calibrate = false;
    bool pictures = false;
    bool noFeatures = false;
    std::uint32_t seed = 1;
    int room = 0;  // with pictures: the allowance the model states beyond each bill
    // Each denomination's bill size, hundredths of an inch: --bill-size, else --bill-width
    // and --bill-height (with pictures the bill's own, else the size the model states).
    std::map<std::int32_t, tools::DenominationBillSize> sizes;
    std::vector<modelmaking::ScanLabel> references;
    std::vector<bool> turned;  // with pictures: references[i] is its picture turned round
};

constexpr tools::OptionRule kOptions[] = {
    {"out", true},       {"bill-width", true}, {"bill-height", true},  {"no-size-check", false}, {"corners", true},
    {"grid", true},      {"colour", false},    {"threshold", true},    {"calibrate", false},     {"pictures", false},
    {"allowance", true}, {"seed", true},       {"no-features", false}, {"bill-size", true},
};

// The size of each denomination among the references; a --bill-size of one without a
// reference, or a denomination left without any size, is a usage error.
void InterpretSizes(Options& options, const std::string& width, const std::string& height,
                    const std::vector<std::string>& billSizes) {
    for (const std::string& text : billSizes) {
        const tools::DenominationBillSize size = tools::ParseBillSize(text);
        if (!options.sizes.emplace(size.id, size).second)
            throw tools::UsageError(
                tools::Words(tools::Tools::tr("--bill-size is given twice for %1"), {std::to_string(size.id)}));
        const bool referenced = std::any_of(options.references.begin(), options.references.end(),
                                            [&](const modelmaking::ScanLabel& l) { return l.id == size.id; });
        if (!referenced)
            throw tools::UsageError(
                tools::Words(tools::Tools::tr("--bill-size %1: no reference of the denomination %2 is given"),
                             {text, std::to_string(size.id)}));
    }
    const bool everyOneSized =
        std::all_of(options.references.begin(), options.references.end(),
                    [&](const modelmaking::ScanLabel& l) { return options.sizes.contains(l.id); });
    if (width.empty() != height.empty() || (width.empty() && (billSizes.empty() || !everyOneSized)))
        throw tools::UsageError(
            billSizes.empty()
                ? tools::Words(tools::Tools::tr("--bill-width and --bill-height are required"))
                : tools::Words(tools::Tools::tr(
                      "--bill-width and --bill-height are required, unless every denomination has its --bill-size")));
    if (!width.empty()) {
        const int billWidth = static_cast<int>(tools::ParseInteger(width, 1, INT16_MAX, "--bill-width"));
        const int billHeight = static_cast<int>(tools::ParseInteger(height, 1, INT16_MAX, "--bill-height"));
        for (const modelmaking::ScanLabel& l : options.references)
            options.sizes.try_emplace(l.id, tools::DenominationBillSize{l.id, billWidth, billHeight});
    }
    for (const auto& [id, size] : options.sizes)
        if (size.width + options.room > INT16_MAX || size.height + options.room > INT16_MAX)
            throw tools::UsageError(tools::Words(
                tools::Tools::tr("--bill-width and --bill-height with --allowance must stay below 32768")));
}

// The largest width and height stated, so that the scan covers every note.
std::pair<int, int> LargestStated(const Options& options) {
    int width = 0, height = 0;
    for (const auto& [id, size] : options.sizes) {
        width = std::max(width, size.width + options.room);
        height = std::max(height, size.height + options.room);
    }
    return {width, height};
}

Options Interpret(const tools::Arguments& arguments) {
    Options options;
    std::string width, height, corners, grid, threshold, allowance, seed;
    std::vector<std::string> billSizes;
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
        else if (name == "bill-size")
            billSizes.push_back(value);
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
    if (!options.pictures && (!allowance.empty() || !seed.empty()))
        throw tools::UsageError(tools::Words(tools::Tools::tr("--allowance and --seed go with --pictures")));
    options.room = options.pictures && !allowance.empty()
                       ? static_cast<int>(tools::ParseInteger(allowance, 0, 200, "--allowance"))
                       : (options.pictures ? kDefaultAllowance : 0);
    InterpretSizes(options, width, height, billSizes);
    engine::ModelHeader& h = options.header;
    const auto [largestWidth, largestHeight] = LargestStated(options);
    h.billwidth = static_cast<std::int16_t>(noSizeCheck ? -largestWidth : largestWidth);
    h.billheight = static_cast<std::int16_t>(largestHeight);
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
    // Each denomination's glass is measured against the limits before any picture is read.
    if (options.pictures)
        for (const auto& [id, size] : options.sizes) {
            const modelmaking::Glass glass = modelmaking::GlassFor(h, size.width, size.height);
            if (const auto limit = modelmaking::ExceededLimit(0, 0, glass); limit != modelmaking::GlassLimit::None)
                throw tools::UsageError(tools::GlassTooLarge(limit));
        }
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

// The header a denomination's references are measured with: its own size stated.
engine::ModelHeader HeaderFor(const Options& options, std::int32_t id) {
    engine::ModelHeader header = options.header;
    const tools::DenominationBillSize& size = options.sizes.at(id);
    const int width = size.width + options.room;
    header.billwidth = static_cast<std::int16_t>(options.header.billwidth < 0 ? -width : width);
    header.billheight = static_cast<std::int16_t>(size.height + options.room);
    return header;
}

// Each denomination's stated size, where the notes differ in size; else none.
std::vector<engine::DenominationSize> StatedSizes(const Options& options) {
    std::vector<engine::DenominationSize> sizes;
    for (const auto& [id, size] : options.sizes)
        sizes.push_back({id, static_cast<std::int16_t>(size.width + options.room),
                         static_cast<std::int16_t>(size.height + options.room)});
    const bool oneSize = std::all_of(sizes.begin(), sizes.end(), [&](const engine::DenominationSize& s) {
        return s.width == sizes.front().width && s.height == sizes.front().height;
    });
    if (oneSize) sizes.clear();
    return sizes;
}

// The glass a picture of that label is laid on: its denomination's size.
modelmaking::Glass GlassOf(const Options& options, const modelmaking::ScanLabel& label) {
    const tools::DenominationBillSize& size = options.sizes.at(label.id);
    return modelmaking::GlassFor(options.header, size.width, size.height);
}

std::optional<modelmaking::Picture> DecodePicture(const modelmaking::ScanLabel& label, std::string& error) {
    std::string reason;
    std::optional<modelmaking::Picture> picture = tools::LoadPicture(label.path, reason);
    if (!picture) error = tools::UnreadableReference(tools::OneLine(label.path), reason);
    return picture;
}

// Lays a decoded picture on the glass at its denomination's size, as `placement` says.
std::optional<imagefile::ScanImageData> LayPicture(const Options& options, const modelmaking::ScanLabel& label,
                                                   const modelmaking::Picture& picture,
                                                   const modelmaking::Placement& placement, std::string& error) {
    imagefile::ScanImageData scan = modelmaking::RenderOnGlass(picture, GlassOf(options, label), placement);
    if (!scan.held()) {
        error = tools::UnreadableReference(tools::OneLine(label.path),
                                           tools::Words(tools::Tools::tr("the picture is empty")));
        return std::nullopt;
    }
    return scan;
}

// Reads a picture and lays it on the glass at its denomination's size, as `placement` says.
std::optional<imagefile::ScanImageData> LoadPicture(const Options& options, const modelmaking::ScanLabel& label,
                                                    const modelmaking::Placement& placement, std::string& error) {
    const std::optional<modelmaking::Picture> picture = DecodePicture(label, error);
    if (!picture) return std::nullopt;
    return LayPicture(options, label, *picture, placement, error);
}

std::optional<imagefile::ScanImageData> LoadReference(const Options& options,
                                                      const tools::PrivateTemporaryFolder& temporary, std::size_t index,
                                                      std::string& error) {
    const modelmaking::ScanLabel& label = options.references[index];
    if (!options.pictures) return LoadScan(options, temporary, label, error);
    return LoadPicture(options, label, {.turned = options.turned[index]}, error);
}

enum class Measured {
    Taken,
    Refused,      // a reference was refused, with the message
    EdgesMissed,  // with the size check, the engine misses some bill's edges
};

// Reads, checks and measures the references one at a time, keeping only their records;
// a message naming the first one refused. Every reference is checked even once the
// edges of one were missed, so that none too large goes in without the size check. A
// picture lies where it is laid, so one whose corners show nothing in the scan's mode is
// only left out of the corner model (its features still serve), with a warning.
Measured MeasureReferences(const Options& options, const tools::PrivateTemporaryFolder& temporary,
                           std::vector<modelmaking::CornerRecords>& records, bool warn, std::string& edgesMissedOn) {
    bool missed = false;
    std::set<std::string> warned;  // a picture taken both ways round is warned of once
    const auto warnOnce = [&](const std::string& name, const std::string& message) {
        if (warn && warned.insert(name).second) Say(message);
    };
    std::vector<modelmaking::ScanLabel> measured;  // the labels of `records`
    for (std::size_t i = 0; i < options.references.size(); ++i) {
        const modelmaking::ScanLabel& label = options.references[i];
        std::string error;
        std::optional<imagefile::ScanImageData> image = LoadReference(options, temporary, i, error);
        if (!image) {
            Say(error);
            return Measured::Refused;
        }
        const engine::ModelHeader header = HeaderFor(options, label.id);
        const modelmaking::ReferenceScan scan{label, std::move(*image)};
        const modelmaking::ReferenceInspection inspection =
            modelmaking::InspectReference(header, scan, options.pictures);
        const std::string name = tools::OneLine(label.path);
        const std::optional<modelmaking::ReferenceFault> fault = inspection.fault;
        using modelmaking::ReferenceFault;
        std::optional<modelmaking::CornerRecords> made;
        if (!fault) made = modelmaking::MakeRecordsFor(header, scan);
        if (made) {
            const tools::DenominationBillSize& size = options.sizes.at(label.id);
            if (!inspection.found && header.billwidth > 0) warnOnce(name, tools::NoEdgeFound(name));
            if (inspection.shortOfStated)
                warnOnce(name, options.pictures
                                   ? tools::PictureShortOfItsSize(name, inspection, size.width, size.height)
                                   : tools::ShortOfStatedSize(name, inspection, header));
            records.push_back(std::move(*made));
            measured.push_back(label);
        } else if (!fault || *fault == ReferenceFault::EdgesNotLocated) {
            if (!missed) edgesMissedOn = name;
            missed = true;
        } else if (options.pictures && (*fault == ReferenceFault::NoBill || *fault == ReferenceFault::EmptyCorners)) {
            warnOnce(name, tools::LeftOutOfTheCorners(name, inspection));
        } else {
            Say(tools::RefusedReference(name, inspection, header));
            return Measured::Refused;
        }
    }
    if (missed) return Measured::EdgesMissed;
    // Pictures of two denominations whose corners agree in the scan's mode (notes of one
    // currency share their corner print, and at 100 dpi little else shows there) leave the
    // corners nothing to tell them by: both are left out of the corner model, and the second
    // look, which sees the whole note, tells them apart or says that it cannot.
    while (const auto pair = modelmaking::FindDuplicateAcrossLabels(measured, records)) {
        const modelmaking::ScanLabel &a = measured[pair->first], &b = measured[pair->second];
        const std::string first = tools::OneLine(a.path), second = tools::OneLine(b.path);
        if (!options.pictures || options.noFeatures) {
            Say(tools::SameBillTwice(first, a.id, second, b.id));
            return Measured::Refused;
        }
        warnOnce(first + '\n' + second, tools::CornersAlike(first, a.id, second, b.id));
        for (const std::size_t k : {pair->second, pair->first}) {
            measured.erase(measured.begin() + static_cast<std::ptrdiff_t>(k));
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    if (records.empty()) {
        Say(tools::NoCornersAtAll());
        return Measured::Refused;
    }
    return Measured::Taken;
}

// The same model without locating the bills' edges (as --no-size-check).
Options WithoutSizeCheck(const Options& options) {
    Options off = options;
    off.header.billwidth = static_cast<std::int16_t>(-std::abs(off.header.billwidth));
    return off;
}

std::optional<modelmaking::Calibration> CalibrateScans(const Options& options,
                                                       const tools::PrivateTemporaryFolder& temporary,
                                                       const std::vector<modelmaking::CornerRecords>& records,
                                                       std::size_t& trials, std::string& error) {
    trials = options.references.size() * modelmaking::kTrialsPerCalibratedScan;
    const auto load = [&](std::size_t index, const modelmaking::ScanLabel&, std::string& message) {
        return LoadReference(options, temporary, index, message);
    };
    return modelmaking::Calibrate(options.header, options.references, records, load, error, StatedSizes(options));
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
    return modelmaking::CalibrateWithTrials(options.header, copies, records, load, error, StatedSizes(options));
}

std::optional<modelmaking::Calibration> CalibrateWay(const Options& options,
                                                     const tools::PrivateTemporaryFolder& temporary,
                                                     const std::vector<modelmaking::CornerRecords>& records,
                                                     std::size_t& trials) {
    std::string error;
    std::optional<modelmaking::Calibration> calibration =
        options.pictures ? CalibratePictures(options, records, trials, error)
                         : CalibrateScans(options, temporary, records, trials, error);
    if (!calibration) Say(tools::CalibrationFailed(error));
    return calibration;
}

// Left-out trials a calibration names right with none wrongly; -1 when it chose nothing.
int SafelyRight(const modelmaking::Calibration& calibration) {
    return calibration.choice.chosen ? calibration.choice.run->right : -1;
}

// With `bothWays`, calibrates with the bills' edges located and without, and keeps the
// way that names more trials right with none wrongly (on a tie, the edges located).
bool ChooseThreshold(Options& options, const tools::PrivateTemporaryFolder& temporary,
                     std::vector<modelmaking::CornerRecords>& records, bool bothWays) {
    std::size_t trials = 0;
    std::optional<modelmaking::Calibration> calibration = CalibrateWay(options, temporary, records, trials);
    if (!calibration) return false;
    if (bothWays) {
        const Options off = WithoutSizeCheck(options);
        std::vector<modelmaking::CornerRecords> offRecords;
        std::string unused;
        if (MeasureReferences(off, temporary, offRecords, false, unused) != Measured::Taken) return false;
        std::optional<modelmaking::Calibration> without = CalibrateWay(off, temporary, offRecords, trials);
        if (!without) return false;
        std::fputs(tools::CalibrationTable(*calibration, tools::TableOf::EdgesLocated).c_str(), stdout);
        std::fputs(tools::CalibrationTable(*without, tools::TableOf::EdgesNotLocated).c_str(), stdout);
        const int withRight = SafelyRight(*calibration), withoutRight = SafelyRight(*without);
        const bool keep = withRight >= withoutRight;
        std::printf("%s\n", tools::SizeCheckChosen(keep, withRight, withoutRight, trials).c_str());
        if (!keep) {
            options = off;
            records = std::move(offRecords);
            calibration = std::move(without);
        }
    } else {
        std::fputs(tools::CalibrationTable(*calibration, tools::TableOf::Only).c_str(), stdout);
    }
    const modelmaking::ThresholdChoice& choice = calibration->choice;
    // Corners that name no trial, right or wrong, at the strictest thresholds still make a
    // currency: its second look names the bills (real notes in pale print, say). So do
    // corners that refuse most trials at every threshold: the few they name right show
    // nothing of how often they would name a note wrongly.
    const bool noneRight = !choice.chosen && *choice.reason == modelmaking::NoThreshold::NoneNamesRight;
    const bool fewRight = modelmaking::NamesTooFewToTrust(choice, trials);
    if ((noneRight || fewRight) && !options.noFeatures) {
        const auto safe = std::find_if(calibration->rows.begin(), calibration->rows.end(),
                                       [](const modelmaking::CalibrationRow& row) { return row.wrong == 0; });
        Say(noneRight ? tools::CornersNameNone(safe->threshold)
                      : tools::CornersNameFew(choice.run->right, trials, safe->threshold));
        options.header.threshold = static_cast<std::int16_t>(safe->threshold);
        return true;
    }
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
    // Pictures give no second scan of a face: copies of each laid anywhere on the strip, as
    // the second look must name it, are tried instead.
    // The copies of one label are asked for in turn: its picture is decoded for the first
    // and let go after the last.
    tools::CopyLoader copy;
    std::optional<modelmaking::Picture> held;
    if (options.pictures)
        copy = [&](std::size_t index, int c, std::string& message) -> std::optional<imagefile::ScanImageData> {
            const modelmaking::ScanLabel& label = options.references[index];
            if (c == 0) held = DecodePicture(label, message);
            if (!held) return std::nullopt;
            const auto n = static_cast<std::uint32_t>(index * kTrialCopiesPerView + static_cast<std::size_t>(c) + 1);
            const modelmaking::Placement placement =
                modelmaking::DrawTrialPlacement(options.seed, n, options.turned[index], GlassOf(options, label));
            std::optional<imagefile::ScanImageData> scan = LayPicture(options, label, *held, placement, message);
            if (c + 1 == kTrialCopiesPerView) held.reset();
            return scan;
        };
    // A currency whose notes differ in size keeps its sizes there, with views or without.
    std::vector<features::BillSize> sizes;
    for (const engine::DenominationSize& s : StatedSizes(options))
        sizes.push_back({s.id, static_cast<std::uint16_t>(s.width), static_cast<std::uint16_t>(s.height)});
    const std::vector<modelmaking::ScanLabel> none;
    recognition::LimitsChoice limits;
    if (!model.Write(*bytes, error) ||
        (features && !tools::WriteFeatureFile(*features, options.noFeatures ? none : options.references, options.turned,
                                              load, options.noFeatures ? nullptr : copy, kTrialCopiesPerView, sizes,
                                              engine::DigestOf(*bytes), limits, error)) ||
        !tools::ReplacePair(model, features, features::FeatureFilePath(options.out), error)) {
        Say(error);
        return false;
    }
    if (features && !options.noFeatures) std::printf("%s\n", tools::SecondLookLimits(limits).c_str());
    return true;
}

int Run(Options& options) {
    const tools::PrivateTemporaryFolder temporary;
    // Made first, so an unwritable target is reported before the scans are
    // measured; the target itself changes only at the end.
    std::string error;
    std::optional<tools::ReplacementFile> file = tools::ReplacementFile::Create(options.out, error);
    // Notes of several sizes keep their sizes in the .ezf, with --no-features too.
    const bool withFeatureFile = !options.noFeatures || StatedSizes(options).size() > 0;
    std::optional<tools::ReplacementFile> features =
        file && withFeatureFile ? tools::ReplacementFile::Create(features::FeatureFilePath(options.out), error)
                                : std::nullopt;
    if (!file || (withFeatureFile && !features)) {
        Say(error);
        return tools::kExitFileError;
    }
    std::vector<modelmaking::CornerRecords> records;
    std::string missedOn;
    const bool sizeCheckAsked = options.header.billwidth > 0;
    Measured measured = MeasureReferences(options, temporary, records, true, missedOn);
    if (measured == Measured::EdgesMissed) {
        Say(tools::EdgesMissed(missedOn));
        options = WithoutSizeCheck(options);
        records.clear();
        measured = MeasureReferences(options, temporary, records, false, missedOn);
    }
    if (measured != Measured::Taken) return tools::kExitFileError;
    if (options.calibrate &&
        !ChooseThreshold(options, temporary, records, sizeCheckAsked && options.header.billwidth > 0))
        return tools::kExitFileError;
    if (!WritePair(options, temporary, *file, features ? &*features : nullptr, records)) return tools::kExitFileError;
    std::map<std::int32_t, int> views;
    for (const modelmaking::CornerRecords& view : records) ++views[view[0].id];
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
