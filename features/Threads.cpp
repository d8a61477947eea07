// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/Threads.h"

#include <mutex>

#include <opencv2/core/utility.hpp>

namespace features {
namespace {

std::once_flag g_chosen;

}  // namespace

void UseThreadsAsConfigured() {
    std::call_once(g_chosen, [] { cv::setNumThreads(-1); });
}

void UseThreads(int count) {
    // Uses up the once-flag first, so a later UseThreadsAsConfigured leaves the count chosen here
    // alone instead of setting it back.
    UseThreadsAsConfigured();
    cv::setNumThreads(count == 0 ? -1 : count);
}

}  // namespace features
