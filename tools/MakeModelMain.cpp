// notaro-make-model: makes a currency's model file from labelled reference scans.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Currency.h"
#include "engine/ModelFile.h"
#include "imagefile/ScanFile.h"
#include "modelmaking/Calibration.h"
#include "tools/CommandLine.h"
#include "tools/FeatureReferences.h"
#include "modelmaking/ReferenceScan.h"
#include "tools/ReplacementFile.h"
#include "tools/SignalCleanup.h"
#include "tools/ToolApplication.h"
#include "tools/ToolFiles.h"
#include "tools/ToolText.h"

namespace {

constexpr const char* kProgram = "notaro-make-model";

constexpr const char* kHelp =
    QT_TRANSLATE_NOOP("Tools",
                      "Usage: notaro-make-model --out FILE.ezm --bill-width N --bill-height N\n"
                      "           [--no-size-check] [--corners N] [--grid WxH] [--colour]\n"
                      "           [--threshold N | --calibrate] [--no-features] ID:SIDE:ORIENT:SCAN.tif...\n"
                      "\n"
                      "Measures the four corners of the bill on each reference scan and writes\n"
                      "them, labelled with the denomination ID and the SIDE and ORIENT labels\n"
                      "(0 to 255), as the currency's model file. The file is replaced only when\n"
                      "every scan was measured. Then the key points of each whole bill go to\n"
                      "FILE.ezf beside it, for the second look at a scan whose corners name no bill.\n"
                      "\n"
                      "  --out FILE.ezm      the model file to write\n"
                      "  --bill-width N      the bill's width in hundredths of an inch\n"
                      "  --bill-height N     the bill's height in hundredths of an inch\n"
                      "  --no-size-check     identify without locating the bill's edges\n"
                      "  --corners N         1: match the top-left corner only; 2 to 4: corners\n"
                      "                      that must agree, less one (default 4)\n"
                      "  --grid WxH          cells of each corner grid (default 10x10)\n"
                      "  --colour            a colour currency: 24-bit 100 dpi scans; otherwise\n"
                      "                      1-bit 300 dpi scans\n"
                      "  --threshold N       allowed mean mismatch per grid cell (default 33)\n"
                      "  --calibrate         choose the threshold: identify each scan against the\n"
                      "                      others; of the thresholds at which none is named\n"
                      "                      wrongly, take the highest that names the most right;\n"
                      "                      prints the table it chose from\n"
                      "  --no-features       write no FILE.ezf (and remove an earlier one)\n"
                      "  -h, --help          show this text\n"
                      "  --version           show the version\n"
                      "\n"
                      "Exit status: 0 when the file was written, 1 when a scan could not be read\n"
                      "or was refused or the file could not be written, 2 on bad usage.\n");

struct Options {
    std::string out;
    engine::ModelHeader header;
    bool calibrate = false;
    bool noFeatures = false;
    std::vector<modelmaking::ScanLabel> scans;
};

constexpr tools::OptionSpec kOptions[] = {
    {"out", true},  {"bill-width", true}, {"bill-height", true}, {"no-size-check", false}, {"corners", true},
    {"grid", true}, {"colour", false},    {"threshold", true},   {"calibrate", false},     {"no-features", false},
};

Options Interpret(const tools::Arguments& arguments) {
    Options options;
    std::string width, height, corners, grid, threshold;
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
    }
    for (const std::string& operand : arguments.operands) options.scans.push_back(tools::ParseScanLabel(operand));
    if (options.out.empty()) throw tools::UsageError(tools::Words(tools::Tools::tr("--out FILE.ezm is required")));
    if (width.empty() || height.empty())
        throw tools::UsageError(tools::Words(tools::Tools::tr("--bill-width and --bill-height are required")));
    engine::ModelHeader& h = options.header;
    h.billwidth = static_cast<std::int16_t>(tools::ParseInteger(width, 1, INT16_MAX, "--bill-width"));
    h.billheight = static_cast<std::int16_t>(tools::ParseInteger(height, 1, INT16_MAX, "--bill-height"));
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
    if (options.scans.empty()) throw tools::UsageError(tools::Words(tools::Tools::tr("no reference scan given")));
    if (options.calibrate && options.scans.size() < 2)
        throw tools::UsageError(tools::Words(tools::Tools::tr("--calibrate needs at least two reference scans")));
    return options;
}

// Reads one reference scan and checks its depth; nothing, with the message.
std::optional<imagefile::ScanImageData> LoadReference(const Options& options,
                                                      const tools::PrivateTemporaryFolder& temporary,
                                                      const modelmaking::ScanLabel& label, std::string& error) {
    const std::string name = tools::OneLine(label.path);
    std::optional<std::string> problem = tools::InputProblem(label.path);
    std::optional<imagefile::ScanImageData> image;
    if (!problem) {
        image = imagefile::LoadScanFile(label.path.c_str());
        if (!image) problem = tools::FailureReason(temporary, tools::NotAScan());
    }
    if (!image) {
        error = tools::Unreadable(name, *problem);
        return std::nullopt;
    }
    const int depthNeeded = options.header.colour ? 24 : 1;
    if (image->depth != depthNeeded) {
        error = tools::Words(options.header.colour
                                 ? tools::Tools::tr("%1: refused: a %2-bit scan, but this currency needs %3-bit scans")
                                 : tools::Tools::tr("%1: refused: a %2-bit scan, but this currency needs %3-bit scans "
                                                    "(or give --colour)"),
                             {name, std::to_string(image->depth), std::to_string(depthNeeded)});
        return std::nullopt;
    }
    return image;
}

