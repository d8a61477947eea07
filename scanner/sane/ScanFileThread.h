// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread that writes scan files, kept from one scan to the next: a thread started
// for each scan would be scheduled too late to write while the page arrives.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace scanner {

class ScanFileThread {
public:
    ScanFileThread();
    // Runs the jobs handed over, then ends the thread.
    ~ScanFileThread();
    ScanFileThread(const ScanFileThread&) = delete;
    ScanFileThread& operator=(const ScanFileThread&) = delete;

    // Runs job on the thread, after those handed over before.
    void start(std::function<void()> job);

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_quit = false;
    std::thread m_thread;  // last: it starts once everything above exists
};

}  // namespace scanner
