#include "tools/MakeModelMessages.h"

#include <cstdio>
#include <cstdlib>

namespace tools {

const char* const kMakeModelHelp =
    "Usage: notaro-make-model --out FILE.ezm --bill-width N --bill-height N\n"
    "           [--no-size-check] [--corners N] [--grid WxH] [--colour]\n"
    "           [--threshold N | --calibrate] ID:SIDE:ORIENT:SCAN.tif...\n"
    "   or: notaro-make-model --pictures --out FILE.ezm --bill-width N\n"
    "           --bill-height N [--allowance N] [options above] [--seed N]\n"
    "           ID:SIDE:ORIENT:PICTURE...\n"
    "\n"
    "Measures the four corners of the bill on each reference scan and writes\n"
    "them, labelled with the denomination ID and the SIDE and ORIENT labels\n"
    "(0 to 255), as the currency's model file. A reference on which no bill is\n"
    "found, whose bill is not the size given, whose corners are nearly empty,\n"
    "or that is nearly the same as one of another denomination is refused; the\n"
    "file is replaced only when every reference was taken.\n"
    "\n"
    "  --out FILE.ezm      the model file to write\n"
    "  --bill-width N      the width the model states, in hundredths of an inch:\n"
    "                      the bill's own and room for laying it on the glass;\n"
    "                      it may exceed the bill found by up to 0.85 inch and\n"
    "                      fall short of it by up to 0.15 inch\n"
    "  --bill-height N     the height the model states, likewise\n"
    "  --no-size-check     identify without locating the bill's edges\n"
    "  --corners N         1: match the top-left corner only; 2 to 4: corners\n"
    "                      that must agree, less one (default 4)\n"
    "  --grid WxH          cells of each corner grid (default 10x10)\n"
    "  --colour            a colour currency: 24-bit 100 dpi scans; otherwise\n"
    "                      1-bit 300 dpi scans\n"
    "  --threshold N       allowed mean mismatch per grid cell (default 33)\n"
    "  --calibrate         choose the threshold: identify each scan against the\n"
    "                      others (every label needs two scans or more); of the\n"
    "                      thresholds that name the most right and none wrongly,\n"
    "                      take the middle of the widest run; prints the table\n"
    "                      it chose from and why\n"
    "  --pictures          the references are pictures of one face of one bill\n"
    "                      each, cropped to the bill, in any resolution and any\n"
    "                      format Qt reads (PNG, JPEG, TIFF, BMP); ORIENT may be\n"
    "                      * for both ways round. Each is laid at the glass's\n"
    "                      corner at the size --bill-width and --bill-height\n"
    "                      give (the bill's own size here) and scanned as the\n"
    "                      scanner would; the model states that size plus\n"
    "                      --allowance\n"
    "  --allowance N       with --pictures: hundredths of an inch added to the\n"
    "                      size the model states, room for laying a bill a\n"
    "                      little off the corner (default 50)\n"
    "  --seed N            with --pictures --calibrate: where the copies\n"
    "                      scanned for calibration lie, how skewed, lit and\n"
    "                      noisy (default 1)\n"
    "  -h, --help          show this text\n"
    "  --version           show the version\n"
    "\n"
    "Exit status: 0 when the file was written, 1 when a reference could not be\n"
    "read or was refused or the file could not be written, 2 on bad usage.\n";

std::string UnreadableReference(const std::string& file, const std::string& reason) { return file + ": " + reason; }

std::string WrongDepthReference(const std::string& file, int depth, bool colourCurrency) {
    return file + ": refused: a " + std::to_string(depth) + "-bit scan, but this currency needs " +
           (colourCurrency ? "24-bit scans" : "1-bit scans (or give --colour)");
}

std::string RefusedReference(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                             const engine::ModelHeader& header) {
    using modelmaking::ReferenceFault;
    const std::string refused = file + ": refused: ";
    switch (inspection.fault.value_or(ReferenceFault::NoBill)) {
    case ReferenceFault::NoBill:
        return refused + "no bill was found on it (an empty glass, or a bill too faint to find)";
    case ReferenceFault::WrongSize: {
        char text[320];
        if (inspection.found)
            std::snprintf(text, sizeof text,
                          "the bill on it measures %d x %d hundredths of an inch, but the size given is %d x %d; "
                          "it may exceed the bill by up to %d and fall short of it by up to %d "
                          "(or give --no-size-check)",
                          inspection.found->width, inspection.found->height, std::abs(header.billwidth),
                          header.billheight, modelmaking::kSizeExcessAllowed, modelmaking::kSizeShortfallAllowed);
        else
            std::snprintf(text, sizeof text, "its bill is not the size given, %d x %d hundredths of an inch",
                          std::abs(header.billwidth), header.billheight);
        return refused + text;
    }
    case ReferenceFault::EmptyCorners:
        return refused + "its corners are nearly empty (" + std::to_string(inspection.emptyCorners) +
               " of 4 hold almost nothing), so it would match an empty glass";
    }
    return refused;
}

std::string PictureNotCropped(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                              int billWidth, int billHeight) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "%s: refused: laid on the glass at %d x %d hundredths of an inch, the bill on it measures %d x %d; "
                  "crop the picture to the bill's edges",
                  file.c_str(), billWidth, billHeight, inspection.found ? inspection.found->width : 0,
                  inspection.found ? inspection.found->height : 0);
    return text;
}

