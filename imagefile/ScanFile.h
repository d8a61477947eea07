// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "imagefile/ImageBuffer.h"

namespace imagefile {

struct ImageBufferDeleter {
    void operator()(std::uint8_t* buffer) const noexcept { FreeImageBuffer(buffer); }
};
using ImageBufferPtr = std::unique_ptr<std::uint8_t, ImageBufferDeleter>;

// A scan read into memory: 1-bit rows with a set bit dark, or 24-bit RGB rows, unpadded.
struct ScanImageData {
    std::int16_t width = 0, height = 0, resolution = 0;  // resolution: horizontal, dots per inch
    // The depth the file was actually read with (1 or 24); the engine and the writers follow it
    // rather than the scan mode that was asked for.
    int depth = 0;
    ImageBufferPtr buffer;

    bool held() const { return buffer != nullptr; }
    bool isColour() const { return depth == 24; }
    void release() { *this = ScanImageData(); }
};

// Reads directory 0 of a scanner's TIFF file; nothing for another depth or a failed read, a failed
// file operation included.
std::optional<ScanImageData> LoadScanFile(const char* path);

}  // namespace imagefile
