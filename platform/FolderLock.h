// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// An exclusive lock on a folder (flock on its descriptor), held while the object lives:
// writers of the same files there take turns. Waits for it.
class FolderLock {
public:
    // Throws FileException when the folder cannot be opened or locked. A file system
    // without locks (some network ones) gives the lock all the same, the renames
    // unguarded, as they were before there was one.
    explicit FolderLock(const std::string& folder);
    FolderLock(FolderLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // Flushes the folder's entries (the renames) to disk.
    void Sync() const;

private:
    int m_fd = -1;
};

}  // namespace platform
