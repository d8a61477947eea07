// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/TempScanFile.h"

#include "imagefile/TempFile.h"
#include "imagefile/TiffWrite.h"
#include "scanner/sane/BitonalScanTiff.h"
#include "scanner/sane/PageReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace scanner {

namespace {

// Puts a scanned page into a temporary file by one of two routes, chosen at the first arrived()
// call. A packed 1-bit page is streamed: its header and rows are written while the page grows, and
// finish() adds the rest. Any other page stays in memory until finish() converts and writes it
// whole. The writer remembers how far it has got, so each call must pass the same page with its
// earlier rows still in place. m_path owns the file until finish() gives it away; after a failure
// the destructor removes it.
std::uint16_t u16(int v) { return static_cast<std::uint16_t>(v); }

}  // namespace

ScanFileWriter::~ScanFileWriter() {
    // Drops the open file before its name is removed.
    m_file.reset();
    if (!m_path.empty()) ::unlink(m_path.c_str());
}

bool ScanFileWriter::startStream(const ScannedPage& page, std::string& error) {
    // Stored before the file is opened, so the destructor cleans up after any later failure.
    m_path = imagefile::MakeTempFileName();
    if (m_path.empty()) {
        error = "no temporary file could be made";
        return false;
    }
    try {
        m_file.emplace(OpenNewScanFile(m_path));
    } catch (const platform::FileException& e) {
        error = std::string("the TIFF file could not be written: ") + e.what();
        return false;
    }
    // The header states the full height before the rows have arrived, which is why finish()
    // insists on getting every line. Its size is kept apart because m_header is emptied after the
    // first write.
    m_header = BitonalScanTiffHeader(u16(page.layout.pixelsPerLine), u16(page.layout.lines), u16(m_resolution));
    m_headerBytes = m_header.size();
    return true;
}

bool ScanFileWriter::writeRows(const ScannedPage& page, std::size_t end, std::string& error) {
    const std::span<const std::uint8_t> fresh(page.data.data() + m_bytesWritten, end - m_bytesWritten);
    try {
        // The first call carries the header in front of the rows; later ones find it empty and add
        // rows only.
        m_file->write(m_header, fresh);
    } catch (const platform::FileException& e) {
        error = std::string("the TIFF file could not be written: ") + e.what();
        return false;
    }
    m_header.clear();
    m_bytesWritten = end;
    return true;
}

bool ScanFileWriter::arrived(ScannedPage& page, std::string& error) {
    if (!m_decided) {
        m_decided = true;
        if (!m_colour && IsPackedBitonal(page.layout) && !startStream(page, error)) return false;
    }
    if (!m_file) return true;
    const std::size_t lineBytes = static_cast<std::size_t>(page.layout.bytesPerLine);
    const std::size_t lines = static_cast<std::size_t>(page.layout.lines);
    // Counts whole lines only, and none beyond the stated height: 1000 bytes at 319 a line are 3
    // rows, and the rest waits.
    const std::size_t rows = std::min(page.data.size() / lineBytes, lines);
    // Padding is cleared before the bytes can be written, and once per row.
    if (rows > m_rowsCleared) {
        ClearPaddingBits(page.layout, std::span<std::uint8_t>(page.data.data() + m_rowsCleared * lineBytes,
                                                              (rows - m_rowsCleared) * lineBytes));
        m_rowsCleared = rows;
    }
    // Pieces that end on the file's 64 KiB boundaries let the page cache take them in
    // large folios, which costs the kernel about a third less than a page at a time.
    constexpr std::size_t Boundary = 64 * 1024;
    std::size_t end = rows * lineBytes;
    if (rows < lines) {
        // With a 200-byte header and 150000 bytes of rows, 150200 rounds down to 131072 in the
        // file, so end is 130872. It may fall inside a row. Below the first boundary end is 0 and
        // nothing is written yet.
        const std::size_t fileEnd = (m_headerBytes + end) / Boundary * Boundary;
        end = fileEnd > m_headerBytes ? fileEnd - m_headerBytes : 0;
    }
    if (end <= m_bytesWritten) return true;
    return writeRows(page, end, error);
}

std::string ScanFileWriter::finish(ScannedPage& page, std::string& error) {
    if (m_file) {
        // With all lines present this call skips the rounding and writes the remaining tail.
        if (!arrived(page, error)) return {};
        if (m_bytesWritten !=
            static_cast<std::size_t>(page.layout.lines) * static_cast<std::size_t>(page.layout.bytesPerLine)) {
            error = "the page ended before the file was complete";
            return {};
        }
        try {
            // Closed explicitly so that a failure here is reported before the path is handed out.
            m_file->close();
        } catch (const platform::FileException& e) {
            error = std::string("the TIFF file could not be written: ") + e.what();
            return {};
        }
        m_file.reset();
        return std::exchange(m_path, {});
    }

    // Most 1-bit devices already deliver the writer's layout; copying it would be waste.
    std::optional<std::vector<std::uint8_t>> converted;
    const std::uint8_t* rows = page.data.data();
    if (!m_colour && IsPackedBitonal(page.layout)) {
        ClearPaddingBits(page.layout, page.data);
    } else {
        // converted is declared outside this branch because rows points into it until the file is
        // written.
        converted = m_colour ? ToRgbRows(page.layout, page.data) : ToBitonalRows(page.layout, page.data);
        if (!converted) {
            error = "the page could not be converted";
            return {};
        }
        rows = converted->data();
    }
    m_path = imagefile::MakeTempFileName();
    if (m_path.empty()) {
        error = "no temporary file could be made";
        return {};
    }
    const std::uint16_t width = u16(page.layout.pixelsPerLine), height = u16(page.layout.lines);
    const std::uint16_t dpi = u16(m_resolution);
    // The colour writer already stores its rows uncompressed.
    bool written = false;
    if (!m_colour) {
        written = WriteBitonalScanTiff(m_path, width, height, dpi, rows, error);
    } else {
        int fileError = 0;
        written = WriteRgbTiff(m_path.c_str(), width, height, dpi, dpi, rows, 1, false, &fileError) == 1;
        if (!written) {
            error = "the TIFF file could not be written";
            // The system's reason is added only when the writer supplied an error number.
            if (fileError != 0) error += " to \"" + m_path + "\": " + std::strerror(fileError);
        }
    }
    if (!written) return {};  // the destructor removes the file
    return std::exchange(m_path, {});
}

}  // namespace scanner
