// SPDX-License-Identifier: GPL-3.0-or-later
// How often the engine names a scanned bill correctly: models made from clean
// renderings of the demo currency, then synthetic scans with scanner effects
// (offsets, skew up to a degree, noise, lid margins), each drawn from a seed
// of its own. Prints the shares named right, named wrongly and refused, for
// the 1-bit and the colour currency, and the scans that went wrong; then the same
// through both looks, with a harder set and pages to refuse (TwoLooks.cpp). --list
// prints every scan's two-look answers as well. Last, notes as they are (RealNotes.cpp):
// pictures of real notes where they lie beside the source tree, and the realistic synthetic
// family; --real-notes runs that section alone.
#include <array>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/recognition/RealNotes.h"
#include "bench/recognition/TwoLooks.h"
#include "engine/Identify.h"
#include "engine/ModelMaking.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "modelmaking/PictureOnGlass.h"
#include "modelmaking/ReferenceCheck.h"
#include "text/AnswerText.h"
#include "tools/PictureFile.h"
#include "tools/ReplacementFile.h"
#include "tools/ScanEffects.h"

#include <QImage>
#include <QString>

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

struct PictureSource {
    const char* format;  // "png" or "jpg"
    int resolution;      // of the picture, dots per inch
    int quality = -1;    // JPEG quality, -1 for Qt's default
    std::string Name() const {
        return std::string(format[0] == 'p' ? "PNG " : "JPEG ") + std::to_string(resolution) + " dpi";
    }
};

// The printed bill's side: the demo prints its bills smaller than their nominal size.
int PrintedHundredths(int nominal, const synth::Currency& currency) { return nominal - currency.slack; }

// notaro-make-model --pictures adds this to the bill's own size by default.
constexpr int kPictureAllowance = 50;

struct Failure {
    std::uint32_t seed;
    synth::PageOptions page;
    int status;
    std::int32_t id, confidence;
};

std::vector<engine::Record> CleanReferences(const synth::Currency& currency, const engine::ModelHeader& header,
                                            bool colour) {
    std::vector<engine::Record> records;
    for (std::int32_t d : currency.denominations)
        for (int side : {0, 1})
            for (int orient : {0, 1}) {
                synth::Page page =
                    synth::RenderBillPage(currency, synth::ViewPageOptions(currency, colour, d, side, orient));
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

engine::ModelHeader ScanHeader(const synth::Currency& currency, bool colour) {
    engine::ModelHeader header;
    header.billwidth = static_cast<std::int16_t>(currency.billWidth + NOTARO_DEMO_ALLOWANCE);
    header.billheight = static_cast<std::int16_t>(currency.billHeight + NOTARO_DEMO_ALLOWANCE);
    header.colour = colour ? 1 : 0;
    return header;
}

engine::Currency Models(const engine::ModelHeader& header, std::vector<engine::Record> records) {
    std::optional<engine::Currency> models = engine::MakeCurrency(header, std::move(records));
    if (!models) {
        std::fprintf(stderr, "the references do not fit the model header\n");
        std::exit(1);
    }
    return std::move(*models);
}

// A picture of one face as a user would find it: the bill alone, rendered in colour at
// `resolution`, saved in `format` and read back as notaro-make-model --pictures reads it.
modelmaking::Picture PictureFile(const synth::Currency& currency, std::int32_t denomination, int side,
                                 const PictureSource& source, const std::string& folder) {
    synth::PageOptions options = synth::ViewPageOptions(currency, true, denomination, side, 0);
    options.pageWidth = options.pageWidth * source.resolution / options.resolution;
    options.pageHeight = options.pageHeight * source.resolution / options.resolution;
    options.resolution = source.resolution;
    const synth::Page page = synth::RenderBillPage(currency, options);
    const QImage glass(page.pixels.data(), page.width, page.height, static_cast<qsizetype>(page.BytesPerRow()),
                       QImage::Format_RGB888);
    const QImage bill = glass.copy(0, 0, PrintedHundredths(currency.billWidth, currency) * source.resolution / 100,
                                   PrintedHundredths(currency.billHeight, currency) * source.resolution / 100);
    const std::string path = folder + "/picture." + source.format;
    if (!bill.save(QString::fromStdString(path), nullptr, source.quality)) {
        std::fprintf(stderr, "%s could not be written\n", path.c_str());
        std::exit(1);
    }
    std::string reason;
    std::optional<modelmaking::Picture> picture = tools::LoadPicture(path, reason);
    if (!picture) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), reason.c_str());
        std::exit(1);
    }
    return std::move(*picture);
}

