// SPDX-License-Identifier: GPL-3.0-or-later
// Console output plus, at the end, each measured benchmark's time over its baseline's
// from the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string measured, baseline;
    double target;  // 0: no target, reported for information
};

// A time per iteration that a benchmark must stay within, on any machine that runs it.
struct Limit {
    std::string measured;
    double seconds;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios, std::vector<Limit> limits = {})
        : m_ratios(std::move(ratios)),
          m_limits(std::move(limits)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Ratio> m_ratios;
    std::vector<Limit> m_limits;
    // Per iteration, real time; -1 for a benchmark that did not run.
    double Seconds(const std::string& name) const;

    std::map<std::string, double> m_seconds;  // the fastest repetition
    std::map<std::string, double> m_medians;  // the median, where only aggregates were reported
};

}  // namespace bench
