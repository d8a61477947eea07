// Identification timed beside a memcpy of the same page, and matching beside one plain
// pass over the same grid bytes, in one run so the ratios hold on a busy machine.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "bench/engine/BenchModels.h"
#include "bench/engine/RatioReporter.h"
#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/Matching.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace {

constexpr std::size_t kManyExtra = 100000;

enum class Content { Bill, Blank, BillWithLidMargins };

synth::Page MakePage(bool colour, Content content) {
    const synth::Currency& currency = synth::StandardCurrency();
    synth::PageOptions o = synth::DefaultPageOptions(currency, colour);  // 2550 x 846 at 300, 850 x 282 at 100
    o.denomination = 20;
    o.side = 1;
    o.noise = 0.01;
    o.offsetX = colour ? 2 : 5;
    o.offsetY = colour ? 1 : 3;
    o.seed = 7;
    o.lidMargins = content == Content::BillWithLidMargins;
    return content == Content::Blank ? synth::BlankPage(o) : synth::RenderBillPage(currency, o);
}

const synth::Page& CachedPage(bool colour, Content content) {
    static std::array<std::array<synth::Page, 3>, 2> pages;
    static std::array<std::array<bool, 3>, 2> made{};
    auto c = static_cast<std::size_t>(colour), k = static_cast<std::size_t>(content);
    if (!made[c][k]) {
        pages[c][k] = MakePage(colour, content);
        made[c][k] = true;
    }
    return pages[c][k];
}

int Identify(std::uint8_t* pixels, const synth::Page& page, std::int32_t& id, std::int32_t& confidence,
             IdentifyTrace* trace = nullptr) {
    std::int32_t side = 0, orient = 0;
    return IdentifyBill(pixels, page.colour ? 1 : 0, page.resolution, page.width, page.height, &id, &side, &orient,
                        &confidence, trace);
}

void Memcpy(benchmark::State& state, bool colour) {
    const synth::Page& page = CachedPage(colour, Content::Bill);
    std::vector<std::uint8_t> copy(page.pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), page.pixels.data(), page.pixels.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.pixels.size()));
}

// The page has no lid margins, so identification leaves the buffer as it found it and
// the same bytes serve every iteration; that is checked once up front.
void IdentifyPage(benchmark::State& state, bool colour, Content content, std::size_t extra) {
    if (!bench::LoadModelSet(colour, extra)) {
        state.SkipWithError("models did not load");
        return;
    }
    synth::Page page = CachedPage(colour, content);
    const std::vector<std::uint8_t> before = page.pixels;
    std::int32_t id = 0, confidence = 0;
    int status = Identify(page.pixels.data(), page, id, confidence);
    if (page.pixels != before) {
        state.SkipWithError("identification changed the page");
        return;
    }
    if (content == Content::Bill && (status != 0 || id != 20)) {
        state.SkipWithError("the bill was not named");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Identify(page.pixels.data(), page, id, confidence));
        benchmark::DoNotOptimize(confidence);
    }
    state.counters["records"] = static_cast<double>(bench::LoadedRecordCount());
}

// Margins are cleared in place, so each iteration identifies a fresh copy; the copy is
// the memcpy measured beside it.
void IdentifyCopyWithMargins(benchmark::State& state, std::size_t extra) {
    if (!bench::LoadModelSet(false, extra)) {
        state.SkipWithError("models did not load");
        return;
    }
    const synth::Page& page = CachedPage(false, Content::BillWithLidMargins);
    std::vector<std::uint8_t> copy(page.pixels.size());
    std::int32_t id = 0, confidence = 0;
    for (auto _ : state) {
        std::memcpy(copy.data(), page.pixels.data(), page.pixels.size());
        benchmark::DoNotOptimize(Identify(copy.data(), page, id, confidence));
    }
}

struct Samples {
    std::array<std::vector<std::uint8_t>, 4> grids;
    std::array<CornerSample, 4> samples;
};

