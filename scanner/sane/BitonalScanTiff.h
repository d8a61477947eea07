// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan file's 1-bit form, written through libtiff as one uncompressed strip. The file
// is read once, by the host, a moment after it is written, so coding it (Group 4) would
// only cost time.

#include "imagefile/TiffQuiet.h"
#include "imagefile/TiffStream.h"
#include "platform/File.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace scanner {

// One page's rows, written in order as they come: packed rows of (width + 7) / 8 bytes,
// set bit = black, stored with photometric WhiteIsZero and the resolution in dots per
// inch. Used by one thread at a time. Each call returns false, with the reason in
// error, when the file cannot be written; the file is then its maker's to remove.
class BitonalScanTiff {
    struct Made {
        explicit Made() = default;
    };

public:
    // Opens the empty file that MakeTempFileName made at path and starts the TIFF.
    static std::unique_ptr<BitonalScanTiff> Open(const std::string& path, std::string& error);
    BitonalScanTiff(Made, platform::File file);
    // Leaves an unfinished file as it is, without the directory libtiff would add on closing.
    ~BitonalScanTiff();
    BitonalScanTiff(const BitonalScanTiff&) = delete;
    BitonalScanTiff& operator=(const BitonalScanTiff&) = delete;

    // The page's size and resolution, before its first row.
    bool startPage(std::uint16_t width, std::uint16_t height, std::uint16_t dpi, std::string& error);
    // Whole rows only; libtiff takes them through a mutable pointer but leaves them as they are.
    bool write(std::span<std::uint8_t> rows, std::string& error);
    // Once every row is written: writes the directory and closes the file.
    bool finish(std::string& error);

private:
    bool failed(std::string& error);

    platform::File m_file;
    imagefile::TiffQuiet m_quiet;
    TiffStreamHandle m_stream;
    TIFF* m_tiff = nullptr;
    std::uint32_t m_rowBytes = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_row = 0;  // the next row to write
};

// Opens the empty file that MakeTempFileName made, for writing under an exclusive
// lock; throws platform::FileException.
platform::File OpenNewScanFile(const std::string& path);

// A whole page at once, as BitonalScanTiff writes it.
bool WriteBitonalScanTiff(const std::string& path, std::uint16_t width, std::uint16_t height, std::uint16_t dpi,
                          std::span<std::uint8_t> rows, std::string& error);

}  // namespace scanner
