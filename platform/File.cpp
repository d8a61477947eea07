// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform {

namespace {

// Wraps a POSIX descriptor so that failures surface as a FileException with the path, the
// operation and the errno value. The opening constructor opens, checks, locks and only then
// truncates. Once it has a descriptor, its failures go through fail, which closes it, because the
// destructor does not run for an object whose constructor threw. An m_fd of -1 means no open file,
// the state that moves and close leave behind. Reads, writes and seeks share the descriptor's one
// file position.
std::string describe(const std::string& path, const std::string& operation, int error) {
    return operation + " failed on \"" + path + "\": " + std::strerror(error);
}

// O_TRUNC is left out of the writing modes because open would then empty the file before the lock
// is held; the constructor truncates later.
int openFlags(OpenMode mode) {
    switch (mode) {
    case OpenMode::ReadDenyWrite: return O_RDONLY;
    case OpenMode::CreateWrite: return O_WRONLY | O_CREAT;
    case OpenMode::CreateReadWrite: return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

}  // namespace

// The base class is initialised first, so describe reads both strings before they are moved into
// the members.
FileException::FileException(std::string path, std::string operation, int error)
    : std::runtime_error(describe(path, operation, error)),
      m_path(std::move(path)),
      m_operation(std::move(operation)),
      m_error(error) {}

File::File(const std::string& path, OpenMode mode) : m_path(path) {
    // Opening a FIFO to read waits for a writer; without blocking it opens at once and is refused below.
    const int nonBlocking = mode == OpenMode::ReadDenyWrite ? O_NONBLOCK : 0;
    // O_CLOEXEC keeps the descriptor, and the lock tied to it, out of programs started later. The
    // 0644 matters only when the file is created, and the umask still applies.
    int descriptor = ::open(path.c_str(), openFlags(mode) | nonBlocking | O_CLOEXEC, 0644);
    if (descriptor < 0) throw FileException(path, "open", errno);
    m_fd = descriptor;
    if (mode == OpenMode::ReadDenyWrite) {
        // Only a regular file has an end and can be locked and read like one.
        struct stat status {};
        if (::fstat(m_fd, &status) != 0) fail("open");
        if (!S_ISREG(status.st_mode)) {
            // fstat succeeded, so errno has to be set by hand for fail to report.
            errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
            fail("open (not a regular file)");
        }
        // Non-blocking mode was wanted for the open alone, so it is cleared again and the other
        // flags stay.
        if (::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK) != 0) fail("open");
    }
    // Advisory locks only keep out programs that ask for them too; that is what Linux offers.
    int lock = mode == OpenMode::ReadDenyWrite ? LOCK_SH : LOCK_EX;
    // With LOCK_NB a lock held elsewhere makes the constructor throw at once instead of waiting.
    if (::flock(m_fd, lock | LOCK_NB) != 0) fail("lock");
    // Truncated only once the lock is ours, so that a reader holding the file keeps its bytes.
    if (mode == OpenMode::CreateWrite || mode == OpenMode::CreateReadWrite) {
        struct stat status {};
        if (::fstat(m_fd, &status) != 0) fail("open");
        // Something like /dev/null can be opened for writing but not truncated, so only regular
        // files are.
        if (S_ISREG(status.st_mode) && ::ftruncate(m_fd, 0) != 0) fail("truncate");
    }
}

void File::fail(const char* operation) {
    // Saved first, since close may overwrite errno.
    int error = errno;
    ::close(std::exchange(m_fd, -1));
    throw FileException(m_path, operation, error);
}

// Only FileException becomes an empty result; other exceptions, such as bad_alloc, still reach the
// caller.
std::optional<File> File::tryOpen(const std::string& path, OpenMode mode) {
    try {
        return File(path, mode);
    } catch (const FileException&) {
        return std::nullopt;
    }
}

File::File(int descriptor, std::string path) : m_fd(descriptor), m_path(std::move(path)) {}

File::~File() {
    if (m_fd >= 0) ::close(m_fd);
}

// The source is left with -1, so that just one of the two objects closes the descriptor.
File::File(File&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

// A single system call may return fewer bytes than asked for, so the loop goes on until count is
// reached or a read returns 0, the end of the file. Calls interrupted by a signal are repeated.
std::size_t File::read(void* buffer, std::size_t count) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::read(m_fd, bytes + done, count - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileException(m_path, "read", errno);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void File::write(const void* buffer, std::size_t count) {
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t put = ::write(m_fd, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw FileException(m_path, "write", errno);
        }
        // No progress without an error would make the loop spin forever, so it is reported as a
        // full disk.
        if (put == 0) throw FileException(m_path, "write", ENOSPC);
        done += static_cast<std::size_t>(put);
    }
}

void File::write(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second) {
    // iovec has no const form; writev only reads from these buffers.
    iovec pieces[2] = {{const_cast<std::uint8_t*>(first.data()), first.size()},
                       {const_cast<std::uint8_t*>(second.data()), second.size()}};
    iovec* next = pieces;
    int left = 2;
    while (left > 0) {
        // Drops empty and finished pieces, so two empty spans end the loop without a system call.
        if (next->iov_len == 0) {
            ++next;
            --left;
            continue;
        }
        const ssize_t put = ::writev(m_fd, next, left);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw FileException(m_path, "write", errno);
        }
        if (put == 0) throw FileException(m_path, "write", ENOSPC);
        // Skips what went out, which may end inside a piece.
        for (std::size_t done = static_cast<std::size_t>(put); done > 0;) {
            // With pieces of 10 and 20 bytes and 14 written, the first pass takes 10 and steps on,
            // and the second takes 4, leaving 16. If exactly 10 were written, next stays on the
            // finished piece and the outer loop drops it.
            const std::size_t taken = std::min(done, next->iov_len);
            next->iov_base = static_cast<std::uint8_t*>(next->iov_base) + taken;
            next->iov_len -= taken;
            done -= taken;
            if (next->iov_len == 0 && done > 0) {
                ++next;
                --left;
            }
        }
    }
}

std::int64_t File::seek(std::int64_t offset, SeekFrom from) {
    int whence = from == SeekFrom::Begin ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    off_t result = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (result < 0) throw FileException(m_path, "seek", errno);
    return result;
}

std::int64_t File::position() { return seek(0, SeekFrom::Current); }

// Asks fstat rather than seeking to the end, so the file position does not move.
std::int64_t File::length() {
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) throw FileException(m_path, "length", errno);
    return status.st_size;
}

void File::close() {
    if (m_fd < 0) return;
    // Cleared before closing, so that neither a second call nor the destructor closes the same
    // number again if this throws.
    int descriptor = std::exchange(m_fd, -1);
    // EINTR is neither retried nor reported, because on Linux the descriptor is already released
    // by then.
    if (::close(descriptor) != 0 && errno != EINTR) throw FileException(m_path, "close", errno);
}

}  // namespace platform
