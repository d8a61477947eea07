#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "imagefile/ImageBuffer.h"

struct ImageBufferDeleter {
    void operator()(std::uint8_t* buffer) const noexcept { FreeImageBuffer(buffer); }
};
using ImageBufferPtr = std::unique_ptr<std::uint8_t, ImageBufferDeleter>;

// A scan read into memory: 1-bit rows with a set bit dark, or 24-bit RGB rows, unpadded.
struct ScanImageData {
    std::int16_t width = 0, height = 0, resolution = 0;
    int depth = 0;  // 1 or 24
    ImageBufferPtr buffer;
};

// Reads directory 0 of a scanner's TIFF file; nothing for another depth or a failed read.
std::optional<ScanImageData> LoadScanFile(const char* path);
