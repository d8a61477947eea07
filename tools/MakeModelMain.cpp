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
#include "modelmaking/ReferenceScan.h"
#include "tools/ReplacementFile.h"
#include "tools/SignalCleanup.h"
#include "tools/ToolFiles.h"

namespace {

constexpr const char* kProgram = "notaro-make-model";

constexpr const char* kHelp =
    "Usage: notaro-make-model --out FILE.ezm --bill-width N --bill-height N\n"
    "           [--no-size-check] [--corners N] [--grid WxH] [--colour]\n"
    "           [--threshold N | --calibrate] ID:SIDE:ORIENT:SCAN.tif...\n"
    "\n"
    "Measures the four corners of the bill on each reference scan and writes\n"
    "them, labelled with the denomination ID and the SIDE and ORIENT labels\n"
    "(0 to 255), as the currency's model file. The file is replaced only when\n"
    "every scan was measured.\n"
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
    "  -h, --help          show this text\n"
    "  --version           show the version\n"
    "\n"
    "Exit status: 0 when the file was written, 1 when a scan could not be read\n"
    "or was refused or the file could not be written, 2 on bad usage.\n";

struct Options {
    std::string out;
    engine::ModelHeader header;
    bool calibrate = false;
    std::vector<modelmaking::ScanLabel> scans;
};

constexpr tools::OptionSpec kOptions[] = {
    {"out", true},  {"bill-width", true}, {"bill-height", true}, {"no-size-check", false}, {"corners", true},
    {"grid", true}, {"colour", false},    {"threshold", true},   {"calibrate", false},
};

Options Interpret(const tools::Arguments& arguments) {
    Options options;
    std::string width, height, corners, grid, threshold;
    bool noSizeCheck = false, colour = false;
    for (const auto& [name, value] : arguments.options) {
        if (name == "out")
            options.out = value;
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
    if (options.out.empty()) throw tools::UsageError("--out FILE.ezm is required");
    if (width.empty() || height.empty()) throw tools::UsageError("--bill-width and --bill-height are required");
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
        throw tools::UsageError("--threshold and --calibrate exclude each other");
    if (!threshold.empty()) {
        // Written as a signed 16-bit number and read back as unsigned.
        const auto t = tools::ParseInteger(threshold, 1, UINT16_MAX, "--threshold");
        h.threshold = static_cast<std::int16_t>(static_cast<std::uint16_t>(t));
    }
    if (options.scans.empty()) throw tools::UsageError("no reference scan given");
    if (options.calibrate && options.scans.size() < 2)
        throw tools::UsageError("--calibrate needs at least two reference scans");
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
        if (!image) problem = tools::FailureReason(temporary, "not a readable 1-bit or 24-bit TIFF scan");
    }
    if (!image) {
        error = name + ": The generated TIFF file could not be read! (" + *problem + ")";
        return std::nullopt;
    }
    const int depthNeeded = options.header.colour ? 24 : 1;
    if (image->depth != depthNeeded) {
        error = name + ": refused: a " + std::to_string(image->depth) + "-bit scan, but this currency needs " +
                std::to_string(depthNeeded) + "-bit scans" + (options.header.colour ? "" : " (or give --colour)");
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
            std::fprintf(stderr,
                         "%s: %s: refused: the bill found on it does not have the size "
                         "%d x %d hundredths of an inch\n",
                         kProgram, tools::OneLine(label.path).c_str(), std::abs(options.header.billwidth),
                         options.header.billheight);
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
        std::fprintf(stderr, "%s: calibration failed: %s\n", kProgram, error.c_str());
        return false;
    }
    std::fputs(modelmaking::FormatCalibration(*calibration).c_str(), stdout);
    if (!calibration->chosen) {
        std::fprintf(stderr, "%s: every threshold tried names a reference scan wrongly; no file written\n", kProgram);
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
        std::fprintf(stderr, "%s: %s: the records do not fit the model header\n", kProgram, options.out.c_str());
        return false;
    }
    std::string error;
    if (!file.Write(*bytes, error) || !file.Commit(error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return false;
    }
    return true;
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
    return tools::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    tools::InstallSignalCleanup();
    return tools::ToolMain(kProgram, kHelp, kOptions, argc, argv, Interpret,
                           [](Options& options) { return Run(options); });
}