// Reads and measures the scans one at a time, keeping only their records; a
// message naming the first one refused.
bool MeasureScans(const Options& options, const tools::PrivateTemporaryFolder& temporary,
                  std::vector<modelmaking::CornerRecords>& records) {
    for (const modelmaking::ScanLabel& label : options.scans) {
        std::string error;
        std::optional<imagefile::ScanImageData> image = LoadReference(options, temporary, label, error);
        if (!image) {
            std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
            return false;
        }
        const modelmaking::ReferenceScan scan{label, std::move(*image)};
        std::optional<modelmaking::CornerRecords> made = modelmaking::MakeRecordsFor(options.header, scan);
        if (!made) {
            std::fprintf(
                stderr, "%s\n",
                tools::Words(tools::Tools::tr("%1: %2: refused: the bill found on it does not have the size "
                                              "%3 x %4 hundredths of an inch"),
                             {kProgram, tools::OneLine(label.path), std::to_string(std::abs(options.header.billwidth)),
                              std::to_string(options.header.billheight)})
                    .c_str());
            return false;
        }
        records.push_back(std::move(*made));
    }
    return true;
}

bool ChooseThreshold(Options& options, const tools::PrivateTemporaryFolder& temporary,
                     const std::vector<modelmaking::CornerRecords>& records) {
    std::string error;
    const auto load = [&](const modelmaking::ScanLabel& label, std::string& message) {
        return LoadReference(options, temporary, label, message);
    };
    const std::optional<modelmaking::Calibration> calibration =
        modelmaking::Calibrate(options.header, options.scans, records, load, error);
    if (!calibration) {
        std::fprintf(stderr, "%s\n",
                     tools::Words(tools::Tools::tr("%1: calibration failed: %2"), {kProgram, error}).c_str());
        return false;
    }
    std::fputs(modelmaking::FormatCalibration(*calibration).c_str(), stdout);
    if (!calibration->chosen) {
        std::fprintf(
            stderr, "%s\n",
            tools::Words(tools::Tools::tr("%1: every threshold tried names a reference scan wrongly; no file written"),
                         {kProgram})
                .c_str());
        return false;
    }
    std::printf("threshold %d chosen\n", *calibration->chosen);
    options.header.threshold = static_cast<std::int16_t>(*calibration->chosen);
    return true;
}

// Written through the descriptor mkstemp gave, never reopened by name.
bool WriteRecords(const Options& options, tools::ReplacementFile& file,
                  const std::vector<modelmaking::CornerRecords>& records) {
    const std::optional<std::string> bytes = engine::EncodeModelFile(options.header, modelmaking::Flatten(records));
    if (!bytes) {
        std::fprintf(
            stderr, "%s\n",
            tools::Words(tools::Tools::tr("%1: %2: the records do not fit the model header"), {kProgram, options.out})
                .c_str());
        return false;
    }
    std::string error;
    if (!file.Write(*bytes, error) || !file.Commit(error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return false;
    }
    return true;
}

// The .ezf beside the model, from the same references read again; with --no-features,
// or when it cannot be made, no .ezf of an earlier model is left to contradict the new one.
bool WriteFeatures(const Options& options, const tools::PrivateTemporaryFolder& temporary) {
    std::string error, stale;
    const auto load = [&](const modelmaking::ScanLabel& label, std::string& message) {
        return LoadReference(options, temporary, label, message);
    };
    const bool done = options.noFeatures ? tools::RemoveStaleFeatureFile(options.out, error)
                                         : tools::WriteFeatureFile(options.out, options.scans, load, error);
    if (done) return true;
    std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
    if (!options.noFeatures && !tools::RemoveStaleFeatureFile(options.out, stale))
        std::fprintf(stderr, "%s: %s\n", kProgram, stale.c_str());
    return false;
}

int Run(Options& options) {
    const tools::PrivateTemporaryFolder temporary;
    // Made first, so an unwritable target is reported before the scans are
    // measured; the target itself changes only at the end.
    std::string error;
    std::optional<tools::ReplacementFile> file = tools::ReplacementFile::Create(options.out, error);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return tools::kExitFileError;
    }
    std::vector<modelmaking::CornerRecords> records;
    if (!MeasureScans(options, temporary, records)) return tools::kExitFileError;
    if (options.calibrate && !ChooseThreshold(options, temporary, records)) return tools::kExitFileError;
    if (!WriteRecords(options, *file, records)) return tools::kExitFileError;
    if (!WriteFeatures(options, temporary)) return tools::kExitFileError;
    return tools::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    const tools::ToolApplication application(argc, argv);
    tools::InstallSignalCleanup();
    return tools::ToolMain(kProgram, tools::Words(kHelp).c_str(), kOptions, argc, argv, Interpret,
                           [](Options& options) { return Run(options); });
}
