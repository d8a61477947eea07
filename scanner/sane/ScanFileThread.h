// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread that writes scan files, kept from one scan to the next: a thread started
// for each scan would be scheduled too late to write while the page arrives.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace scanner {

class ScanFileThread {
public:
    ScanFileThread();
    // Waits for the job in hand, then ends the thread.
    ~ScanFileThread();
    ScanFileThread(const ScanFileThread&) = delete;
    ScanFileThread& operator=(const ScanFileThread&) = delete;

    // Runs job on the thread. The job handed over before must have been waited for.
    void start(std::function<void()> job);
    // Returns once the job handed over has returned.
    void wait();

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_job;
    bool m_busy = false;  // from start() until the job has returned
    bool m_quit = false;
    std::thread m_thread;  // last: it starts once everything above exists
};

}  // namespace scanner
