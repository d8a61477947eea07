#include "tools/ReplacementFile.h"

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

std::string Describe(const std::string& path, int errorNumber) { return path + ": " + std::strerror(errorNumber); }

}  // namespace

std::optional<ReplacementFile> ReplacementFile::Create(const std::string& target, std::string& error) {
    const std::filesystem::path targetPath(target);
    if (!targetPath.has_filename()) {
        error = Words(Tools::tr("%1: not a file name"), {target});
        return std::nullopt;
    }
    // A hidden name keeps the unfinished file out of listings such as the
    // dialog's *.ezm scan.
    const std::filesystem::path temp = targetPath.parent_path() / ("." + targetPath.filename().string() + ".XXXXXX");
    std::string pattern = temp.string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = -1, failure = 0;
    const std::string made = CreateTracked(Leftover::File, [&]() -> std::string {
        fd = ::mkstemp(buffer.data());
        failure = errno;
        return fd < 0 ? "" : buffer.data();
    });
    if (fd < 0) {
        error = Describe(target, failure);
        return std::nullopt;
    }
    return ReplacementFile(target, made, fd);
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : m_target(std::move(other.m_target)),
      m_tempPath(std::move(other.m_tempPath)),
      m_fd(other.m_fd),
      m_committed(other.m_committed) {
    other.m_fd = -1;
    other.m_committed = true;  // the moved-from object owns nothing to remove
}

ReplacementFile::~ReplacementFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_committed) FinishTracked(m_tempPath, [&] { ::unlink(m_tempPath.c_str()); });
}

bool ReplacementFile::Write(std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error = Describe(m_target, errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplacementFile::Commit(std::string& error) {
    // A target that is replaced keeps its mode; a new one gets what a plain
    // creat() would give rather than mkstemp's 0600.
    mode_t mode = 0;
    struct stat target {};
    if (::stat(m_target.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        mode = target.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0) {
        error = Describe(m_target, errno);
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        error = Describe(m_target, errno);
        return false;
    }
    int renameError = 0;
    FinishTracked(m_tempPath, [&] {
        if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0) {
            renameError = errno;
            ::unlink(m_tempPath.c_str());
        }
    });
    m_committed = true;  // renamed, or removed
    if (renameError != 0) {
        error = Describe(m_target, renameError);
        return false;
    }
    return true;
}

std::optional<ScratchFolder> ScratchFolder::Create(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/notaro-tools.XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int failure = 0;
    const std::string made = CreateTracked(Leftover::Folder, [&]() -> std::string {
        const char* folder = ::mkdtemp(buffer.data());
        failure = errno;
        return folder ? folder : "";
    });
    if (made.empty()) {
        error = Words(Tools::tr("temporary folder %1"), {Describe(tmp && *tmp ? tmp : "/tmp", failure)});
        return std::nullopt;
    }
    return ScratchFolder(made);
}

ScratchFolder::~ScratchFolder() {
    if (m_path.empty()) return;
    FinishTracked(m_path, [&] {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    });
}

}  // namespace tools
