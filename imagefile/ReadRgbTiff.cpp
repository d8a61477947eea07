// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstring>
#include <vector>

#include "imagefile/TiffRead.h"
#include "imagefile/TiffReadSupport.h"
#include "imagefile/TiffStream.h"

namespace imagefile {
namespace {

// Decodes one directory of a TIFF file into a buffer of 8-bit RGB rows, kept in the file's own row
// order and padded to the requested alignment. readRgb opens the session, reads the tags and lets
// layoutOf pick a decoding path before the buffer is allocated; the matching read function then
// fills it through an RgbTarget. The paths compare the session's error count with its value at
// their start, because a libtiff call can succeed on damaged data and report it only to the error
// handler. ReadRgbTiff is the entry point and turns file exceptions into 0.
enum class RgbLayout { Contiguous, SeparatePlanes, Palette, Tiles, Converted, Unsupported };

// A tile's side is at most the picture's, rounded up to the 16 pixels tiles come in, or 512, so that
// a small file cannot claim a huge tile buffer.
bool tilesFitThePicture(const TiffImageTags& tags, TIFF* tiff) {
    std::uint32_t tileWidth = 0, tileLength = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
    // A side of 1000 allows tiles up to 1008, a side of 100 up to 512. BufferBytes has already
    // held both sides to 32767, so the addition cannot wrap.
    const auto limit = [](std::uint32_t side) { return std::max<std::uint32_t>(512, (side + 15) / 16 * 16); };
    // A missing tag leaves its zero in place and is refused here; readTiles advances by these
    // sizes and needs both to be non-zero.
    return tileWidth > 0 && tileLength > 0 && tileWidth <= limit(tags.width) && tileLength <= limit(tags.height);
}

RgbLayout layoutOf(const TiffImageTags& tags, TIFF* tiff) {
    // Read tile by tile rather than through the RGBA interface, which in libtiff 4.5 misreads
    // uncompressed tiles whose size is not a multiple of 1024 when the file is not mapped.
    if (tags.tiled && tags.bitsPerSample == 8 && tags.photometric == PHOTOMETRIC_RGB && tags.samplesPerPixel == 3 &&
        tags.planar == PLANARCONFIG_CONTIG)
        return tilesFitThePicture(tags, tiff) ? RgbLayout::Tiles : RgbLayout::Unsupported;
    if (!tags.tiled && tags.bitsPerSample == 8) {
        // RGB with a fourth sample matches neither case, and as 8 * 4 is 32 rather than 24 it ends
        // as Unsupported.
        if (tags.photometric == PHOTOMETRIC_RGB && tags.samplesPerPixel == 3)
            return tags.planar == PLANARCONFIG_SEPARATE ? RgbLayout::SeparatePlanes : RgbLayout::Contiguous;
        if (tags.photometric == PHOTOMETRIC_PALETTE && tags.samplesPerPixel == 1) return RgbLayout::Palette;
    }
    // Tiles, YCbCr, CIE L*a*b* and the like: libtiff's RGBA interface turns them into true RGB.
    bool colourDepth = tags.bitsPerSample * tags.samplesPerPixel == 24 ||
                       (tags.bitsPerSample == 8 && tags.photometric == PHOTOMETRIC_PALETTE);
    // libtiff writes the reason for a refusal into an array of 1024 characters that the caller
    // provides; the text is dropped.
    char message[1024];
    if (colourDepth && TIFFRGBAImageOK(tiff, message)) return RgbLayout::Converted;
    return RgbLayout::Unsupported;
}

// The caller's buffer of height * stride bytes, where stride is at least width * 3.
struct RgbTarget {
    std::uint8_t* rows;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t stride;
};

// Sets the bytes after the last pixel, so that they do not keep what the allocator left there. A
// width of 5 aligned to 4 has a stride of 16, so one byte is set; with no padding the length is 0.
void padRow(const RgbTarget& target, std::uint8_t* row) {
    std::memset(row + target.width * 3, 0xFF, target.stride - target.width * 3);
}

// The error count is taken once, at construction, so after a first error all later reads through
// the same reader fail too.
class RowReader {
public:
    explicit RowReader(const TiffStreamSession& session) : m_session(session), m_errorsBefore(session.errorCount()) {}

