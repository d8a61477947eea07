// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefile/ScanFile.h"

#include <cstddef>

#include "imagefile/TiffRead.h"

namespace imagefile {

std::optional<ScanImageData> LoadScanFile(const char* path) {
    int depth = GetTiffBitsPerPixel(path, 0);
    if (depth != 1 && depth != 24) return std::nullopt;

    ScanImageData scan;
    scan.depth = depth;
    std::int16_t yResolution = 0;
    std::uint8_t* raw = nullptr;
    int result = 0;
    int minIsBlack = 0;
    if (depth == 1)
        result = ReadBitonalTiff(path, 0, &scan.width, &scan.height, &scan.resolution, &yResolution, &minIsBlack, &raw,
                                 1, AllocImageBuffer);
    else
        result =
            ReadRgbTiff(path, 0, &scan.width, &scan.height, &scan.resolution, &yResolution, &raw, 1, AllocImageBuffer);
    // The buffer is ours as soon as the reader has it, also when the read then failed.
    scan.buffer.reset(raw);
    if (result != 1 || !scan.buffer) return std::nullopt;

    if (depth == 1 && minIsBlack) {
        // The engine wants a set bit to be dark.
        std::size_t bytes = static_cast<std::size_t>((scan.width + 7) / 8) * static_cast<std::size_t>(scan.height);
        std::uint8_t* data = scan.buffer.get();
        for (std::size_t i = 0; i < bytes; ++i) data[i] = static_cast<std::uint8_t>(~data[i]);
    }
    return scan;
}

}  // namespace imagefile
