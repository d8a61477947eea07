// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "imagefile/TiffQuiet.h"
#include "imagefile/TiffReadSupport.h"
#include "platform/File.h"

namespace {

// Exercises the bitonal and colour TIFF readers from a caller's side, mostly by comparing returned
// buffers byte for byte. Input is either a small fixture written into the test's temporary folder
// or a picture from the corpus. The readBitonal and readRgb wrappers fill an Outputs, whose
// starting values show which outputs a call wrote, and the allocator passed in shows whether and
// how memory was asked for. Resolution conversion, size limits and error counting are also tested
// directly, without a whole read. The allocation and outside-error counters are shared by the
// whole file, so a test sets them to zero before relying on them.
const std::filesystem::path kCorpus = TIFF_CORPUS_DIR;

// Both counting allocators add to this one counter.
int allocations = 0;
void* countingAllocate(int bytes) {
    ++allocations;
    return AllocImageBuffer(bytes);
}
void* failingAllocate(int) {
    ++allocations;
    return nullptr;
}
// Marks every byte so that rows a reader did not reach show.
void* markedAllocate(int bytes) {
    void* block = AllocImageBuffer(bytes);
    std::memset(block, 0xCD, static_cast<std::size_t>(bytes));
    return block;
}

// Outputs start as sentinels so that an output written where none should be shows.
struct Outputs {
    // The buffer sentinel is the address of this object's own width, so it differs both from null
    // and from a real block. An Outputs is therefore passed by reference: in a copy the sentinel
    // would point into another object.
    std::int16_t width = -7, height = -7, xDpi = -7, yDpi = -7;
    int minIsBlack = -7;
    std::uint8_t* buffer = reinterpret_cast<std::uint8_t*>(&width);
    ~Outputs() {
        // The sentinel is not an allocated block and must not be freed. Whatever a reader stored
        // instead is owned here, including the partly filled buffer of a failed read.
        if (buffer != reinterpret_cast<std::uint8_t*>(&width)) FreeImageBuffer(buffer);
    }
    bool untouched() const {
        return width == -7 && height == -7 && xDpi == -7 && yDpi == -7 && minIsBlack == -7 &&
               buffer == reinterpret_cast<const std::uint8_t*>(&width);
    }
};

int readBitonal(const std::filesystem::path& file, Outputs& out, int alignment = 1,
                ImageAllocator allocate = AllocImageBuffer, int directory = 0) {
    return ReadBitonalTiff(file.c_str(), directory, &out.width, &out.height, &out.xDpi, &out.yDpi, &out.minIsBlack,
                           &out.buffer, alignment, allocate);
}

int readRgb(const std::filesystem::path& file, Outputs& out, int alignment = 1,
            ImageAllocator allocate = AllocImageBuffer) {
    return ReadRgbTiff(file.c_str(), 0, &out.width, &out.height, &out.xDpi, &out.yDpi, &out.buffer, alignment,
                       allocate);
}

using ReaderTest = PrivateTmpDir;

TEST_F(ReaderTest, BitonalPaddingIsWhiteForEitherPhotometric) {
    // 12 pixels: two data bytes, padded to four.
    for (int photometric : {0, 1}) {
        TiffFixture f;
        f.width = 12;
        f.height = 2;
        f.photometric = photometric;
        f.rows = {0xA5, 0xF0, 0x3C, 0x10};
        WriteFixture(path("bw.tif"), f);
        Outputs out;
        ASSERT_EQ(readBitonal(path("bw.tif"), out, 4), 1);
        // White is a set bit when photometric is 1 and a clear bit when it is 0, so the fill byte
        // follows the file, and the data bytes come back as stored rather than inverted.
        const std::uint8_t pad = photometric == 1 ? 0xFF : 0x00;
        const std::vector<std::uint8_t> expected = {0xA5, 0xF0, pad, pad, 0x3C, 0x10, pad, pad};
        EXPECT_EQ(std::vector<std::uint8_t>(out.buffer, out.buffer + 8), expected) << "photometric " << photometric;
        EXPECT_EQ(out.minIsBlack, photometric);
    }
}

TEST_F(ReaderTest, RgbRowsOfWidthFiveArePaddedToSixteenWithFF) {
    TiffFixture f;
    f.width = 5;
    f.height = 2;
    f.bitsPerSample = 8;
    f.samplesPerPixel = 3;
    f.photometric = 2;
    // Five pixels of three bytes make 15 bytes, so alignment 4 adds one byte per row. The samples
    // run from 1 to 30 and never equal the 0xFF padding.
    for (int i = 0; i < 30; ++i) f.rows.push_back(static_cast<std::uint8_t>(i + 1));
    WriteFixture(path("rgb.tif"), f);
    Outputs out;
    ASSERT_EQ(readRgb(path("rgb.tif"), out, 4), 1);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(std::memcmp(out.buffer + 16 * y, f.rows.data() + 15 * y, 15), 0);
        EXPECT_EQ(out.buffer[16 * y + 15], 0xFF);
    }
}

