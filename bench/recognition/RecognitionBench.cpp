// How often the engine names a scanned bill correctly: models made from clean
// renderings of the demo currency, then synthetic scans with scanner effects
// (offsets, skew up to a degree, noise, lid margins), each drawn from a seed
// of its own. Prints the shares named right, named wrongly and refused, for
// the 1-bit and the colour currency, and the scans that went wrong.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Identify.h"
#include "engine/ModelMaking.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "text/AnswerText.h"
#include "tools/ScanEffects.h"

namespace {

constexpr int kScansPerCurrency = 240;  // 6 denominations x 4 views x 10 seeds
constexpr std::int32_t kSureConfidence = 70;

struct Tally {
    int scans = 0;
    int right = 0, rightProbably = 0;
    int wrong = 0, wrongSure = 0;
    int refusedSize = 0, refusedMatch = 0;

    Tally& operator+=(const Tally& o) {
        scans += o.scans;
        right += o.right;
        rightProbably += o.rightProbably;
        wrong += o.wrong;
        wrongSure += o.wrongSure;
        refusedSize += o.refusedSize;
        refusedMatch += o.refusedMatch;
        return *this;
    }
};

// Results with and without the lid's dark margins, which stress the engine
// differently from placement, skew and noise.
struct Tallies {
    Tally withLid, withoutLid;
};

struct Failure {
    std::uint32_t seed;
    synth::PageOptions page;
    int status;
    std::int32_t id, confidence;
};

synth::PageOptions ViewOptions(const synth::Currency& currency, bool colour, std::int32_t denomination, int side,
                               int orient) {
    synth::PageOptions page = synth::DefaultPageOptions(currency, colour);
    page.denomination = denomination;
    page.side = side;
    page.orient = orient;
    return page;
}

std::vector<engine::Record> CleanReferences(const synth::Currency& currency, const engine::ModelHeader& header,
                                            bool colour) {
    std::vector<engine::Record> records;
    for (std::int32_t d : currency.denominations)
        for (int side : {0, 1})
            for (int orient : {0, 1}) {
                synth::Page page = synth::RenderBillPage(currency, ViewOptions(currency, colour, d, side, orient));
                auto made = engine::MakeModelRecords(
                    header, {page.pixels.data(), colour, page.resolution, page.width, page.height}, d,
                    static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(orient));
                if (!made) {
                    std::fprintf(stderr, "clean rendering of %d side %d orient %d fails the size check\n", d, side,
                                 orient);
                    std::exit(1);
                }
                records.insert(records.end(), made->begin(), made->end());
            }
    return records;
}

Tallies Evaluate(const synth::Currency& currency, bool colour, std::vector<Failure>& failures) {
    engine::ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth + NOTARO_DEMO_ALLOWANCE);
    header.billheight = static_cast<std::int16_t>(currency.billHeight + NOTARO_DEMO_ALLOWANCE);
    header.colour = colour ? 1 : 0;
    const std::optional<engine::Currency> models =
        engine::MakeCurrency(header, CleanReferences(currency, header, colour));
    if (!models) {
        std::fprintf(stderr, "the references do not fit the model header\n");
        std::exit(1);
    }

    Tallies tallies;
    const int denominations = static_cast<int>(currency.denominations.size());
    for (int i = 0; i < kScansPerCurrency; ++i) {
        const std::int32_t d = currency.denominations[i % denominations];
        const int side = (i / denominations) % 2;
        const int orient = (i / denominations / 2) % 2;
        const std::uint32_t seed = 20000u + static_cast<std::uint32_t>(i) + (colour ? 50000u : 0u);
        synth::PageOptions options = ViewOptions(currency, colour, d, side, orient);
        tools::ApplyScanEffects(options, seed);
        synth::Page page = synth::RenderBillPage(currency, options);

        const engine::Identification result =
            engine::Identify(*models, {page.pixels.data(), colour, page.resolution, page.width, page.height});
        const int status = static_cast<int>(result.status);
        const std::int32_t id = result.id, confidence = result.confidence;
        Tally& tally = options.lidMargins ? tallies.withLid : tallies.withoutLid;
        ++tally.scans;
        if (status != 0) {
            ++tally.refusedSize;
        } else if (confidence == 0) {
            ++tally.refusedMatch;
        } else if (id == d) {
            ++tally.right;
            tally.rightProbably += confidence < kSureConfidence;
            continue;
        } else {
            ++tally.wrong;
            tally.wrongSure += confidence >= kSureConfidence;
        }
        failures.push_back({seed, options, status, id, confidence});
    }
    return tallies;
}

double Share(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

int main() {
    const synth::Currency& currency = synth::DemoCurrency();
    std::printf("%-14s %5s  %8s %8s %8s  %9s %11s %12s %13s\n", "currency", "scans", "right", "wrongly", "refused",
                "probably", "wrong >=70", "size check", "not matched");
    bool targetMet = true;
    std::vector<std::pair<std::string, Failure>> allFailures;
    for (bool colour : {false, true}) {
        const std::string name = currency.name + (colour ? " Colour" : "");
        std::vector<Failure> failures;
        const Tallies tallies = Evaluate(currency, colour, failures);
        Tally all = tallies.withLid;
        all += tallies.withoutLid;
        for (const auto& [label, t] : {std::pair{name, all}, std::pair{std::string("  no lid"), tallies.withoutLid},
                                       std::pair{std::string("  lid margins"), tallies.withLid}}) {
            const int refused = t.refusedSize + t.refusedMatch;
            std::printf("%-14s %5d  %7.1f%% %7.1f%% %7.1f%%  %9d %11d %12d %13d\n", label.c_str(), t.scans,
                        Share(t.right, t.scans), Share(t.wrong, t.scans), Share(refused, t.scans), t.rightProbably,
                        t.wrongSure, t.refusedSize, t.refusedMatch);
        }
        targetMet = targetMet && Share(all.right, all.scans) >= 99.0 && all.wrongSure == 0;
        for (const Failure& f : failures) allFailures.emplace_back(name, f);
    }
    std::printf(
        "\nright/wrongly/refused: shares of the scans; probably: right but below confidence %d;\n"
        "wrong >=70: wrong denominations announced without \"Probably\"; refused: failed the size\n"
        "check or not matched.\n",
        kSureConfidence);
    if (!allFailures.empty()) std::printf("\nScans not named right:\n");
    for (const auto& [name, f] : allFailures) {
        const synth::PageOptions& p = f.page;
        std::printf(
            "  %s seed %u: %d side %d orient %d, offset (%d, %d), skew %+.2f, noise %.4f, lid %s -> %s"
            " (confidence %d)\n",
            name.c_str(), f.seed, p.denomination, p.side, p.orient, p.offsetX, p.offsetY, p.skewDegrees, p.noise,
            p.lidMargins ? "yes" : "no", text::AnswerSentence(f.status, f.id, f.confidence).toStdString().c_str(),
            f.confidence);
    }
    std::printf("\nTarget (at least 99%% right, no wrong answer without \"Probably\"): %s\n",
                targetMet ? "met" : "MISSED");
    return 0;
}