bool SampleBill(Samples& out) {
    synth::Page page = CachedPage(false, Content::Bill);
    IdentifyTrace trace;
    std::int32_t id = 0, confidence = 0;
    if (Identify(page.pixels.data(), page, id, confidence, &trace) != 0 || !trace.sampled) return false;
    for (std::size_t k = 0; k < 4; ++k) {
        out.grids[k] = trace.samples[k].grid;
        CornerSample& s = out.samples[k];
        s.corner = static_cast<std::uint8_t>(k);
        s.red = static_cast<std::int16_t>(trace.samples[k].red);
        s.green = static_cast<std::int16_t>(trace.samples[k].green);
        s.blue = static_cast<std::int16_t>(trace.samples[k].blue);
        s.grid = out.grids[k].data();
    }
    return true;
}

void MatchMany(benchmark::State& state) {
    Samples samples;
    if (!bench::LoadModelSet(false, kManyExtra) || !SampleBill(samples)) {
        state.SkipWithError("no models or no samples");
        return;
    }
    const EngineState& engine = CurrentEngineState();
    std::int32_t id = 0, side = 0, orient = 0, confidence = 0;
    for (auto _ : state) {
        MatchCorners(samples.samples.data(), engine.models.Head(), engine.params, &id, &side, &orient, &confidence);
        benchmark::DoNotOptimize(confidence);
        benchmark::DoNotOptimize(id);
    }
    state.counters["records"] = static_cast<double>(engine.models.Size());
}

// What any matcher must at least do: read every grid byte of every record once.
void SumGridBytes(benchmark::State& state) {
    if (!bench::LoadModelSet(false, kManyExtra)) {
        state.SkipWithError("models did not load");
        return;
    }
    const EngineState& engine = CurrentEngineState();
    const int cells = engine.params.gridwidth * engine.params.gridheight;
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (const BillModel* m = engine.models.Head(); m; m = m->next) {
            for (int i = 0; i < cells; ++i) sum += m->grid[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = static_cast<double>(engine.models.Size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string few = "records:80", many = "records:100080";
    auto reg = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMicrosecond);
    };
    // Grouped by model set, so that each set is loaded once.
    reg("memcpy/mono_page", [](benchmark::State& s) { Memcpy(s, false); });
    reg("memcpy/colour_page", [](benchmark::State& s) { Memcpy(s, true); });
    reg("identify/mono_bill/" + few, [](benchmark::State& s) { IdentifyPage(s, false, Content::Bill, 0); });
    reg("identify/mono_blank/" + few, [](benchmark::State& s) { IdentifyPage(s, false, Content::Blank, 0); });
    reg("identify/mono_margins_with_copy/" + few, [](benchmark::State& s) { IdentifyCopyWithMargins(s, 0); });
    reg("identify/mono_bill/" + many, [](benchmark::State& s) { IdentifyPage(s, false, Content::Bill, kManyExtra); });
    reg("identify/mono_blank/" + many, [](benchmark::State& s) { IdentifyPage(s, false, Content::Blank, kManyExtra); });
    reg("match/" + many, MatchMany);
    reg("sum_grid_bytes/" + many, SumGridBytes);
    reg("identify/colour_bill/" + few, [](benchmark::State& s) { IdentifyPage(s, true, Content::Bill, 0); });
    reg("identify/colour_blank/" + few, [](benchmark::State& s) { IdentifyPage(s, true, Content::Blank, 0); });
    reg("identify/colour_bill/" + many, [](benchmark::State& s) { IdentifyPage(s, true, Content::Bill, kManyExtra); });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter({
        {"identify/mono_bill/" + few, "memcpy/mono_page", 2.0},
        {"identify/mono_blank/" + few, "memcpy/mono_page", 2.0},
        {"identify/mono_margins_with_copy/" + few, "memcpy/mono_page", 0},
        {"identify/colour_bill/" + few, "memcpy/colour_page", 3.0},
        {"identify/colour_blank/" + few, "memcpy/colour_page", 3.0},
        {"match/" + many, "sum_grid_bytes/" + many, 1.5},
        {"identify/mono_bill/" + many, "memcpy/mono_page", 0},
        {"identify/mono_blank/" + many, "memcpy/mono_page", 0},
        {"identify/colour_bill/" + many, "memcpy/colour_page", 0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
