// SPDX-License-Identifier: GPL-3.0-or-later
// The probe and the reader it selects, on any bytes as a file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "imagefile/ImageFile.h"
#include "platform/File.h"

namespace {

// An image over the decoded-size limit must be refused before its buffer is asked for; smaller
// claims above 64 MB are refused as a real allocator under pressure would.
void* cappedAllocate(int bytes) {
    if (bytes < 0 || bytes > kMaxDecodedImageBytes) std::abort();
    return bytes <= (64 << 20) ? AllocImageBuffer(bytes) : nullptr;
}

const std::string& inputPath() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-tiff-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern + "/input.tif";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = inputPath();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) std::abort();
    if (size && ::write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
    ::close(fd);

    const int alignments[] = {1, 2, 4};
    const int alignment = alignments[size % 3];
    try {
        const int depth = GetTiffBitsPerPixel(path.c_str(), 0);
        std::int16_t width, height, x, y;
        int minIsBlack;
        std::uint8_t* buffer = nullptr;
        int read = 0;
        std::uint64_t bytesPerRow = 0;
        if (depth == 1) {
            read = ReadBitonalTiff(path.c_str(), 0, &width, &height, &x, &y, &minIsBlack, &buffer, alignment,
                                   cappedAllocate);
            bytesPerRow = (static_cast<std::uint64_t>(width) + 7) / 8;
        } else if (depth == 24) {
            read = ReadRgbTiff(path.c_str(), 0, &width, &height, &x, &y, &buffer, alignment, cappedAllocate);
            bytesPerRow = static_cast<std::uint64_t>(width) * 3;
        }
        // Whatever is accepted is a picture of positive size within the limit.
        if (read == 1 &&
            (width <= 0 || height <= 0 ||
             bytesPerRow * static_cast<std::uint64_t>(height) > static_cast<std::uint64_t>(kMaxDecodedImageBytes)))
            std::abort();
        FreeImageBuffer(buffer);
    } catch (const platform::FileException&) {
        // The temporary folder is out of reach; nothing about the input.
    }
    return 0;
}
