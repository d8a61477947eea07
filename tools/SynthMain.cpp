// SPDX-License-Identifier: GPL-3.0-or-later
// notaro-synth: renders the demo currency's bills as scans, in the formats a
// scanner delivers: TIFF for the dialog and the tools, PNM for SANE's pnm
// backend; with --notes, notes of the family drawn as real notes are, as scans or
// as pictures for notaro-make-model --pictures.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "imagefile/TiffWrite.h"
#include "synth/Currency.h"
#include "synth/NoteFamily.h"
#include "synth/NotePage.h"
#include "synth/Page.h"
#include "tools/CommandLine.h"
#include "tools/PnmEncode.h"
#include "tools/ReplacementFile.h"
#include "tools/ScanEffects.h"
#include "tools/SignalCleanup.h"
#include "tools/ToolApplication.h"
#include "tools/ToolFiles.h"
#include "tools/ToolText.h"

namespace {

// Draws one bill, note or blank page from the command-line options and writes it as TIFF or PNM,
// or prints what can be drawn. main hands Interpret and Run to ToolMain: Interpret turns the
// parsed arguments into Options, and Run describes the currency or has Render draw the page and
// Write save it. Broken usage rules leave Interpret as UsageError, while limits found in drawing
// reach Run as std::invalid_argument.
constexpr const char* kProgram = "notaro-synth";

// Only marked for translation here, under the context Tools; main passes it through Words. The
// ranges and defaults in the text repeat those in Options and Interpret, so a change there needs
// one here.
constexpr const char* kHelp =
    QT_TRANSLATE_NOOP("Tools",
                      "Usage: notaro-synth --denomination N [--side 0|1] [--orient 0|1] [--colour]\n"
                      "           [--effects] [--seed N] [--offset X,Y] [--skew DEG] [--noise SHARE]\n"
                      "           [--lid | --no-lid] [--lamp FACTOR] [--resolution DPI]\n"
                      "           [--notes [--series 0|1] [--wear SHARE] [--picture]]\n"
                      "           [--format tiff|pnm] --out FILE\n"
                      "   or: notaro-synth --blank [--colour] [--format tiff|pnm] --out FILE\n"
                      "   or: notaro-synth [--notes] --describe\n"
                      "\n"
                      "Renders a bill of the demo currency lying in the top-left corner of the\n"
                      "scanner glass, as a 1-bit 300 dpi scan or, with --colour, a 24-bit\n"
                      "100 dpi scan.\n"
                      "\n"
                      "  --denomination N    the bill to render (see --describe)\n"
                      "  --side 0|1          which face lies on the glass (default 0)\n"
                      "  --orient 0|1        which way round it lies (default 0)\n"
                      "  --colour            a 24-bit colour scan at 100 dpi\n"
                      "  --effects           scanner effects: noise, slight skew, offset and dark\n"
                      "                      lid margins, drawn from --seed\n"
                      "  --seed N            seed of the effects, 0 to 4294967295 (default 1)\n"
                      "  --offset X,Y        the bill's top-left pixel (default 0,0)\n"
                      "  --skew DEG          turn the bill clockwise, -45 to 45 degrees\n"
                      "  --noise SHARE       share of pixels replaced at random, 0 to 1\n"
                      "  --lid, --no-lid     show or hide the lid's dark margins\n"
                      "                      (these four set one effect each, with or without\n"
                      "                      --effects, whose drawn value they replace)\n"
                      "  --lamp FACTOR       the lamp's brightness, 0.5 to 1.5 (default 1)\n"
                      "  --resolution DPI    render at 25 to 1200 dpi instead (a picture of the\n"
                      "                      bill rather than what the scanner delivers)\n"
                      "  --notes             a note of Tessera instead, a currency drawn as real\n"
                      "                      notes are printed: an unprinted margin, pale tints,\n"
                      "                      fine lines, a size for each denomination\n"
                      "  --series 0|1        with --notes: the note's series (default 0)\n"
                      "  --wear SHARE        with --notes: how worn the note is, 0 to 1 (default 0)\n"
                      "  --picture           with --notes: the note alone in colour, cut along its\n"
                      "                      edges, at --resolution (default 300 dpi), for\n"
                      "                      notaro-make-model --pictures\n"
                      "  --blank             an empty glass: no bill at all\n"
                      "  --format tiff|pnm   TIFF (default), or PBM (1-bit) / PPM (colour)\n"
                      "  --out FILE          the file to write; it replaces only a regular file (a\n"
                      "                      symbolic link is refused)\n"
                      "  --describe          print the currency's name, bill size in hundredths\n"
                      "                      of an inch and denominations (with --notes, each\n"
                      "                      denomination's size)\n"
                      "  -h, --help          show this text\n"
                      "  --version           show the version\n"
                      "\n"
                      "Exit status: 0 when the file was written, 1 when it could not be written,\n"
                      "2 on bad usage.\n");

// With --colour, Pnm gives a PPM file and Tiff an RGB one; without it, they give PBM and bitonal
// TIFF.
enum class Format { Tiff, Pnm };

// The initial values are the defaults for options left out. An empty optional means "not given",
// which Render has to tell from a given zero: --skew 0 straightens a bill that --effects turned.
struct Options {
    bool describe = false;
    bool blank = false;
    // Stays 0 with --blank or --describe; otherwise Interpret has found it among the known
    // denominations.
    int denomination = 0;
    int side = 0;
    int orient = 0;
    bool colour = false;
    bool effects = false;
    // The one seed goes to the drawn effects, to the page and to the note.
    std::uint32_t seed = 1;
    // Single effects given by hand; they override what --effects drew.
    std::optional<std::pair<int, int>> offset;
    std::optional<double> skew, noise;
    std::optional<bool> lid;
    // Empty keeps the page's own resolution, or means 300 dpi for --picture.
    std::optional<int> resolution;
    std::optional<double> lamp;
    bool notes = false, picture = false;
    int series = 0;
    double wear = 0;
    Format format = Format::Tiff;
    std::string out;
};

// The flag tells whether the option takes a value. A name added here needs a branch in Interpret
// too, whose chain of names has no final else.
constexpr tools::OptionRule kOptions[] = {
    {"describe", false},  {"blank", false},       {"colour", false},  {"effects", false}, {"lid", false},
    {"no-lid", false},    {"denomination", true}, {"side", true},     {"orient", true},   {"seed", true},
    {"format", true},     {"out", true},          {"offset", true},   {"skew", true},     {"noise", true},
    {"resolution", true}, {"notes", false},       {"picture", false}, {"series", true},   {"wear", true},
    {"lamp", true},
};

// The denominations that can be drawn: the demo currency's, or the note family's.
std::vector<std::int32_t> Denominations(bool notes, const synth::Currency& currency) {
    if (!notes) return currency.denominations;
    std::vector<std::int32_t> ids;
    // DescribeNotes prints from the same list, so what --describe shows is what Interpret accepts.
    for (const synth::NoteDenomination& d : synth::RealisticNotes().denominations) ids.push_back(d.id);
    return ids;
}

// Works in two passes: the loop only gathers switches and texts, and the checks follow once all
// are known, so no check depends on the order of the command line. Should a name occur twice, the
// later value replaces the earlier. An empty text counts as not given.
Options Interpret(const tools::Arguments& arguments, const synth::Currency& currency) {
    Options options;
    std::string denomination, side, orient, seed, format, offset, skew, noise, resolution, series, wear, lamp;
    for (const auto& [name, value] : arguments.options) {
        if (name == "describe")
            options.describe = true;
        else if (name == "blank")
            options.blank = true;
        else if (name == "colour")
            options.colour = true;
        else if (name == "effects")
            options.effects = true;
        else if (name == "lid" || name == "no-lid")
            options.lid = name == "lid";
        else if (name == "denomination")
            denomination = value;
        else if (name == "side")
            side = value;
        else if (name == "orient")
            orient = value;
        else if (name == "seed")
            seed = value;
        else if (name == "format")
            format = value;
        else if (name == "out")
            options.out = value;
        else if (name == "offset")
            offset = value;
        else if (name == "skew")
            skew = value;
        else if (name == "noise")
            noise = value;
        else if (name == "resolution")
            resolution = value;
        else if (name == "notes")
            options.notes = true;
        else if (name == "picture")
            options.picture = true;
        else if (name == "series")
            series = value;
        else if (name == "wear")
            wear = value;
        else if (name == "lamp")
            lamp = value;
    }
    if (!arguments.operands.empty())
        throw tools::UsageError(
            tools::Words(tools::Tools::tr("unexpected argument '%1'"), {arguments.operands.front()}));
    // --describe needs neither --out nor a bill, so it returns ahead of those checks. Values given
    // beside it are not parsed, but the switches are already set, and Run still looks at --notes.
    if (options.describe) return options;
    if (options.out.empty()) throw tools::UsageError(tools::Words(tools::Tools::tr("--out FILE is required")));
    // Equal sides mean that both or neither were given: --blank with --denomination compares true
    // with true, and neither of them false with false.
    if (options.blank == !denomination.empty())
        throw tools::UsageError(tools::Words(tools::Tools::tr("give either --denomination N or --blank")));
    if (!denomination.empty()) {
        // The range is the whole of int32, so an unknown number gets the message below that points
        // to --describe rather than one about a range.
        options.denomination =
            static_cast<int>(tools::ParseInteger(denomination, INT32_MIN, INT32_MAX, "--denomination"));
        // The loop has ended, so options.notes is final and --notes may stand after
        // --denomination.
        const std::vector<std::int32_t> known = Denominations(options.notes, currency);
        if (std::find(known.begin(), known.end(), options.denomination) == known.end())
            throw tools::UsageError(
                tools::Words(tools::Tools::tr("the currency has no bill of %1 (see --describe)"), {denomination}));
    }
    if (!side.empty()) options.side = static_cast<int>(tools::ParseInteger(side, 0, 1, "--side"));
    if (!orient.empty()) options.orient = static_cast<int>(tools::ParseInteger(orient, 0, 1, "--orient"));
    if (!seed.empty()) options.seed = static_cast<std::uint32_t>(tools::ParseInteger(seed, 0, UINT32_MAX, "--seed"));
    if (!offset.empty()) {
        // Splits at the first comma: "30,12" gives x 30 and y 12. A second comma would stay in the
        // y part for ParseInteger to judge.
        const auto comma = offset.find(',');
        if (comma == std::string::npos)
            throw tools::UsageError(tools::Words(tools::Tools::tr("--offset is X,Y in pixels, not '%1'"), {offset}));
        options.offset = {static_cast<int>(tools::ParseInteger(offset.substr(0, comma), 0, 10000,
                                                               tools::Words(tools::Tools::tr("the x offset")))),
                          static_cast<int>(tools::ParseInteger(offset.substr(comma + 1), 0, 10000,
                                                               tools::Words(tools::Tools::tr("the y offset"))))};
    }
    if (!skew.empty()) options.skew = tools::ParseDecimal(skew, -45, 45, "--skew");
    if (!noise.empty()) options.noise = tools::ParseDecimal(noise, 0, 1, "--noise");
    if (!resolution.empty())
        options.resolution = static_cast<int>(tools::ParseInteger(resolution, 25, 1200, "--resolution"));
    if (!lamp.empty()) options.lamp = tools::ParseDecimal(lamp, 0.5, 1.5, "--lamp");
    // Goes by the texts, not the values, so --series 0 without --notes is refused although 0 is
    // the default.
    if (!options.notes && (options.picture || !series.empty() || !wear.empty()))
        throw tools::UsageError(tools::Words(tools::Tools::tr("--series, --wear and --picture go with --notes")));
    if (options.notes && options.blank)
        throw tools::UsageError(tools::Words(tools::Tools::tr("give either --notes or --blank")));
    if (!series.empty()) options.series = static_cast<int>(tools::ParseInteger(series, 0, 1, "--series"));
    if (!wear.empty()) options.wear = tools::ParseDecimal(wear, 0, 1, "--wear");
    // Without --format the text is empty and the default, Format::Tiff, stays.
    if (format == "pnm")
        options.format = Format::Pnm;
    else if (!format.empty() && format != "tiff")
        throw tools::UsageError(tools::Words(tools::Tools::tr("--format is tiff or pnm, not '%1'"), {format}));
    return options;
}

// Prints the name and denominations lines in the same form as Describe, then a size line for each
// note, as notes differ in size.
void DescribeNotes() {
    const synth::NoteFamily& family = synth::RealisticNotes();
    std::printf("name %s\n", family.name.c_str());
    std::printf("denominations");
    for (const synth::NoteDenomination& d : family.denominations) std::printf(" %d", d.id);
    std::printf("\n");
    // A second pass, so that all the ids stand on one line ahead of the sizes.
    for (const synth::NoteDenomination& d : family.denominations)
        std::printf("size %d %dx%d series %d\n", d.id, d.width, d.height, d.series);
}

// One size serves every bill of this currency, so it is printed once, ahead of the denominations.
void Describe(const synth::Currency& currency) {
    std::printf("name %s\n", currency.name.c_str());
    std::printf("bill-width %d\nbill-height %d\n", currency.billWidth, currency.billHeight);
    std::printf("denominations");
    for (int d : currency.denominations) std::printf(" %d", d);
    std::printf("\n");
}

// Builds the page options in layers, each replacing part of the one before: defaults, resolution,
// drawn effects, then single effects given by hand. The order matters, because ApplyScanEffects
// works out its largest offset from page.resolution and overwrites the offsets, skew, noise and
// lid margins.
synth::Page Render(const Options& options, const synth::Currency& currency) {
    const synth::NoteFamily& family = synth::RealisticNotes();
    // A picture has no glass around the note, so it returns before any page options are made.
    // Colour, orientation, the scanner effects and the lamp play no part in it.
    if (options.picture)
        return synth::RenderNotePicture(family, options.denomination, options.side,
                                        {options.series, options.wear, options.seed}, options.resolution.value_or(300));
    // The strip the dialog scans for a model of the notes made with --pictures (its allowance of half an inch).
    synth::PageOptions page = options.notes ? synth::NoteStripOptions(family, options.colour, 50)
                                            : synth::DefaultPageOptions(currency, options.colour);
    if (options.resolution) {
        // The glass keeps its size in inches.
        page.pageWidth = page.pageWidth * *options.resolution / page.resolution;
        page.pageHeight = page.pageHeight * *options.resolution / page.resolution;
        // Set last, because both lines above divide by the old value: a page 850 pixels wide at
        // 100 dpi becomes 850 * 300 / 100 = 2550 at 300 dpi. Multiplying first keeps the integer
        // division from losing more than a fraction of a pixel.
        page.resolution = *options.resolution;
    }
    page.denomination = options.denomination;
    page.side = options.side;
    page.orient = options.orient;
    // At 300 dpi the drawn offsets reach 0.25 * 300 = 75 pixels, at 100 dpi 25. When the lid
    // shows, the x offset is raised to at least kAlwaysClearedPixels, but an --offset given by
    // hand replaces that too.
    if (options.effects) tools::ApplyScanEffects(page, options.seed);
    // Needed apart from the call above, which runs only with --effects: noise asked for by --noise
    // alone is driven by this seed as well.
    page.seed = options.seed;
    if (options.offset) {
        page.offsetX = options.offset->first;
        page.offsetY = options.offset->second;
    }
    // value_or keeps what the defaults or the drawn effects set when an option is left out, so
    // --noise 0 removes drawn noise while no --noise leaves it.
    page.skewDegrees = options.skew.value_or(page.skewDegrees);
    page.noise = options.noise.value_or(page.noise);
    page.lidMargins = options.lid.value_or(page.lidMargins);
    page.brightness = options.lamp.value_or(page.brightness);
    if (options.notes)
        return synth::RenderNotePage(synth::RealisticNotes(), {options.series, options.wear, options.seed}, page);
    // Interpret refuses --blank with --notes, so a blank page is always made from the demo
    // currency's page options.
    return options.blank ? synth::BlankPage(page) : synth::RenderBillPage(currency, page);
}

// Saves the page through a temporary file that Commit puts in place of options.out. The flag
// written carries the outcome from step to step: once it is false the later steps are skipped, and
// the message left in error is the one printed.
bool Write(const Options& options, const synth::Page& page) {
    // Made before any writing and kept to the end of the function, since WriteFailureReason is
    // given it after a failed TIFF write.
    const tools::PrivateTemporaryFolder temporary;
    std::string error;
    std::optional<tools::ReplacementFile> file = tools::ReplacementFile::Create(options.out, error);
    bool written = file.has_value();
    if (written && options.format == Format::Pnm) {
        // This path encodes in memory, and file->Write fills in error itself. The TIFF writers
        // take a path and return only a status, so their reason is put together afterwards.
        written = file->Write(page.colour ? tools::EncodePpm(page.width, page.height, page.pixels)
                                          : tools::EncodePbm(page.width, page.height, page.pixels),
                              error);
    } else if (written) {
        // The sizes and the dpi go to the TIFF writers as 16-bit numbers, so each has to be at
        // most 65535.
        const auto width = static_cast<std::uint16_t>(page.width);
        const auto height = static_cast<std::uint16_t>(page.height);
        const auto dpi = static_cast<std::uint16_t>(page.resolution);
        const char* path = file->TempPath().c_str();
        // Photometric 0 (WhiteIsZero): a set bit is black, as in the page.
        written = page.colour ? WriteRgbTiff(path, width, height, dpi, dpi, page.pixels.data(), 1, false) == 1
                              : WriteBitonalTiff(path, width, height, dpi, dpi, 0, page.pixels.data(), 1, false) == 1;
        if (!written)
            error = options.out + ": " +
                    tools::WriteFailureReason(temporary, file->TempPath(),
                                              tools::Words(tools::Tools::tr("the TIFF file could not be written")));
    }
    // Reached with written still true only after a complete write, so a partial file is never
    // committed.
    if (written) written = file->Commit(error);
    if (!written) std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
    return written;
}

// Chooses the exit status: kExitOk after a description or a written file, kExitUsage when the
// generator refuses the options, kExitFileError when Write fails.
int Run(const Options& options, const synth::Currency& currency) {
    if (options.describe) {
        if (options.notes) {
            DescribeNotes();
            return tools::kExitOk;
        }
        Describe(currency);
        return tools::kExitOk;
    }
    synth::Page page;
    try {
        // Only the drawing stands inside the try block, so an std::invalid_argument from Write
        // would not be reported as bad usage. Write has not run yet, so a refusal here leaves the
        // output file untouched.
        page = Render(options, currency);
    } catch (const std::invalid_argument& error) {
        // The generator's own limits, such as a bill pushed off the page.
        tools::ReportUsageError(kProgram, error.what());
        return tools::kExitUsage;
    }
    return Write(options, page) ? tools::kExitOk : tools::kExitFileError;
}

}  // namespace

// The two lambdas share one currency, so the denominations Interpret checks against are those Run
// draws from. application is a named object so that it lives until ToolMain has returned.
int main(int argc, char** argv) {
    const tools::ToolApplication application(argc, argv);
    // Comes before ToolMain, so the signals are already blocked and watched when Write makes its
    // temporary files.
    tools::InstallSignalCleanup();
    const synth::Currency& currency = synth::DemoCurrency();
    return tools::ToolMain(
        kProgram, tools::Words(kHelp).c_str(), kOptions, argc, argv,
        [&](const tools::Arguments& arguments) { return Interpret(arguments, currency); },
        [&](const Options& options) { return Run(options, currency); });
}
