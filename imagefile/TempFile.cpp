// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefile/TempFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace imagefile {

namespace {

// The short names are few enough for another user to take them all; after this many taken ones
// the names get long enough that nobody can.
constexpr int kShortAttempts = 64;
constexpr int kLongAttempts = 64;

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder && *folder ? folder : "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

std::uint32_t systemSeed() {
    try {
        return std::random_device{}();
    } catch (const std::exception&) {
        // Without a random source the process and the thread (errno's address) still tell sequences apart.
        const auto thread = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&errno));
        return static_cast<std::uint32_t>(::getpid()) * 2654435761u ^ thread;
    }
}

}  // namespace

std::string MakeTempFileName() {
    thread_local TempNameNumbers numbers(systemSeed());
    return MakeTempFileName(numbers);
}

std::string MakeTempFileName(TempNameNumbers& numbers) {
    const std::string folder = temporaryFolder();
    for (int attempt = 0; attempt < kShortAttempts + kLongAttempts; ++attempt) {
        char leaf[32];
        if (attempt < kShortAttempts)
            std::snprintf(leaf, sizeof leaf, "QVR%04x.tmp", static_cast<unsigned>(numbers.next()));
        else
            std::snprintf(leaf, sizeof leaf, "QVR%016llx.tmp", static_cast<unsigned long long>(numbers.wide()));
        std::string candidate = folder + leaf;
        // O_EXCL refuses any existing name, a dangling link included, so nothing planted is followed.
        int descriptor = ::open(candidate.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            ::close(descriptor);
            return candidate;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace imagefile