    // 1 for a decoded row; -1 also when libtiff reported an error while decoding it.
    int read(void* row, std::uint32_t y, std::uint16_t sample) const {
        int status = TIFFReadScanline(m_session.tiff(), row, y, sample);
        return status == 1 && m_session.errorCount() == m_errorsBefore ? 1 : -1;
    }

private:
    const TiffStreamSession& m_session;
    unsigned m_errorsBefore;
};

// libtiff decodes straight into the target row, which is why readRgb first checks that a scanline
// is exactly width * 3 bytes. Rows after a failed one stay as allocated.
int readContiguous(const TiffStreamSession& session, const RgbTarget& target) {
    RowReader reader(session);
    int status = 1;
    std::uint8_t* row = target.rows;
    for (std::uint32_t y = 0; y < target.height && status == 1; ++y, row += target.stride) {
        status = reader.read(row, y, 0);
        padRow(target, row);
    }
    return status;
}

void expandPalette(std::uint8_t* row, std::uint32_t width, const std::uint16_t* red, const std::uint16_t* green,
                   const std::uint16_t* blue) {
    // From the end, so that every index is used before its bytes are overwritten.
    for (std::uint32_t i = width; i-- > 0;) {
        std::uint8_t index = row[i];
        // Colour map entries have 16 bits and the high byte is kept, so 0xFFFF becomes 255. At 8
        // bits per sample a map has 256 entries, which an 8-bit index cannot exceed.
        row[3 * i + 2] = static_cast<std::uint8_t>(blue[index] >> 8);
        row[3 * i + 1] = static_cast<std::uint8_t>(green[index] >> 8);
        row[3 * i] = static_cast<std::uint8_t>(red[index] >> 8);
    }
}

// The index bytes land at the start of the target row and are widened in place, so no second row
// buffer is needed. For a width of 2, pixel 1 fills bytes 3 to 5 before pixel 0 fills 0 to 2.
int readPalette(const TiffStreamSession& session, const RgbTarget& target, const std::uint16_t* red,
                const std::uint16_t* green, const std::uint16_t* blue) {
    RowReader reader(session);
    int status = 1;
    std::uint8_t* row = target.rows;
    for (std::uint32_t y = 0; y < target.height && status == 1; ++y, row += target.stride) {
        status = reader.read(row, y, 0);
        expandPalette(row, target.width, red, green, blue);
        padRow(target, row);
    }
    return status;
}

// One plane after the other, so that libtiff decodes each strip once.
int readSeparatePlanes(const TiffStreamSession& session, const RgbTarget& target) {
    RowReader reader(session);
    // Holds one colour's scanline, width bytes as checked in readRgb, before it is spread over
    // every third byte of the target.
    std::vector<std::uint8_t> plane(target.width);
    for (std::uint16_t sample = 0; sample < 3; ++sample) {
        std::uint8_t* row = target.rows;
        for (std::uint32_t y = 0; y < target.height; ++y, row += target.stride) {
            int status = reader.read(plane.data(), y, sample);
            for (std::uint32_t x = 0; x < target.width; ++x) row[3 * x + sample] = plane[x];
            if (sample == 0) padRow(target, row);
            if (status != 1) return status;
        }
    }
    return 1;
}

int readTiles(const TiffStreamSession& session, const RgbTarget& target) {
    TIFF* tiff = session.tiff();
    const unsigned errorsBefore = session.errorCount();
    std::uint32_t tileWidth = 0, tileLength = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
    const tmsize_t tileBytes = TIFFTileSize(tiff);
    // The copy below steps through the tile at 3 bytes a pixel, so any other size must fail before
    // it could read past the tile.
    if (tileBytes != static_cast<tmsize_t>(tileWidth) * tileLength * 3) return -1;
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileBytes));
    for (std::uint32_t top = 0; top < target.height; top += tileLength) {
        // Edge tiles reach past the picture and only the part inside is copied. With a height of
        // 100 and tiles 64 long, the second pass has top 64 and rows 36.
        const std::uint32_t rows = std::min(tileLength, target.height - top);
        for (std::uint32_t left = 0; left < target.width; left += tileWidth) {
            const std::uint32_t columns = std::min(tileWidth, target.width - left);
            const tmsize_t got =
                TIFFReadEncodedTile(tiff, TIFFComputeTile(tiff, left, top, 0, 0), tile.data(), tileBytes);
            // A short tile is a failure as well, since its tail would still hold pixels of the
            // tile before.
            if (got != tileBytes || session.errorCount() != errorsBefore) return -1;
            for (std::uint32_t r = 0; r < rows; ++r)
                std::memcpy(target.rows + static_cast<std::size_t>(top + r) * target.stride + left * 3,
                            tile.data() + static_cast<std::size_t>(r) * tileWidth * 3, columns * 3);
        }
        for (std::uint32_t r = 0; r < rows; ++r)
            padRow(target, target.rows + static_cast<std::size_t>(top + r) * target.stride);
    }
    return 1;
}

