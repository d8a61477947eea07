// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ReplacementFile.h"

#include "tools/FilePair.h"
#include "tools/Leftovers.h"
#include "tools/SignalCleanup.h"
#include "tools/ToolText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {
namespace {

// Replaces files through a temporary file beside the target, and makes scratch folders that vanish
// with their object. A replacement goes through Create, Write and then Commit, which runs Finish
// and renames under the folder's lock; a caller holding the locks itself can call Finish and
// RenameOverTarget instead. The committed flag says whether the destructor still has a temporary
// file to remove. In both classes the open descriptor carries the mark of a living run, so it is
// closed only after the rename or removal.
std::string Describe(const std::string& path, int errorNumber) { return path + ": " + std::strerror(errorNumber); }

}  // namespace

std::optional<std::string> TargetProblem(const std::string& target) {
    struct stat status {};
    // A failing lstat, as for a target that does not exist yet, counts as no problem.
    if (::lstat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    return Words(Tools::tr("%1: not a regular file; only a regular file is written over"), {target});
}

std::optional<ReplacementFile> ReplacementFile::Create(const std::string& target, std::string& error) {
    const std::filesystem::path targetPath(target);
    // A path such as "out/" has no last component to build the temporary name from.
    if (!targetPath.has_filename()) {
        error = Words(Tools::tr("%1: not a file name"), {target});
        return std::nullopt;
    }
    if (std::optional<std::string> problem = TargetProblem(target)) {
        error = std::move(*problem);
        return std::nullopt;
    }
    RemoveDeadReplacements(FolderOf(target));
    // A hidden name keeps the unfinished file out of listings such as the
    // dialog's *.ezm scan; the mark tells a dead run's apart.
    const std::filesystem::path temp =
        targetPath.parent_path() / ("." + targetPath.filename().string() + kPartialMark + "XXXXXX");
    std::string pattern = temp.string();
    // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = -1, failure = 0;
    const std::string made = CreateTracked(Leftover::File, [&]() -> std::string {
        fd = ::mkostemp(buffer.data(), O_CLOEXEC);
        // Saved at once, since later calls may change errno before the message is made.
        failure = errno;
        return fd < 0 ? "" : buffer.data();
    });
    if (fd < 0) {
        error = Describe(target, failure);
        return std::nullopt;
    }
    // Where the file system has no such locks, no other run takes the file for dead either.
    MarkFileAlive(fd);
    return ReplacementFile(target, made, fd);
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : m_target(std::move(other.m_target)),
      m_tempPath(std::move(other.m_tempPath)),
      m_fd(other.m_fd),
      m_committed(other.m_committed) {
    // Otherwise both destructors would close the same descriptor.
    other.m_fd = -1;
    other.m_committed = true;  // the moved-from object owns nothing to remove
}

ReplacementFile::~ReplacementFile() {
    if (!m_committed) FinishTracked(m_tempPath, [&] { ::unlink(m_tempPath.c_str()); });
    if (m_fd >= 0) ::close(m_fd);
}

bool ReplacementFile::Write(std::string_view bytes, std::string& error) {
    // write may take fewer bytes than offered, so the loop drops what was written and offers the
    // rest.
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            // Interrupted before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            error = Describe(m_target, errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplacementFile::Finish(std::string& error) {
    // A target that is replaced keeps its mode; a new one gets what a plain
    // creat() would give rather than mkstemp's 0600.
    mode_t mode = 0;
    struct stat target {};
    if (::stat(m_target.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100644
        // becomes 0644.
        mode = target.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is put back at once. With a mask of 022
        // a new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0) {
        error = Describe(m_target, errno);
        return false;
    }
    return true;
}

bool ReplacementFile::RenameOverTarget(std::string& error) {
    m_committed = true;  // renamed, or removed
    // Tested again because the target may have changed since Create.
    std::optional<std::string> problem = TargetProblem(m_target);
    int renameError = 0;
    if (!problem && ::rename(m_tempPath.c_str(), m_target.c_str()) != 0) renameError = errno;
    if (problem || renameError != 0) ::unlink(m_tempPath.c_str());
    // Closed only now: until it has its final name the lock marks it as a living run's.
    const int fd = m_fd;
    m_fd = -1;
    // A failed close also makes the result false, although the target may already have been
    // replaced by then.
    const bool closed = ::close(fd) == 0;
    if (problem) {
        error = std::move(*problem);
        return false;
    }
    if (renameError != 0 || !closed) {
        error = Describe(m_target, renameError != 0 ? renameError : errno);
        return false;
    }
    return true;
}

// Does nothing after a rename or an earlier Discard. The descriptor stays open until the
// destructor.
void ReplacementFile::Discard() {
    if (m_committed) return;
    m_committed = true;
    ::unlink(m_tempPath.c_str());
}

bool ReplacementFile::Commit(std::string& error) {
    // On failure here or at the lock, the committed flag stays false and the destructor removes
    // the temporary file.
    if (!Finish(error)) return false;
    std::optional<platform::FolderLock> lock = LockFolder(FolderOf(m_target), error);
    if (!lock) return false;
    bool renamed = false;
    FinishTracked(m_tempPath, [&] { renamed = RenameOverTarget(error); });
    lock->Sync();
    return renamed;
}

std::optional<ScratchFolder> ScratchFolder::Create(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR is treated like an unset one.
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    RemoveDeadScratchFolders(base);
    std::string pattern = base + "/" + kScratchPrefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int failure = 0;
    const std::string made = CreateTracked(Leftover::Folder, [&]() -> std::string {
        const char* folder = ::mkdtemp(buffer.data());
        failure = errno;
        // mkdtemp returns null on failure, which must not be turned into a std::string.
        return folder ? folder : "";
    });
    if (made.empty()) {
        error = Words(Tools::tr("temporary folder %1"), {Describe(base, failure)});
        return std::nullopt;
    }
    const int fd = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is still used, only without the mark.
    if (fd >= 0) MarkFolderAlive(fd);
    return ScratchFolder(made, fd);
}

ScratchFolder::~ScratchFolder() {
    // A moved-from object has an empty path and removes nothing.
    if (!m_path.empty())
        FinishTracked(m_path, [&] {
            // Takes up removal errors that would otherwise be thrown out of the destructor.
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        });
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace tools