TEST_F(ReaderTest, PaletteIndexesExpandThroughTheHighBytesOfTheMap) {
    TiffFixture f;
    f.width = 3;
    f.bitsPerSample = 8;
    f.photometric = 3;
    f.red.assign(256, 0);
    f.green.assign(256, 0);
    f.blue.assign(256, 0);
    // Map entries are 16 bits wide and only the high byte is kept: 0x8000 gives 128, and 0x00FF
    // gives 0 where rounding would give 1.
    f.red[7] = 0xFFFF, f.green[7] = 0x8000, f.blue[7] = 0x00FF;
    f.red[1] = 0x1234, f.green[1] = 0x5678, f.blue[1] = 0x9ABC;
    f.rows = {7, 1, 7};
    WriteFixture(path("pal.tif"), f);
    EXPECT_EQ(GetTiffBitsPerPixel(path("pal.tif").c_str(), 0), 24);
    Outputs out;
    ASSERT_EQ(readRgb(path("pal.tif"), out), 1);
    const std::vector<std::uint8_t> expected = {255, 128, 0, 0x12, 0x56, 0x9A, 255, 128, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(out.buffer, out.buffer + 9), expected);
}

TEST_F(ReaderTest, SeparatePlanesAreInterleaved) {
    TiffFixture f;
    f.width = 2;
    f.height = 2;
    f.bitsPerSample = 8;
    f.samplesPerPixel = 3;
    f.photometric = 2;
    f.planar = 2;
    // All of red comes first, then green, then blue, so the first output pixel takes the first
    // sample of each plane: 1, 11, 21.
    f.rows = {1, 2, 3, 4, /* green */ 11, 12, 13, 14, /* blue */ 21, 22, 23, 24};
    WriteFixture(path("planes.tif"), f);
    Outputs out;
    ASSERT_EQ(readRgb(path("planes.tif"), out), 1);
    const std::vector<std::uint8_t> expected = {1, 11, 21, 2, 12, 22, 3, 13, 23, 4, 14, 24};
    EXPECT_EQ(std::vector<std::uint8_t>(out.buffer, out.buffer + 12), expected);
}

TEST_F(ReaderTest, ResolutionRule) {
    struct Case {
        std::optional<float> x, y;
        std::uint16_t unit;
        std::int16_t xDpi, yDpi;
    };
    // Unit 3 is centimetres. The expected values fit multiplying by 2.54, adding 0.9 and dropping
    // the fraction: 47.24 gives 119.99, then 120.89, then 120. Inches are only truncated, so
    // 299.99 becomes 299. A missing axis takes the other one's value. Keeping the low 16 bits
    // turns 40000 into 40000 - 65536 = -25536.
    const Case cases[] = {
        {118.11f, 118.11f, 3, 300, 300},
        {100.0f, 47.24f, 3, 254, 120},  // 254.9 truncated; 120.89 truncated
        {299.99f, 300.0f, 2, 299, 300},
        {72.0f, 600.0f, 1, 300, 300},  // no unit: 300 whatever the tags say
        {72.0f, 72.0f, 7, 300, 300},
        {std::nullopt, std::nullopt, 2, 300, 300},
        {200.0f, std::nullopt, 2, 200, 200},
        {std::nullopt, 150.0f, 2, 150, 150},
        {40000.0f, 1e9f, 2, -25536, -13824},  // only the low 16 bits are kept
        {-5.5f, 0.0f, 2, -5, 0},
    };
    for (const Case& c : cases) {
        imagefile::ReportedResolution r = imagefile::ResolutionInDpi(c.x, c.y, c.unit);
        EXPECT_EQ(r.x, c.xDpi) << c.x.value_or(-1) << " unit " << c.unit;
        EXPECT_EQ(r.y, c.yDpi) << c.y.value_or(-1) << " unit " << c.unit;
    }
}

