// How often a scanned bill is named correctly: models and features made from clean
// renderings of the demo currency, then synthetic scans drawn from seeds of their own in
// two sets: the usual one (the bill within a quarter inch of the corner, skew up to a
// degree, up to 2% noise) and a harder one (up to two inches along the strip, skew up to
// five degrees, up to 5% noise), lid margins on half of each. A third set holds pages
// that must be refused: bills of another currency and empty glass.
//
// Prints, per currency and set, the shares named right, named wrongly and refused, and
// which look answered; checks scan by scan that wherever the corner engine names a bill
// the two-stage answer is the corner engine's; lists the scans not named right.
// --list prints every scan's answers as well.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/Identify.h"
#include "engine/ModelMaking.h"
#include "features/Extraction.h"
#include "recognition/Recognition.h"
#include "synth/BillDesign.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "tools/ScanEffects.h"

namespace {

constexpr int kScansPerSet = 240;  // 6 denominations x 4 views x 10 seeds
constexpr int kForeignScans = 40;
constexpr int kBlankScans = 10;

enum class ScanSet { Usual, Hard, Foreign };
const char* SetName(ScanSet set) {
    switch (set) {
    case ScanSet::Usual: return "usual";
    case ScanSet::Hard: return "harder";
    case ScanSet::Foreign: return "not a bill of it";
    }
    return "";
}

struct Tally {
    int scans = 0;
    int rightCorners = 0, rightFeatures = 0, rightProbably = 0;
    int wrong = 0, wrongSure = 0;
    int refused = 0;
    int cornersChanged = 0;  // the corner engine named a bill and the answer differs
    int fewestRightInliers = 1 << 30, mostWrongInliers = 0;
};

struct Models {
    engine::Currency corners;
    features::FeatureSet features;
};

synth::PageOptions ViewOptions(const synth::Currency& currency, bool colour, std::int32_t denomination, int side,
                               int orient) {
    synth::PageOptions page = synth::DefaultPageOptions(currency, colour);
    page.denomination = denomination;
    page.side = side;
    page.orient = orient;
    return page;
}

engine::ScanView ViewOf(synth::Page& page) {
    return {page.pixels.data(), page.colour, page.resolution, page.width, page.height};
}

Models MakeModels(const synth::Currency& currency, bool colour) {
    engine::ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth + NOTARO_DEMO_ALLOWANCE);
    header.billheight = static_cast<std::int16_t>(currency.billHeight + NOTARO_DEMO_ALLOWANCE);
    header.colour = colour ? 1 : 0;
    std::vector<engine::Record> records;
    features::FeatureSet set = features::EmptyFeatureSet(colour ? 100 : 300);
    for (std::int32_t d : currency.denominations)
        for (int side : {0, 1})
            for (int orient : {0, 1}) {
                synth::Page page = synth::RenderBillPage(currency, ViewOptions(currency, colour, d, side, orient));
                const auto s = static_cast<std::uint8_t>(side), o = static_cast<std::uint8_t>(orient);
                std::optional<features::View> view = features::MakeView(
                    set, {page.pixels.data(), colour, page.resolution, page.width, page.height}, d, s, o);
                auto made = engine::MakeModelRecords(header, ViewOf(page), d, s, o);
                if (!made || !view) {
                    std::fprintf(stderr, "clean rendering of %d side %d orient %d gives no %s\n", d, side, orient,
                                 made ? "features" : "records");
                    std::exit(1);
                }
                records.insert(records.end(), made->begin(), made->end());
                set.views.push_back(std::move(*view));
            }
    std::optional<engine::Currency> corners = engine::MakeCurrency(header, std::move(records));
    if (!corners) {
        std::fprintf(stderr, "the references do not fit the model header\n");
        std::exit(1);
    }
    return {std::move(*corners), std::move(set)};
}

struct Scan {
    synth::PageOptions options;
    synth::Page page;
    std::int32_t expected = 0;  // 0: nothing of this currency on it
};

Scan MakeScan(const synth::Currency& currency, bool colour, ScanSet set, int i) {
    const int denominations = static_cast<int>(currency.denominations.size());
    const std::uint32_t seed = (set == ScanSet::Usual  ? 20000u
                                : set == ScanSet::Hard ? 30000u
                                                       : 40000u) +
                               static_cast<std::uint32_t>(i) + (colour ? 50000u : 0u);
    if (set == ScanSet::Foreign) {
        const synth::Currency& other = synth::StandardCurrency();
        synth::PageOptions o =
            ViewOptions(currency, colour, other.denominations[static_cast<std::size_t>(i) % other.denominations.size()],
                        i % 2, (i / 2) % 2);
        o.pageHeight = (currency.billHeight + NOTARO_DEMO_ALLOWANCE + 50) * o.resolution / 100;
        const synth::BillDesign bill(other, o.denomination, o.side, o.resolution);
        tools::ApplyHardScanEffects(o, bill.Width(), bill.Height(), seed);
        return {o, i < kBlankScans ? synth::BlankPage(o) : synth::RenderBillPage(other, o), 0};
    }
    const std::int32_t d = currency.denominations[static_cast<std::size_t>(i % denominations)];
    synth::PageOptions o = ViewOptions(currency, colour, d, (i / denominations) % 2, (i / denominations / 2) % 2);
    if (set == ScanSet::Usual) {
        tools::ApplyScanEffects(o, seed);
    } else {
        // The strip the dialog scans: the model's bill height and half an inch.
        o.pageHeight = (currency.billHeight + NOTARO_DEMO_ALLOWANCE + 50) * o.resolution / 100;
        const synth::BillDesign bill(currency, d, o.side, o.resolution);
        tools::ApplyHardScanEffects(o, bill.Width(), bill.Height(), seed);
    }
    return {o, synth::RenderBillPage(currency, o), d};
}

