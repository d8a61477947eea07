#include "imagefile/TempFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace imagefile {

namespace {

// Every four-digit name is drawn well over once before giving up.
constexpr int kMaxAttempts = 1 << 17;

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
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        char leaf[16];
        std::snprintf(leaf, sizeof leaf, "QVR%04x.tmp", static_cast<unsigned>(numbers.next()));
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
