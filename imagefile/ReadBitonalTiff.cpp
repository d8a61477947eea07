// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "imagefile/TiffRead.h"
#include "imagefile/TiffReadSupport.h"
#include "imagefile/TiffStream.h"

namespace imagefile {
namespace {

int readBitonal(const char* path, int directory, std::int16_t* width, std::int16_t* height, std::int16_t* xResolution,
                std::int16_t* yResolution, int* minIsBlack, std::uint8_t** buffer, int rowAlignment,
                ImageAllocator allocate) {
    if (!IsSupportedAlignment(rowAlignment)) return 0;
    TiffStreamSession session;
    if (!StartReading(session, path, directory)) return 0;
    TIFF* tiff = session.tiff();

    const TiffImageTags tags = ReadImageTags(tiff);
    const std::uint32_t bytesPerRow = (tags.width + 7) / 8;
    const std::uint32_t stride = StrideFor(bytesPerRow, rowAlignment);
    const std::optional<int> bytes = BufferBytes(tags, stride);
    // Only single 1-bit samples in strips decode to rows of bytesPerRow; anything else would not fit.
    if (!bytes || tags.tiled || tags.bitsPerSample != 1 || tags.samplesPerPixel != 1 ||
        TIFFScanlineSize64(tiff) != bytesPerRow)
        return 0;

    const bool zeroIsBlack = tags.photometric == PHOTOMETRIC_MINISBLACK;
    const std::uint8_t fill = zeroIsBlack ? 0xFF : 0x00;

    auto* rows = static_cast<std::uint8_t*>(allocate(*bytes));
    *buffer = rows;
    if (!rows) return 0;

    const unsigned errorsBefore = session.errorCount();
    int status = 1;
    std::uint8_t* row = rows;
    for (std::uint32_t y = 0; y < tags.height && status == 1; ++y, row += stride) {
        // The fax decoders leave the bits after the last pixel as they found them; clearing the
        // byte first keeps uninitialised memory out of the image.
        row[bytesPerRow - 1] = 0;
        status = TIFFReadScanline(tiff, row, y, 0);
        // libtiff reports some broken rows only to its error handler.
        if (status == 1 && session.errorCount() != errorsBefore) status = -1;
        std::memset(row + bytesPerRow, fill, stride - bytesPerRow);
    }
    session.finish();

    *width = static_cast<std::int16_t>(tags.width);
    *height = static_cast<std::int16_t>(tags.height);
    *xResolution = tags.resolution.x;
    *yResolution = tags.resolution.y;
    *minIsBlack = zeroIsBlack ? 1 : 0;
    return status == 1 ? 1 : 0;
}

}  // namespace
}  // namespace imagefile

int ReadBitonalTiff(const char* path, int directory, std::int16_t* width, std::int16_t* height,
                    std::int16_t* xResolution, std::int16_t* yResolution, int* minIsBlack, std::uint8_t** buffer,
                    int rowAlignment, ImageAllocator allocate) {
    // A file failure is a failed read like any other; a buffer already handed out stays the caller's.
    try {
        return imagefile::readBitonal(path, directory, width, height, xResolution, yResolution, minIsBlack, buffer,
                                      rowAlignment, allocate);
    } catch (const platform::FileException&) {
        return 0;
    }
}
