// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "platform/File.h"

namespace {

// A deterministic picture of the given bytes per row, rows stride bytes apart.
std::vector<std::uint8_t> pattern(std::size_t rowBytes, std::size_t rows, std::size_t stride,
                                  std::uint8_t padding = 0xEE) {
    // Everything starts as padding and the loops overwrite the pixels alone, so the gap at the end
    // of a row keeps 0xEE and would stand out if a writer copied it.
    std::vector<std::uint8_t> data(stride * rows, padding);
    // The value depends on x and y but not on stride, so calls with the same rowBytes give the
    // same pixels whatever the padding. For x 2, y 1 it is 14 + 13 + 2 = 29.
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t x = 0; x < rowBytes; ++x)
            data[y * stride + x] = static_cast<std::uint8_t>(x * 7 + y * 13 + (x * y) % 5);
    return data;
}

std::size_t strideFor(std::size_t rowBytes, int alignment) {
    // Integer division rounds up to the next multiple: 15 bytes at alignment 4 give 18 / 4 * 4 =
    // 16, and 16 stays 16.
    return (rowBytes + alignment - 1) / alignment * alignment;
}

using WriterTest = PrivateTmpDir;

// The tags a reader of baseline TIFF needs, strips of about 8 KB, and the pixels stored
// uncompressed, strip by strip, as given.
TEST_F(WriterTest, RgbTagsStripsAndPixelsOfTheWorkedSizes) {
    struct Case {
        std::uint16_t width, height;
        std::uint32_t rowsPerStrip, strips, firstCount, lastCount;
    };
    // The expected rows per strip are 8192 divided by the bytes of a row, rounded down but at
    // least 1. Width 100 has 300-byte rows, so 27 fit: 50 rows make strips of 27 and 23 rows, 8100
    // and 6900 bytes. Width 2731 has rows of 8193 bytes, one too many, and still gets one row per
    // strip.
    const Case cases[] = {
        {1000, 600, 2, 300, 6000, 6000}, {100, 50, 27, 2, 8100, 6900}, {100, 20, 27, 1, 6000, 6000},
        {1, 1, 2730, 1, 3, 3},           {2550, 3, 1, 3, 7650, 7650},  {2731, 2, 1, 2, 8193, 8193},
    };
    for (const Case& c : cases) {
        const std::size_t w3 = c.width * 3u;
        const auto data = pattern(w3, c.height, w3);
        const auto file = path("rgb.tif");
        // The two resolutions differ so that swapped axes would show in the checks below.
        ASSERT_EQ(WriteRgbTiff(file.c_str(), c.width, c.height, 300, 150, data.data(), 1, false), 1);
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto f = ReadWholeFile(file);
        ASSERT_GE(f.size(), 8u);
        EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 4), (std::vector<std::uint8_t>{'I', 'I', 42, 0}))
            << "classic little-endian TIFF";
        // The strips, the two tables and a directory of a few hundred bytes: nothing else.
        EXPECT_LE(f.size(), data.size() + 8u * c.strips + 512u);

        TIFF* tiff = TIFFOpen(file.c_str(), "r");
        ASSERT_NE(tiff, nullptr);
        // TIFFGetField takes its results through variable arguments, which the compiler cannot
        // check. These types must match what libtiff stores for the tags: 32 bits for the sizes
        // and rows per strip, 16 for the small tags, float for the resolutions.
        std::uint32_t width = 0, height = 0, rowsPerStrip = 0;
        std::uint16_t samples = 0, compression = 0, photometric = 0, planar = 0, unit = 0;
        float x = 0, y = 0;
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_PLANARCONFIG, &planar), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_RESOLUTIONUNIT, &unit), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x), 1);
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y), 1);
        std::uint16_t bitsPerSample = 0;
        EXPECT_EQ(TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample), 1);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(bitsPerSample, 8);
        EXPECT_EQ(samples, 3);
        EXPECT_EQ(compression, COMPRESSION_NONE);
        EXPECT_EQ(photometric, PHOTOMETRIC_RGB);
        EXPECT_EQ(planar, PLANARCONFIG_CONTIG);
        EXPECT_EQ(rowsPerStrip, c.rowsPerStrip);
        EXPECT_EQ(unit, RESUNIT_INCH);
        EXPECT_EQ(x, 300.0f);
        EXPECT_EQ(y, 150.0f);
        // This has to stop the test on a mismatch, because the loop below indexes libtiff's tables
        // by the expected strip count.
        ASSERT_EQ(TIFFNumberOfStrips(tiff), c.strips);
        // Both tables belong to the open TIFF handle: they are not freed here and must not be used
        // after TIFFClose.
        std::uint64_t* counts = nullptr;
        std::uint64_t* offsets = nullptr;
        ASSERT_EQ(TIFFGetField(tiff, TIFFTAG_STRIPBYTECOUNTS, &counts), 1);
        ASSERT_EQ(TIFFGetField(tiff, TIFFTAG_STRIPOFFSETS, &offsets), 1);
        std::size_t at = 0;
        for (std::uint32_t k = 0; k < c.strips; ++k) {
            // The last strip may be shorter than the others; a picture of a single strip is
            // checked against lastCount.
            ASSERT_EQ(counts[k], k + 1 < c.strips ? c.firstCount : c.lastCount) << "strip " << k;
            // The strip must lie inside the file before its bytes are compared, or memcmp would
            // read past the end of f.
            ASSERT_LE(offsets[k] + counts[k], f.size()) << "strip " << k;
            EXPECT_EQ(std::memcmp(f.data() + offsets[k], data.data() + at, counts[k]), 0) << "strip " << k;
            at += counts[k];
        }
        // Together the strips must cover the whole picture: for 100 x 50 that is 8100 + 6900 =
        // 15000 bytes.
        EXPECT_EQ(at, data.size());
        TIFFClose(tiff);
    }
}

