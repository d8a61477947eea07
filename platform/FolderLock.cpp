// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/File.h"

namespace platform {

// Holds an exclusive flock on an open folder from construction until the destructor closes the
// descriptor. A wait interrupted by a signal is started again, and errors that mean locking is
// unavailable are let through.
FolderLock::FolderLock(const std::string& folder) : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0) throw FileException(folder, "open", errno);
    int locked = 0;
    do locked = ::flock(m_fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL) {
        const int error = errno;
        ::close(m_fd);
        throw FileException(folder, "lock", error);
    }
}

FolderLock::~FolderLock() {
    // A moved-from lock holds -1 and closes nothing.
    if (m_fd >= 0) ::close(m_fd);
}

void FolderLock::Sync() const { ::fsync(m_fd); }

}  // namespace platform
