// SPDX-License-Identifier: GPL-3.0-or-later
// From Acquire to ImageAcquired for the 2.82-inch strip at 300 dpi that a 1-bit
// currency scans, beside a bare SANE read loop of the same scan from the same device
// and the scan file's write of those same bytes on its own: the control's cost should
// be little more than the two together. And Ready on a device already open, which the
// dialog asks on every Enter. Both are printed against their targets at the end.

#include "imagefile/TempFile.h"
#include "scanner/control/SaneScannerControl.h"
#include "scanner/dispatch/TwainInterface.h"
#include "scanner/sane/BitonalScanTiff.h"
#include "scanner/sane/FrameConverter.h"

#include <benchmark/benchmark.h>
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both ways of scanning take their height from this, the bare loop as a bottom edge in millimetres
// and the control as a bottom margin in inches, so they read the same strip: about 846 lines at
// 300 dpi.
constexpr double StripInches = 2.82;

// Every status but GOOD throws, end of file included, so a read loop has to test for EOF before
// calling this.
void check(SANE_Status status, const char* what) {
    if (status != SANE_STATUS_GOOD) throw std::runtime_error(std::string(what) + ": " + sane_strstatus(status));
}

// In SANE, option 0 holds the number of options, itself included, so the search runs from 1 to
// count - 1. Group headings may have no name, hence the null tests. A missing option throws
// instead of returning an index.
SANE_Int optionIndex(SANE_Handle h, const char* name) {
    SANE_Int count = 0;
    check(sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr), "option count");
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
        if (d != nullptr && d->name != nullptr && std::string(d->name) == name) return i;
    }
    throw std::runtime_error(std::string("no option ") + name);
}

// SANE takes the value through a pointer and reads it by the option's own type, so fixed-point
// options need SANE_FIX at the call while the bit depth is a plain integer.
void setWord(SANE_Handle h, const char* name, SANE_Word value) {
    check(sane_control_option(h, optionIndex(h, name), SANE_ACTION_SET_VALUE, &value, nullptr), name);
}

// The last page the bare loop read, for the write benchmark.
struct BarePage {
    scanner::FrameLayout layout;
    std::vector<SANE_Byte> data;
};
// Filled at the end of the bare loop's benchmark and read by the write benchmark, which therefore
// has to run after it.
BarePage g_page;

// Opens and sets up the device outside the timed loop, so an iteration is one scan from sane_start
// to sane_cancel. The library may call the function several times, so each call pairs its own
// sane_init with a sane_exit.
void BM_BareSaneReadLoop(benchmark::State& state) {
    SANE_Int version = 0;
    check(sane_init(&version, nullptr), "sane_init");
    SANE_Handle h = nullptr;
    check(sane_open("test:0", &h), "sane_open");
    char gray[] = SANE_VALUE_SCAN_MODE_GRAY;
    check(sane_control_option(h, optionIndex(h, SANE_NAME_SCAN_MODE), SANE_ACTION_SET_VALUE, gray, nullptr), "mode");
    setWord(h, SANE_NAME_BIT_DEPTH, 1);
    setWord(h, SANE_NAME_SCAN_RESOLUTION, SANE_FIX(300));
    setWord(h, SANE_NAME_SCAN_BR_X, SANE_FIX(200.0));
    // SANE measures the scan area in millimetres: 2.82 inches is 71.628 mm.
    setWord(h, SANE_NAME_SCAN_BR_Y, SANE_FIX(StripInches * 25.4));
    std::vector<SANE_Byte> page;
    std::vector<SANE_Byte> chunk(64 * 1024);
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later iterations append without growing it
        // again.
        page.clear();
        check(sane_start(h), "sane_start");
        for (;;) {
            SANE_Int n = 0;
            const SANE_Status s = sane_read(h, chunk.data(), static_cast<SANE_Int>(chunk.size()), &n);
            // EOF is the normal end of the frame and must be caught before check, which would
            // throw on it.
            if (s == SANE_STATUS_EOF) break;
            check(s, "sane_read");
            // A read may return fewer bytes than the chunk holds, so only the first n are
            // appended.
            page.insert(page.end(), chunk.begin(), chunk.begin() + n);
        }
        // SANE wants a cancel after a finished scan too, before the next sane_start on the handle.
        sane_cancel(h);
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["bytes"] = static_cast<double>(page.size());
    SANE_Parameters p{};
    check(sane_get_parameters(h, &p), "sane_get_parameters");
    g_page = {{false, p.depth, p.bytes_per_line, p.pixels_per_line, p.lines}, page};
    sane_close(h);
    sane_exit();
}

