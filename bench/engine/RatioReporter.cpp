#include "bench/engine/RatioReporter.h"

#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
        // By the name it was registered under, without the settings appended to it; of
        // repetitions the fastest, the one a busy machine disturbed least.
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        const auto [at, added] = m_seconds.emplace(run.run_name.function_name, seconds);
        if (!added && seconds < at->second) at->second = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-44s %-28s %8s %8s\n", "measured", "baseline", "ratio", "target");
    for (const Ratio& r : m_ratios) {
        auto m = m_seconds.find(r.measured), b = m_seconds.find(r.baseline);
        if (m == m_seconds.end() || b == m_seconds.end() || b->second <= 0) continue;
        double ratio = m->second / b->second;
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
        auto m = m_seconds.find(l.measured);
        if (m == m_seconds.end()) continue;
        std::printf("%-44s %12.2f %12.2f %s\n", l.measured.c_str(), m->second * 1e3, l.seconds * 1e3,
                    m->second <= l.seconds ? "met" : "MISSED");
    }
}

}  // namespace bench
