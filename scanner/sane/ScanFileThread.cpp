// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/ScanFileThread.h"

#include <utility>

namespace scanner {

// Runs one job at a time on a lasting thread, with its state under one mutex. start() stores the
// job, loop() runs it unlocked, and clearing m_busy then releases wait() and the destructor.
ScanFileThread::ScanFileThread() : m_thread([this] { loop(); }) {}

ScanFileThread::~ScanFileThread() {
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_busy; });
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ScanFileThread::start(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        m_job = std::move(job);
        // Set here and not in loop(), so a wait() straight after start() cannot return before the
        // job has begun.
        m_busy = true;
    }
    m_changed.notify_all();
}

void ScanFileThread::wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return !m_busy; });
}

void ScanFileThread::loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_quit || m_job; });
        if (!m_job) return;
        std::function<void()> job = std::exchange(m_job, nullptr);
        lock.unlock();
        job();
        // Destroys what the job captured before wait() can return.
        job = nullptr;
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace scanner
