// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelmaking/ReferenceScan.h"

#include <climits>
#include <cstring>
#include <new>

#include "engine/EngineTypes.h"

namespace modelmaking {

// Copies scan images and turns labelled scans into engine records. ImageBytes sizes a buffer from
// the image's dimensions and depth, CopyScan duplicates it, and MakeRecordsFor measures such a
// copy, leaving the caller's scan as it was. Flatten then joins the records of the scans into one
// list.
std::size_t ImageBytes(const imagefile::ScanImageData& image) {
    const std::size_t rows = image.height > 0 ? static_cast<std::size_t>(image.height) : 0;
    if (image.width <= 0) return 0;
    // Any depth other than 24 is sized as 1-bit rows.
    const std::size_t rowBytes = image.depth == 24 ? static_cast<std::size_t>(image.width) * 3
                                                   : static_cast<std::size_t>(engine::BytesPerRow(image.width));
    return rowBytes * rows;
}

imagefile::ScanImageData CopyScan(const imagefile::ScanImageData& image) {
    imagefile::ScanImageData copy;
    copy.width = image.width;
    copy.height = image.height;
    copy.resolution = image.resolution;
    copy.depth = image.depth;
    const std::size_t bytes = ImageBytes(image);
    if (bytes > INT_MAX)  // the allocator takes an int, as the readers' buffers do
        throw std::bad_alloc();
    // An image without pixels still gets one byte, so a null buffer can only mean that allocation
    // failed.
    copy.buffer.reset(static_cast<std::uint8_t*>(AllocImageBuffer(static_cast<int>(bytes ? bytes : 1))));
    if (!copy.buffer) throw std::bad_alloc();
    if (bytes) std::memcpy(copy.buffer.get(), image.buffer.get(), bytes);
    return copy;
}

std::optional<CornerRecords> MakeRecordsFor(const engine::ModelHeader& header, const ReferenceScan& scan) {
    imagefile::ScanImageData page = CopyScan(scan.image);
    return engine::MakeModelRecords(header,
                                    {page.buffer.get(), page.depth == 24, page.resolution, page.width, page.height},
                                    scan.label.id, scan.label.side, scan.label.orient);
}

std::vector<engine::Record> Flatten(std::span<const CornerRecords> perScan, std::size_t skip) {
    std::vector<engine::Record> records;
    records.reserve(perScan.size() * 4);
    // An index past the end, as the default is, leaves nothing out; three scans with skip 1 give
    // eight records.
    for (std::size_t i = 0; i < perScan.size(); ++i)
        if (i != skip) records.insert(records.end(), perScan[i].begin(), perScan[i].end());
    return records;
}

}  // namespace modelmaking