int readConverted(const TiffStreamSession& session, const RgbTarget& target) {
    TIFF* tiff = session.tiff();
    const unsigned errorsBefore = session.errorCount();
    char message[1024];
    TIFFRGBAImage image;
    // The 1 makes libtiff stop at the first decoding error instead of carrying on.
    if (!TIFFRGBAImageBegin(&image, tiff, 1, message)) return -1;
    // Rows in the order the file stores them, as the other layouts give them.
    image.req_orientation = image.orientation;

    // Bands keep the extra memory at width * 256 bytes, about 8 MB for the widest picture, instead
    // of a second whole image.
    constexpr std::uint32_t kBandRows = 64;
    std::vector<std::uint32_t> band(static_cast<std::size_t>(target.width) * kBandRows);
    int status = 1;
    for (std::uint32_t top = 0; top < target.height && status == 1; top += kBandRows) {
        std::uint32_t rows = std::min(kBandRows, target.height - top);
        image.row_offset = static_cast<int>(top);
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, band.data(), target.width, rows) || session.errorCount() != errorsBefore)
            status = -1;
        for (std::uint32_t r = 0; r < rows; ++r) {
            std::uint8_t* row = target.rows + static_cast<std::size_t>(top + r) * target.stride;
            const std::uint32_t* pixels = band.data() + static_cast<std::size_t>(r) * target.width;
            for (std::uint32_t x = 0; x < target.width; ++x) {
                // libtiff packs a pixel into one 32-bit word; its alpha is dropped.
                row[3 * x] = static_cast<std::uint8_t>(TIFFGetR(pixels[x]));
                row[3 * x + 1] = static_cast<std::uint8_t>(TIFFGetG(pixels[x]));
                row[3 * x + 2] = static_cast<std::uint8_t>(TIFFGetB(pixels[x]));
            }
            padRow(target, row);
        }
    }
    // The loop ends through status rather than a return, so this release is reached after a failed
    // band too.
    TIFFRGBAImageEnd(&image);
    return status;
}

int readRgb(const char* path, int directory, std::int16_t* width, std::int16_t* height, std::int16_t* xResolution,
            std::int16_t* yResolution, std::uint8_t** buffer, int rowAlignment, ImageAllocator allocate) {
    if (!IsSupportedAlignment(rowAlignment)) return 0;
    // The early returns below rely on its destructor to close libtiff's handle.
    TiffStreamSession session;
    if (!StartReading(session, path, directory)) return 0;
    TIFF* tiff = session.tiff();

    const TiffImageTags tags = ReadImageTags(tiff);
    // A huge width could wrap this product, but BufferBytes checks the width itself and refuses
    // it, so a wrapped stride is never used.
    const std::uint32_t stride = StrideFor(tags.width * 3, rowAlignment);
    const std::optional<int> bytes = BufferBytes(tags, stride);
    if (!bytes) return 0;
    const RgbLayout layout = layoutOf(tags, tiff);
    if (layout == RgbLayout::Unsupported) return 0;

    // Decoded rows must be exactly what the buffer has room for.
    const std::uint64_t samplesPerRow = layout == RgbLayout::Contiguous ? tags.width * 3 : tags.width;
    // Palette indexes and single planes take one byte a pixel, contiguous RGB three. The other two
    // layouts do not read scanlines.
    if (layout != RgbLayout::Converted && layout != RgbLayout::Tiles &&
        static_cast<std::uint64_t>(TIFFScanlineSize64(tiff)) != samplesPerRow)
        return 0;

    std::uint16_t* red = nullptr;
    std::uint16_t* green = nullptr;
    std::uint16_t* blue = nullptr;
    // These arrays belong to libtiff and must not be used once finish has closed the handle.
    if (layout == RgbLayout::Palette && !TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) return 0;

    auto* rows = static_cast<std::uint8_t*>(allocate(*bytes));
    *buffer = rows;
    if (!rows) return 0;

    const RgbTarget target{rows, tags.width, tags.height, stride};
    int status = -1;
    switch (layout) {
    case RgbLayout::Contiguous: status = readContiguous(session, target); break;
    case RgbLayout::SeparatePlanes: status = readSeparatePlanes(session, target); break;
    case RgbLayout::Palette: status = readPalette(session, target, red, green, blue); break;
    case RgbLayout::Tiles: status = readTiles(session, target); break;
    case RgbLayout::Converted: status = readConverted(session, target); break;
    case RgbLayout::Unsupported: break;
    }
    // Rethrows a file error that the stream callbacks held back during decoding. The outputs below
    // are then not set, though *buffer already is; after a plain decoding failure they are set.
    session.finish();

    *width = static_cast<std::int16_t>(tags.width);
    *height = static_cast<std::int16_t>(tags.height);
    *xResolution = tags.resolution.x;
    *yResolution = tags.resolution.y;
    return status == 1 ? 1 : 0;
}

}  // namespace
}  // namespace imagefile

int ReadRgbTiff(const char* path, int directory, std::int16_t* width, std::int16_t* height, std::int16_t* xResolution,
                std::int16_t* yResolution, std::uint8_t** buffer, int rowAlignment, ImageAllocator allocate) {
    // A file failure is a failed read like any other; a buffer already handed out stays the caller's.
    try {
        return imagefile::readRgb(path, directory, width, height, xResolution, yResolution, buffer, rowAlignment,
                                  allocate);
    } catch (const platform::FileException&) {
        return 0;
    }
}