std::string SameBillTwice(const std::string& first, std::int32_t firstId, const std::string& second,
                          std::int32_t secondId) {
    return first + " (" + std::to_string(firstId) + ") and " + second + " (" + std::to_string(secondId) +
           "): refused: nearly the same bill under two denominations; is one of them labelled wrongly?";
}

std::string RecordsDoNotFit(const std::string& out) { return out + ": the records do not fit the model header"; }

std::string TooFewScansToCalibrate(std::span<const modelmaking::ScantLabel> labels) {
    std::string text = "--calibrate needs at least " + std::to_string(modelmaking::kScansPerLabelToCalibrate) +
                       " scans of every label ID:SIDE:ORIENT, to leave one out and name it by the others; fewer of";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& l = labels[i];
        text += (i ? ", " : " ") + std::to_string(l.id) + ":" + std::to_string(l.side) + ":" +
                std::to_string(l.orient) + " (" + std::to_string(l.scans) + (l.scans == 1 ? " scan)" : " scans)");
    }
    return text;
}

std::string ThresholdChosen(const modelmaking::ThresholdChoice& choice, std::size_t trials) {
    const modelmaking::ThresholdRun& run = *choice.run;
    const std::string named = std::to_string(run.right) + " of " + std::to_string(trials);
    if (run.first == run.last)
        return "threshold " + std::to_string(*choice.chosen) + " chosen: the only threshold that names " + named +
               " left-out scans right and none wrongly";
    return "threshold " + std::to_string(*choice.chosen) + " chosen: the middle of " + std::to_string(run.first) +
           " to " + std::to_string(run.last) +
           ", the widest run of thresholds that name the most left-out scans right (" + named + ") and none wrongly";
}

std::string NoThresholdChosen(modelmaking::NoThreshold reason) {
    switch (reason) {
    case modelmaking::NoThreshold::EveryOneNamesWrongly:
        return "every threshold tried names a left-out scan wrongly; no file written";
    case modelmaking::NoThreshold::NoneNamesRight:
        return "no threshold tried names a left-out scan right: the scans of each label differ too much from one "
               "another; no file written";
    }
    return "no threshold chosen; no file written";
}

std::string CalibrationFailed(const std::string& error) { return "calibration failed: " + error; }

std::string ModelWritten(std::size_t records, const std::map<std::int32_t, int>& viewsPerDenomination, int threshold,
                         bool calibrated, const std::string& out) {
    std::string views;
    for (const auto& [id, count] : viewsPerDenomination)
        views += (views.empty() ? "" : ", ") + std::to_string(id) + ": " + std::to_string(count);
    return std::to_string(records) + " records, views per denomination " + views + "; threshold " +
           std::to_string(threshold) + (calibrated ? " (calibrated)" : "") + "; written to " + out;
}

}  // namespace tools
