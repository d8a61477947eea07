#pragma once
// The scan the dialog holds between identification and a later save.

#include <cstdint>
#include <memory>

#include "imagefile/ImageBuffer.h"

struct ImageBufferRelease {
    void operator()(std::uint8_t* buffer) const noexcept { FreeImageBuffer(buffer); }
};
using OwnedImageBuffer = std::unique_ptr<std::uint8_t, ImageBufferRelease>;

struct ScanImage {
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t resolution = 0;  // horizontal, dots per inch
    // The depth the file was actually read with (1 or 24); the engine and the writers
    // follow it rather than the scan mode the models asked for.
    int depth = 0;
    OwnedImageBuffer buffer;

    bool held() const { return buffer != nullptr; }
    bool isColour() const { return depth == 24; }
    void release() { *this = ScanImage(); }
};