// The records notaro-make-model --pictures makes: each face both ways round, the bill
// at its printed size, the model stating it with the tool's default allowance.
std::vector<engine::Record> PictureReferences(const synth::Currency& currency, const engine::ModelHeader& header,
                                              const PictureSource& source, const std::string& folder,
                                              std::array<int, 3>& refusedViews) {
    std::vector<engine::Record> records;
    const modelmaking::Glass glass = modelmaking::GlassFor(header, PrintedHundredths(currency.billWidth, currency),
                                                           PrintedHundredths(currency.billHeight, currency));
    for (std::int32_t d : currency.denominations)
        for (int side : {0, 1}) {
            const modelmaking::Picture picture = PictureFile(currency, d, side, source, folder);
            for (int orient : {0, 1}) {
                const modelmaking::ReferenceScan reference{
                    {d, static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(orient), "picture"},
                    modelmaking::RenderOnGlass(picture, glass, {.turned = orient == 1})};
                const std::optional<modelmaking::ReferenceFault> fault = modelmaking::CheckReference(header, reference);
                const std::optional<modelmaking::CornerRecords> made =
                    fault ? std::nullopt : modelmaking::MakeRecordsFor(header, reference);
                if (!made) {
                    // As the tool would refuse it; the model goes on without it, to show what is left.
                    ++refusedViews[fault ? static_cast<int>(*fault) : 1];
                    continue;
                }
                records.insert(records.end(), made->begin(), made->end());
            }
        }
    return records;
}

