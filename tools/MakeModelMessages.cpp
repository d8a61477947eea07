// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/MakeModelMessages.h"

#include <algorithm>
#include <cstdlib>

#include <QString>

#include "engine/DenominationSizes.h"
#include "tools/ToolText.h"

namespace tools {

// The help states both allowances in inches, in every language.
static_assert(engine::kFoundBeyondStatedAllowed == 15 && modelmaking::kSizeExcessAllowed == 85,
              "--help gives 0.15 and 0.85 inch");

// Words what notaro-make-model tells its user: the help, refusals and warnings about single
// references, the calibration tables and choices, and the closing summary. The functions print
// nothing and keep no state; they turn results worked out elsewhere into strings and leave it to
// the caller when to show them. A sentence passes through Tools::tr first and then Words, which
// takes the values in the order of the markers, so the first in the list is %1. Whole sentences
// are translated, not glued pieces, because word order differs between languages.
// QT_TRANSLATE_NOOP only marks the help for translation: the constant holds the English source, to
// be looked up under the context "Tools" when shown.
const char* const kMakeModelHelp =
    QT_TRANSLATE_NOOP("Tools",
                      "Usage: notaro-make-model --out FILE.ezm --bill-width N --bill-height N\n"
                      "           [--bill-size ID=WxH...] [--no-size-check] [--corners N] [--grid WxH]\n"
                      "           [--colour]\n"
                      "           [--threshold N | --calibrate] [--no-features] ID:SIDE:ORIENT:SCAN.tif...\n"
                      "   or: notaro-make-model --pictures --out FILE.ezm --bill-width N\n"
                      "           --bill-height N [--allowance N] [options above] [--seed N]\n"
                      "           ID:SIDE:ORIENT:PICTURE...\n"
                      "\n"
                      "Measures the four corners of the bill on each reference scan and writes\n"
                      "them, labelled with the denomination ID and the SIDE and ORIENT labels\n"
                      "(0 to 255), as the currency's model file. A reference on which no bill is\n"
                      "found, whose bill is larger than the size given, whose corners are nearly empty,\n"
                      "or that is nearly the same as one of another denomination is refused; the\n"
                      "file is replaced only when every reference was taken. Then the key points\n"
                      "of each whole bill go to FILE.ezf beside it, for the second look at a scan\n"
                      "whose corners name no bill.\n"
                      "\n"
                      "  --out FILE.ezm      the model file to write, with FILE.ezf beside it; each\n"
                      "                      replaces only a regular file (a symbolic link is refused)\n"
                      "  --bill-width N      the width the model states, in hundredths of an inch:\n"
                      "                      the bill's own and room for laying it on the glass;\n"
                      "                      a bill found wider by more than 0.15 inch is refused;\n"
                      "                      one found narrower is warned of, as the edge search\n"
                      "                      reaches only 0.85 inch inside the size given\n"
                      "  --bill-height N     the height the model states, likewise\n"
                      "  --bill-size ID=WxH  the width and height of the denomination ID, as\n"
                      "                      --bill-width and --bill-height give them for the\n"
                      "                      others (which may be left out when every\n"
                      "                      denomination has its own); repeatable. The model\n"
                      "                      states the largest, FILE.ezf each denomination's\n"
                      "                      own, against which a bill named is checked\n"
                      "  --no-size-check     identify without locating the bill's edges\n"
                      "  --corners N         1: match the top-left corner only; 2 to 4: corners\n"
                      "                      that must agree, less one (default 4)\n"
                      "  --grid WxH          cells of each corner grid (default 10x10)\n"
                      "  --colour            a colour currency: 24-bit 100 dpi scans; otherwise\n"
                      "                      1-bit 300 dpi scans\n"
                      "  --threshold N       allowed mean mismatch per grid cell (default 33)\n"
                      "  --calibrate         choose the threshold: identify each scan, as it is and\n"
                      "                      laid otherwise on the glass, against the others (every\n"
                      "                      label needs two scans or more); of the thresholds that\n"
                      "                      name the most right and none wrongly, take the middle\n"
                      "                      of the widest run; unless --no-size-check is given, do\n"
                      "                      so with the bills' edges located and without, and keep\n"
                      "                      the way that names more; prints the tables it chose\n"
                      "                      from and why\n"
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
                      "  --no-features       write no key points to FILE.ezf (and remove an earlier\n"
                      "                      one, unless the sizes of --bill-size differ)\n"
                      "  -h, --help          show this text\n"
                      "  --version           show the version\n"
                      "\n"
                      "Exit status: 0 when the file was written, 1 when a reference could not be\n"
                      "read or was refused or the file could not be written, 2 on bad usage.\n");

// Even this bare pattern is translated, as the spacing around a colon differs between languages.
// The reason is inserted as it comes, so it has to be readable by the user already.
std::string UnreadableReference(const std::string& file, const std::string& reason) {
    return Words(Tools::tr("%1: %2"), {file, reason});
}

// The depth asked for follows from the currency alone: 24 with colour, 1 without. Only the pattern
// for a currency without colour ends in the hint to give --colour, as the option is already in
// force in the other case. A 24-bit scan without colour thus reads "a 24-bit scan, but this
// currency needs 1-bit scans (or give --colour)".
std::string WrongDepthReference(const std::string& file, int depth, bool colourCurrency) {
    return Words(colourCurrency ? Tools::tr("%1: refused: a %2-bit scan, but this currency needs %3-bit scans")
                                : Tools::tr("%1: refused: a %2-bit scan, but this currency needs %3-bit scans "
                                            "(or give --colour)"),
                 {file, std::to_string(depth), colourCurrency ? "24" : "1"});
}

// Picks the sentence by the fault that the inspection recorded and fills it with the sizes the
// header states. It tests nothing itself, so it is meant for a reference already refused: given an
// inspection without a fault, it would still report one.
std::string RefusedReference(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                             const engine::ModelHeader& header) {
    using modelmaking::ReferenceFault;
    // The header's width can be negative, and the sign is no part of the size: -650 is printed as
    // 650. The height is printed as it stands.
    const std::string width = std::to_string(std::abs(header.billwidth));
    const std::string height = std::to_string(header.billheight);
    // An inspection that records no fault is worded as one on which no bill was found.
    switch (inspection.fault.value_or(ReferenceFault::NoBill)) {
    case ReferenceFault::NoBill:
        return Words(Tools::tr("%1: refused: no bill was found on it (an empty glass, or a bill too faint to find)"),
                     {file});
    case ReferenceFault::WrongSize:
        // The measured size is optional, and only with it can the refusal set both sizes side by
        // side. The last value is the allowance, 15 hundredths of an inch, the same figure the
        // help gives as 0.15 inch.
        if (inspection.found)
            return Words(
                Tools::tr("%1: refused: the bill on it measures %2 x %3 hundredths of an inch, larger than the "
                          "size given, %4 x %5, by more than %6 (or give --no-size-check)"),
                {file, std::to_string(inspection.found->width), std::to_string(inspection.found->height), width, height,
                 std::to_string(engine::kFoundBeyondStatedAllowed)});
        // Without a measurement there is nothing to read from found, so this sentence names the
        // stated size alone.
        return Words(Tools::tr("%1: refused: its bill is not the size given, %2 x %3 hundredths of an inch"),
                     {file, width, height});
    // Shares its text with the function that callers can also use directly, so a change of wording
    // there shows here too. It is the one case in this switch worded as a warning and not as a
    // refusal.
    case ReferenceFault::EdgesNotLocated: return EdgesMissed(file);
    case ReferenceFault::EmptyCorners:
        return Words(Tools::tr("%1: refused: its corners are nearly empty (%2 of 4 hold almost nothing), so it "
                               "would match an empty glass"),
                     {file, std::to_string(inspection.emptyCorners)});
    }
    // Each case above returns, so this is reached only by a fault that has no case, which gives an
    // empty message. With no default in the switch, compilers can warn when an enumerator is added
    // without a sentence of its own.
    return {};
}

// Warns of a bill found much smaller than stated; the comparison is the caller's. With 650 stated
// and 85 allowed, a bill 560 wide is 90 short and deserves this text, while one 570 wide is 80
// short and does not.
std::string ShortOfStatedSize(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                              const engine::ModelHeader& header) {
    // The values go in as measured size, allowance, stated size. A missing measurement is printed
    // as 0 x 0 instead of being read, and the stated width loses its sign as in the refusals.
    return Words(Tools::tr("%1: warning: the bill on it measures %2 x %3 hundredths of an inch, more than %4 short of "
                           "the size given, %5 x %6: a light margin or pale print at its edges scans as white; "
                           "--calibrate tells whether its corners are found better without locating its edges"),
                 {file, std::to_string(inspection.found ? inspection.found->width : 0),
                  std::to_string(inspection.found ? inspection.found->height : 0),
                  std::to_string(modelmaking::kSizeExcessAllowed), std::to_string(std::abs(header.billwidth)),
                  std::to_string(header.billheight)});
}

// Takes the bill's own size as plain numbers and not from the header, because with --pictures the
// model states that size plus the allowance: a bill of 600 x 260 with the default allowance of 50
// is stated as 650 x 310, but was laid on the glass as 600 x 260. The size laid comes first here
// and the measured one second, the reverse of the warning for scans.
std::string PictureShortOfItsSize(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                                  int billWidth, int billHeight) {
    return Words(Tools::tr("%1: warning: laid on the glass at %2 x %3 hundredths of an inch, the bill on it measures "
                           "%4 x %5: a light margin or pale print at its edges scans as white, or the picture is not "
                           "cropped to the bill's edges"),
                 {file, std::to_string(billWidth), std::to_string(billHeight),
                  std::to_string(inspection.found ? inspection.found->width : 0),
                  std::to_string(inspection.found ? inspection.found->height : 0)});
}

// The milder counterpart of the refusal for empty corners: the reference is lost to the corner
// model only and still serves the second look. The count comes from the same field of the
// inspection.
std::string LeftOutOfTheCorners(const std::string& file, const modelmaking::ReferenceInspection& inspection) {
    return Words(Tools::tr("%1: warning: laid on the glass, its corners hold almost nothing (%2 of 4), so it is left "
                           "out of the corner model; the second look still knows it"),
                 {file, std::to_string(inspection.emptyCorners)});
}

std::string NoCornersAtAll() { return Words(Tools::tr("no reference shows anything in its corners; no file written")); }

// Differs from the next message in what follows from it: this one leaves the way of working as it
// is and points to --calibrate, while the next announces that the model is made without locating
// edges.
std::string NoEdgeFound(const std::string& file) {
    return Words(Tools::tr("%1: warning: no edge of the bill is found on it: its print is pale or its margin light; "
                           "--calibrate tells whether its corners are found better without locating its edges"),
                 {file});
}

std::string EdgesMissed(const std::string& file) {
    return Words(Tools::tr("%1: warning: searched for from the size given, the bill's edges are not found; the model "
                           "is made without locating them (as --no-size-check)"),
                 {file});
}

// Each file is followed by its own denomination, and both pairs are named because either label may
// be the wrong one. The four values must stay in this order, or a file would be shown with the
// other's ID.
std::string SameBillTwice(const std::string& first, std::int32_t firstId, const std::string& second,
                          std::int32_t secondId) {
    return Words(Tools::tr("%1 (%2) and %3 (%4): refused: nearly the same bill under two denominations; is one of "
                           "them labelled wrongly?"),
                 {first, std::to_string(firstId), second, std::to_string(secondId)});
}

// Takes its values in the same order as the refusal above, but only warns: both references drop
// out of the corner model and stay known to the second look.
std::string CornersAlike(const std::string& first, std::int32_t firstId, const std::string& second,
                         std::int32_t secondId) {
    return Words(Tools::tr("%1 (%2) and %3 (%4): warning: laid on the glass, their corners are nearly the same under "
                           "two denominations, so both are left out of the corner model; the second look still "
                           "knows them"),
                 {first, std::to_string(firstId), second, std::to_string(secondId)});
}

std::string RecordsDoNotFit(const std::string& out) {
    return Words(Tools::tr("%1: the records do not fit the model header"), {out});
}

// Lists the labels that are short of scans inside one sentence. Two labels 5:0:1 and 10:1:0 with
// one scan each give "5:0:1 (1 scan), 10:1:0 (1 scan)". The list closes the sentence, so an empty
// span would leave it without an ending; call this only when at least one label is scant.
std::string TooFewScansToCalibrate(std::span<const modelmaking::ScantLabel> labels) {
    std::string scant;
    for (const modelmaking::ScantLabel& l : labels) {
        const std::string label = std::to_string(l.id) + ":" + std::to_string(l.side) + ":" + std::to_string(l.orient);
        const std::string count = std::to_string(l.scans);
        // The separator goes before each label but the first, so none trails at the end. It is
        // translated because not all scripts use this comma.
        if (!scant.empty()) scant += Words(Tools::tr(", "));
        // The singular has its own pattern with the 1 written out, so it takes only the label;
        // other counts, 0 included, use the plural.
        scant +=
            l.scans == 1 ? Words(Tools::tr("%1 (1 scan)"), {label}) : Words(Tools::tr("%1 (%2 scans)"), {label, count});
    }
    return Words(Tools::tr("--calibrate needs at least %1 scans of every label ID:SIDE:ORIENT, to leave one out and "
                           "name it by the others; fewer of %2"),
                 {std::to_string(modelmaking::kScansPerLabelToCalibrate), scant});
}

// Gives one line of headings and one for each row, and ends with a line break of its own. The text
// is built as a QString because its size counts characters: in UTF-8 bytes, a translated heading
// with accented letters would seem wider than it looks and push the columns out of line.
std::string CalibrationTable(const modelmaking::Calibration& calibration, TableOf way) {
    // Each column as wide as its heading, which the translation sets; numbers to the right.
    const QString headings[] = {Tools::tr("threshold"), Tools::tr("named right"), Tools::tr("named wrongly"),
                                Tools::tr("refused")};
    const QString chosen = Tools::tr("<- chosen");
    QString out;
    // At most one of the two titles is printed; for any other value of way the table starts at its
    // headings.
    if (way == TableOf::EdgesLocated) out += Tools::tr("with the bills' edges located:") + "\n";
    if (way == TableOf::EdgesNotLocated) out += Tools::tr("without locating the edges (as --no-size-check):") + "\n";
    out += headings[0] + "  " + headings[1] + "  " + headings[2] + "  " + headings[3] + "\n";
    for (const modelmaking::CalibrationRow& row : calibration.rows) {
        // The same index picks the value and the heading that sets its width, so both arrays must
        // keep the same order and length.
        const int values[] = {row.threshold, row.right, row.wrong, row.refused};
        for (std::size_t i = 0; i < 4; ++i) {
            if (i) out += "  ";
            // Under the heading "threshold", nine characters wide, 33 gets seven blanks in front.
            // A number wider than its heading is not cut; it only shifts the rest of its line.
            out += QString::number(values[i]).rightJustified(headings[i].size());
        }
        // When no threshold was chosen, the empty optional equals no row's threshold and no line
        // is marked.
        if (calibration.choice.chosen == row.threshold) out += "  " + chosen;
        out += "\n";
    }
    return out.toStdString();
}

// Reports which way of working won, without comparing the counts itself: edgesLocated selects the
// sentence, and the caller must have decided it from the same numbers.
std::string SizeCheckChosen(bool edgesLocated, int rightLocated, int rightNotLocated, std::size_t trials) {
    // A negative count is shown as 0. With 18 right when locating, -1 when not, and 20 trials, the
    // text reads "18 of 20 right and none wrongly, without locating them 0".
    const std::string located = std::to_string(std::max(rightLocated, 0));
    const std::string notLocated = std::to_string(std::max(rightNotLocated, 0));
    const std::string tried = std::to_string(trials);
    if (edgesLocated)
        return Words(Tools::tr("the bills' edges are located: so the corners name %1 of %2 right and none wrongly, "
                               "without locating them %3"),
                     {located, tried, notLocated});
    // The two counts change places here, as the winning way's count is the one set against the
    // trials.
    return Words(Tools::tr("the bills' edges are not located (as --no-size-check): so the corners name %1 of %2 right "
                           "and none wrongly, locating them %3"),
                 {notLocated, tried, located});
}

// Needs a choice that succeeded: run and chosen are dereferenced without a test, so an empty one
// is undefined behaviour. When nothing was chosen, NoThresholdChosen has the words.
std::string ThresholdChosen(const modelmaking::ThresholdChoice& choice, std::size_t trials) {
    const modelmaking::ThresholdRun& run = *choice.run;
    const std::string chosen = std::to_string(*choice.chosen);
    const std::string right = std::to_string(run.right);
    const std::string tried = std::to_string(trials);
    // A run of a single threshold has no middle worth naming, so it gets its own sentence. A run
    // from 30 to 36 with 33 chosen takes the other one, "the middle of 30 to 36".
    if (run.first == run.last)
        return Words(Tools::tr("threshold %1 chosen: the only threshold that names %2 of %3 left-out scans right and "
                               "none wrongly"),
                     {chosen, right, tried});
    return Words(Tools::tr("threshold %1 chosen: the middle of %2 to %3, the widest run of thresholds that name the "
                           "most left-out scans right (%4 of %5) and none wrongly"),
                 {chosen, std::to_string(run.first), std::to_string(run.last), right, tried});
}

// For a calibration that ends without a model; each of its sentences says that no file is written.
// The messages further down for corners that name few or none are for runs that go on with a
// threshold.
std::string NoThresholdChosen(modelmaking::NoThreshold reason) {
    switch (reason) {
    case modelmaking::NoThreshold::EveryOneNamesWrongly:
        return Words(Tools::tr("every threshold tried names a left-out scan wrongly; no file written"));
    case modelmaking::NoThreshold::NoneNamesRight:
        return Words(
            Tools::tr("no threshold tried names a left-out scan right: the scans of each label differ too "
                      "much from one another; no file written"));
    }
    // Catches a reason without a case of its own, so the user still learns the outcome, unlike the
    // refusals, which fall back to an empty string.
    return Words(Tools::tr("no threshold chosen; no file written"));
}

// Worded for the same finding as NoneNamesRight above, but with the opposite outcome: the
// strictest threshold is kept and the second look does the naming. The threshold passed must be
// the one kept, since it is printed as such.
std::string CornersNameNone(int threshold) {
    return Words(Tools::tr("warning: no threshold tried names a left-out scan right: the corners cannot tell these "
                           "bills apart as scanned; the strictest threshold, %1, which names none wrongly, is kept, "
                           "and the second look names the bills"),
                 {std::to_string(threshold)});
}

// What counts as too few is the caller's judgement; here the numbers are only put in, right and
// trials first and the kept threshold last.
std::string CornersNameFew(int right, std::size_t trials, int threshold) {
    return Words(Tools::tr("warning: at best the corners name %1 of %2 left-out scans right, too few to tell how "
                           "often they would name a bill wrongly; the strictest threshold, %3, which names none "
                           "wrongly, is kept, and the second look names the bills"),
                 {std::to_string(right), std::to_string(trials), std::to_string(threshold)});
}

std::string CalibrationFailed(const std::string& error) { return Words(Tools::tr("calibration failed: %1"), {error}); }

// The map keeps its keys sorted, so the denominations are listed by ascending ID whatever the
// order of the references: 4 views of 5 and 2 of 10 give "5: 4, 10: 2". The word "calibrated" sits
// inside a second full pattern, so both patterns must keep the same four markers.
std::string ModelWritten(std::size_t records, const std::map<std::int32_t, int>& viewsPerDenomination, int threshold,
                         bool calibrated, const std::string& out) {
    std::string views;
    for (const auto& [id, count] : viewsPerDenomination) {
        if (!views.empty()) views += Words(Tools::tr(", "));
        views += Words(Tools::tr("%1: %2"), {std::to_string(id), std::to_string(count)});
    }
    return Words(calibrated ? Tools::tr("%1 records, views per denomination %2; threshold %3 (calibrated); written "
                                        "to %4")
                            : Tools::tr("%1 records, views per denomination %2; threshold %3; written to %4"),
                 {std::to_string(records), views, std::to_string(threshold), out});
}

namespace {

// Gives a set number of decimals, so 1.5 with two becomes "1.50", where std::to_string would print
// six. QString::number ignores the locale, so the decimal separator is a point in every language.
std::string Fixed(double value, int decimals) { return QString::number(value, 'f', decimals).toStdString(); }

}  // namespace

// Says where the limits of the second look come from. Limits equal to a default-constructed
// AcceptLimits are taken as not chosen from the references, and the number of impostor trials then
// tells the two reasons apart.
std::string SecondLookLimits(const recognition::LimitsChoice& choice) {
    const features::AcceptLimits& l = choice.limits;
    if (l == features::AcceptLimits{} && choice.impostorTrials > 0)
        return Words(
            Tools::tr("second look: no other denomination's views came near any reference, so nothing tells "
                      "how little evidence is too little; the matcher's own limits apply"));
    // Reached with default limits only when there were no impostor trials, because the test above
    // has already returned for the others; the order of the two matters.
    if (l == features::AcceptLimits{})
        return Words(
            Tools::tr("second look: no other denomination to try each reference against, so no limits were "
                      "chosen from them; the matcher's own apply"));
    // This clause is filled in first and then goes whole into the sentence below as its last
    // value, so its markers are numbered separately from that sentence's.
    const std::string trials = Words(
        Tools::tr("chosen from %1 of %2 left-out references named and %3 impostor trials (at most %4 inliers, "
                  "%5 times)"),
        {std::to_string(choice.namedRight), std::to_string(choice.rightTrials), std::to_string(choice.impostorTrials),
         std::to_string(choice.impostorMostInliers), Fixed(choice.impostorMostMargin, 2)});
    // In "%3%" and "%4%" the second sign is a literal per cent and has to survive translation. The
    // spread and the tolerance are fractions, multiplied by 100 and printed without decimals: 0.25
    // reads "25%".
    return Words(Tools::tr("second look: a bill is named with %1 inliers or more, %2 times those of any other bill, "
                           "over %3% of its print, its size within %4%; without \"Probably\" from %5 inliers and %6 "
                           "times; %7"),
                 {std::to_string(l.fewestInliers), Fixed(l.fewestMargin, 2), Fixed(100.0 * l.fewestSpread, 0),
                  Fixed(100.0 * l.scaleTolerance, 0), std::to_string(l.sureInliers), Fixed(l.sureMargin, 2), trials});
}

std::string CannotTellApart(const recognition::Confusion& c) {
    return Words(Tools::tr("no feature file written: the second look cannot tell %1 from %2: on a reference of %1 "
                           "the best view of %2 reaches %3 inliers against %4 of %1's own, %5 times, where impostors "
                           "ask for %6; is one of them labelled wrongly?"),
                 {std::to_string(c.id), std::to_string(c.other), std::to_string(c.otherInliers),
                  std::to_string(c.ownInliers), Fixed(c.margin, 2), Fixed(c.needed, 2)});
}

}  // namespace tools
