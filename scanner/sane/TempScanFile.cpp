#include "scanner/sane/TempScanFile.h"

#include "imagefile/TempFile.h"
#include "imagefile/TiffWrite.h"
#include "scanner/sane/BitonalScanTiff.h"
#include "scanner/sane/PageReader.h"

#include <cstdint>
#include <unistd.h>

std::string WriteScanFile(ScannedPage& page, bool colour, int resolution, std::string& error) {
    // Most 1-bit devices already deliver the writer's layout; copying it would be waste.
    std::optional<std::vector<std::uint8_t>> converted;
    const std::uint8_t* rows = page.data.data();
    if (!colour && IsPackedBitonal(page.layout)) {
        ClearPaddingBits(page.layout, page.data);
    } else {
        converted = colour ? ToRgbRows(page.layout, page.data) : ToBitonalRows(page.layout, page.data);
        if (!converted) {
            error = "the page could not be converted";
            return {};
        }
        rows = converted->data();
    }
    std::string path = MakeTempFileName();
    if (path.empty()) {
        error = "no temporary file could be made";
        return {};
    }
    const auto width = static_cast<std::uint16_t>(page.layout.pixelsPerLine);
    const auto height = static_cast<std::uint16_t>(page.layout.lines);
    const auto dpi = static_cast<std::uint16_t>(resolution);
    // The colour writer already stores its rows uncompressed.
    bool written = false;
    if (!colour) {
        written = WriteBitonalScanTiff(path, width, height, dpi, rows, error);
    } else {
        written = WriteRgbTiff(path.c_str(), width, height, dpi, dpi, rows, 1, false) == 1;
        if (!written) error = "the TIFF file could not be written";
    }
    if (!written) {
        ::unlink(path.c_str());
        return {};
    }
    return path;
}
