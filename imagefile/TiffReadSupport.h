// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include <tiffio.h>

#include "imagefile/TiffStream.h"

namespace imagefile {

// Row layout and tag rules shared by the two readers.

bool IsSupportedAlignment(int rowAlignment);
std::uint32_t StrideFor(std::uint32_t bytesPerRow, int rowAlignment);

struct ReportedResolution {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// Dots per inch from the resolution tags; a missing tag is passed as nullopt.
ReportedResolution ResolutionInDpi(std::optional<float> x, std::optional<float> y, std::uint16_t unit);

// The tags both readers start from, read from the current directory.
struct TiffImageTags {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bitsPerSample = 1;
    std::uint16_t samplesPerPixel = 1;
    std::uint16_t photometric = 0;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    bool tiled = false;
    ReportedResolution resolution;
};

TiffImageTags ReadImageTags(TIFF* tiff);

// Bytes for height rows of stride bytes, when they are within kMaxDecodedImageBytes and the sizes
// fit the 16-bit outputs.
std::optional<int> BufferBytes(const TiffImageTags& tags, std::uint32_t stride);

// False when a strip or tile has no offset of its own (a StripOffsets tag with too few entries).
bool EveryStripHasItsOffset(TIFF* tiff);

// Opens path for reading, starts libtiff on it and selects the directory. False when the file
// cannot be opened or is not a regular file, libtiff refuses it, the directory is not there or
// its strips are not all placed.
bool StartReading(TiffStreamSession& session, const char* path, int directory);

}  // namespace imagefile
