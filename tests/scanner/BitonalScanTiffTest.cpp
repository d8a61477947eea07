// SPDX-License-Identifier: GPL-3.0-or-later
// The 1-bit scan file as its own writer lays it out, read by libtiff: through the
// program's reader and by tiffinfo.

#include "imagefile/ImageBuffer.h"
#include "imagefile/TempFile.h"
#include "imagefile/TiffRead.h"
#include "scanner/sane/BitonalScanTiff.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace scanner {
namespace {

// Runs the tool through the shell with its error stream merged into the output, so the caller's
// search for warnings and errors sees both. If the pipe cannot be opened the result is empty, and
// the caller's tag checks then fail.
std::string tiffinfo(const std::string& file) {
    const std::string command = std::string(TIFFINFO_PROGRAM) + " '" + file + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char chunk[512];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
    // Closed only after reading to the end, which lets the tool finish. A non-zero exit status
    // fails the test, yet the text is still returned for the checks that follow.
    EXPECT_EQ(::pclose(pipe), 0) << output;
    return output;
}

TEST(BitonalScanTiff, LibtiffReadsTheTagsAndPixelsTheWriterLaysOut) {
    std::string folder = (fs::temp_directory_path() / "scan-tiff-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer,
    // and folder holds the real name afterwards.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const char* previous = std::getenv("TMPDIR");
    // Copied into a string because the pointer from getenv need not survive the setenv that
    // follows.
    const std::string previousTmp = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    struct Case {
        std::uint16_t width, height, dpi;
    };
    // Rows with a partial last byte, the test scanner's 1-bit strip, one pixel, and as
    // wide as the reader takes.
    for (const Case c : {Case{17, 40, 300}, Case{2480, 846, 300}, Case{1, 1, 75}, Case{32767, 20, 1200}}) {
        SCOPED_TRACE(c.width);
        // Pixels rounded up to whole bytes: 17 give 3, 1 gives 1, 2480 give 310 and 32767 give
        // 4096.
        const std::size_t rowBytes = (c.width + 7u) / 8u;
        // Seeded with the width, so each case gets the same pixels on every run.
        std::mt19937 gen(c.width);
        std::vector<std::uint8_t> rows(rowBytes * c.height);
        for (auto& b : rows) b = static_cast<std::uint8_t>(gen());
        // The writer is given clean rows: the bits past the last pixel are clear.
        const auto keep = static_cast<std::uint8_t>(0xFF << ((8 - c.width % 8) % 8));
        // For 17 pixels the shift is 7 and the mask 0x80, keeping one pixel of the last byte. For
        // 2480 the outer % 8 turns a shift of 8 into 0 and the mask stays 0xFF; without it the
        // last eight pixels of each row would be wiped.
        for (std::size_t y = 0; y < c.height; ++y) rows[y * rowBytes + rowBytes - 1] &= keep;
        const std::string path = imagefile::MakeTempFileName();
        ASSERT_FALSE(path.empty());
        std::string error;
        ASSERT_TRUE(WriteBitonalScanTiff(path, c.width, c.height, c.dpi, rows.data(), error)) << error;

        // The reader reports sizes as signed 16-bit numbers, whose largest value is the 32767 of
        // the widest case.
        std::int16_t w = 0, h = 0, xr = 0, yr = 0;
        int minIsBlack = -1;
        std::uint8_t* back = nullptr;
        // The pixel buffer comes from the AllocImageBuffer callback, so it is given back with
        // FreeImageBuffer and not with delete or free.
        ASSERT_EQ(ReadBitonalTiff(path.c_str(), 0, &w, &h, &xr, &yr, &minIsBlack, &back, 1, AllocImageBuffer), 1);
        EXPECT_EQ(static_cast<std::uint16_t>(w), c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(xr, c.dpi);
        EXPECT_EQ(yr, c.dpi);
        // Started at -1, so a 0 shows that the reader set it. It agrees with the min-is-white tag
        // looked for below.
        EXPECT_EQ(minIsBlack, 0);
        EXPECT_EQ(std::memcmp(back, rows.data(), rows.size()), 0);
        FreeImageBuffer(back);

        // CMake's find_program leaves a value ending in NOTFOUND when it finds no program. The
        // tiffinfo checks are then skipped, while those through the reader have already run.
        if (!std::string(TIFFINFO_PROGRAM).ends_with("NOTFOUND")) {
            const std::string shown = tiffinfo(path);
            for (const std::string& tag :
                 {"Image Width: " + std::to_string(c.width) + " Image Length: " + std::to_string(c.height),
                  "Resolution: " + std::to_string(c.dpi) + ", " + std::to_string(c.dpi) + " pixels/inch",
                  std::string("Bits/Sample: 1"), std::string("Compression Scheme: None"),
                  std::string("Photometric Interpretation: min-is-white"), std::string("Samples/Pixel: 1"),
                  "Rows/Strip: " + std::to_string(c.height), std::string("Planar Configuration: single image plane")}) {
                EXPECT_NE(shown.find(tag), std::string::npos) << tag << "\n" << shown;
            }
            // Without its first letter the word is found whether or not it is capitalised; the
            // same goes for the next line.
            EXPECT_EQ(shown.find("rror"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("arning"), std::string::npos) << shown;
        }
        fs::remove(path);
    }
    if (previousTmp.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", previousTmp.c_str(), 1);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace scanner
