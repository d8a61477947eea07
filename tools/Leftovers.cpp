// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Leftovers.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {
namespace {

timespec& RunStart() {
    static timespec start{};
    return start;
}

// Earlier versions made their scratch folders under the same name without a lock; one that
// changed in the last minutes may be such a run's, still working.
constexpr time_t kUnlockedFolderGrace = 5 * 60;

bool OlderThanTheRun(const struct stat& status, time_t grace) {
    const timespec& start = RunStart();
    if (start.tv_sec == 0) return false;  // no start noted: nothing is taken for dead
    const time_t before = start.tv_sec - grace;
    return status.st_mtim.tv_sec < before ||
           (status.st_mtim.tv_sec == before && status.st_mtim.tv_nsec < start.tv_nsec);
}

// mkstemp's and mkdtemp's six letters.
bool IsTemplateTail(std::string_view tail) {
    if (tail.size() != 6) return false;
    for (const char c : tail)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool IsPartialName(std::string_view name) {
    const std::size_t mark = name.rfind(kPartialMark);
    return name.size() > 1 && name[0] == '.' && mark != std::string_view::npos && mark > 1 &&
           IsTemplateTail(name.substr(mark + std::strlen(kPartialMark)));
}

bool IsScratchName(std::string_view name) {
    return name.starts_with(kScratchPrefix) && IsTemplateTail(name.substr(std::strlen(kScratchPrefix)));
}

// Open file description locks: unlike flock(), which the image files take on the same
// files by name, they never conflict with those, and unlike POSIX record locks they are not
// dropped when the image files close their own descriptor of the file.
bool LockFile(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

template <class IsOurs, class Remove>
void RemoveDead(const std::string& folder, time_t grace, IsOurs isOurs, Remove remove) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!isOurs(name)) continue;
        const std::string path = (std::filesystem::path(folder) / name).string();
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || status.st_uid != ::geteuid() || !OlderThanTheRun(status, grace))
            continue;
        remove(path, status);
    }
    ::closedir(listing);
}

}  // namespace

void NoteRunStart() { ::clock_gettime(CLOCK_REALTIME, &RunStart()); }

bool MarkFileAlive(int fd) { return LockFile(fd); }

// A shared lock, the only kind a folder's read-only descriptor takes; flock() is kept for
// the lock writers take on a target's folder (FilePair.h), which may be a scratch folder.
bool MarkFolderAlive(int fd) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void RemoveDeadReplacements(const std::string& folder) {
    RemoveDead(folder, 0, IsPartialName, [](const std::string& path, const struct stat& status) {
        if (!S_ISREG(status.st_mode)) return;
        const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        // Held until unlinked, so a living run cannot take the file meanwhile.
        if (LockFile(fd)) ::unlink(path.c_str());
        ::close(fd);
    });
}

void RemoveDeadScratchFolders(const std::string& temporaryFolder) {
    RemoveDead(temporaryFolder, kUnlockedFolderGrace, IsScratchName,
               [](const std::string& path, const struct stat& status) {
                   if (!S_ISDIR(status.st_mode)) return;
                   const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                   if (fd < 0) return;
                   // A living run holds its lock from the folder's making on; a dead one's is not
                   // taken again by anyone.
                   struct flock lock {};
                   lock.l_type = F_WRLCK;
                   lock.l_whence = SEEK_SET;
                   if (::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK) {
                       std::error_code ignored;
                       std::filesystem::remove_all(path, ignored);
                   }
                   ::close(fd);
               });
}

}  // namespace tools
