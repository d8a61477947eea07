// SPDX-License-Identifier: GPL-3.0-or-later
// The second look on pictures of real notes, which the repository does not hold: give the
// folder (pictures cropped to the paper, and MANIFEST.tsv with each file's denomination,
// face and size in millimetres). Each picture is laid at the glass's corner at its note's
// size as a reference (and turned round as a trial of it), the limits are chosen from them
// as notaro-make-model chooses them, and then each note is laid otherwise on the strip:
// near the corner and up to two inches along it, skewed up to two degrees either way, the
// lamp brighter or darker, a little noise; in 1-bit at 300 dpi and in colour at 100 dpi.
// Each placement is also shown to the set without its own denomination: an impostor, which
// must be refused. Prints right / wrong / refused / impostors accepted and the time taken.
//
//   bench_second_look FOLDER [PLACEMENTS-PER-PICTURE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "features/Matching.h"
#include "features/Threads.h"
#include "modelmaking/PictureOnGlass.h"
#include "recognition/FeatureFileMaking.h"
#include "tools/PictureFile.h"
#include "tools/ToolApplication.h"

namespace {

// One manifest row with its picture already loaded, so the renders in both colour modes start from
// the same pixels.
struct Note {
    std::string file;
    std::int32_t id = 0;
    std::uint8_t side = 0;
    int width = 0, height = 0;  // hundredths of an inch
    modelmaking::Picture picture;
};

// Reads the tab-separated manifest, dropping its first line unread as the heading. Rows with fewer
// than six cells are skipped silently, but a picture that can't be loaded ends the program, so
// results never come from a partly loaded set. A cell that should hold a number and doesn't makes
// std::stoi or std::stod throw, and nothing here catches it.
std::vector<Note> ReadManifest(const std::string& folder) {
    std::ifstream in(folder + "/MANIFEST.tsv");
    std::vector<Note> notes;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) f.push_back(cell);
        if (f.size() < 6) continue;
        Note n;
        n.file = folder + "/" + f[0];
        n.id = std::stoi(f[1]);
        // Any word other than "back" counts as side 0.
        n.side = f[2] == "back" ? 1 : 0;
        // An inch is 25.4 mm, so a hundredth of an inch is 0.254 mm: a note 127 mm wide becomes
        // 500.
        n.width = static_cast<int>(std::lround(std::stod(f[4]) / 0.254));
        n.height = static_cast<int>(std::lround(std::stod(f[5]) / 0.254));
        std::string reason;
        auto picture = tools::LoadPicture(n.file, reason);
        if (!picture) {
            std::fprintf(stderr, "%s: %s\n", n.file.c_str(), reason.c_str());
            std::exit(1);
        }
        n.picture = std::move(*picture);
        notes.push_back(std::move(n));
    }
    return notes;
}

// Sizes are in hundredths of an inch, so the page is 8.5 inches wide. The bill's size is the
// note's own, while the strip height is shared by all notes.
modelmaking::Glass GlassOf(const Note& note, bool colour, int stripHeight) {
    modelmaking::Glass glass;
    glass.colour = colour;
    glass.resolution = colour ? 100 : 300;
    glass.billWidth = note.width;
    glass.billHeight = note.height;
    glass.pageWidth = 850;
    glass.pageHeight = stripHeight;
    return glass;
}

// The view borrows the image's buffer without copying it, so the image must outlive the view.
// Callers therefore keep the rendered scan in a named variable.
engine::ScanView ViewOf(const imagefile::ScanImageData& s) {
    return {s.buffer.get(), s.isColour(), s.resolution, s.width, s.height};
}

