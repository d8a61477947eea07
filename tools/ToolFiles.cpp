// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ToolFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "tools/ToolText.h"

namespace tools {

// Create reports through m_problem, which is already constructed by then because members are built
// in declaration order. On failure TMPDIR keeps its earlier value; on success the final 1 replaces
// any value already set.
PrivateTemporaryFolder::PrivateTemporaryFolder() : m_folder(ScratchFolder::Create(m_problem)) {
    if (m_folder) ::setenv("TMPDIR", m_folder->Path().c_str(), 1);
}

std::optional<std::string> InputProblem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    // Saved before close, which may set errno itself and hide why fstat failed.
    const int failure = errno;
    ::close(fd);
    if (!known) return std::string(std::strerror(failure));
    // A directory opens read-only without error, so it is turned away here rather than by open.
    if (!S_ISREG(status.st_mode)) return Words(Tools::tr("not a regular file"));
    return std::nullopt;
}

std::string FailureReason(const PrivateTemporaryFolder& temporary, const std::string& otherwise) {
    return temporary.Problem().empty() ? otherwise : temporary.Problem();
}

std::string WriteFailureReason(const PrivateTemporaryFolder& temporary, const std::string& path,
                               const std::string& otherwise) {
    if (!temporary.Problem().empty()) return temporary.Problem();
    struct statvfs space {};
    // f_bavail counts the blocks open to unprivileged users, so a disk with only reserved blocks
    // left counts as full. If statvfs itself fails, the caller's reason stands.
    if (::statvfs(path.c_str(), &space) == 0 && space.f_bavail == 0) return std::strerror(ENOSPC);
    return otherwise;
}

std::string OneLine(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        // Escaping the backslash too keeps names distinct: a real line break gives \n, while a
        // backslash followed by the letter n gives \\n.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

}  // namespace tools