TEST_F(WriterTest, RgbPaddingIsSkippedAndBottomUpRowsAreReversed) {
    // Five RGB pixels make 15 bytes, so alignments 2 and 4 both give a stride of 16 with one
    // padding byte per row.
    const std::uint16_t width = 5, height = 3;
    const auto flat = pattern(15, height, 15);
    ASSERT_EQ(WriteRgbTiff(path("flat.tif").c_str(), width, height, 100, 100, flat.data(), 1, false), 1);
    const auto expected = ReadWholeFile(path("flat.tif"));
    for (int alignment : {2, 4})
        for (bool bottomUp : {false, true}) {
            const std::size_t stride = strideFor(15, alignment);
            auto source = pattern(15, height, stride);
            // Stores the same picture upside down: with height 3, flat row 0 goes to source row 2.
            // The padding bytes stay as pattern left them.
            if (bottomUp) {
                for (std::size_t y = 0; y < height; ++y)
                    std::memcpy(source.data() + (height - 1 - y) * stride, flat.data() + y * 15, 15);
            }
            ASSERT_EQ(
                WriteRgbTiff(path("padded.tif").c_str(), width, height, 100, 100, source.data(), alignment, bottomUp),
                1);
            // Whole files are compared, so padding and row order must leave no trace in the tags
            // or the layout either.
            EXPECT_EQ(ReadWholeFile(path("padded.tif")), expected)
                << "alignment " << alignment << " bottomUp " << bottomUp;
        }
}

