// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/ScanPages.h"

#include <gtest/gtest.h>

#include "engine/ModelFile.h"
#include "engine/ModelMaking.h"

namespace {

// The bill: 5.82 × 2.32 inches, dark, with a light mark near each corner that differs
// from corner to corner so the four views are told apart.
bool DarkAt(int x, int y, int resolution, int billWidthHundredths = 582, int billHeightHundredths = 232,
            int leftHundredths = 0) {
    // The offset becomes pixels first: 80 hundredths at 300 dpi moves x back by 240.
    x -= leftHundredths * resolution / 100;
    // Division truncates towards zero, so without this check x = -5 would land in cell 0 and come
    // out dark.
    if (x < 0) return false;
    const int billWidth = billWidthHundredths * resolution / 100;
    const int billHeight = billHeightHundredths * resolution / 100;
    if (x >= billWidth || y >= billHeight) return false;
    // The marks lie on a grid of tenth-inch cells, 30 pixels at 300 dpi, counted inwards from each
    // edge. The - 1 below puts the last column and row in cell 0.
    const int unit = resolution / 10;
    const int left = x / unit;
    const int top = y / unit;
    const int right = (billWidth - 1 - x) / unit;
    const int bottom = (billHeight - 1 - y) / unit;
    // Top left is a bar one cell wide and three tall, top right one four wide and one tall, bottom
    // right a single cell, bottom left a two by two square.
    if (left == 2 && top >= 2 && top <= 4) return false;
    if (right >= 2 && right <= 5 && top == 3) return false;
    if (right == 3 && bottom == 3) return false;
    if (left >= 2 && left <= 3 && bottom >= 2 && bottom <= 3) return false;
    return true;
}

}  // namespace

Page BitonalBillPage(int billWidth, int billHeight, int left, int pageWidth) {
    Page page{pageWidth, 846, 300, false, {}};
    // Rows are padded to whole bytes: 1803 pixels take 226 bytes, with three pixels in the last.
    // Zero bytes start the page white.
    const int stride = (page.width + 7) / 8;
    page.bytes.assign(static_cast<std::size_t>(stride * page.height), 0);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            // The leftmost pixel is the high bit, so x = 10 sets 0x20 in byte 1.
            if (DarkAt(x, y, page.resolution, billWidth, billHeight, left))
                page.bytes[y * stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return page;
}

Page ColourBillPage() {
    Page page{620, 282, 100, true, {}};
    // White, with no padding between rows, which the pixel index below relies on.
    page.bytes.assign(static_cast<std::size_t>(page.width * page.height * 3), 255);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (!DarkAt(x, y, page.resolution)) continue;
            std::uint8_t* pixel = &page.bytes[static_cast<std::size_t>((y * page.width + x) * 3)];
            pixel[0] = 40;
            pixel[1] = 90;
            pixel[2] = 150;
        }
    }
    return page;
}

void WriteModelFor(const QString& path, const Page& page, int id) {
    engine::ModelHeader header;
    header.colour = page.colour ? 1 : 0;
    std::vector<std::uint8_t> copy = page.bytes;
    const auto records = engine::MakeModelRecords(
        header, {copy.data(), page.colour, page.resolution, page.width, page.height}, id, 0, 0);
    // A failed ASSERT leaves this helper but not the calling test. It also keeps an empty optional
    // from being dereferenced.
    ASSERT_TRUE(records.has_value()) << "the test page's bill failed the size check";
    ASSERT_TRUE(engine::WriteModelFile(path.toStdString(), header, *records));
}

void WriteDoubtfulModelFor(const QString& path, const Page& page, int id) {
    engine::ModelHeader header;
    header.colour = page.colour ? 1 : 0;
    header.corners = 2;
    std::vector<std::uint8_t> copy = page.bytes;
    const auto records = engine::MakeModelRecords(
        header, {copy.data(), page.colour, page.resolution, page.width, page.height}, id, 0, 0);
    ASSERT_TRUE(records.has_value()) << "the test page's bill failed the size check";
    // Taken by position, so its corner number is checked before it is written alone.
    const engine::Record topLeft = (*records)[0];
    ASSERT_EQ(topLeft.corner, 0);
    ASSERT_TRUE(engine::WriteModelFile(path.toStdString(), header, std::span(&topLeft, 1)));
}

TestTiff TiffOf(const Page& page) {
    TestTiff tiff;
    tiff.width = page.width;
    tiff.height = page.height;
    tiff.resolution = page.resolution;
    tiff.rows = page.bytes;
    if (page.colour) {
        tiff.bitsPerSample = 8;
        tiff.samplesPerPixel = 3;
        tiff.photometric = 2;  // RGB
    }
    return tiff;
}