void BM_ScanFileWriteOfTheSamePage(benchmark::State& state) {
    // Converted once before the loop, so that only making the file name and writing the file are
    // timed.
    const auto rows = scanner::ToBitonalRows(g_page.layout, g_page.data);
    if (!rows) {
        state.SkipWithError("no page from the bare loop");
        return;
    }
    // The file writer takes 16-bit sizes; 200 mm at 300 dpi is about 2362 pixels and the strip
    // about 846 lines, well within 65535.
    const auto w = static_cast<std::uint16_t>(g_page.layout.pixelsPerLine);
    const auto h = static_cast<std::uint16_t>(g_page.layout.lines);
    std::string error;
    for (auto _ : state) {
        const std::string path = imagefile::MakeTempFileName();
        if (!scanner::WriteBitonalScanTiff(path, w, h, 300, rows->data(), error)) state.SkipWithError(error.c_str());
        // Each iteration writes a new file; deleting it is kept out of the time.
        state.PauseTiming();
        ::unlink(path.c_str());
        state.ResumeTiming();
    }
}

// Drives the control as a client would: waits in an event loop for the source list, then in each
// iteration sets the strip up, acquires and waits until one of the two end events quits the loop.
void BM_ControlAcquireToImageAcquired(benchmark::State& state) {
    scanner::SaneScannerControl control;
    CTWAINInterface w(&control);
    QEventLoop loop;
    bool listed = false, failed = false;
    std::string path;
    control.ConnectEvent(TwainDispId::SourceListReadyEvent, [&] {
        listed = true;
        loop.quit();
    });
    control.ConnectEvent(TwainDispId::ImageAcquiredEvent, [&] {
        path = w.GetImageFileName();
        loop.quit();
    });
    // A failure has to quit the loop as well, or the wait after Acquire would not end.
    control.ConnectEvent(TwainDispId::ScanFailedEvent, [&] {
        failed = true;
        loop.quit();
    });
    control.Start();
    // The list may already have arrived during Start, and a quit before exec has no effect, so
    // waiting then would hang; the flag tells the two cases apart.
    if (!listed) loop.exec();
    w.SetSourceIndex(1);
    // The run's own configuration offers one device, so another count means the benchmark is not
    // talking to the test backend alone.
    if (w.GetSourceCount() != 1 || !w.GetReady()) {
        state.SkipWithError("test:0 is not ready");
        return;
    }
    for (auto _ : state) {
        w.BeginSetup();
        w.SetTopMargin(0.0);
        // The strip's height is set by what is cut off below it: a page length of 11 inches would
        // need a bottom margin of 8.18.
        w.SetBottomMargin(w.GetPageLength() - StripInches);
        w.SetLeftMargin(0.0);
        w.SetRightMargin(0.0);
        w.SetPixelType(0);
        w.SetResolution(300);
        w.EndSetup();
        w.Acquire();
        loop.exec();
        if (failed) {
            state.SkipWithError("scan failed");
            break;
        }
        state.PauseTiming();
        ::unlink(path.c_str());
        state.ResumeTiming();
    }
}

