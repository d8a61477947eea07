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

// Larger claims are refused as a real allocator under pressure would.
void* cappedAllocate(int bytes) { return bytes <= (64 << 20) ? AllocImageBuffer(bytes) : nullptr; }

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
        if (depth == 1)
            ReadBitonalTiff(path.c_str(), 0, &width, &height, &x, &y, &minIsBlack, &buffer, alignment, cappedAllocate);
        else if (depth == 24)
            ReadRgbTiff(path.c_str(), 0, &width, &height, &x, &y, &buffer, alignment, cappedAllocate);
        FreeImageBuffer(buffer);
    } catch (const platform::FileException&) {
        // The temporary folder is out of reach; nothing about the input.
    }
    return 0;
}
