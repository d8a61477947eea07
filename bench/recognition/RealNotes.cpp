// SPDX-License-Identifier: GPL-3.0-or-later
// Notes as they are, rather than as the demo draws them: for the pictures of real notes in
// a folder beside the source tree (RealNotesFolder) and for the repository's realistic
// synthetic family, a currency is made in one call of notaro-make-model --pictures
// --calibrate, 1-bit at 300 dpi and colour at 100 dpi, and its notes are laid on the glass:
// at the corner (within a tenth of an inch, half a degree, the lamp 5% off, up to 1%
// noise) and along the strip (up to two inches from the corner and anywhere across, two
// degrees, the lamp 15% off, up to 3% noise), each face both ways round. Then, for each
// denomination, a currency made without it is shown that denomination's notes: an
// impostor accepted is a note named that the currency has no model of.
#include "bench/recognition/RealNotes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

#include "bench/recognition/MakeModelRun.h"
#include "bench/recognition/NoteSets.h"
#include "engine/ModelFile.h"
#include "features/FeatureFile.h"
#include "recognition/Recognition.h"
#include "synth/Random.h"
#include "tools/ReplacementFile.h"

namespace bench {
namespace {

// Measures how well currencies made from pictures name their own notes and refuse others.
// ReportRealNotes gets the sets and hands each to ReportSet, which for both scan modes has a
// currency made, lays the faces at drawn placements, identifies the scans and counts the answers;
// it then does the same with currencies lacking one denomination. Randomness comes from a counter
// raised once per scan, so runs repeat exactly as long as the loops keep their order and counts.
// Results gather in one flag, met, and a miss does not stop what follows.
enum class Lying { Corner, Along };
constexpr Lying kLyings[] = {Lying::Corner, Lying::Along};
const char* LyingName(Lying lying) { return lying == Lying::Corner ? "at the corner" : "up to 2 in along"; }
// Counted per face and way round, so a face gets 2 * 2 = 4 scans at the corner and 2 * 3 = 6 along
// the strip.
int PlacementsPerView(Lying lying) { return lying == Lying::Corner ? 2 : 3; }
constexpr int kAllowance = 50;  // notaro-make-model --pictures's default

// Each scan falls in exactly one of the four outcomes, so Right(), wrong and refused add up to
// scans.
struct Tally {
    int scans = 0, rightCorners = 0, rightFeatures = 0, wrong = 0, refused = 0;
    int Right() const { return rightCorners + rightFeatures; }
};

// With nothing counted the share is 0 rather than a division by zero, so an empty tally misses the
// target.
double Share(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

// The tool is looked for beside the running benchmark, whatever the working directory; if the link
// cannot be read, the current folder is used.
std::string ThisProgramsFolder() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    // readlink does not end the path with a null character, so the length it returned is needed
    // here.
    const std::string self(path, static_cast<std::size_t>(n));
    return self.substr(0, self.find_last_of('/'));
}

double Unit(synth::SplitMix64& random) { return random.Below(1'000'001) / 1'000'000.0; }
// Stretches 0 to 1 over -1 to 1: 0.25 becomes -0.5.
double Signed(synth::SplitMix64& random) { return 2 * Unit(random) - 1; }

// The same seed and sizes give the same placement. The values are drawn one after another from one
// sequence, so reordering the lines changes the placements.
modelmaking::Placement Draw(Lying lying, std::uint32_t seed, bool turned, const NoteSize& note,
                            const modelmaking::Glass& strip) {
    synth::SplitMix64 random(0x9EA1ull << 32 | seed);
    modelmaking::Placement p;
    p.turned = turned;
    if (lying == Lying::Corner) {
        p.offsetX = Unit(random) * 0.10;
        p.offsetY = Unit(random) * 0.10;
        p.skewDegrees = Signed(random) * 0.5;
        p.brightness = 1 + Signed(random) * 0.05;
        p.noise = Unit(random) * 0.01;
    } else {
        // Two degrees turn a corner by up to a tenth of an inch; the note stays on the strip.
        const double across = (strip.pageHeight - note.height) / 100.0 - 0.24;
        p.offsetX = 0.06 + Unit(random) * 1.94;
        // A note that nearly fills the strip would make the range negative; it then lies at 0.12
        // every time.
        p.offsetY = 0.12 + Unit(random) * std::max(0.0, across);
        p.skewDegrees = Signed(random) * 2.0;
        p.brightness = 1 + Signed(random) * 0.15;
        p.noise = Unit(random) * 0.03;
    }
    p.seed = static_cast<std::uint32_t>(random.Next());
    p.betweenPixels = true;  // as a note lies: never on the scanner's grid
    return p;
}

// corners is empty when the tool made nothing or its file did not load, and the callers test that.
// features may be missing on its own.
struct Made {
    MakeModelResult result;
    std::optional<engine::Currency> corners;
    std::optional<features::FeatureSet> features;
};

Made MakeCurrency(const MakeModelCall& call, bool billSizes) {
    Made made{MakeModelFromPictures(call, billSizes), std::nullopt, std::nullopt};
    if (!made.result.made) return made;
    made.corners = engine::LoadCurrency(call.out).currency;
    // The feature file's path is worked out from the model's, so both belong to the same call.
    made.features = features::LoadFeatureFile(features::FeatureFilePath(call.out)).set;
    return made;
}

// One glass serves the whole set. Width and height are maximised apart, so the strip fits every
// note, and the allowance adds half an inch each way: a widest note of 500 gives a bill width of
// 550.
modelmaking::Glass Strip(const NoteSet& set, bool colour) {
    int widest = 0, tallest = 0;
    for (const auto& [id, size] : set.Sizes()) {
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    engine::ModelHeader header;
    header.colour = colour ? 1 : 0;
    header.billwidth = static_cast<std::int16_t>(widest + kAllowance);
    header.billheight = static_cast<std::int16_t>(tallest + kAllowance);
    return modelmaking::GlassFor(header, widest, tallest);
}

// made.corners must hold a currency, as it is dereferenced unchecked; a missing feature set is
// passed as a null pointer. The view only points into scan, which has to live through the call.
recognition::Answer Identify(const Made& made, NoteScan& scan) {
    return recognition::Identify(*made.corners, made.features ? &*made.features : nullptr,
                                 {scan.pixels.data(), scan.colour, scan.resolution, scan.width, scan.height});
}

std::string Describe(const NoteFace& face, const modelmaking::Placement& p) {
    char text[200];
    std::snprintf(text, sizeof text, "%s%s, offset (%.2f, %.2f) in, skew %+.2f, lamp %.2f, noise %.3f",
                  face.label.c_str(), p.turned ? " turned" : "", p.offsetX, p.offsetY, p.skewDegrees, p.brightness,
                  p.noise);
    return text;
}

// A final newline adds no empty line, and a last line without one is still returned. Empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        // Without a newline end is npos, and substr cuts the huge length down to what is left.
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The call and what came of it: its refusals, and its last lines (the threshold chosen,
// the limits, the records written).
void PrintTool(const Made& made, const char* indent) {
    std::printf("%snotaro-make-model --pictures --calibrate %s: %s\n", indent, made.result.form.c_str(),
                made.result.made ? "made" : "REFUSED");
    for (const auto& [what, refusal] : made.result.leftOut)
        std::printf("%s  left out, and the call made again: %s, after %s\n", indent, what.c_str(), refusal.c_str());
    const std::vector<std::string> lines = Lines(made.result.output);
    // Prints the last three lines and any that begin with the tool's name. Adding 3 to i, rather
    // than taking it from size(), avoids unsigned wrap-around when there are fewer than three.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i + 3 >= lines.size() || lines[i].rfind("notaro-make-model:", 0) == 0)
            std::printf("%s  | %s\n", indent, lines[i].c_str());
}

// For the currencies made without one denomination: one line each, unless refused.
void PrintImpostorTool(std::int32_t without, const Made& made, const char* indent) {
    std::string refusal;
    // Each match overwrites the one before, so the last message of the tool is kept.
    for (const std::string& line : Lines(made.result.output))
        if (line.rfind("notaro-make-model:", 0) == 0) refusal = line;
    // The strings built here are temporaries whose c_str() is valid until the end of this
    // statement, which is long enough for printf.
    std::printf("%swithout %d: %s%s%s\n", indent, without, made.result.made ? "made" : "REFUSED",
                made.result.leftOut.empty() ? ""
                                            : (", " + std::to_string(made.result.leftOut.size()) +
                                               " left out after refusals (pictures or --calibrate)")
                                                  .c_str(),
                made.result.made || refusal.empty() ? "" : (": " + refusal).c_str());
}

// The set's notes named by its own currency, and by currencies made without one denomination.
bool ReportSet(const NoteSet& set, const std::string& folder, bool billSizes, bool list) {
    const std::string program = ThisProgramsFolder() + "/notaro-make-model";
    bool met = true;
    std::printf("\n%s: %zu pictures, %zu denominations\n", set.Name().c_str(), set.Pictures().size(),
                set.Sizes().size());
    for (bool colour : {false, true}) {
        const char* mode = colour ? "colour 100 dpi" : "1-bit 300 dpi";
        const modelmaking::Glass strip = Strip(set, colour);
        MakeModelCall call{program, folder + (colour ? "/colour.ezm" : "/bitonal.ezm"), colour, set.Pictures(),
                           set.Sizes()};
        std::printf("  %s\n", mode);
        const Made made = MakeCurrency(call, billSizes);
        PrintTool(made, "    ");
        // Without a currency neither the notes nor the impostors of this mode can be tried, so the
        // target is missed and the next mode follows.
        if (!made.corners) {
            met = false;
            continue;
        }
        std::printf("    %-18s %5s  %7s %7s %7s  %9s %9s\n", "placed", "scans", "right", "wrong", "refused",
                    "by corners", "by features");
        // Colour starts at 500000, so the modes share no seeds while 1-bit uses fewer than that.
        std::uint32_t seed = colour ? 500000 : 0;
        for (Lying lying : kLyings) {
            Tally t;
            std::vector<std::string> notRight;
            for (const NoteFace& face : set.Faces())
                for (bool turned : {false, true})
                    for (int k = 0; k < PlacementsPerView(lying); ++k) {
                        // The counter rises before use, and the same value then goes to Scan, so
                        // one number fixes both the placement and, for printed notes, the wear.
                        const modelmaking::Placement p = Draw(lying, ++seed, turned, set.Sizes().at(face.id), strip);
                        NoteScan scan = set.Scan(face, p, strip, seed);
                        const recognition::Answer answer = Identify(made, scan);
                        ++t.scans;
                        // Only the denomination has to agree; side and way round are not compared.
                        const bool right = answer.Named() && answer.id == face.id;
                        if (!answer.Named())
                            ++t.refused;
                        else if (right)
                            ++(answer.stage == recognition::Stage::Corners ? t.rightCorners : t.rightFeatures);
                        else
                            ++t.wrong;
                        if (!right || list) {
                            char line[400];
                            // For a refusal it prints the best candidate of the feature stage, or
                            // 0 if that stage gave no result.
                            std::snprintf(line, sizeof line, "%s -> %s%d (%s, inliers %d, other bill %d)",
                                          Describe(face, p).c_str(), answer.Named() ? "" : "refused, best ",
                                          answer.Named() ? answer.id : (answer.features ? answer.features->id : 0),
                                          answer.stage == recognition::Stage::Corners ? "corners" : "features",
                                          answer.features ? answer.features->inliers : 0,
                                          answer.features ? answer.features->otherBill : 0);
                            notRight.emplace_back(line);
                        }
                    }
            std::printf("    %-18s %5d  %6.1f%% %6.1f%% %6.1f%%  %9d %9d\n", LyingName(lying), t.scans,
                        Share(t.Right(), t.scans), Share(t.wrong, t.scans), Share(t.refused, t.scans), t.rightCorners,
                        t.rightFeatures);
            // Each way of lying must pass by itself: of 600 scans 597 right is 99.5% and enough,
            // 596 is not, and one wrong name misses the target at any share.
            met = met && Share(t.Right(), t.scans) >= 99.5 && t.wrong == 0;
            // When a note was named wrongly, the refused ones are listed with it; refusals alone
            // are listed only on request.
            if (list || t.wrong > 0)
                for (const std::string& line : notRight) std::printf("      %s\n", line.c_str());
        }

        // Impostors: each denomination shown to a currency made without it; a few made at a
        // time, ahead of the scans that try them, so the machine's other work keeps its cores.
        std::vector<std::pair<std::int32_t, MakeModelCall>> calls;
        for (const auto& [id, size] : set.Sizes()) {
            MakeModelCall other = call;
            // Several of these are made at once, so each needs its own name, from which the log's
            // name is derived too.
            other.out = folder + "/without-" + std::to_string(id) + (colour ? "-colour" : "") + ".ezm";
            // Both the pictures and the size go, so the tool is told nothing of this denomination.
            std::erase_if(other.pictures, [id](const PictureReference& p) { return p.id == id; });
            other.sizes.erase(id);
            calls.emplace_back(id, std::move(other));
        }
        constexpr std::size_t kAhead = 3;
        std::vector<std::future<Made>> making(calls.size());
        // Indices past the end are ignored, so the loops need not check. async copies the call and
        // the flag, so the thread does not depend on calls.
        const auto start = [&](std::size_t i) {
            if (i < calls.size()) making[i] = std::async(std::launch::async, MakeCurrency, calls[i].second, billSizes);
        };
        // The first three start here, and each turn below starts one more before waiting. With
        // five denominations 0, 1 and 2 start now, 3 in the first turn and 4 in the second, so at
        // most four are being made at once.
        for (std::size_t i = 0; i < kAhead; ++i) start(i);
        int shown = 0, accepted = 0, notMade = 0;
        std::vector<std::string> impostors;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            start(i + kAhead);
            const std::int32_t id = calls[i].first;
            // Waits for this one if it is still being made. A future gives its result only once,
            // so it is moved into other.
            const Made other = making[i].get();
            PrintImpostorTool(id, other, "      ");
            if (!other.corners) {
                ++notMade;
                continue;
            }
            // Only the faces of the missing denomination are shown, each four times: two ways
            // round, in both lyings. The seed runs on from the scans above, so the placements are
            // new ones.
            for (const NoteFace& face : set.Faces()) {
                if (face.id != id) continue;
                for (bool turned : {false, true})
                    for (Lying lying : kLyings) {
                        const modelmaking::Placement p = Draw(lying, ++seed, turned, set.Sizes().at(face.id), strip);
                        NoteScan scan = set.Scan(face, p, strip, seed);
                        const recognition::Answer answer = Identify(other, scan);
                        ++shown;
                        // The currency has no model of this note, so any name counts as accepted,
                        // whichever it is.
                        if (!answer.Named()) continue;
                        ++accepted;
                        impostors.push_back(Describe(face, p) + " named " + std::to_string(answer.id) + " by the " +
                                            (answer.stage == recognition::Stage::Corners ? "corners" : "features"));
                    }
            }
        }
        std::printf("    impostors accepted: %d of %d (each denomination shown to a currency made without it", accepted,
                    shown);
        if (notMade) std::printf("; %d such currencies not made", notMade);
        std::printf(")\n");
        for (const std::string& line : impostors) std::printf("      %s\n", line.c_str());
        // A currency that could not be made also misses the target, as its impostors were not
        // tried.
        met = met && accepted == 0 && notMade == 0;
    }
    return met;
}

}  // namespace

bool ReportRealNotes(bool list) {
    std::printf(
        "\nReal notes and their like: a currency made from pictures in one call of notaro-make-model --pictures\n"
        "--calibrate, its notes then laid at the corner (0.1 in, 0.5 degree, lamp 5%%, noise 1%%) and up to 2 in\n"
        "along the strip (2 degrees, lamp 15%%, noise 3%%), each face both ways round:\n");
    const std::string program = ThisProgramsFolder() + "/notaro-make-model";
    // Asked once for all calls, since the same program makes every currency.
    const bool billSizes = TakesBillSizes(program);
    if (!billSizes)
        std::printf(
            "NOTE: this notaro-make-model has no --bill-size; the currencies below are made with --no-size-check\n"
            "and the largest note's size, every picture stretched to it. The numbers measure that form.\n");
    std::string error;
    std::optional<tools::ScratchFolder> scratch = tools::ScratchFolder::Create(error);
    if (!scratch) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    bool met = true;
    const std::optional<std::string> real = RealNotesFolder();
    // Having no pictures of real notes is reported but does not miss the target; the synthetic
    // family is measured either way.
    if (!real) {
        std::printf(
            "\nNo pictures of real notes (NOTARO_REAL_NOTES, or shared/data/banknotes-eur beside the source).\n");
    } else {
        std::string reason;
        const std::unique_ptr<NoteSet> set = LoadPictureSet(*real, reason);
        if (!set) {
            std::printf("\nThe pictures in %s cannot be used: %s\n", real->c_str(), reason.c_str());
            met = false;
        } else {
            const std::string folder = scratch->Path() + "/real";
            // ReportSet stands before met so that it runs whatever met already is. A folder that
            // cannot be made misses the target without a report.
            met = ::mkdir(folder.c_str(), 0700) == 0 && ReportSet(*set, folder, billSizes, list) && met;
        }
    }
    std::string reason;
    const std::string folder = scratch->Path() + "/family";
    // The pictures, models and logs of the family share this folder, apart from those of the real
    // notes.
    const std::unique_ptr<NoteSet> family =
        ::mkdir(folder.c_str(), 0700) == 0 ? MakeFamilySet(folder, reason) : nullptr;
    if (!family) {
        std::printf("\nThe synthetic family's pictures cannot be written: %s\n", reason.c_str());
        met = false;
    } else {
        // ReportSet comes first here too, so an earlier miss does not suppress the family's
        // report.
        met = ReportSet(*family, folder, billSizes, list) && met;
    }
    std::printf(
        "\nTarget (each set, both modes: at least 99.5%% right at the corner and along the strip, none wrong, no\n"
        "impostor accepted): %s\n",
        met ? "met" : "MISSED");
    return met;
}

}  // namespace bench
