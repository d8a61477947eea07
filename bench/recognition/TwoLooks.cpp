// SPDX-License-Identifier: GPL-3.0-or-later
// Both looks over synthetic scans (see RecognitionBench.cpp for the corner engine's own
// report): models and features made from clean renderings of the demo currency, then scans
// drawn from seeds of their own in two sets, the usual one (the bill within a quarter inch
// of the corner, skew up to a degree, up to 2% noise) and a harder one (up to two inches
// along the strip, skew up to five degrees, up to 5% noise), lid margins on half of each;
// and a third set of pages that must be refused: bills of another currency and empty glass.
// Checks scan by scan that wherever the corner engine names a bill the two-stage answer is
// the corner engine's.
#include "bench/recognition/TwoLooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Identify.h"
#include "features/Matching.h"
#include "recognition/Recognition.h"
#include "synth/BillDesign.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "text/AnswerText.h"
#include "tools/DemoModels.h"
#include "tools/ScanEffects.h"

namespace {

// MakeScan derives denomination, side and orientation from the scan index in a cycle of 24 when
// there are six denominations, so a multiple of 24 keeps the views evenly represented.
constexpr int kScansPerSet = 240;  // 6 denominations x 4 views x 10 seeds
constexpr int kForeignScans = 40;
// Taken from the start of the foreign set, not added to it: scans 0 to 9 are empty glass and the
// remaining 30 carry a foreign bill.
constexpr int kBlankScans = 10;

enum class ScanSet { Usual, Hard, Foreign };
const char* SetName(ScanSet set) {
    switch (set) {
    case ScanSet::Usual: return "usual";
    case ScanSet::Hard: return "harder";
    case ScanSet::Foreign: return "not a bill of it";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

// Count puts each scan in exactly one of right (rightCorners or rightFeatures), wrong and refused,
// so these add up to scans. rightProbably is a part of the right ones; wrongSure and wrongFeatures
// are parts of wrong and may overlap.
struct Tally {
    int scans = 0;
    int rightCorners = 0, rightFeatures = 0, rightProbably = 0;
    int wrong = 0, wrongSure = 0, wrongFeatures = 0;
    int refused = 0;
    int cornersChanged = 0;  // the corner engine named a bill and the answer differs
    // The minimum starts far above a real count so that the first right feature answer replaces
    // it; the report prints 0 if there was none. mostInliers covers all scans, refused ones
    // included.
    int fewestRightInliers = 1 << 30, mostWrongInliers = 0, mostInliers = 0;
};

// The view borrows the page's pixels, so the page must outlive it, and the pixels are writable
// through it.
engine::ScanView ViewOf(synth::Page& page) {
    return {page.pixels.data(), page.colour, page.resolution, page.width, page.height};
}

struct Scan {
    synth::PageOptions options;
    synth::Page page;
    std::int32_t expected = 0;  // 0: nothing of this currency on it
};

// Makes scan i of a set from its index alone, so a listed scan can be made again: the index picks
// the bill and its view, the seed drives the scan effects.
Scan MakeScan(const synth::Currency& currency, bool colour, ScanSet set, int i) {
    const int denominations = static_cast<int>(currency.denominations.size());
    // The bases keep the seeds of sets and colour modes apart, as each set has fewer than 10000
    // scans. Scan 5 of the hard set in colour gets 30000 + 5 + 50000 = 80005, while the usual set
    // in colour stays within 70000 to 70239.
    const std::uint32_t seed = (set == ScanSet::Usual  ? 20000u
                                : set == ScanSet::Hard ? 30000u
                                                       : 40000u) +
                               static_cast<std::uint32_t>(i) + (colour ? 50000u : 0u);
    if (set == ScanSet::Foreign) {
        const synth::Currency& other = synth::StandardCurrency();
        // The page is laid out for the currency being looked for, and only the bill comes from the
        // other one. Side changes with every scan and orientation with every second one: scan 7
        // has side 1 and orientation 1.
        synth::PageOptions o = synth::ViewPageOptions(
            currency, colour, other.denominations[static_cast<std::size_t>(i) % other.denominations.size()], i % 2,
            (i / 2) % 2);
        o.pageHeight = tools::DialogStrip(currency, colour, NOTARO_DEMO_ALLOWANCE).pageHeight;
        const synth::BillDesign bill(other, o.denomination, o.side, o.resolution);
        tools::ApplyHardScanEffects(o, bill.Width(), bill.Height(), seed);
        // An expected value of 0 makes the report count a refusal as the right outcome.
        return {o, i < kBlankScans ? synth::BlankPage(o) : synth::RenderBillPage(other, o), 0};
    }
    // The index is read like a number with mixed digits: denomination changes fastest, then side,
    // then orientation. With six denominations, scan 20 takes the third one (20 % 6 = 2), side 1
    // (20 / 6 = 3, odd) and orientation 1 (3 / 2 = 1).
    const std::int32_t d = currency.denominations[static_cast<std::size_t>(i % denominations)];
    synth::PageOptions o =
        synth::ViewPageOptions(currency, colour, d, (i / denominations) % 2, (i / denominations / 2) % 2);
    if (set == ScanSet::Usual) {
        tools::ApplyScanEffects(o, seed);
    } else {
        // The strip the dialog scans: the model's bill height and half an inch.
        o.pageHeight = tools::DialogStrip(currency, colour, NOTARO_DEMO_ALLOWANCE).pageHeight;
        // Built only for the bill's size at the page's resolution, which the hard effects take as
        // input.
        const synth::BillDesign bill(currency, d, o.side, o.resolution);
        tools::ApplyHardScanEffects(o, bill.Width(), bill.Height(), seed);
    }
    // The options are kept as they stand after the effects, so the printed line describes the page
    // that was drawn.
    return {o, synth::RenderBillPage(currency, o), d};
}

// Count compares these sentences, so a change in confidence matters only where it changes the
// wording.
std::string Said(const recognition::Answer& answer) {
    return text::AnswerSentence(answer.status, answer.id, answer.confidence).toStdString();
}

void Count(Tally& t, const Scan& scan, const recognition::Answer& corners, const recognition::Answer& both) {
    ++t.scans;
    // Scans the corner engine refuses are left out, since there the second look is free to answer.
    // The same sentence still counts as changed if it came from the feature stage.
    if (corners.Named() && (Said(both) != Said(corners) || both.stage != recognition::Stage::Corners))
        ++t.cornersChanged;
    const int inliers = both.features ? both.features->inliers : 0;
    t.mostInliers = std::max(t.mostInliers, inliers);
    if (!both.Named()) {
        ++t.refused;
    } else if (both.id == scan.expected) {
        ++(both.stage == recognition::Stage::Corners ? t.rightCorners : t.rightFeatures);
        t.rightProbably += (both.Choice().kind == engine::AnswerKind::Probable);
        // Corner answers are kept out because they may carry no feature result, and their 0 would
        // become the minimum.
        if (both.stage == recognition::Stage::Features) t.fewestRightInliers = std::min(t.fewestRightInliers, inliers);
    } else {
        ++t.wrong;
        t.wrongFeatures += both.stage == recognition::Stage::Features;
        t.wrongSure += !(both.Choice().kind == engine::AnswerKind::Probable);
        t.mostWrongInliers = std::max(t.mostWrongInliers, inliers);
    }
}

// An empty set gives 0 instead of a division by zero; the 100.0 makes the division a
// floating-point one, so 3 of 240 gives 1.25.
double Share(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

namespace bench {

// Runs both looks over every set in 1-bit and then in colour, tallies each scan through Count,
// prints one row per set and holds the tally against the target. Scans not answered right are
// gathered on the way and listed after the tables.
bool ReportTwoLooks(bool list) {
    const synth::Currency& currency = synth::DemoCurrency();
    std::printf("\nBoth looks, the corner engine's and the feature stage's:\n");
    // Serves both header rows. Its widths must match the row format further down, where a
    // percentage takes 7 places (%6.1f and the sign); the notes under a row indent by 31, the
    // first two columns and the space between them.
    const char* header = "%-14s %-16s %5s  %7s %7s %7s  %7s %8s %8s  %7s %8s %6s  %7s\n";
    std::printf(header, "", "", "", "", "", "", "right by", "", "", "wrong by", "", "", "");
    std::printf(header, "currency", "set", "scans", "right", "wrongly", "refused", "corners", "features", "probably",
                "corners", "features", "plain", "changed");
    // Each set is and-ed in, so one miss decides the result. Of 240 scans, 238 right is 99.17% and
    // passes, 237 is 98.75% and misses.
    bool targetMet = true;
    std::vector<std::string> notRight;
    for (bool colour : {false, true}) {
        const std::string name = currency.name + (colour ? " Colour" : "");
        const std::optional<tools::DemoModels> made = tools::MakeDemoModels(currency, colour, NOTARO_DEMO_ALLOWANCE);
        if (!made) {
            std::fprintf(stderr, "a clean rendering of %s gives no records or no features\n", name.c_str());
            // Without models there is nothing to measure, so the report ends here and counts as
            // missed.
            return false;
        }
        const tools::DemoModels& models = *made;
        for (ScanSet set : {ScanSet::Usual, ScanSet::Hard, ScanSet::Foreign}) {
            Tally t;
            const int scans = set == ScanSet::Foreign ? kForeignScans : kScansPerSet;
            for (int i = 0; i < scans; ++i) {
                Scan scan = MakeScan(currency, colour, set, i);
                // Identification works on writable pixels, so each call gets its own page;
                // otherwise the first could change what the second sees and the comparison would
                // mean nothing.
                synth::Page copy = scan.page;
                const recognition::Answer corners = recognition::CornersOnly(models.corners, ViewOf(copy));
                const recognition::Answer both =
                    recognition::Identify(models.corners, &models.features, ViewOf(scan.page));
                Count(t, scan, corners, both);
                const synth::PageOptions& p = scan.options;
                // snprintf cuts a longer line off at 399 characters, so a long answer sentence can
                // lose the end of the line but not overrun the buffer.
                char line[400];
                std::snprintf(line, sizeof line,
                              "%s, %s set, seed %u: %s%d side %d orient %d, offset (%d, %d), skew %+.2f, noise %.4f, "
                              "lid %s -> corners \"%s\", answer \"%s\" (%s, inliers %d, other bill %d)",
                              name.c_str(), SetName(set), p.seed, scan.expected ? "" : "foreign ", p.denomination,
                              p.side, p.orient, p.offsetX, p.offsetY, p.skewDegrees, p.noise,
                              p.lidMargins ? "yes" : "no", Said(corners).c_str(), Said(both).c_str(),
                              both.stage == recognition::Stage::Corners ? "corners" : "features",
                              both.features ? both.features->inliers : 0, both.features ? both.features->otherBill : 0);
                const bool right = scan.expected ? both.Named() && both.id == scan.expected : !both.Named();
                if (list) std::printf("%s\n", line);
                if (!right) notRight.emplace_back(line);
            }
            // Count files a refusal under refused whatever the set, so on the foreign set that is
            // the number to take as right.
            const int right = set == ScanSet::Foreign ? t.refused : t.rightCorners + t.rightFeatures;
            std::printf("%-14s %-16s %5d  %6.1f%% %6.1f%% %6.1f%%  %7d %8d %8d  %7d %8d %6d  %7d\n", name.c_str(),
                        SetName(set), t.scans, Share(right, t.scans), Share(t.wrong, t.scans),
                        Share(t.refused, t.scans), t.rightCorners, t.rightFeatures, t.rightProbably,
                        t.wrong - t.wrongFeatures, t.wrongFeatures, t.wrongSure, t.cornersChanged);
            if (set == ScanSet::Foreign)
                std::printf("%-31s at most %d inliers of one view on these pages; an answer needs %d\n", "",
                            t.mostInliers, features::LimitsFor(models.features).fewestInliers);
            else if (t.rightFeatures > 0 || t.wrong > 0)
                std::printf("%-31s feature answers right with %d inliers or more; wrong ones with up to %d\n", "",
                            t.rightFeatures ? t.fewestRightInliers : 0, t.mostWrongInliers);
            // Bills of another synthetic currency share the generator's corner patterns, which the
            // corner engine alone may name (reported, not the feature stage's to answer for).
            if (set == ScanSet::Foreign)
                targetMet = targetMet && t.wrongFeatures == 0 && t.cornersChanged == 0;
            else
                targetMet = targetMet && Share(right, t.scans) >= 99.0 && t.wrong == 0 && t.cornersChanged == 0;
        }
    }
    std::printf(
        "\nright: named right (on the last set: refused); right by, wrong by: the look that gave the answer;\n"
        "probably: right but with \"Probably\"; plain: wrong without \"Probably\"; changed: scans the corner\n"
        "engine names whose two-stage answer is not the corner engine's.\n");
    if (!notRight.empty()) std::printf("\nScans not answered right:\n");
    for (const std::string& line : notRight) std::printf("  %s\n", line.c_str());
    std::printf(
        "\nTarget (on both sets of the currency's bills at least 99%% right and no wrong answer; no answer of the\n"
        "feature stage on the last set; the corner engine's answers unchanged): %s\n",
        targetMet ? "met" : "MISSED");
    return targetMet;
}

}  // namespace bench