// Each writer's file read back by our readers, pixel for pixel.
TEST_F(WriterTest, FilesReadBackForEveryAlignmentAndDirection) {
    // The widths cover the ways a 1-bit row can end: 17 leaves one pixel in its third byte, 24
    // fills three bytes exactly, and 5 fits in part of a single byte.
    for (std::uint16_t width : {17, 24, 5})
        for (int alignment : {1, 2, 4})
            for (bool bottomUp : {false, true}) {
                const std::uint16_t height = 7;
                SCOPED_TRACE("width " + std::to_string(width) + " alignment " + std::to_string(alignment) +
                             (bottomUp ? " bottom-up" : " top-down"));
                // Bitonal, photometric 0 and 1.
                const std::size_t bytesPerRow = (width + 7) / 8;
                const std::size_t bitStride = strideFor(bytesPerRow, alignment);
                auto bits = pattern(bytesPerRow, height, bitStride);
                for (int photometric : {0, 1}) {
                    ASSERT_EQ(WriteBitonalTiff(path("bw.tif").c_str(), width, height, 300, 200, photometric,
                                               bits.data(), alignment, bottomUp),
                              1);
                    std::int16_t w, h, x, y;
                    int minIsBlack;
                    // The reader gets its buffer from AllocImageBuffer, so it is released with
                    // FreeImageBuffer. Alignment 1 makes the rows come back without padding, top
                    // row first, whatever the source layout was.
                    std::uint8_t* back = nullptr;
                    ASSERT_EQ(ReadBitonalTiff(path("bw.tif").c_str(), 0, &w, &h, &x, &y, &minIsBlack, &back, 1,
                                              AllocImageBuffer),
                              1);
                    EXPECT_EQ(w, width);
                    EXPECT_EQ(h, height);
                    EXPECT_EQ(x, 300);
                    EXPECT_EQ(y, 200);
                    EXPECT_EQ(minIsBlack, photometric);
                    // Keeps the bits of real pixels in the last byte: 0x80 for width 17, 0xF8 for
                    // width 5. The outer % 8 matters for width 24, where a shift by 8 would give
                    // an empty mask and the byte would go unchecked.
                    const std::uint8_t lastMask = static_cast<std::uint8_t>(0xFF << ((8 - width % 8) % 8));
                    for (std::size_t row = 0; row < height; ++row) {
                        // In a bottom-up source the top row of the image is stored last, so with
                        // height 7 row 0 is found at index 6.
                        const std::uint8_t* source = bits.data() + (bottomUp ? height - 1 - row : row) * bitStride;
                        const std::uint8_t* read = back + row * bytesPerRow;
                        // The last byte is left to the masked check below, since its unused bits
                        // need not survive. At width 5 this compares zero bytes.
                        EXPECT_EQ(std::memcmp(read, source, bytesPerRow - 1), 0) << "row " << row;
                        EXPECT_EQ(read[bytesPerRow - 1] & lastMask, source[bytesPerRow - 1] & lastMask)
                            << "row " << row;
                    }
                    FreeImageBuffer(back);
                }
                // Colour.
                const std::size_t rgbStride = strideFor(width * 3u, alignment);
                // Widths 17 and 5 give rows of 51 and 15 bytes, padded to 52 and 16 at alignments
                // 2 and 4; width 24 gives 72 and needs no padding.
                auto rgb = pattern(width * 3u, height, rgbStride);
                ASSERT_EQ(
                    WriteRgbTiff(path("rgb.tif").c_str(), width, height, 100, 100, rgb.data(), alignment, bottomUp), 1);
                std::int16_t w, h, x, y;
                std::uint8_t* back = nullptr;
                ASSERT_EQ(ReadRgbTiff(path("rgb.tif").c_str(), 0, &w, &h, &x, &y, &back, 1, AllocImageBuffer), 1);
                for (std::size_t row = 0; row < height; ++row) {
                    const std::uint8_t* source = rgb.data() + (bottomUp ? height - 1 - row : row) * rgbStride;
                    EXPECT_EQ(std::memcmp(back + row * width * 3u, source, width * 3u), 0) << "row " << row;
                }
                FreeImageBuffer(back);
            }
}

// What a third-party reader makes of our files.
std::string tiffinfo(const std::filesystem::path& file, const std::filesystem::path& errors) {
    // With -D tiffinfo decodes the image data as well as listing the tags, so unreadable strips
    // are noticed too. Its error output goes to a separate file for the caller to inspect.
    const std::string command =
        std::string(TIFFINFO_PROGRAM) + " -D '" + file.string() + "' 2>'" + errors.string() + "'";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char chunk[512];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
    // pclose waits for the program to end, so the errors file is complete once this function
    // returns.
    EXPECT_EQ(::pclose(pipe), 0) << output;
    return output;
}

