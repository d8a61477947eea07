#include "platform/File.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string describe(const std::string& path, const std::string& operation, int error)
{
    return operation + " failed on \"" + path + "\": " + std::strerror(error);
}

int openFlags(OpenMode mode)
{
    switch (mode) {
    case OpenMode::ReadDenyWrite: return O_RDONLY;
    case OpenMode::CreateWrite: return O_WRONLY | O_CREAT;
    case OpenMode::CreateReadWrite: return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

}  // namespace

FileException::FileException(std::string path, std::string operation, int error)
    : std::runtime_error(describe(path, operation, error)),
      path_(std::move(path)),
      operation_(std::move(operation)),
      error_(error)
{
}

File::File(const std::string& path, OpenMode mode) : path_(path)
{
    int descriptor = ::open(path.c_str(), openFlags(mode) | O_CLOEXEC, 0644);
    if (descriptor < 0) throw FileException(path, "open", errno);
    // Advisory locks only keep out programs that ask for them too; that is what Linux offers.
    fd_ = descriptor;
    int lock = mode == OpenMode::ReadDenyWrite ? LOCK_SH : LOCK_EX;
    if (::flock(fd_, lock | LOCK_NB) != 0) fail("lock");
    // Truncated only once the lock is ours, so that a reader holding the file keeps its bytes.
    if (mode == OpenMode::CreateWrite || mode == OpenMode::CreateReadWrite) {
        struct stat status {};
        if (::fstat(fd_, &status) != 0) fail("open");
        if (S_ISREG(status.st_mode) && ::ftruncate(fd_, 0) != 0) fail("truncate");
    }
}

void File::fail(const char* operation)
{
    int error = errno;
    ::close(std::exchange(fd_, -1));
    throw FileException(path_, operation, error);
}

std::optional<File> File::tryOpen(const std::string& path, OpenMode mode)
{
    try {
        return File(path, mode);
    } catch (const FileException&) {
        return std::nullopt;
    }
}

File::File(int descriptor, std::string path) : fd_(descriptor), path_(std::move(path)) {}

File::~File()
{
    if (fd_ >= 0) ::close(fd_);
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_))
{
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

std::size_t File::read(void* buffer, std::size_t count)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::read(fd_, bytes + done, count - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileException(path_, "read", errno);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void File::write(const void* buffer, std::size_t count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t put = ::write(fd_, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw FileException(path_, "write", errno);
        }
        if (put == 0) throw FileException(path_, "write", ENOSPC);
        done += static_cast<std::size_t>(put);
    }
}

std::int64_t File::seek(std::int64_t offset, SeekFrom from)
{
    int whence = from == SeekFrom::Begin ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    off_t result = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (result < 0) throw FileException(path_, "seek", errno);
    return result;
}

std::int64_t File::position()
{
    return seek(0, SeekFrom::Current);
}

std::int64_t File::length()
{
    struct stat status {};
    if (::fstat(fd_, &status) != 0) throw FileException(path_, "length", errno);
    return status.st_size;
}

void File::close()
{
    if (fd_ < 0) return;
    int descriptor = std::exchange(fd_, -1);
    if (::close(descriptor) != 0 && errno != EINTR) throw FileException(path_, "close", errno);
}

}  // namespace platform