TEST_F(ReaderTest, ResolutionTagsReachTheOutputs) {
    TiffFixture f;
    f.unit = 3;
    f.xResolution = 118.11f;
    f.yResolution = 47.24f;
    f.rows = {0};
    WriteFixture(path("cm.tif"), f);
    Outputs out;
    ASSERT_EQ(readBitonal(path("cm.tif"), out), 1);
    EXPECT_EQ(out.xDpi, 300);
    EXPECT_EQ(out.yDpi, 120);
}

TEST_F(ReaderTest, RefusalsBeforeAllocatingWriteNoOutput) {
    TiffFixture grey;
    grey.bitsPerSample = 8;
    grey.photometric = 1;
    grey.rows.assign(8, 0x80);
    WriteFixture(path("grey.tif"), grey);
    TiffFixture bw;
    bw.rows = {0x0F};
    WriteFixture(path("bw.tif"), bw);
    // The unnamed stream is closed at the end of the statement, so the text is on disk before any
    // case opens it.
    std::ofstream(path("text.tif")) << "not a TIFF at all\n";

    struct Case {
        const char* what;
        std::filesystem::path file;
        bool bitonal;
        int alignment;
    };
    const Case cases[] = {
        {"alignment 0", path("bw.tif"), true, 0},
        {"alignment 3", path("bw.tif"), true, 3},
        {"alignment 8", path("bw.tif"), false, 8},
        {"missing file", path("none.tif"), true, 1},
        {"not a TIFF", path("text.tif"), false, 1},
        {"8-bit grey to the bitonal reader", path("grey.tif"), true, 1},
        {"8-bit grey to the colour reader", path("grey.tif"), false, 1},
        {"1-bit to the colour reader", path("bw.tif"), false, 1},
        {"65537 rows", kCorpus / "itiff_big_g4.tif", true, 1},
        {"tiled 1-bit", kCorpus / "itiff_tiled-gray-i1.tif", true, 1},
        {"24-bit grey", kCorpus / "itiff_flower-minisblack-24.tif", false, 1},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that a zero afterwards means this very call refused before
        // asking for memory.
        allocations = 0;
        Outputs out;
        int result = c.bitonal ? readBitonal(c.file, out, c.alignment, countingAllocate)
                               : readRgb(c.file, out, c.alignment, countingAllocate);
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_EQ(allocations, 0) << c.what;
        EXPECT_TRUE(out.untouched()) << c.what;
    }
    EXPECT_EQ(GetTiffBitsPerPixel(path("text.tif").c_str(), 0), 0);
    // The depth query answers 8 for a file that both readers refuse, so a non-zero depth does not
    // promise that the file can be read.
    EXPECT_EQ(GetTiffBitsPerPixel(path("grey.tif").c_str(), 0), 8);
}

TEST_F(ReaderTest, AFileHeldByAWriterIsNotRead) {
    TiffFixture bw;
    bw.rows = {0x0F};
    WriteFixture(path("held.tif"), bw);
    Outputs free;
    // This first read shows that the file is good, so the later refusal can only come from the
    // lock.
    ASSERT_EQ(readBitonal(path("held.tif"), free), 1);
    // Another program writing the file holds an exclusive lock on it.
    int writer = ::open(path("held.tif").c_str(), O_RDWR);
    // flock locks belong to the open file, not the process, so this one blocks the reader's own
    // open even within one program. Without LOCK_NB the call would wait for ever if the read above
    // had left a lock behind.
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    Outputs out;
    EXPECT_EQ(readBitonal(path("held.tif"), out), 0);
    EXPECT_TRUE(out.untouched());
    ::close(writer);
}

