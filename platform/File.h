// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace platform {

// A failed file operation other than reaching the end of the file.
class FileException : public std::runtime_error {
public:
    FileException(std::string path, std::string operation, int error);

    const std::string& path() const noexcept { return m_path; }
    const std::string& operation() const noexcept { return m_operation; }
    int error() const noexcept { return m_error; }

private:
    std::string m_path;
    std::string m_operation;
    int m_error;
};

enum class OpenMode {
    // Read only, under a shared advisory lock: others who lock are kept from writing. Linux offers
    // no mandatory share modes, so a program that does not lock is not kept out.
    // Anything but a regular file (a FIFO, a device, a folder) is refused at once, without blocking.
    ReadDenyWrite,
    // Create or truncate, write only, under an exclusive advisory lock.
    CreateWrite,
    // Create or truncate, read and write, under an exclusive advisory lock.
    CreateReadWrite,
};

enum class SeekFrom { Begin, Current, End };

// A move-only open file over a POSIX descriptor; closed by the destructor.
class File {
public:
    File() = default;
    File(const std::string& path, OpenMode mode);
    // The same, with nothing instead of the exception for callers that only report failure.
    static std::optional<File> tryOpen(const std::string& path, OpenMode mode);
    // Takes ownership of an open descriptor.
    File(int descriptor, std::string path);
    ~File();

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const noexcept { return m_fd >= 0; }
    int descriptor() const noexcept { return m_fd; }
    const std::string& path() const noexcept { return m_path; }

    // Returns the bytes read; fewer than asked only at the end of the file.
    std::size_t read(void* buffer, std::size_t count);
    // Writes all bytes or throws.
    void write(const void* buffer, std::size_t count);
    // Writes first, then second, all bytes or throws; one system call where the system
    // takes them at once.
    void write(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second);
    // Returns the new position from the beginning.
    std::int64_t seek(std::int64_t offset, SeekFrom from);
    std::int64_t position();
    std::int64_t length();
    void close();

private:
    [[noreturn]] void fail(const char* operation);

    int m_fd = -1;
    std::string m_path;
};

}  // namespace platform