void Count(Tally& t, const Scan& scan, const recognition::Answer& corners, const recognition::Answer& both) {
    ++t.scans;
    if (corners.Named() && (both.Sentence() != corners.Sentence() || both.stage != recognition::Stage::Corners))
        ++t.cornersChanged;
    const int inliers = both.features ? both.features->inliers : 0;
    if (!both.Named()) {
        ++t.refused;
    } else if (both.id == scan.expected) {
        ++(both.stage == recognition::Stage::Corners ? t.rightCorners : t.rightFeatures);
        t.rightProbably += both.Sentence().starts_with("Probably");
        if (both.stage == recognition::Stage::Features) t.fewestRightInliers = std::min(t.fewestRightInliers, inliers);
    } else {
        ++t.wrong;
        t.wrongSure += !both.Sentence().starts_with("Probably");
        t.mostWrongInliers = std::max(t.mostWrongInliers, inliers);
    }
}

double Share(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

int main(int argc, char** argv) {
    const bool list = argc > 1 && std::strcmp(argv[1], "--list") == 0;
    const synth::Currency& currency = synth::DemoCurrency();
    std::printf("%-14s %-16s %5s  %7s %7s %7s  %7s %8s %8s %6s %7s\n", "currency", "set", "scans", "right", "wrongly",
                "refused", "corners", "features", "probably", "wrong!", "changed");
    bool targetMet = true;
    std::vector<std::string> notRight;
    for (bool colour : {false, true}) {
        const std::string name = currency.name + (colour ? " Colour" : "");
        const Models models = MakeModels(currency, colour);
        for (ScanSet set : {ScanSet::Usual, ScanSet::Hard, ScanSet::Foreign}) {
            Tally t;
            const int scans = set == ScanSet::Foreign ? kForeignScans : kScansPerSet;
            for (int i = 0; i < scans; ++i) {
                Scan scan = MakeScan(currency, colour, set, i);
                synth::Page copy = scan.page;
                const recognition::Answer corners = recognition::CornersOnly(models.corners, ViewOf(copy));
                const recognition::Answer both =
                    recognition::Identify(models.corners, &models.features, ViewOf(scan.page));
                Count(t, scan, corners, both);
                const synth::PageOptions& p = scan.options;
                char line[400];
                std::snprintf(line, sizeof line,
                              "%s, %s set, seed %u: %s%d side %d orient %d, offset (%d, %d), skew %+.2f, noise %.4f, "
                              "lid %s -> corners \"%s\", answer \"%s\" (%s, inliers %d, other bill %d)",
                              name.c_str(), SetName(set), p.seed, scan.expected ? "" : "foreign ", p.denomination,
                              p.side, p.orient, p.offsetX, p.offsetY, p.skewDegrees, p.noise,
                              p.lidMargins ? "yes" : "no", corners.Sentence().c_str(), both.Sentence().c_str(),
                              both.stage == recognition::Stage::Corners ? "corners" : "features",
                              both.features ? both.features->inliers : 0, both.features ? both.features->otherBill : 0);
                const bool right = scan.expected ? both.Named() && both.id == scan.expected : !both.Named();
                if (list) std::printf("%s\n", line);
                if (!right) notRight.emplace_back(line);
            }
            const int right = set == ScanSet::Foreign ? t.refused : t.rightCorners + t.rightFeatures;
            std::printf("%-14s %-16s %5d  %6.1f%% %6.1f%% %6.1f%%  %7d %8d %8d %6d %7d\n", name.c_str(), SetName(set),
                        t.scans, Share(right, t.scans), Share(t.wrong, t.scans), Share(t.refused, t.scans),
                        t.rightCorners, t.rightFeatures, t.rightProbably, t.wrongSure, t.cornersChanged);
            if (t.rightFeatures > 0 || t.wrong > 0)
                std::printf("%-14s %-16s feature answers right with %d inliers or more; wrong ones up to %d\n", "", "",
                            t.rightFeatures ? t.fewestRightInliers : 0, t.mostWrongInliers);
            targetMet = targetMet && Share(right, t.scans) >= 99.0 && t.wrong == 0 && t.cornersChanged == 0;
        }
    }
    std::printf(
        "\nright: named right (on the last set: refused, as it must be); corners, features: right answers by the\n"
        "look that gave them; probably: right but with \"Probably\"; wrong!: wrong without \"Probably\";\n"
        "changed: scans the corner engine names whose two-stage answer is not the corner engine's.\n");
    if (!notRight.empty()) std::printf("\nScans not answered right:\n");
    for (const std::string& line : notRight) std::printf("  %s\n", line.c_str());
    std::printf(
        "\nTarget (every set at least 99%% right, no wrong answer, the corner engine's answers unchanged): %s\n",
        targetMet ? "met" : "MISSED");
    return 0;
}
