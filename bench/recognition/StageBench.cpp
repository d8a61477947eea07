// SPDX-License-Identifier: GPL-3.0-or-later
// Both looks timed on the same pages in one run: the corner engine, the feature stage
// alone and the two-stage call on a 300 dpi 1-bit strip whose bill lies off the corner
// (the corner engine refuses it), the same on a bill in the corner (the corner engine
// names it, so the second look never runs), each on one thread and on all cores; the
// feature stage's key points found level by level on the pool against in one piece, alone
// and within the stage; and loading a 24-view feature file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

#include "bench/engine/RatioReporter.h"
#include "engine/Identify.h"
#include "features/FeatureFile.h"
#include "features/Matching.h"
#include "features/Threads.h"
#include "recognition/Recognition.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "tools/DemoModels.h"

namespace {

enum class Placement { InCorner, OffCorner };

const tools::DemoModels& Models() {
    static const std::optional<tools::DemoModels> models =
        tools::MakeDemoModels(synth::DemoCurrency(), false, NOTARO_DEMO_ALLOWANCE);
    if (!models) {
        std::fprintf(stderr, "the demo models could not be made\n");
        std::exit(1);
    }
    return *models;
}

// No lid margins: identification leaves the page as it is, so one page serves every
// iteration.
const synth::Page& Page(Placement placement) {
    static const auto make = [](Placement p) {
        synth::PageOptions o = tools::DialogStrip(synth::DemoCurrency(), false, NOTARO_DEMO_ALLOWANCE);
        o.denomination = 20;
        o.side = 1;
        o.orient = 1;
        o.noise = 0.02;
        o.seed = 11;
        o.offsetX = p == Placement::InCorner ? 12 : 450;  // 1.5 inches along the strip
        o.offsetY = p == Placement::InCorner ? 9 : 60;
        o.skewDegrees = p == Placement::InCorner ? 0.4 : -3;
        return synth::RenderBillPage(synth::DemoCurrency(), o);
    };
    static const synth::Page inCorner = make(Placement::InCorner), offCorner = make(Placement::OffCorner);
    return placement == Placement::InCorner ? inCorner : offCorner;
}

engine::ScanView ViewOf(const synth::Page& page) {
    return {const_cast<std::uint8_t*>(page.pixels.data()), false, page.resolution, page.width, page.height};
}

bool Expected(benchmark::State& state, Placement placement) {
    const recognition::Answer answer =
        recognition::Identify(Models().corners, &Models().features, ViewOf(Page(placement)));
    const recognition::Stage stage =
        placement == Placement::InCorner ? recognition::Stage::Corners : recognition::Stage::Features;
    if (answer.Named() && answer.id == 20 && answer.stage == stage) return true;
    state.SkipWithError("the page is not answered as it should be");
    return false;
}

void Corners(benchmark::State& state, Placement placement, int threads) {
    features::UseThreads(threads);
    if (!Expected(state, placement)) return;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Identify(Models().corners, ViewOf(Page(placement))).id);
}

void Features(benchmark::State& state, Placement placement, int threads) {
    features::UseThreads(threads);
    if (!Expected(state, placement)) return;
    const engine::ScanView v = ViewOf(Page(placement));
    features::BillMatch match;
    for (auto _ : state) {
        match = features::FindBill(Models().features, {v.pixels, v.colour, v.resolution, v.width, v.height});
        benchmark::DoNotOptimize(match.id);
    }
    state.counters["inliers"] = match.inliers;
    state.counters["margin"] = match.margin;
}

// The feature stage with the strip's key points found in one piece, as it was before each
// pyramid level was a task of its own: the same steps, to show the gain in the same run.
void FeaturesWhole(benchmark::State& state, Placement placement, int threads) {
    features::UseThreads(threads);
    if (!Expected(state, placement)) return;
    const engine::ScanView v = ViewOf(Page(placement));
    const features::FeatureSet& set = Models().features;
    const features::ScanImage scan{v.pixels, v.colour, v.resolution, v.width, v.height};
    features::BillMatch match;
    for (auto _ : state) {
        const features::ScanPoints points = features::DetectOnScan(set, scan, features::ScanDetection::Whole);
        match = features::Decide(set, points, features::WeighViews(set, points), features::LimitsFor(set));
        benchmark::DoNotOptimize(match.id);
    }
    state.counters["inliers"] = match.inliers;
    state.counters["margin"] = match.margin;
}