TEST_F(ReaderTest, SizesThatDoNotFitAreRefused) {
    imagefile::TiffImageTags tags;
    tags.width = 32767;
    tags.height = 32767;
    EXPECT_EQ(imagefile::BufferBytes(tags, 4096), 4096 * 32767);
    // 32767 x 32767 x 3 is 3221028867, more than a signed 32-bit size can hold, although width and
    // height are each allowed.
    EXPECT_FALSE(imagefile::BufferBytes(tags, 32767 * 3)) << "stride x height past 2^31";
    tags.width = 32768;
    // The outputs are signed 16-bit, so 32768 is refused in either direction, even when the buffer
    // would be as small as 4 x 32768 bytes.
    EXPECT_FALSE(imagefile::BufferBytes(tags, 4096));
    tags.width = 1;
    tags.height = 32768;
    EXPECT_FALSE(imagefile::BufferBytes(tags, 4));
    tags.height = 0;
    EXPECT_FALSE(imagefile::BufferBytes(tags, 4));
}

// The allocator's result is stored even when it is null, while size, resolution and photometric
// stay unwritten. A caller can therefore see a null buffer beside a result of 0.
TEST_F(ReaderTest, AFailedAllocationSetsOnlyTheBuffer) {
    Outputs out;
    allocations = 0;
    EXPECT_EQ(readBitonal(kCorpus / "lept_miniswhite.tif", out, 1, failingAllocate), 0);
    EXPECT_EQ(allocations, 1);
    EXPECT_EQ(out.buffer, nullptr);
    EXPECT_EQ(out.width, -7);
    EXPECT_EQ(out.minIsBlack, -7);
}

TEST_F(ReaderTest, ADamagedRowEndsTheReadWithTheRowsBeforeIt) {
    // The first 40000 bytes of a 664 x 813 page: 392 rows survive.
    Outputs whole, cut;
    ASSERT_EQ(readBitonal(kCorpus / "itiff_jim___ah.tif", whole, 4), 1);
    // The result is 0, yet the sizes are set and the buffer is handed over, so the caller has to
    // free it. This differs from a refusal, which writes nothing.
    EXPECT_EQ(readBitonal(kCorpus / "derived_jim___ah-truncated-40000.tif", cut, 4, markedAllocate), 0);
    EXPECT_EQ(cut.width, 664);
    EXPECT_EQ(cut.height, 813);
    EXPECT_EQ(cut.xDpi, 300);
    EXPECT_EQ(cut.minIsBlack, 0);
    const std::size_t stride = 84;  // 83 bytes padded to 4
    EXPECT_EQ(std::memcmp(cut.buffer, whole.buffer, stride * 392), 0);
    // Row 392, counted from zero, is the one that failed. Its byte 83 is the padding after 83 data
    // bytes, and is 0x00 because white is 0 in this file. Row 393 onwards still holds the
    // allocator's 0xCD.
    EXPECT_EQ(cut.buffer[stride * 392 + 83], 0x00) << "the failed row is padded too";
    EXPECT_EQ(cut.buffer[stride * 393], 0xCD) << "rows after it are not touched";
    EXPECT_EQ(cut.buffer[stride * 813 - 1], 0xCD);
}

TEST_F(ReaderTest, OtherPagesAreReadAndAMissingPageIsRefused) {
    const auto multi = kCorpus / "pillow_g4-multi.tiff";
    EXPECT_EQ(GetTiffBitsPerPixel(multi.c_str(), 2), 1);
    // Pages count from zero, so this file has pages 0 to 2, and asking for the depth of page 3
    // gives 0.
    EXPECT_EQ(GetTiffBitsPerPixel(multi.c_str(), 3), 0);
    Outputs page2, page9;
    EXPECT_EQ(readBitonal(multi, page2, 1, AllocImageBuffer, 2), 1);
    EXPECT_GT(page2.width, 0);
    EXPECT_EQ(readBitonal(multi, page9, 1, AllocImageBuffer, 9), 0);
    EXPECT_TRUE(page9.untouched());
}

