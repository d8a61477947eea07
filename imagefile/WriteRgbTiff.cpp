// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <vector>

#include "imagefile/TiffReadSupport.h"
#include "imagefile/TiffStream.h"
#include "imagefile/TiffWrite.h"
#include "imagefile/WriteSupport.h"

namespace imagefile {
namespace {

// Uncompressed strips of about 8 KB, as readers of baseline TIFF expect them.
constexpr std::uint32_t kStripBytes = 8192;
// Offsets in the file are 32-bit and the stream's positions signed.
constexpr std::uint64_t kMaxFileBytes = 2147483647;
// The header, the directory and its values beside the strips and their two tables.
constexpr std::uint64_t kDirectoryBytes = 256;

struct StripLayout {
    std::uint32_t rowBytes;
    std::uint32_t rowsPerStrip;
    std::uint32_t strips;
    std::uint64_t fileBytes;  // at most
};

StripLayout layoutFor(std::uint16_t width, std::uint16_t height) {
    StripLayout layout{};
    layout.rowBytes = width * 3u;
    layout.rowsPerStrip = layout.rowBytes <= kStripBytes ? kStripBytes / layout.rowBytes : 1;
    layout.strips = (height + layout.rowsPerStrip - 1) / layout.rowsPerStrip;
    layout.fileBytes = kDirectoryBytes + 8ull * layout.strips + static_cast<std::uint64_t>(height) * layout.rowBytes;
    return layout;
}

int writeRgb(platform::File file, const StripLayout& layout, std::uint16_t width, std::uint16_t height,
             std::uint16_t xResolution, std::uint16_t yResolution, const std::uint8_t* data, std::uint32_t stride,
             bool bottomUp) {
    TiffStreamSession session;
    // Little-endian whatever the host, as the files have always been.
    if (!session.start(std::move(file), "wml")) return 0;
    TIFF* tiff = session.tiff();

    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, layout.rowsPerStrip);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(xResolution));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(yResolution));

    // libtiff takes a strip through a mutable pointer; the caller's buffer is only lent as const.
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(layout.rowsPerStrip) * layout.rowBytes);
    const SourceRows source(data, height, stride, bottomUp);
    bool written = true;
    for (std::uint32_t k = 0; k < layout.strips && written; ++k) {
        const std::uint32_t first = k * layout.rowsPerStrip;
        const std::uint32_t rows = k + 1 < layout.strips ? layout.rowsPerStrip : height - first;
        for (std::uint32_t r = 0; r < rows; ++r)
            std::memcpy(strip.data() + static_cast<std::size_t>(r) * layout.rowBytes, source.row(first + r),
                        layout.rowBytes);
        written = TIFFWriteEncodedStrip(tiff, k, strip.data(), static_cast<tmsize_t>(rows) * layout.rowBytes) >= 0;
    }
    // The directory goes out here, so that its failure is seen; closing alone would not tell.
    written = written && TIFFFlush(tiff) == 1 && session.errorCount() == 0;
    session.finish();
    return written ? 1 : 0;
}

}  // namespace
}  // namespace imagefile

int WriteRgbTiff(const char* path, std::uint16_t width, std::uint16_t height, std::uint16_t xResolution,
                 std::uint16_t yResolution, const std::uint8_t* data, int rowAlignment, bool bottomUp, int* fileError) {
    if (fileError) *fileError = 0;
    if (width == 0 || height == 0 || !data) {
        imagefile::RemoveFileIfPresent(path);
        return 1;
    }
    std::optional<platform::File> file;
    try {
        file.emplace(path, platform::OpenMode::CreateReadWrite);
    } catch (const platform::FileException& e) {
        if (fileError) *fileError = e.error();
        return 0;
    }
    // Checked before libtiff has a handle, which would write a directory on closing.
    if (!imagefile::IsSupportedAlignment(rowAlignment)) return 0;
    const imagefile::StripLayout layout = imagefile::layoutFor(width, height);
    if (layout.fileBytes > imagefile::kMaxFileBytes) return 0;
    const std::uint32_t stride = imagefile::StrideFor(layout.rowBytes, rowAlignment);
    try {
        return imagefile::writeRgb(std::move(*file), layout, width, height, xResolution, yResolution, data, stride,
                                   bottomUp);
    } catch (const platform::FileException& e) {
        if (fileError) *fileError = e.error();
        return 0;
    } catch (...) {
        return 0;
    }
}
