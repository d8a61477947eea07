// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a file so that readers only ever see the old or the complete new
// content: the data goes to a fresh temporary file beside the target, which
// is renamed over the target once it is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

class ReplacementFile {
public:
    // Creates the temporary file .NAME.notaro-part.XXXXXX (mkstemp: O_EXCL,
    // unique name, mode 0600) in the target's folder, so the final rename
    // never crosses file systems, after removing those of dead runs there (see
    // Leftovers.h). It is removed on a signal too (see SignalCleanup.h). Only
    // a regular file is replaced: a target that is anything else (a symbolic
    // link, a FIFO, a device, a folder) is refused with the message.
    static std::optional<ReplacementFile> Create(const std::string& target, std::string& error);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ~ReplacementFile();  // removes the temporary file unless committed

    const std::string& Target() const { return m_target; }
    const std::string& TempPath() const { return m_tempPath; }
    // Appends bytes through the descriptor opened at creation.
    bool Write(std::string_view bytes, std::string& error);
    // Gives the file the mode of the target it replaces (or the usual one for
    // a new target) and flushes it to disk; it stays open and unnamed.
    bool Finish(std::string& error);
    // Renames the finished file over the target, once more refusing a target
    // that is not a regular file; the temporary file is gone afterwards either
    // way. For the caller that holds the target folder's lock and the signal
    // cleanup's (see FilePair.h).
    bool RenameOverTarget(std::string& error);
    // Finish, then the rename under the target folder's lock.
    bool Commit(std::string& error);
    // Removes the temporary file now (by a caller that holds the signal cleanup's lock).
    void Discard();

private:
    ReplacementFile(std::string target, std::string tempPath, int fd)
        : m_target(std::move(target)),
          m_tempPath(std::move(tempPath)),
          m_fd(fd) {}

    std::string m_target;
    std::string m_tempPath;
    int m_fd = -1;
    bool m_committed = false;
};

// Why `target` may not be replaced: it is there and is not a regular file
// (lstat: a symbolic link counts as one); nothing when it may.
std::optional<std::string> TargetProblem(const std::string& target);

// A private folder notaro-tools.XXXXXX (mkdtemp, mode 0700) under $TMPDIR or
// /tmp, removed with everything in it when the object goes, or on a signal;
// those of dead runs there are removed first. Create's message names the
// temporary folder and the reason.
class ScratchFolder {
public:
    static std::optional<ScratchFolder> Create(std::string& error);
    ScratchFolder(ScratchFolder&& other) noexcept : m_path(std::move(other.m_path)), m_fd(other.m_fd) {
        other.m_path.clear();
        other.m_fd = -1;
    }
    ScratchFolder& operator=(ScratchFolder&&) = delete;
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return m_path; }

private:
    ScratchFolder(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    std::string m_path;
    int m_fd = -1;  // open while the folder lives: the lock that says so (Leftovers.h)
};

}  // namespace tools
