// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::optional<FolderLock> FolderLock::Take(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = folder + ": " + std::strerror(errno);
        return std::nullopt;
    }
    int locked = 0;
    do locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL) {
        error = folder + ": " + std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

void FolderLock::Sync() const { ::fsync(m_fd); }

}  // namespace platform