// The key points alone, both ways.
void Detection(benchmark::State& state, features::ScanDetection how, int threads) {
    features::UseThreads(threads);
    const engine::ScanView v = ViewOf(Page(Placement::OffCorner));
    const features::ScanImage scan{v.pixels, v.colour, v.resolution, v.width, v.height};
    std::size_t points = 0;
    for (auto _ : state) {
        points = features::DetectOnScan(Models().features, scan, how).points.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}

void BothLooks(benchmark::State& state, Placement placement, int threads) {
    features::UseThreads(threads);
    if (!Expected(state, placement)) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            recognition::Identify(Models().corners, &Models().features, ViewOf(Page(placement))).id);
}

void LoadFeatureFile(benchmark::State& state) {
    char path[] = "/tmp/notaro-bench-XXXXXX.ezf";
    const int fd = ::mkstemps(path, 4);
    const std::string bytes = features::EncodeFeatureFile(Models().features);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        state.SkipWithError("the feature file could not be written");
        if (fd >= 0) ::close(fd);
        return;
    }
    ::close(fd);
    for (auto _ : state) {
        const features::LoadedFeatures loaded = features::LoadFeatureFile(path);
        if (!loaded.set) state.SkipWithError("the feature file could not be read back");
        benchmark::DoNotOptimize(loaded.set);
    }
    ::unlink(path);
    state.counters["views"] = static_cast<double>(Models().features.views.size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    // Tens of feature looks each, three times over: the ratios take the fastest repetition
    // of each, so that a busy machine's noise does not decide them.
    const auto reg = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
    };
    for (int threads : {1, 0}) {
        const std::string suffix = threads == 1 ? "/one_core" : "/all_cores";
        reg("corners/off_corner" + suffix, [=](benchmark::State& s) { Corners(s, Placement::OffCorner, threads); });
        reg("features/off_corner" + suffix, [=](benchmark::State& s) { Features(s, Placement::OffCorner, threads); });
        reg("features_whole/off_corner" + suffix,
            [=](benchmark::State& s) { FeaturesWhole(s, Placement::OffCorner, threads); });
        reg("detect_levels/off_corner" + suffix,
            [=](benchmark::State& s) { Detection(s, features::ScanDetection::LevelsApart, threads); });
        reg("detect_whole/off_corner" + suffix,
            [=](benchmark::State& s) { Detection(s, features::ScanDetection::Whole, threads); });
        reg("both/off_corner" + suffix, [=](benchmark::State& s) { BothLooks(s, Placement::OffCorner, threads); });
        reg("corners/in_corner" + suffix, [=](benchmark::State& s) { Corners(s, Placement::InCorner, threads); });
        reg("both/in_corner" + suffix, [=](benchmark::State& s) { BothLooks(s, Placement::InCorner, threads); });
    }
    reg("load_feature_file/24_views", LoadFeatureFile);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::vector<bench::Ratio> ratios;
    std::vector<bench::Limit> limits;
    for (const std::string suffix : {"/one_core", "/all_cores"}) {
        // A refused page costs the feature stage and hardly more; a named one costs the corners
        // (microseconds, where the ratio is mostly noise).
        ratios.push_back({"both/off_corner" + suffix, "features/off_corner" + suffix, 1.1});
        ratios.push_back({"both/in_corner" + suffix, "corners/in_corner" + suffix, 0});
        ratios.push_back({"features/off_corner" + suffix, "corners/off_corner" + suffix, 0});
        ratios.push_back({"features/off_corner" + suffix, "features_whole/off_corner" + suffix, 0});
        ratios.push_back({"detect_levels/off_corner" + suffix, "detect_whole/off_corner" + suffix, 0});
        limits.push_back({"features/off_corner" + suffix, suffix == "/one_core" ? 0.150 : 0.050});
    }
    limits.push_back({"load_feature_file/24_views", 0.020});
    bench::RatioReporter reporter(ratios, limits);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
