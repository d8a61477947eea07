// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/BitonalScanTiff.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace scanner {

namespace {

// libtiff keeps a strip's rows until this many bytes are waiting, then appends them to the file,
// so a page is written while it arrives instead of all at once when the file closes.
constexpr tmsize_t WriteBuffer = 16 * 1024;

std::string fileFailure(const platform::FileException& e) {
    return std::string("the TIFF file could not be written: ") + e.what();
}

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

BitonalScanTiff::BitonalScanTiff(Made, platform::File file) : m_file(std::move(file)) { m_stream.file = &m_file; }

BitonalScanTiff::~BitonalScanTiff() {
    if (m_tiff != nullptr) TIFFCleanup(m_tiff);
}

std::unique_ptr<BitonalScanTiff> BitonalScanTiff::Open(const std::string& path, std::string& error) {
    std::unique_ptr<BitonalScanTiff> file;
    try {
        file = std::make_unique<BitonalScanTiff>(Made{}, OpenNewScanFile(path));
    } catch (const platform::FileException& e) {
        error = fileFailure(e);
        return nullptr;
    }
    if (file->m_quiet.options() == nullptr) {
        error = "the TIFF file could not be started: no memory";
        return nullptr;
    }
    // "l": little-endian, as every reader expects first; "m": the stream cannot be mapped.
    file->m_tiff = TIFFClientOpenExt(path.c_str(), "wlm", &file->m_stream, StreamRead, StreamWrite, StreamSeek,
                                     StreamClose, StreamSize, StreamMap, StreamUnmap, file->m_quiet.options());
    if (file->m_tiff == nullptr) {
        file->failed(error);
        return nullptr;
    }
    return file;
}

bool BitonalScanTiff::startPage(std::uint16_t width, std::uint16_t height, std::uint16_t dpi, std::string& error) {
    m_rowBytes = (width + 7u) / 8u;
    m_height = height;
    TIFF* tiff = m_tiff;
    const bool set = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width)) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height)) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(height)) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(dpi)) == 1 &&
                     TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(dpi)) == 1 &&
                     TIFFWriteBufferSetup(tiff, nullptr, WriteBuffer) == 1;
    return set || failed(error);
}

// libtiff only learns that a file operation failed; the stream kept the reason.
bool BitonalScanTiff::failed(std::string& error) {
    if (m_stream.error) {
        try {
            std::rethrow_exception(m_stream.error);
        } catch (const platform::FileException& e) {
            error = fileFailure(e);
            return false;
        } catch (const std::exception& e) {
            error = std::string("the TIFF file could not be written: ") + e.what();
            return false;
        }
    }
    error = "the TIFF file could not be written to \"" + m_file.path() + "\"";
    return false;
}

bool BitonalScanTiff::write(std::span<std::uint8_t> rows, std::string& error) {
    if (m_rowBytes == 0 || rows.size() % m_rowBytes != 0 || rows.size() / m_rowBytes > m_height - m_row) {
        error = "the scan file was given rows that do not fit its page";
        return false;
    }
    const std::size_t count = rows.size() / m_rowBytes;
    for (std::size_t i = 0; i < count; ++i, ++m_row)
        if (TIFFWriteScanline(m_tiff, rows.data() + i * m_rowBytes, m_row, 0) != 1) return failed(error);
    return true;
}

bool BitonalScanTiff::finish(std::string& error) {
    if (m_row != m_height) {
        error = "the scan file is missing " + std::to_string(m_height - m_row) + " rows";
        return false;
    }
    // TIFFClose would write the directory too but cannot say whether that succeeded.
    if (TIFFFlush(m_tiff) != 1) return failed(error);
    TIFFCleanup(std::exchange(m_tiff, nullptr));
    try {
        m_file.close();
    } catch (const platform::FileException& e) {
        error = fileFailure(e);
        return false;
    }
    return true;
}

bool WriteBitonalScanTiff(const std::string& path, std::uint16_t width, std::uint16_t height, std::uint16_t dpi,
                          std::span<std::uint8_t> rows, std::string& error) {
    const std::unique_ptr<BitonalScanTiff> file = BitonalScanTiff::Open(path, error);
    const std::size_t bytes = static_cast<std::size_t>((width + 7u) / 8u) * height;
    return file && file->startPage(width, height, dpi, error) &&
           file->write(rows.first(std::min(bytes, rows.size())), error) && file->finish(error);
}

}  // namespace scanner
