// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <vector>

#include <unistd.h>

#include "imagefile/TiffReadSupport.h"
#include "imagefile/TiffStream.h"
#include "imagefile/TiffWrite.h"
#include "imagefile/WriteSupport.h"

namespace imagefile {

// Writes rows of 1-bit pixels from memory as a CCITT Group 4 TIFF. WriteBitonalTiff settles the
// cases that need no libtiff, opens the destination and turns a file exception into a return of 0.
// writeBitonal then hands the file to a TiffStreamSession, sets the tags and passes the rows on
// one at a time; the tags come first because libtiff fixes the layout at the first row. The unlink
// helper also serves the RGB writer, and it ignores a null path and a failed unlink.
void RemoveFileIfPresent(const char* path) {
    if (path) ::unlink(path);
}

namespace {

int writeBitonal(platform::File file, std::uint16_t width, std::uint16_t height, std::uint16_t xResolution,
                 std::uint16_t yResolution, int photometric, const std::uint8_t* data, int rowAlignment,
                 bool bottomUp) {
    TiffStreamSession session;
    if (!session.start(std::move(file), "wm")) return 0;
    TIFF* tiff = session.tiff();

    // Rounded up to whole bytes: a width of 10 gives (10 + 7) / 8 = 2 bytes, the last 6 bits being
    // padding.
    const std::uint32_t bytesPerRow = (width + 7u) / 8u;
    const std::uint32_t stride = StrideFor(bytesPerRow, rowAlignment);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(xResolution));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(yResolution));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);

    // libtiff takes rows through a mutable pointer; the caller's buffer is only lent as const.
    std::vector<std::uint8_t> scratch(bytesPerRow);
    const SourceRows source(data, height, stride, bottomUp);
    int status = 1;
    for (std::uint32_t y = 0; y < height && status == 1; ++y) {
        // Only the pixel bytes are copied; stride merely spaces the source rows, so their
        // alignment padding stays out of the file.
        std::memcpy(scratch.data(), source.row(y), bytesPerRow);
        status = TIFFWriteScanline(tiff, scratch.data(), y, 0);
    }
    // Also reached after a failed row: a file error kept by the stream is thrown here and takes
    // precedence over status.
    session.finish();
    return status == 1 ? 1 : 0;
}

}  // namespace
}  // namespace imagefile

int WriteBitonalTiff(const char* path, std::uint16_t width, std::uint16_t height, std::uint16_t xResolution,
                     std::uint16_t yResolution, int photometric, const std::uint8_t* data, int rowAlignment,
                     bool bottomUp, int* fileError) {
    if (fileError) *fileError = 0;
    // A height of 0 must not get as far as SourceRows, where height - 1 would wrap around.
    if (width == 0 || height == 0 || !data) {
        imagefile::RemoveFileIfPresent(path);
        return 1;
    }
    std::optional<platform::File> file = platform::File::tryOpen(path, platform::OpenMode::CreateReadWrite);
    if (!file) return 0;

    // Checked before libtiff has a handle, which would write a directory on closing.
    if (!imagefile::IsSupportedAlignment(rowAlignment)) return 0;
    try {
        return imagefile::writeBitonal(std::move(*file), width, height, xResolution, yResolution, photometric, data,
                                       rowAlignment, bottomUp);
    } catch (const platform::FileException& e) {
        if (fileError) *fileError = e.error();
        return 0;
    }
}
