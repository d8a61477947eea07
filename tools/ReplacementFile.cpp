#include "tools/ReplacementFile.h"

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

std::string Describe(const std::string& path, int errorNumber)
{
    return path + ": " + std::strerror(errorNumber);
}

}  // namespace

std::optional<ReplacementFile> ReplacementFile::Create(const std::string& target, std::string& error)
{
    const std::filesystem::path targetPath(target);
    if (!targetPath.has_filename()) {
        error = target + ": not a file name";
        return std::nullopt;
    }
    // A hidden name keeps the unfinished file out of listings such as the
    // dialog's *.ezm scan.
    const std::filesystem::path temp =
        targetPath.parent_path() / ("." + targetPath.filename().string() + ".XXXXXX");
    std::string pattern = temp.string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        error = Describe(target, errno);
        return std::nullopt;
    }
    return ReplacementFile(target, std::string(buffer.data()), fd);
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)), tempPath_(std::move(other.tempPath_)),
      fd_(other.fd_), committed_(other.committed_)
{
    other.fd_ = -1;
    other.committed_ = true;  // the moved-from object owns nothing to remove
}

ReplacementFile::~ReplacementFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_)
        ::unlink(tempPath_.c_str());
}

bool ReplacementFile::Write(std::string_view bytes, std::string& error)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = Describe(target_, errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplacementFile::Commit(std::string& error)
{
    // mkstemp's 0600 would hide the result from other users; give it what a
    // plain creat() would have.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd_, 0666 & ~mask) != 0 || ::fsync(fd_) != 0) {
        error = Describe(target_, errno);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error = Describe(target_, errno);
        return false;
    }
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
        error = Describe(target_, errno);
        return false;
    }
    committed_ = true;
    return true;
}

std::optional<ScratchFolder> ScratchFolder::Create(std::string& error)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/notaro-tools.XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) {
        error = Describe(pattern, errno);
        return std::nullopt;
    }
    return ScratchFolder(std::string(buffer.data()));
}

ScratchFolder::~ScratchFolder()
{
    if (path_.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tools