// The first Ready is asked before the loop, so that the timed calls find the device already in
// use.
void BM_ReadyOnAnOpenDevice(benchmark::State& state) {
    scanner::SaneScannerControl control;
    CTWAINInterface w(&control);
    QEventLoop loop;
    control.ConnectEvent(TwainDispId::SourceListReadyEvent, [&] { loop.quit(); });
    control.Start();
    loop.exec();
    w.SetSourceIndex(1);
    if (w.GetSourceCount() != 1 || !w.GetReady()) {
        state.SkipWithError("test:0 is not ready");
        return;
    }
    for (auto _ : state) {
        // The answer is checked each time, so that a quick FALSE is not timed as a good result.
        if (!w.GetReady()) {
            state.SkipWithError("Ready said FALSE");
            break;
        }
    }
}

// Benchmarks run in the order registered, so the bare loop must stay ahead of the write that uses
// its page. Wall time is asked for because waiting for the device uses little processor time.
// MinTime and UseRealTime become part of the names printVerdicts looks up; change one here and its
// verdict disappears without a message.
BENCHMARK(BM_BareSaneReadLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ScanFileWriteOfTheSamePage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ControlAcquireToImageAcquired)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ReadyOnAnOpenDevice)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// Remembers each benchmark's real time per iteration, in milliseconds, for the verdicts:
// of repetitions the median, so one disturbed run neither passes nor fails a target.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0) continue;
            const std::string name = r.run_name.str();
            // The adjusted time is in the run's own unit and the multiplier is units per second,
            // so the quotient is seconds: 2500 microseconds / 1e6 * 1e3 = 2.5 ms.
            const double time = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[name] = time;
            else if (r.run_type == Run::RT_Iteration)
                ms[name] = time;
        }
    }
    // Prefers the median, falls back to the last single run, and gives -1 for a name that did not
    // run or failed.
    double find(const std::string& name) const {
        if (const auto it = medians.find(name); it != medians.end()) return it->second;
        const auto it = ms.find(name);
        return it == ms.end() ? -1.0 : it->second;
    }
    std::map<std::string, double> ms;       // the last run
    std::map<std::string, double> medians;  // where repetitions were asked for
};

// A time that is not positive leaves its line out, so a filtered run prints only the verdicts it
// can support. A missed target is only printed; the exit code stays 0.
void printVerdicts(const TimesReporter& times) {
    const auto find = [&](const char* name) { return times.find(name); };
    const double bare = find("BM_BareSaneReadLoop/min_time:2.000/real_time");
    const double control = find("BM_ControlAcquireToImageAcquired/min_time:2.000/real_time");
    const double ready = find("BM_ReadyOnAnOpenDevice/min_time:1.000/real_time");
    if (bare > 0 && control > 0)
        std::printf("Acquire to ImageAcquired: %.2f ms, bare read loop %.2f ms: %.2f times (target at most 1.2) %s\n",
                    control, bare, control / bare, control / bare <= 1.2 ? "met" : "MISSED");
    if (ready > 0)
        std::printf("Ready on an open device: %.4f ms (target at most 1 ms) %s\n", ready,
                    ready <= 1.0 ? "met" : "MISSED");
}

// The test backend alone, in a folder of the run's own.
fs::path writeSaneConfig() {
    // mkdtemp writes the chosen name over the X's, so the string must be writable and afterwards
    // holds the folder's path.
    std::string pattern = (fs::temp_directory_path() / "scanner-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const fs::path dir = pattern;
    // SANE's dll backend loads just the backends named here, which keeps real scanners out of the
    // source list. Each temporary stream closes at the end of its statement, so the files are
    // complete before SANE reads them.
    std::ofstream(dir / "dll.conf") << "test\n";
    std::ofstream(dir / "test.conf") << "number_of_devices 1\n";
    ::setenv("SANE_CONFIG_DIR", dir.c_str(), 1);
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt's event loops need an application object, so it is made before any benchmark runs.
    QCoreApplication app(argc, argv);
    // The environment variable must be set before the first sane_init, and the folder must last
    // until the benchmarks are done.
    const fs::path config = writeSaneConfig();
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printVerdicts(reporter);
    benchmark::Shutdown();
    fs::remove_all(config);
    return 0;
}