TEST_F(WriterTest, ATiffToolReadsBothWritersFilesWithTheirTags) {
    if (std::string(TIFFINFO_PROGRAM).empty() || std::string(TIFFINFO_PROGRAM).ends_with("NOTFOUND"))
        GTEST_SKIP() << "tiffinfo not installed";
    // Seventeen pixels take 3 bytes, and alignment 4 makes the stride 4.
    const auto bits = pattern(3, 40, 4);
    ASSERT_EQ(WriteBitonalTiff(path("bw.tif").c_str(), 17, 40, 300, 300, 0, bits.data(), 4, false), 1);
    const auto rgb = pattern(300, 50, 300);
    ASSERT_EQ(WriteRgbTiff(path("rgb.tif").c_str(), 100, 50, 100, 100, rgb.data(), 1, false), 1);
    struct Case {
        const char* file;
        std::vector<std::string> shows;
    };
    // These texts are searched for verbatim in tiffinfo's output, so their wording and spacing
    // have to match it.
    const Case cases[] = {
        {"bw.tif",
         {"Image Width: 17 Image Length: 40", "Resolution: 300, 300 pixels/inch", "Bits/Sample: 1",
          "Compression Scheme: CCITT Group 4", "Photometric Interpretation: min-is-white", "Samples/Pixel: 1",
          "Planar Configuration: single image plane"}},
        {"rgb.tif",
         {"Image Width: 100 Image Length: 50", "Resolution: 100, 100 pixels/inch", "Bits/Sample: 8",
          "Compression Scheme: None", "Photometric Interpretation: RGB color", "Samples/Pixel: 3", "Rows/Strip: 27",
          "Planar Configuration: single image plane"}},
    };
    for (const Case& c : cases) {
        const std::string shown = tiffinfo(path(c.file), path("errors"));
        for (const std::string& tag : c.shows)
            EXPECT_NE(shown.find(tag), std::string::npos) << c.file << ": " << tag << "\n" << shown;
        // A mere warning fails the test as well, because it leaves text in the errors file.
        EXPECT_EQ(ReadWholeFile(path("errors")).size(), 0u) << c.file;
    }
}

TEST_F(WriterTest, PhotometricZeroShowsSetBitsBlack) {
    // The first pixel is set and the second clear; the other six bits lie beyond the width of 2.
    const std::uint8_t bits[] = {0x80, 0x00};
    ASSERT_EQ(WriteBitonalTiff(path("bw.tif").c_str(), 2, 1, 300, 300, 0, bits, 1, false), 1);
    TIFF* tiff = TIFFOpen(path("bw.tif").c_str(), "r");
    ASSERT_NE(tiff, nullptr);
    std::uint32_t pixels[2] = {};
    ASSERT_EQ(TIFFReadRGBAImageOriented(tiff, 2, 1, pixels, ORIENTATION_TOPLEFT, 1), 1);
    TIFFClose(tiff);
    // The picture is grey, so the red channel alone tells black (0) from white (255).
    EXPECT_EQ(TIFFGetR(pixels[0]), 0u);
    EXPECT_EQ(TIFFGetR(pixels[1]), 255u);
}

TEST_F(WriterTest, AnEmptyImageRemovesTheFile) {
    const std::uint8_t byte = 0;
    struct Case {
        std::uint16_t width, height;
        const std::uint8_t* data;
    };
    for (const Case& c : {Case{0, 5, &byte}, Case{5, 0, &byte}, Case{5, 5, nullptr}}) {
        for (bool colour : {false, true}) {
            // The file is made anew on each round because the previous round removed it. The
            // temporary stream closes at the end of this statement, before the writer opens the
            // path.
            std::ofstream(path("old.tif")) << "an earlier image";
            int result =
                colour ? WriteRgbTiff(path("old.tif").c_str(), c.width, c.height, 100, 100, c.data, 1, false)
                       : WriteBitonalTiff(path("old.tif").c_str(), c.width, c.height, 100, 100, 0, c.data, 1, false);
            // Having nothing to write counts as success, unlike the refusals in the next test.
            EXPECT_EQ(result, 1);
            EXPECT_FALSE(std::filesystem::exists(path("old.tif"))) << c.width << " x " << c.height;
        }
    }
}

