// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/BitonalScanTiff.h"

#include "platform/File.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace scanner {

namespace {

constexpr std::uint16_t Short = 3, Long = 4, Rational = 5;
constexpr std::uint16_t EntryCount = 13;
constexpr std::uint32_t IfdOffset = 8;
constexpr std::uint32_t RationalsOffset = IfdOffset + 2 + 12 * EntryCount + 4;
constexpr std::uint32_t DataOffset = RationalsOffset + 16;

class Header {
public:
    void u16(std::uint16_t v) {
        m_bytes[m_at++] = static_cast<std::uint8_t>(v);
        m_bytes[m_at++] = static_cast<std::uint8_t>(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    // One directory entry holding a single value (or, for rationals, its offset).
    void entry(std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
        u16(tag);
        u16(type);
        u32(1);
        if (type == Short) {
            u16(static_cast<std::uint16_t>(value));
            u16(0);
        } else {
            u32(value);
        }
    }
    const std::array<std::uint8_t, DataOffset>& bytes() const { return m_bytes; }
    std::size_t size() const { return m_at; }

private:
    std::array<std::uint8_t, DataOffset> m_bytes{};
    std::size_t m_at = 0;
};

}  // namespace

platform::File OpenNewScanFile(const std::string& path) {
    // No O_TRUNC: the file is new and empty, and on ext4 truncating it would make
    // close() start writing it out, which costs more than the whole write.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throw platform::FileException(path, "open", errno);
    platform::File file(fd, path);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) throw platform::FileException(path, "lock", errno);
    return file;
}

std::vector<std::uint8_t> BitonalScanTiffHeader(std::uint16_t width, std::uint16_t height, std::uint16_t dpi) {
    const std::uint32_t rowBytes = (width + 7u) / 8u;
    Header h;
    h.u16(0x4949);  // "II": little-endian
    h.u16(42);
    h.u32(IfdOffset);
    h.u16(EntryCount);
    h.entry(256, Long, width);
    h.entry(257, Long, height);
    h.entry(258, Short, 1);  // bits per sample
    h.entry(259, Short, 1);  // no compression
    h.entry(262, Short, 0);  // WhiteIsZero: a set bit is black
    h.entry(273, Long, DataOffset);
    h.entry(277, Short, 1);                 // samples per pixel
    h.entry(278, Long, height);             // one strip
    h.entry(279, Long, rowBytes * height);  // at most 8192 * 65535
    h.entry(282, Rational, RationalsOffset);
    h.entry(283, Rational, RationalsOffset + 8);
    h.entry(284, Short, 1);  // contiguous planes
    h.entry(296, Short, 2);  // inches
    h.u32(0);                // no further directory
    for (int axis = 0; axis < 2; ++axis) {
        h.u32(dpi);
        h.u32(1);
    }
    return {h.bytes().begin(), h.bytes().begin() + static_cast<std::ptrdiff_t>(h.size())};
}

bool WriteBitonalScanTiff(const std::string& path, std::uint16_t width, std::uint16_t height, std::uint16_t dpi,
                          const std::uint8_t* rows, std::string& error) {
    const std::vector<std::uint8_t> header = BitonalScanTiffHeader(width, height, dpi);
    try {
        platform::File file = OpenNewScanFile(path);
        file.write(header.data(), header.size());
        file.write(rows, static_cast<std::size_t>((width + 7u) / 8u) * height);
        file.close();
    } catch (const platform::FileException& e) {
        error = std::string("the TIFF file could not be written: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace scanner
