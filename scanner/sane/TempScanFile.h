// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stores a scanned page in a new private temporary TIFF file, uncompressed: the host
// reads it once and removes it.

#include "platform/File.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scanner {

struct ScannedPage;

// 1-bit for pixel type 0, 24-bit RGB otherwise, with the resolution in its tags. A
// 1-bit page whose device sends packed rows and says how many is written while it
// arrives, so the file is done nearly when the scan is; any other page is written
// whole at the end.
class ScanFileWriter {
public:
    ScanFileWriter(bool colour, int resolution) : m_colour(colour), m_resolution(resolution) {}
    // Removes a file that was never finished.
    ~ScanFileWriter();
    ScanFileWriter(const ScanFileWriter&) = delete;
    ScanFileWriter& operator=(const ScanFileWriter&) = delete;

    // For ReadPage's progress: writes what arrived since the last call, in pieces that
    // end on the file's 64 KiB boundaries (the last one excepted). The bits past each
    // row's last pixel are cleared in page.data on the way.
    bool arrived(ScannedPage& page, std::string& error);
    // The path of the finished file, or "" with no file left behind. A 1-bit page may
    // be changed in place on the way.
    std::string finish(ScannedPage& page, std::string& error);

private:
    bool startStream(const ScannedPage& page, std::string& error);
    bool writeRows(const ScannedPage& page, std::size_t end, std::string& error);

    bool m_colour;
    int m_resolution;
    bool m_decided = false;  // whether the page streams is settled at the first call
    std::optional<platform::File> m_file;
    std::string m_path;
    std::vector<std::uint8_t> m_header;  // goes out with the first rows, then is emptied
    std::size_t m_headerBytes = 0;
    std::size_t m_rowsCleared = 0;
    std::size_t m_bytesWritten = 0;  // of the page's rows
};

}  // namespace scanner
