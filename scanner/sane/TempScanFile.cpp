// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/TempScanFile.h"

#include "imagefile/TempFile.h"
#include "imagefile/TiffWrite.h"
#include "scanner/sane/FrameConverter.h"
#include "scanner/sane/PageReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace scanner {

namespace {

std::uint16_t u16(int v) { return static_cast<std::uint16_t>(v); }

}  // namespace

ScanFileWriter::ScanFileWriter(bool colour, int resolution, ScanFileThread& thread)
    : m_colour(colour),
      m_resolution(resolution) {
    if (!m_colour) m_stream.emplace(thread);
}

ScanFileWriter::~ScanFileWriter() = default;

bool ScanFileWriter::arrived(ScannedPage& page, std::string& error) {
    if (!m_decided) {
        m_decided = true;
        m_streaming = m_stream && IsPackedBitonal(page.layout);
        if (m_streaming && !m_stream->begin(pageOf(page.layout), error)) return false;
    }
    if (!m_streaming) return true;
    const std::size_t lineBytes = static_cast<std::size_t>(page.layout.bytesPerLine);
    const std::size_t rows = std::min(page.data.size() / lineBytes, static_cast<std::size_t>(page.layout.lines));
    if (rows <= m_rowsPassed) return true;
    const std::span<const std::uint8_t> fresh(page.data.data() + m_rowsPassed * lineBytes,
                                              (rows - m_rowsPassed) * lineBytes);
    if (!m_stream->add(fresh, error)) return false;
    m_rowsPassed = rows;
    return true;
}

StreamedScanFile::Page ScanFileWriter::pageOf(const FrameLayout& layout) const {
    return {u16(layout.pixelsPerLine), u16(layout.lines), u16(m_resolution)};
}

std::string ScanFileWriter::finish(ScannedPage& page, std::string& error) {
    if (m_streaming) {
        if (!arrived(page, error)) return {};
        if (m_rowsPassed != static_cast<std::size_t>(page.layout.lines)) {
            error = "the page ended before the file was complete";
            return {};
        }
        return m_stream->finish(error);
    }
    if (m_stream) {
        // A 1-bit page that could not stream, its rows only now complete.
        std::optional<std::vector<std::uint8_t>> converted;
        std::span<const std::uint8_t> rows = page.data;
        if (!IsPackedBitonal(page.layout)) {
            converted = ToBitonalRows(page.layout, page.data);
            if (!converted) {
                error = "the page could not be converted";
                return {};
            }
            rows = *converted;
        }
        if (!m_stream->begin(pageOf(page.layout), error) || !m_stream->add(rows, error)) return {};
        return m_stream->finish(error);
    }

    const std::optional<std::vector<std::uint8_t>> converted = ToRgbRows(page.layout, page.data);
    if (!converted) {
        error = "the page could not be converted";
        return {};
    }
    const std::string path = imagefile::MakeTempFileName();
    if (path.empty()) {
        error = "no temporary file could be made";
        return {};
    }
    const std::uint16_t dpi = u16(m_resolution);
    int fileError = 0;
    // The colour writer already stores its rows uncompressed.
    if (WriteRgbTiff(path.c_str(), u16(page.layout.pixelsPerLine), u16(page.layout.lines), dpi, dpi, converted->data(),
                     1, false, &fileError) != 1) {
        error = "the TIFF file could not be written";
        if (fileError != 0) error += " to \"" + path + "\": " + std::strerror(fileError);
        ::unlink(path.c_str());
        return {};
    }
    return path;
}

}  // namespace scanner