// Counts for one offset range in one colour mode. probably is a part of right, not a further
// outcome, so right, wrong and refused add up to scans. Impostors come from a second search of the
// same scans and are counted apart.
struct Tally {
    int scans = 0, right = 0, probably = 0, wrong = 0, refused = 0, impostors = 0;
    double seconds = 0, slowest = 0;
    // Starts far above any real count so that the first right answer replaces it; with no right
    // answer the starting value is what gets printed.
    int fewestRightInliers = 1 << 30, mostImpostorInliers = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const tools::ToolApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_second_look FOLDER [PLACEMENTS-PER-PICTURE] [THREADS]\n");
        return 2;
    }
    // Placements are per picture, per offset range and per colour mode: the default 8 gives 8 x 2
    // x 2 = 32 scans of each picture, each searched twice.
    const int placements = argc > 2 ? std::atoi(argv[2]) : 8;
    features::UseThreads(argc > 3 ? std::atoi(argv[3]) : 0);
    const std::vector<Note> notes = ReadManifest(argv[1]);
    int tallest = 0;
    for (const Note& n : notes) tallest = std::max(tallest, n.height);
    // With a tallest note of 260 the strip is 360, so even that note has an inch of play down the
    // glass.
    const int strip = tallest + 100;  // the model's half-inch allowance and the dialog's half inch

    // Each mode builds its own references, limits and random sequence; nothing carries over from
    // 1-bit to colour.
    for (bool colour : {false, true}) {
        recognition::FeatureFileMaker maker;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const Note& n = notes[i];
            const imagefile::ScanImageData s = modelmaking::RenderOnGlass(n.picture, GlassOf(n, colour, strip), {});
            // The index i goes in with the reference and again with its trials below, which ties
            // each trial to the picture it was made from.
            if (!maker.Add(ViewOf(s), n.id, n.side, 0, i)) {
                std::fprintf(stderr, "%s: too few key points\n", n.file.c_str());
                return 1;
            }
            // Copies laid otherwise on the glass, as notaro-make-model --pictures lays them.
            for (std::uint32_t c = 0; c < 2; ++c) {
                // The number 2 * i + c + 1 differs for every copy: picture 0 gets 1 and 2, picture
                // 1 gets 3 and 4. Both colour modes pass the same numbers.
                const modelmaking::Placement place =
                    modelmaking::DrawCopyPlacement(1, static_cast<std::uint32_t>(2 * i + c + 1), c == 1);
                const imagefile::ScanImageData copy =
                    modelmaking::RenderOnGlass(n.picture, GlassOf(n, colour, strip), place);
                maker.AddTrial(ViewOf(copy), n.id, n.side, i);
            }
        }
        const auto t0 = std::chrono::steady_clock::now();
        // Must follow the loop above, since the choice rests on the references and trials added
        // there.
        const recognition::LimitsChoice choice = maker.ChooseLimits();
        const double chooseSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const features::AcceptLimits& l = choice.limits;
        std::printf(
            "\n%s: limits chosen in %.1f s from %d trials named right of %d (%d sure), %d impostor trials "
            "(most %d inliers, margin %.2f):\n  fewest inliers %d, sure %d; margin %.2f, sure %.2f; scale "
            "+-%.3f; spread %.3f\n",
            colour ? "colour 100 dpi" : "1-bit 300 dpi", chooseSeconds, choice.namedRight, choice.rightTrials,
            choice.namedSure, choice.impostorTrials, choice.impostorMostInliers, choice.impostorMostMargin,
            l.fewestInliers, l.sureInliers, l.fewestMargin, l.sureMargin, l.scaleTolerance, l.fewestSpread);
        if (choice.confusion)
            std::printf("  cannot tell %d from %d: %d inliers against %d (margin %.2f, needed %.2f)\n",
                        choice.confusion->id, choice.confusion->other, choice.confusion->ownInliers,
                        choice.confusion->otherInliers, choice.confusion->margin, choice.confusion->needed);
        const features::FeatureSet& set = *maker.Set();
        // The searches use the limits derived from the set; choice.limits is only printed.
        const features::MatchLimits limits = features::LimitsFor(set);

        // Fixed seeds make a run repeatable. All draws share this one sequence, so adding,
        // removing or reordering a draw, or changing the number of placements, changes the
        // placements that follow.
        std::mt19937 random(colour ? 7 : 3);
        const auto uniform = [&](double lo, double hi) {
            return std::uniform_real_distribution<double>(lo, hi)(random);
        };
        // The furthest offset in inches, first close to the corner and then well along the strip,
        // tallied separately.
        for (const double along : {0.25, 2.0}) {
            Tally t;
            for (std::size_t i = 0; i < notes.size(); ++i) {
                const Note& n = notes[i];
                features::FeatureSet without = set;
                // Drops every view of the denomination, both faces and any other picture of it,
                // because a match with one of those would be a correct answer and not an impostor.
                std::erase_if(without.views, [&](const features::View& v) { return v.id == n.id; });
                for (int p = 0; p < placements; ++p) {
                    modelmaking::Placement place;
                    place.offsetX = uniform(0, along);
                    // Keeps the note on the strip with 0.05 inch to spare. On a strip of 360, a
                    // note 260 high may move min(2, 1.00 - 0.05) = 0.95 inch and one 230 high
                    // 1.25. The strip leaves at least an inch, so the upper bound stays positive
                    // and the 0.25 range is never cut.
                    place.offsetY = uniform(0, std::min(along, (strip - n.height) / 100.0 - 0.05));
                    place.skewDegrees = uniform(-2, 2);
                    place.turned = random() % 2;
                    place.brightness = uniform(0.9, 1.1);
                    place.noise = uniform(0, 0.02);
                    place.seed = static_cast<std::uint32_t>(random());
                    const imagefile::ScanImageData s =
                        modelmaking::RenderOnGlass(n.picture, GlassOf(n, colour, strip), place);
                    const engine::ScanView v = ViewOf(s);
                    const features::ScanImage scan{v.pixels, v.colour, v.resolution, v.width, v.height};
                    // The clock covers only the search in the full set; rendering and the impostor
                    // search stay outside it.
                    const auto a = std::chrono::steady_clock::now();
                    const features::BillMatch m = features::FindBill(set, scan, limits);
                    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
                    t.seconds += took;
                    t.slowest = std::max(t.slowest, took);
                    ++t.scans;
                    // A refused scan still goes on to the impostor search below.
                    if (!m.found) {
                        ++t.refused;
                        std::printf(
                            "    refused %s (%s, %.2f in, %+.1f deg): %d inliers, margin %.2f over %d, "
                            "spread %.2f, scale %.3f\n",
                            n.file.substr(n.file.rfind('/') + 1).c_str(), place.turned ? "turned" : "upright",
                            place.offsetX, place.skewDegrees, m.inliers, m.margin, m.otherId, m.spread, m.scale);
                    } else if (m.id == n.id) {
                        ++t.right;
                        t.probably += !m.sure;
                        t.fewestRightInliers = std::min(t.fewestRightInliers, m.inliers);
                    } else {
                        ++t.wrong;
                        std::printf("    WRONG %s named %d: %d inliers, margin %.2f\n",
                                    n.file.substr(n.file.rfind('/') + 1).c_str(), m.id, m.inliers, m.margin);
                    }
                    // The same scan and limits as before, so only the missing denomination
                    // differs.
                    const features::BillMatch imp = features::FindBill(without, scan, limits);
                    // Taken even when the impostor is refused, to show how near the closest one
                    // came to the weakest right answer.
                    t.mostImpostorInliers = std::max(t.mostImpostorInliers, imp.inliers);
                    // The note's denomination is not in this set, so any find is an error whatever
                    // it names.
                    if (imp.found) {
                        ++t.impostors;
                        std::printf("    IMPOSTOR %s named %d: %d inliers, margin %.2f, spread %.2f\n",
                                    n.file.substr(n.file.rfind('/') + 1).c_str(), imp.id, imp.inliers, imp.margin,
                                    imp.spread);
                    }
                }
            }
            // The time a scan is a mean in milliseconds: 96 scans in 4.8 seconds print as 50.
            std::printf(
                "  up to %.2f in off the corner: %d scans, %d right (%d probably), %d wrong, %d refused, %d "
                "impostors accepted; right with %d inliers or more, impostors reach %d; %.0f ms a scan "
                "(slowest %.0f)\n",
                along, t.scans, t.right, t.probably, t.wrong, t.refused, t.impostors, t.fewestRightInliers,
                t.mostImpostorInliers, 1000 * t.seconds / t.scans, 1000 * t.slowest);
        }
    }
    // Wrong answers and accepted impostors don't change the exit status; only bad arguments or
    // unusable pictures do, so the figures have to be read from the output.
    return 0;
}