TEST_F(WriterTest, RefusalsLeaveAnEmptyDestination) {
    // The array is far smaller than the two huge cases claim, so they must be refused from their
    // dimensions before pixels are read.
    const std::uint8_t bytes[64] = {};
    struct Case {
        const char* what;
        bool colour;
        std::uint16_t width, height;
        int alignment;
    };
    // The height 10923 is the first to pass the limit: 65535 * 3 * 10923 = 2147516415, just above
    // 2^31 = 2147483648, while 10922 rows would stay below it.
    const Case cases[] = {
        {"bitonal alignment 3", false, 8, 2, 3},
        {"colour alignment 0", true, 2, 2, 0},
        {"colour alignment 8", true, 2, 2, 8},
        {"colour file past 2^31 bytes", true, 65535, 10923, 1},
        {"colour file of 65535 x 65535", true, 65535, 65535, 1},
    };
    for (const Case& c : cases) {
        std::ofstream(path("out.tif")) << "an earlier image";
        int result =
            c.colour
                ? WriteRgbTiff(path("out.tif").c_str(), c.width, c.height, 100, 100, bytes, c.alignment, false)
                : WriteBitonalTiff(path("out.tif").c_str(), c.width, c.height, 100, 100, 0, bytes, c.alignment, false);
        EXPECT_EQ(result, 0) << c.what;
        // The destination must exist and be empty: file_size throws if the file is missing, which
        // fails the test too.
        EXPECT_EQ(std::filesystem::file_size(path("out.tif")), 0u) << c.what;
    }
    const auto nowhere = path("missing") / "out.tif";
    EXPECT_EQ(WriteRgbTiff(nowhere.c_str(), 2, 2, 100, 100, bytes, 1, false), 0);
    EXPECT_EQ(WriteBitonalTiff(nowhere.c_str(), 2, 2, 100, 100, 0, bytes, 1, false), 0);
}

// On Linux /dev/full can be opened but refuses writes with ENOSPC, so the error arises while
// writing and not while opening.
TEST_F(WriterTest, AFullDiskIsAFailedWriteWithTheSystemsReason) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const auto bits = pattern(32, 64, 32);
    // Starting from -1, a value no errno has, shows that the writer really set the reason.
    int fileError = -1;
    EXPECT_EQ(WriteBitonalTiff("/dev/full", 256, 64, 300, 300, 0, bits.data(), 1, false, &fileError), 0);
    EXPECT_EQ(fileError, ENOSPC);
    EXPECT_EQ(WriteBitonalTiff("/dev/full", 256, 64, 300, 300, 0, bits.data(), 1, false), 0)
        << "without a reason asked for";
    EXPECT_EQ(WriteRgbTiff("/dev/full", 4, 4, 100, 100, bits.data(), 1, false), 0);
    fileError = -1;
    EXPECT_EQ(WriteRgbTiff("/dev/full", 4, 4, 100, 100, bits.data(), 1, false, &fileError), 0);
    EXPECT_EQ(fileError, ENOSPC);
    fileError = -1;
    EXPECT_EQ(WriteRgbTiff(path("missing/rgb.tif").c_str(), 4, 4, 100, 100, bits.data(), 1, false, &fileError), 0);
    EXPECT_EQ(fileError, ENOENT);
    // The handlers are back: libtiff's own reporting works again outside an operation.
    TIFFErrorHandler mine = [](const char*, const char*, va_list) {};
    // TIFFSetErrorHandler returns the handler it replaces, so installing one is the way to see
    // which was active; it is put back straight after.
    TIFFErrorHandler restored = TIFFSetErrorHandler(mine);
    EXPECT_NE(restored, nullptr);
    TIFFSetErrorHandler(restored);
}

// TMPDIR names a folder that does not exist while the destination's folder does, so ENOENT comes
// from the temporary file. TearDown sets TMPDIR back, and leftovers looks in m_tmp rather than in
// TMPDIR, so the change needs no undoing here.
TEST_F(WriterTest, TheTemporaryFileThatCannotBeMadeIsAFailedWriteWithTheSystemsReason) {
    ::setenv("TMPDIR", path("missing").c_str(), 1);
    const std::uint8_t bits[6] = {};
    for (bool colour : {false, true}) {
        int fileError = -1;
        EXPECT_EQ(colour ? WriteRgbTiff(path("out.tif").c_str(), 1, 2, 300, 300, bits, 1, false, &fileError)
                         : WriteBitonalTiff(path("out.tif").c_str(), 8, 2, 300, 300, 0, bits, 1, false, &fileError),
                  0);
        EXPECT_EQ(fileError, ENOENT) << (colour ? "colour" : "bitonal");
        EXPECT_EQ(std::filesystem::file_size(path("out.tif")), 0u);
    }
    // Refusals that are not the file's give no reason.
    int fileError = -1;
    // Alignment 3 is refused as an argument, and the reason must go from -1 to 0, not stay
    // untouched.
    EXPECT_EQ(WriteBitonalTiff(path("bw.tif").c_str(), 8, 2, 300, 300, 0, bits, 3, false, &fileError), 0);
    EXPECT_EQ(fileError, 0);
}

}  // namespace
