// SPDX-License-Identifier: GPL-3.0-or-later
// Identification timed beside a memcpy of the same page, and matching beside one plain
// pass over the same grid bytes, in one run so the ratios hold on a busy machine.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "bench/engine/BenchModels.h"
#include "bench/engine/RatioReporter.h"
#include "engine/Identify.h"
#include "engine/Matching.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace {

// Times page identification and corner matching against simple memory work, as a console program.
// main registers the benchmarks by name and hands the reporter the pairs to compare. Models come
// from ModelSet and pages from CachedPage before the timed loops start, so rendering and model
// building stay outside the measured time. Matching needs corner samples, which SampleBill gets by
// identifying the bill page once.
constexpr std::size_t kManyExtra = 100000;

enum class Content { Bill, Blank, BillWithLidMargins };

synth::Page MakePage(bool colour, Content content) {
    const synth::Currency& currency = synth::StandardCurrency();
    synth::PageOptions o = synth::DefaultPageOptions(currency, colour);  // 2550 x 846 at 300, 850 x 282 at 100
    // IdentifyPage checks the bill's answer against this 20, so the two must change together.
    o.denomination = 20;
    o.side = 1;
    o.noise = 0.01;
    o.offsetX = colour ? 2 : 5;
    o.offsetY = colour ? 1 : 3;
    o.seed = 7;
    o.lidMargins = content == Content::BillWithLidMargins;
    return content == Content::Blank ? synth::BlankPage(o) : synth::RenderBillPage(currency, o);
}

// Renders a page on first use and returns the same one afterwards, as the benchmark library may
// call a benchmark several times while it settles the iteration count. The enumerators of Content
// index the arrays, so a fourth one needs both sizes raised from 3. The reference stays valid
// until the program ends.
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

// The pixels come apart from the page, so a caller can pass a working copy while size, resolution
// and colour are still read from the original.
engine::Identification Identify(const engine::Currency& currency, std::uint8_t* pixels, const synth::Page& page) {
    return engine::Identify(currency, {pixels, page.colour, page.resolution, page.width, page.height});
}

void Memcpy(benchmark::State& state, bool colour) {
    const synth::Page& page = CachedPage(colour, Content::Bill);
    std::vector<std::uint8_t> copy(page.pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), page.pixels.data(), page.pixels.size());
        // Without this call and the next the compiler could drop the copy, as nothing reads it.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.pixels.size()));
}

// The page has no lid margins, so identification leaves the buffer as it found it and
// the same bytes serve every iteration; that is checked once up front.
void IdentifyPage(benchmark::State& state, bool colour, Content content, std::size_t extra) {
    const engine::Currency* currency = bench::ModelSet(colour, extra);
    if (!currency) {
        state.SkipWithError("models could not be made");
        return;
    }
    // A copy of its own, as the cached page is shared and const while identification takes a
    // writable buffer.
    synth::Page page = CachedPage(colour, content);
    const std::vector<std::uint8_t> before = page.pixels;
    const engine::Identification first = Identify(*currency, page.pixels.data(), page);
    if (page.pixels != before) {
        state.SkipWithError("identification changed the page");
        return;
    }
    // Only the plain bill has an answer to check; a blank page is timed whatever status it gets.
    if (content == Content::Bill && (first.status != engine::Status::Matched || first.id != 20)) {
        state.SkipWithError("the bill was not named");
        return;
    }
    for (auto _ : state) {
        engine::Identification r = Identify(*currency, page.pixels.data(), page);
        benchmark::DoNotOptimize(r.confidence);
    }
    state.counters["records"] = static_cast<double>(currency->records.size());
}

// Margins are cleared in place, so each iteration identifies a fresh copy; the copy is
// the memcpy measured beside it.
void IdentifyCopyWithMargins(benchmark::State& state, std::size_t extra) {
    const engine::Currency* currency = bench::ModelSet(false, extra);
    if (!currency) {
        state.SkipWithError("models could not be made");
        return;
    }
    const synth::Page& page = CachedPage(false, Content::BillWithLidMargins);
    std::vector<std::uint8_t> copy(page.pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), page.pixels.data(), page.pixels.size());
        engine::Identification r = Identify(*currency, copy.data(), page);
        benchmark::DoNotOptimize(r.confidence);
    }
}

// The corner samples of the bill page, as identification takes them.
bool SampleBill(const engine::Currency& currency, std::array<engine::Record, 4>& samples) {
    synth::Page page = CachedPage(false, Content::Bill);
    engine::Identification r = Identify(currency, page.pixels.data(), page);
    // samples is left untouched when the result holds none; MatchMany then skips with an error.
    if (!r.Sampled()) return false;
    samples = std::move(r.samples);
    return true;
}

void MatchMany(benchmark::State& state) {
    const engine::Currency* currency = bench::ModelSet(false, kManyExtra);
    std::array<engine::Record, 4> samples;
    if (!currency || !SampleBill(*currency, samples)) {
        state.SkipWithError("no models or no samples");
        return;
    }
    // The samples were taken once above, so the loop times matching alone, without the page work.
    for (auto _ : state) {
        const engine::Match m = engine::MatchCorners(samples, currency->records, currency->params);
        benchmark::DoNotOptimize(m.confidence);
        benchmark::DoNotOptimize(m.id);
    }
    state.counters["records"] = static_cast<double>(currency->records.size());
}

// What any matcher must at least do: read every grid byte of every record once.
void SumGridBytes(benchmark::State& state) {
    const engine::Currency* currency = bench::ModelSet(false, kManyExtra);
    if (!currency) {
        state.SkipWithError("models could not be made");
        return;
    }
    const int cells = currency->params.gridwidth * currency->params.gridheight;
    for (auto _ : state) {
        // Wide enough for the whole set: 100080 records of 100 cells at 255 sum to 2552040000,
        // which fits 32 unsigned bits but not 32 signed ones.
        std::uint32_t sum = 0;
        for (const engine::Record& m : currency->records) {
            for (int i = 0; i < cells; ++i) sum += m.grid[i];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = static_cast<double>(currency->records.size());
}

}  // namespace

int main(int argc, char** argv) {
    // The counts in the names are plain text, 80 and 80 + kManyExtra, so a change to the number of
    // records must be made here by hand. The reporter's table below uses the same strings and
    // follows.
    const std::string few = "records:80", many = "records:100080";
    auto reg = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMicrosecond);
    };
    // Grouped by model set, so that each set is loaded once.
    reg("memcpy/mono_page", [](benchmark::State& s) { Memcpy(s, false); });
    reg("memcpy/colour_page", [](benchmark::State& s) { Memcpy(s, true); });
    // ModelSet holds one set at a time and benchmarks run in the order registered. This order
    // needs four builds: mono small, mono large, colour small, colour large. Mixing small and
    // large sets would build the large one again at each switch.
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
    // Each row gives a measured benchmark, its baseline and the highest ratio that counts as met.
    // The names must equal the registered ones, as a row with a name that is not found is left out
    // of the output.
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
