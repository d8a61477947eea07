/*
 * Turns a scanned page into rows of RGB or one-bit pixels and writes them as a single TIFF under a
 * temporary name, returning the path, or an empty string with the reason in error.
 */
#include "scanner/TempScanFile.h"

#include "imagefile/TempFile.h"
#include "imagefile/TiffWrite.h"
#include "scanner/PageReader.h"

#include <cstdint>
#include <unistd.h>

std::string WriteScanFile(const ScannedPage& page, bool colour, int resolution, std::string& error) {
    // Converted before a file name is asked for, so a page that cannot be converted leaves nothing
    // on disk.
    const std::optional<std::vector<std::uint8_t>> rows =
        colour ? ToRgbRows(page.layout, page.data) : ToBitonalRows(page.layout, page.data);
    if (!rows) {
        error = "the page could not be converted";
        return {};
    }
    std::string path = MakeTempFileName();
    if (path.empty()) {
        error = "no temporary file could be made";
        return {};
    }
    const auto width = static_cast<std::uint16_t>(page.layout.pixelsPerLine);
    const auto height = static_cast<std::uint16_t>(page.layout.lines);
    const auto dpi = static_cast<std::uint16_t>(resolution);
    // Photometric 0 stores a set bit as black, which is how the rows already are.
    const int written = colour ? WriteRgbTiff(path.c_str(), width, height, dpi, dpi, rows->data(), 1, false)
                               : WriteBitonalTiff(path.c_str(), width, height, dpi, dpi, 0, rows->data(), 1, false);
    if (written != 1) {
        ::unlink(path.c_str());
        // The file is already removed, as the caller gets no path to delete it by.
        error = "the TIFF file could not be written";
        return {};
    }
    // From here on, removing the file is up to the caller.
    return path;
}