Tallies Evaluate(const synth::Currency& currency, bool colour, const engine::Currency& models,
                 std::vector<Failure>& failures) {
    Tallies tallies;
    const int denominations = static_cast<int>(currency.denominations.size());
    for (int i = 0; i < kScansPerCurrency; ++i) {
        const std::int32_t d = currency.denominations[i % denominations];
        const int side = (i / denominations) % 2;
        const int orient = (i / denominations / 2) % 2;
        const std::uint32_t seed = 20000u + static_cast<std::uint32_t>(i) + (colour ? 50000u : 0u);
        synth::PageOptions options = synth::ViewPageOptions(currency, colour, d, side, orient);
        tools::ApplyScanEffects(options, seed);
        synth::Page page = synth::RenderBillPage(currency, options);

        const engine::Identification result =
            engine::Identify(models, {page.pixels.data(), colour, page.resolution, page.width, page.height});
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

std::string Row(const Tally& t) {
    char text[128];
    std::snprintf(text, sizeof text, "%7.1f%% %7.1f%% %7.1f%%  %9d %11d", Share(t.right, t.scans),
                  Share(t.wrong, t.scans), Share(t.refusedSize + t.refusedMatch, t.scans), t.rightProbably,
                  t.wrongSure);
    return text;
}

// Pictures at resolutions other than the scan's: coarser by a whole factor, coarser by
// another factor, and finer; PNG and JPEG.
const std::vector<PictureSource> kBitonalPictures = {
    {"png", 150}, {"jpg", 150, 95}, {"png", 200}, {"png", 600}, {"jpg", 600, 90}};
const std::vector<PictureSource> kColourPictures = {
    {"png", 50}, {"jpg", 50, 95}, {"png", 75}, {"png", 300}, {"jpg", 300, 90}};

}  // namespace

int main(int argc, char** argv) {
    bool list = false, realNotesOnly = false;
    for (int i = 1; i < argc; ++i) {
        list = list || std::strcmp(argv[i], "--list") == 0;
        realNotesOnly = realNotesOnly || std::strcmp(argv[i], "--real-notes") == 0;
    }
    if (realNotesOnly) {
        bench::ReportRealNotes(list);
        return 0;
    }
    const synth::Currency& currency = synth::DemoCurrency();
    std::printf("%-14s %5s  %8s %8s %8s  %9s %11s %12s %13s\n", "currency", "scans", "right", "wrongly", "refused",
                "probably", "wrong >=70", "size check", "not matched");
    bool targetMet = true;
    std::vector<std::pair<std::string, Failure>> allFailures;
    std::vector<std::string> pictureRows;
    std::string error;
    std::optional<tools::ScratchFolder> scratch = tools::ScratchFolder::Create(error);
    if (!scratch) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (bool colour : {false, true}) {
        const std::string name = currency.name + (colour ? " Colour" : "");
        std::vector<Failure> failures;
        const engine::ModelHeader header = ScanHeader(currency, colour);
        const Tallies tallies =
            Evaluate(currency, colour, Models(header, CleanReferences(currency, header, colour)), failures);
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
        pictureRows.push_back(name + ", models from scans");
        pictureRows.back() +=
            std::string(40 - std::min<std::size_t>(40, pictureRows.back().size()), ' ') + Row(all) + "   0 /  0 /  0";

        // The same scans named by models made from pictures, as notaro-make-model --pictures makes them.
        engine::ModelHeader pictureHeader = header;
        pictureHeader.billwidth =
            static_cast<std::int16_t>(PrintedHundredths(currency.billWidth, currency) + kPictureAllowance);
        pictureHeader.billheight =
            static_cast<std::int16_t>(PrintedHundredths(currency.billHeight, currency) + kPictureAllowance);
        for (const PictureSource& source : colour ? kColourPictures : kBitonalPictures) {
            std::vector<Failure> ignored;
            std::array<int, 3> refusedViews{};
            const Tallies t = Evaluate(currency, colour,
                                       Models(pictureHeader, PictureReferences(currency, pictureHeader, source,
                                                                               scratch->Path(), refusedViews)),
                                       ignored);
            Tally both = t.withLid;
            both += t.withoutLid;
            pictureRows.push_back(name + ", models from " + source.Name());
            pictureRows.back() +=
                std::string(40 - std::min<std::size_t>(40, pictureRows.back().size()), ' ') + Row(both);
            char refused[96];
            std::snprintf(refused, sizeof refused, "  %2d / %2d / %2d", refusedViews[0], refusedViews[1],
                          refusedViews[2]);
            pictureRows.back() += refused;
        }
    }
    std::printf(
        "\nright/wrongly/refused: shares of the scans; probably: right but below confidence %d;\n"
        "wrong >=70: wrong denominations announced without \"Probably\"; refused: failed the size\n"
        "check or not matched.\n",
        kSureConfidence);
    std::printf(
        "\nThe same scans, by models made from scans and from pictures of the bills (cropped to\n"
        "the bill, at other resolutions; the model states the bill's size plus %d). Views refused\n"
        "as references, of 24: no bill / wrong size / empty corners (a model is made of the rest).\n"
        "%-40s %8s %8s %8s  %9s %11s  %s\n",
        kPictureAllowance, "models", "right", "wrongly", "refused", "probably", "wrong >=70", "views refused");
    for (const std::string& row : pictureRows) std::printf("%s\n", row.c_str());
    if (!allFailures.empty()) std::printf("\nScans not named right (models from scans):\n");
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
    bench::ReportTwoLooks(list);
    bench::ReportRealNotes(list);
    return 0;
}
