// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SignalCleanup.h"

#include "tools/Leftovers.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

namespace tools {
namespace {

struct Tracked {
    Leftover kind;
    std::string path;
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::vector<Tracked>& Entries() {
    static std::vector<Tracked> entries;
    return entries;
}

sigset_t CleanupSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

void RemoveFolder(const std::string& path) {
    // libtiff's temporary names may still be made inside while it goes; once the folder
    // itself is gone nothing more can be.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::error_code error;
        std::filesystem::remove_all(path, error);
        if (!error || !std::filesystem::exists(path, error)) return;
    }
}

[[noreturn]] void Watch(sigset_t set) {
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {}
    // The lock is kept: nothing new is made or renamed from here on.
    Lock().lock();
    for (const Tracked& entry : Entries()) {
        if (entry.kind == Leftover::File)
            ::unlink(entry.path.c_str());
        else
            RemoveFolder(entry.path);
    }
    // Ends as the signal would have, so the parent sees which it was.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

}  // namespace

void InstallSignalCleanup() {
    NoteRunStart();
    const sigset_t set = CleanupSignals();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return;
    Lock();
    Entries();
    std::thread(Watch, set).detach();
}

std::string CreateTracked(Leftover kind, const std::function<std::string()>& create) {
    const std::lock_guard<std::mutex> guard(Lock());
    std::string path = create();
    if (!path.empty()) Entries().push_back({kind, path});
    return path;
}

void FinishTracked(const std::string& path, const std::function<void()>& finish) {
    FinishTracked(std::vector<std::string>{path}, finish);
}

void FinishTracked(const std::vector<std::string>& paths, const std::function<void()>& finish) {
    const std::lock_guard<std::mutex> guard(Lock());
    finish();
    auto& entries = Entries();
    const auto finished = [&](const Tracked& e) {
        return std::find(paths.begin(), paths.end(), e.path) != paths.end();
    };
    entries.erase(std::remove_if(entries.begin(), entries.end(), finished), entries.end());
}

}  // namespace tools
