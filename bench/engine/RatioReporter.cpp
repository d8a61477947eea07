// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/engine/RatioReporter.h"

#include <cstdio>

namespace bench {

// Collects a time per iteration for each benchmark as runs are reported, then prints comparison
// tables at the end. ReportRuns keeps the fastest repetition, or the median where only aggregates
// arrive, and passes the runs on to the console output. Finalize looks up both names of a pair
// through Seconds and prints their ratio, then the limits if there are any.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With only the aggregates reported, the repetitions' median is all there is.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            m_medians[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Aggregates stop here, and so does a run with no iterations, which would divide by zero
        // below.
        if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
        // By the name it was registered under, without the settings appended to it; of
        // repetitions the fastest, the one a busy machine disturbed least.
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        const auto [at, added] = m_seconds.emplace(run.run_name.function_name, seconds);
        if (!added && seconds < at->second) at->second = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::Seconds(const std::string& name) const {
    if (const auto it = m_seconds.find(name); it != m_seconds.end()) return it->second;
    if (const auto it = m_medians.find(name); it != m_medians.end()) return it->second;
    return -1;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-44s %-28s %8s %8s\n", "measured", "baseline", "ratio", "target");
    for (const Ratio& r : m_ratios) {
        const double m = Seconds(r.measured), b = Seconds(r.baseline);
        // A benchmark that a filter left out has -1 here, so its row is dropped rather than
        // printed with a meaningless ratio.
        if (m <= 0 || b <= 0) continue;
        double ratio = m / b;
        // For example, 30 us over a 20 us baseline prints 1.50x and meets a target of 2.00x; a
        // ratio equal to the target is met too.
        if (r.target > 0) {
            std::printf("%-44s %-28s %7.2fx %7.2fx %s\n", r.measured.c_str(), r.baseline.c_str(), ratio, r.target,
                        ratio <= r.target ? "met" : "MISSED");
        } else {
            std::printf("%-44s %-28s %7.2fx %8s\n", r.measured.c_str(), r.baseline.c_str(), ratio, "-");
        }
    }
    if (m_limits.empty()) return;
    std::printf("\n%-44s %12s %12s\n", "measured", "ms", "limit ms");
    for (const Limit& l : m_limits) {
        const double m = Seconds(l.measured);
        if (m <= 0) continue;
        std::printf("%-44s %12.2f %12.2f %s\n", l.measured.c_str(), m * 1e3, l.seconds * 1e3,
                    m <= l.seconds ? "met" : "MISSED");
    }
}

}  // namespace bench