// Reading needs a temporary file too. Both pictures load normally in the scan tests, so the
// missing folder is what makes these reads fail, and it does so before any output is written.
TEST_F(ReaderTest, TheTemporaryFileThatCannotBeMadeIsAFailedRead) {
    ::setenv("TMPDIR", path("missing").c_str(), 1);
    Outputs bitonal, colour;
    EXPECT_EQ(readBitonal(kCorpus / "lept_miniswhite.tif", bitonal), 0);
    EXPECT_TRUE(bitonal.untouched());
    EXPECT_EQ(readRgb(kCorpus / "go_video-001.tiff", colour), 0);
    EXPECT_TRUE(colour.untouched());
}

// libtiff's handlers as a caller outside any operation has them.
int outsideErrors = 0;
void countOutsideError(const char*, const char*, va_list) { ++outsideErrors; }

TEST_F(ReaderTest, OperationsAreSilentAndRestoreTheHandlers) {
    // These handlers are global to libtiff. From here on only EXPECT is used, because a failing
    // ASSERT would return and leave the counting handlers installed for later tests.
    TIFFErrorHandler before = TIFFSetErrorHandler(countOutsideError);
    TIFFErrorHandler beforeWarning = TIFFSetWarningHandler(countOutsideError);
    outsideErrors = 0;
    {
        Outputs damaged;
        testing::internal::CaptureStderr();
        EXPECT_EQ(readBitonal(kCorpus / "libtiff_testfax3_bug_513.tiff", damaged), 0);
        EXPECT_EQ(GetTiffBitsPerPixel(path("none.tif").c_str(), 0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_EQ(outsideErrors, 0) << "no message escaped the operation";
    // Setting a handler returns the one it replaces, so each call both restores the old handler
    // and proves that the operations left the caller's in place.
    EXPECT_EQ(TIFFSetErrorHandler(before), countOutsideError);
    EXPECT_EQ(TIFFSetWarningHandler(beforeWarning), countOutsideError);
}

TEST_F(ReaderTest, QuietHandlesCountOnlyTheirOwnErrors) {
    imagefile::TiffQuiet first, second;
    const auto file = kCorpus / "lept_miniswhite.tif";
    TIFF* a = TIFFOpenExt(file.c_str(), "r", first.options());
    TIFF* b = TIFFOpenExt(file.c_str(), "r", second.options());
    ASSERT_TRUE(a && b);
    TIFFErrorExtR(a, "test", "first");
    TIFFErrorExtR(b, "test", "second");
    TIFFWarningExtR(b, "test", "a warning is not an error");
    TIFFErrorExtR(a, "test", "first again");
    TIFFClose(a);
    TIFFClose(b);
    // Before there is a handle the options speak for it.
    EXPECT_EQ(TIFFOpenExt(path("none.tif").c_str(), "r", second.options()), nullptr);
    EXPECT_EQ(first.errorCount(), 2u);
    EXPECT_EQ(second.errorCount(), 2u);
}

TEST_F(ReaderTest, YCbCrJpegComesBackAsTheRgbPictureItEncodes) {
    // The same picture stored lossless as RGB and lossy as YCbCr JPEG.
    Outputs rgb, jpeg;
    ASSERT_EQ(readRgb(kCorpus / "itiff_quad-lzw.tif", rgb), 1);
    ASSERT_EQ(readRgb(kCorpus / "itiff_quad-jpeg.tif", jpeg), 1);
    ASSERT_EQ(rgb.width, jpeg.width);
    ASSERT_EQ(rgb.height, jpeg.height);
    // The default alignment of 1 leaves no padding, so every byte compared is a colour sample.
    const std::size_t bytes = static_cast<std::size_t>(rgb.width) * rgb.height * 3;
    double difference = 0;
    for (std::size_t i = 0; i < bytes; ++i) difference += std::abs(rgb.buffer[i] - jpeg.buffer[i]);
    // JPEG is lossy, so the mean difference per sample is bounded instead of asking for equal
    // bytes.
    EXPECT_LT(difference / static_cast<double>(bytes), 4.0);
}

}  // namespace
