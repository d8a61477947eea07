// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "imagefile/ScanFile.h"

namespace {

// Loads corpus pictures through LoadScanFile and looks at the scan that comes back. One-bit files
// must agree whichever photometric they use, colour files come back with 24 bits, and what cannot
// be used gives an empty result.
const std::filesystem::path kCorpus = TIFF_CORPUS_DIR;

using ScanFileTest = PrivateTmpDir;

TEST_F(ScanFileTest, ZeroIsBlackFilesAreInvertedSoASetBitIsDark) {
    // The same picture stored both ways gives the same scan.
    auto white = imagefile::LoadScanFile((kCorpus / "lept_miniswhite.tif").c_str());
    auto black = imagefile::LoadScanFile((kCorpus / "lept_minisblack.tif").c_str());
    ASSERT_TRUE(white && black);
    EXPECT_EQ(white->depth, 1);
    EXPECT_EQ(white->width, 100);
    EXPECT_EQ(white->height, 150);
    EXPECT_EQ(white->resolution, 300);
    const std::size_t bytes = 13 * 150;
    // 100 pixels need 13 bytes, or 104 bits, so the last four bits of each row are masked off with
    // 0xF0.
    const std::size_t rowBytes = 13;
    // Pixels agree; bits after the last pixel of a row are not pixels.
    for (std::size_t i = 0; i < bytes; ++i) {
        std::uint8_t mask = i % rowBytes == rowBytes - 1 ? 0xF0 : 0xFF;
        ASSERT_EQ(white->buffer.get()[i] & mask, black->buffer.get()[i] & mask) << "byte " << i;
    }
}

TEST_F(ScanFileTest, ColourScansAndUnreadableFiles) {
    auto colour = imagefile::LoadScanFile((kCorpus / "go_video-001.tiff").c_str());
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->depth, 24);
    EXPECT_EQ(colour->width, 150);
    EXPECT_EQ(colour->resolution, 300);
    // The truncated page is refused outright here, although the bitonal reader hands back the rows
    // it could decode.
    for (const char* file : {"libtiff_minisblack-1c-8b.tiff", "derived_jim___ah-truncated-40000.tif",
                             "itiff_big_g4.tif", "pillow_seek_too_large.tif", "no-such-file.tif"})
        EXPECT_FALSE(imagefile::LoadScanFile((kCorpus / file).c_str())) << file;
}

}  // namespace
