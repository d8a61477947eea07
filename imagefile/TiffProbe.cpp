// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "imagefile/TiffQuiet.h"
#include "imagefile/TiffRead.h"
#include "platform/File.h"

int GetTiffBitsPerPixel(const char* path, int directory) {
    imagefile::TiffQuiet quiet;
    if (!quiet.options()) return 0;
    // Opened as the readers open it, so that a FIFO or a device is refused without waiting on it.
    std::optional<platform::File> file = platform::File::tryOpen(path, platform::OpenMode::ReadDenyWrite);
    if (!file) return 0;
    // libtiff closes the descriptor it is given; the file closes its own.
    const int descriptor = ::fcntl(file->descriptor(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0) return 0;
    TIFF* tiff = TIFFFdOpenExt(descriptor, path, "rm", quiet.options());
    if (!tiff) {
        ::close(descriptor);
        return 0;
    }
    // A page that is not there has no depth; reporting the first page's would mislead.
    if (directory > 0 && !TIFFSetDirectory(tiff, static_cast<tdir_t>(directory))) {
        TIFFClose(tiff);
        return 0;
    }
    std::uint16_t bitsPerSample = 1, samplesPerPixel = 1, photometric = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    bool hasPhotometric = TIFFGetFieldDefaulted(tiff, TIFFTAG_PHOTOMETRIC, &photometric) == 1;
    TIFFClose(tiff);

    int bits = static_cast<int>(bitsPerSample) * static_cast<int>(samplesPerPixel);
    if (bits == 8 && hasPhotometric && photometric == PHOTOMETRIC_PALETTE) return 24;
    return bits;
}
