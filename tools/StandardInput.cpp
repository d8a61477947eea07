// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/StandardInput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tools/ToolText.h"

namespace tools {
namespace {

// Copies standard input into a uniquely named file in the private folder, so that it can be read
// by path. CopyStandardInput reads chunks of up to 64 KiB and counts the bytes, and WriteAll puts
// each chunk out whole. The first failure sets the reason, ends the copy and removes the partial
// file.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> CopyStandardInput(const PrivateTemporaryFolder& temporary, std::string& reason) {
    if (!temporary.Problem().empty()) {
        reason = temporary.Problem();
        return std::nullopt;
    }
    std::string path = temporary.Path() + "/standard-input.XXXXXX";
    // mkstemp writes the chosen name over the six X in path itself, which is the name returned
    // later.
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        reason = Words(Tools::tr("cannot keep standard input: %1"), {std::strerror(errno)});
        return std::nullopt;
    }
    std::vector<char> chunk(1 << 16);
    std::size_t total = 0;
    bool ok = true;
    while (ok) {
        const ssize_t n = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = Words(Tools::tr("cannot read standard input: %1"), {std::strerror(errno)});
            ok = false;
        } else if (n == 0) {
            break;
        } else if ((total += static_cast<std::size_t>(n)) > kMaxStandardInputBytes) {
            // The count is taken before the chunk is written, so the file never grows past the
            // limit; exactly 512 MiB still passes.
            reason = Words(Tools::tr("standard input is larger than any scan Notaro reads"));
            ok = false;
        } else if (!WriteAll(fd, chunk.data(), static_cast<std::size_t>(n))) {
            reason = Words(Tools::tr("cannot keep standard input: %1"), {std::strerror(errno)});
            ok = false;
        }
    }
    // close can report a late write error; a reason set earlier is kept.
    if (::close(fd) != 0 && ok) {
        reason = Words(Tools::tr("cannot keep standard input: %1"), {std::strerror(errno)});
        ok = false;
    }
    if (!ok) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

}  // namespace tools
