// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stores a scanned page in a new private temporary TIFF file, uncompressed: the host
// reads it once and removes it.

#include "scanner/sane/FrameConverter.h"
#include "scanner/sane/StreamedScanFile.h"

#include <cstddef>
#include <optional>
#include <string>

namespace scanner {

struct ScannedPage;

// 1-bit for pixel type 0, 24-bit RGB otherwise, with the resolution in its tags. A
// 1-bit page is written on the scan file thread: one whose device sends packed rows and
// says how many while it arrives, so the file is done nearly when the scan is; any other
// page once it is whole.
class ScanFileWriter {
public:
    // A 1-bit file is made on thread at once, while the device starts.
    ScanFileWriter(bool colour, int resolution, ScanFileThread& thread);
    // Removes a file that was never finished.
    ~ScanFileWriter();
    ScanFileWriter(const ScanFileWriter&) = delete;
    ScanFileWriter& operator=(const ScanFileWriter&) = delete;

    // For ReadPage's progress: passes on the whole rows that arrived since the last call.
    bool arrived(ScannedPage& page, std::string& error);
    // The path of the finished file, or "" with no file left behind.
    std::string finish(ScannedPage& page, std::string& error);

private:
    StreamedScanFile::Page pageOf(const FrameLayout& layout) const;

    bool m_colour;
    int m_resolution;
    std::optional<StreamedScanFile> m_stream;  // the 1-bit file
    bool m_decided = false;                    // whether the page streams is settled at its first piece
    bool m_streaming = false;
    std::size_t m_rowsPassed = 0;
};

}  // namespace scanner
