// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stores a scanned page in a new private temporary TIFF file, uncompressed: the host
// reads it once and removes it.

#include "platform/File.h"

#include <cstddef>
#include <optional>
#include <string>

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

    // For ReadPage's progress: writes the whole rows that arrived since the last call.
    // The bits past each row's last pixel are cleared in page.data on the way.
    bool arrived(ScannedPage& page, std::string& error);
    // The path of the finished file, or "" with no file left behind. A 1-bit page may
    // be changed in place on the way.
    std::string finish(ScannedPage& page, std::string& error);

private:
    bool startStream(const ScannedPage& page, std::string& error);

    bool m_colour;
    int m_resolution;
    bool m_decided = false;  // whether the page streams is settled at its first piece
    std::optional<platform::File> m_file;
    std::string m_path;
    std::size_t m_rowsWritten = 0;
};

}  // namespace scanner
