// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefile/TiffReadSupport.h"

#include <cmath>

#include "imagefile/TiffRead.h"

namespace imagefile {

namespace {

constexpr std::uint32_t kMaxSide = 32767;

std::int16_t dotsPerInch(float value, std::uint16_t unit) {
    double dpi = unit == RESUNIT_CENTIMETER ? static_cast<double>(value) * 2.54 + 0.9 : static_cast<double>(value);
    if (!std::isfinite(dpi)) return 0;
    // Truncated toward zero; only the low 16 bits are kept, for any magnitude.
    double low = std::fmod(std::trunc(dpi), 65536.0);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int32_t>(low)));
}

}  // namespace

bool IsSupportedAlignment(int rowAlignment) { return rowAlignment == 1 || rowAlignment == 2 || rowAlignment == 4; }

std::uint32_t StrideFor(std::uint32_t bytesPerRow, int rowAlignment) {
    std::uint32_t align = static_cast<std::uint32_t>(rowAlignment);
    return (bytesPerRow + align - 1) / align * align;
}

ReportedResolution ResolutionInDpi(std::optional<float> x, std::optional<float> y, std::uint16_t unit) {
    // Without a usable unit or any resolution the scanner most likely meant its usual 300.
    if ((unit != RESUNIT_INCH && unit != RESUNIT_CENTIMETER) || (!x && !y)) return {300, 300};
    // One tag alone stands for both: square pixels are what a flatbed scanner gives.
    float xValue = x ? *x : *y;
    float yValue = y ? *y : *x;
    return {dotsPerInch(xValue, unit), dotsPerInch(yValue, unit)};
}

TiffImageTags ReadImageTags(TIFF* tiff) {
    TiffImageTags tags;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_IMAGEWIDTH, &tags.width);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_IMAGELENGTH, &tags.height);
    float x = 0, y = 0;
    bool hasX = TIFFGetFieldDefaulted(tiff, TIFFTAG_XRESOLUTION, &x) == 1;
    bool hasY = TIFFGetFieldDefaulted(tiff, TIFFTAG_YRESOLUTION, &y) == 1;
    std::uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetFieldDefaulted(tiff, TIFFTAG_PHOTOMETRIC, &tags.photometric) != 1) tags.photometric = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &tags.bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &tags.samplesPerPixel);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &tags.planar);
    tags.tiled = TIFFIsTiled(tiff) != 0;
    tags.resolution = ResolutionInDpi(hasX ? std::optional<float>(x) : std::nullopt,
                                      hasY ? std::optional<float>(y) : std::nullopt, unit);
    return tags;
}

std::optional<int> BufferBytes(const TiffImageTags& tags, std::uint32_t stride) {
    if (tags.width == 0 || tags.height == 0 || tags.width > kMaxSide || tags.height > kMaxSide) return std::nullopt;
    std::uint64_t bytes = static_cast<std::uint64_t>(stride) * tags.height;
    // Refused before decoding: a few megabytes of Deflate can claim gigabytes of pixels.
    if (bytes > static_cast<std::uint64_t>(kMaxDecodedImageBytes)) return std::nullopt;
    return static_cast<int>(bytes);
}

bool EveryStripHasItsOffset(TIFF* tiff) {
    // libtiff fills the offsets a short tag leaves out with 0 and only warns; the strips would
    // then be read from the header.
    constexpr std::uint64_t kHeaderBytes = 8;
    const std::uint32_t strips = TIFFNumberOfStrips(tiff);
    for (std::uint32_t strip = 0; strip < strips; ++strip)
        if (TIFFGetStrileOffset(tiff, strip) < kHeaderBytes) return false;
    return strips > 0;
}

bool StartReading(TiffStreamSession& session, const char* path, int directory) {
    if (directory < 0) return false;
    std::optional<platform::File> file = platform::File::tryOpen(path, platform::OpenMode::ReadDenyWrite);
    if (!file || !session.start(std::move(*file), "rm")) return false;
    // The first page is already read on opening; reading it again changes nothing. A page that is
    // not there is refused rather than read as another one.
    const auto wanted = static_cast<tdir_t>(directory);
    const bool selected =
        TIFFCurrentDirectory(session.tiff()) == wanted || TIFFSetDirectory(session.tiff(), wanted) == 1;
    return selected && EveryStripHasItsOffset(session.tiff());
}

}  // namespace imagefile
