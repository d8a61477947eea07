// SPDX-License-Identifier: GPL-3.0-or-later
// The 1-bit scan file as libtiff writes it on its own thread, read back by the program's
// reader and by tiffinfo, and what is left when a page does not end well.

#include "imagefile/ImageBuffer.h"
#include "imagefile/TiffRead.h"
#include "scanner/sane/ScanFileThread.h"
#include "scanner/sane/StreamedScanFile.h"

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

// Writes 1-bit pages through StreamedScanFile and a shared ScanFileThread, then checks what is on
// disk. The fixture points TMPDIR at a fresh folder for each test, so the folder's listing shows
// exactly which scan files were left behind. One test reads complete pages back with
// ReadBitonalTiff and, where it is available, tiffinfo. The other ends pages in various wrong ways
// and expects an empty folder.
class StreamedScanFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so this must be a writable string, and
        // it holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "scan-file-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after setenv changes the variable.
        const char* previous = std::getenv("TMPDIR");
        m_previousTmp = previous != nullptr ? previous : "";
        ::setenv("TMPDIR", m_folder.c_str(), 1);
    }
    void TearDown() override {
        // An empty saved value stands for a variable that was not set, so it is removed again.
        if (m_previousTmp.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", m_previousTmp.c_str(), 1);
        fs::remove_all(m_folder);
    }
    // Lists the top level of the folder only. The iteration order is unspecified, which does not
    // matter here because the tests compare with no file or a single one.
    std::vector<fs::path> filesLeft() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_folder)) files.push_back(entry.path());
        return files;
    }

    fs::path m_folder;
    std::string m_previousTmp;
};

// The standard fixes the output of mt19937 for a given seed, so a failing case fails again with
// the same bytes. Each byte is the low 8 bits of one draw.
std::vector<std::uint8_t> randomRows(std::size_t bytes, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> v(bytes);
    for (auto& b : v) b = static_cast<std::uint8_t>(gen());
    return v;
}

// Runs the tool through the shell with its error stream merged into the output, so that warnings
// reach the text the caller searches. The result is empty when the pipe can't be opened, and an
// exit status other than 0 fails the test.
std::string tiffinfo(const fs::path& file) {
    const std::string command = std::string(TIFFINFO_PROGRAM) + " '" + file.string() + "' 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char chunk[512];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    return output;
}

TEST_F(StreamedScanFileTest, RowsInPiecesGiveAFileBothReadersReadWithItsTagsAndPixels) {
    struct Case {
        std::uint16_t width, height, dpi;
        std::size_t rowsPerPiece;  // the last piece takes what is left
    };
    const Case cases[] = {
        {17, 40, 300, 7},       // padding bits in every row, which the file must not keep
        {2480, 846, 300, 624},  // a strip as the test scanner sends it, whole bytes a row
        {1, 1, 75, 1},
        {32760, 1100, 600, 1100},  // as wide as the reader takes, in one piece larger than the queue holds
    };
    // One thread object serves all cases, so each page also shows that the one before left it
    // usable.
    ScanFileThread thread;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Rounds up to whole bytes: width 17 gives 24 / 8 = 3 bytes, width 2480 gives exactly 310.
        const std::size_t rowBytes = (c.width + 7u) / 8u;
        const std::vector<std::uint8_t> rows = randomRows(rowBytes * c.height, c.width);
        std::string error, path;
        {
            // The inner block destroys the writer before the folder is checked, so a finished file
            // has to outlive the object that made it.
            StreamedScanFile file(thread);
            ASSERT_TRUE(file.begin({c.width, c.height, c.dpi}, error)) << error;
            for (std::size_t y = 0; y < c.height; y += c.rowsPerPiece) {
                // For 846 rows in pieces of 624 this gives 624, then 222.
                const std::size_t n = std::min<std::size_t>(c.rowsPerPiece, c.height - y);
                ASSERT_TRUE(file.add(std::span(rows).subspan(y * rowBytes, n * rowBytes), error)) << error;
            }
            path = file.finish(error);
        }
        ASSERT_FALSE(path.empty()) << error;
        // Exactly one file may remain, the one finish named; a leftover working file would show
        // here.
        EXPECT_EQ(filesLeft(), std::vector<fs::path>{path});

        std::int16_t w = 0, h = 0, xr = 0, yr = 0;
        // Starts at a value the reader should not return, so the 0 expected below must really have
        // been written.
        int minIsBlack = -1;
        std::uint8_t* back = nullptr;
        ASSERT_EQ(ReadBitonalTiff(path.c_str(), 0, &w, &h, &xr, &yr, &minIsBlack, &back, 1, AllocImageBuffer), 1);
        EXPECT_EQ(static_cast<std::uint16_t>(w), c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(xr, c.dpi);
        EXPECT_EQ(yr, c.dpi);
        EXPECT_EQ(minIsBlack, 0);
        // Mask for the real pixels in a row's last byte. Width 17 leaves one: the shift is 7 and
        // the low byte of 0x7F80 is 0x80. For a width divisible by 8 the outer remainder turns a
        // shift of 8 into 0, keeping all bits.
        const std::uint8_t keep = static_cast<std::uint8_t>(0xFF << ((8 - c.width % 8) % 8));
        for (std::size_t y = 0; y < c.height; ++y) {
            const std::uint8_t* source = rows.data() + y * rowBytes;
            const std::uint8_t* read = back + y * rowBytes;
            // All bytes but the last must match exactly. At width 1 this compares nothing, and the
            // masked check below does the work.
            ASSERT_EQ(std::memcmp(read, source, rowBytes - 1), 0) << "row " << y;
            ASSERT_EQ(read[rowBytes - 1], source[rowBytes - 1] & keep) << "row " << y;
        }
        FreeImageBuffer(back);

        // A path ending in NOTFOUND is what CMake leaves when its search for a program fails; the
        // tool's checks are then skipped.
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
            // Leaving out the first letter matches both the capitalised and the small spelling.
            EXPECT_EQ(shown.find("rror"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("arning"), std::string::npos) << shown;
        }
        // The next case expects to find only its own file.
        fs::remove(path);
    }
}

TEST_F(StreamedScanFileTest, APageThatDoesNotEndWellLeavesNoFile) {
    constexpr std::uint16_t Width = 100, Height = 30;
    // 100 pixels need 13 bytes; the last 4 bits are padding.
    const std::vector<std::uint8_t> row(13, 0xA5);
    enum class Ending { NoPage, StoppedMidway, RowsMissing, TooManyRows, FinishedWithoutPage };
    ScanFileThread thread;
    for (const Ending ending : {Ending::NoPage, Ending::StoppedMidway, Ending::RowsMissing, Ending::TooManyRows,
                                Ending::FinishedWithoutPage}) {
        SCOPED_TRACE(static_cast<int>(ending));
        std::string error, path;
        {
            StreamedScanFile file(thread);
            if (ending == Ending::FinishedWithoutPage) path = file.finish(error);
            if (ending != Ending::NoPage && ending != Ending::FinishedWithoutPage) {
                ASSERT_TRUE(file.begin({Width, Height, 300}, error));
                // 31 rows for a page of 30, or 15 when the page is to stay short.
                const int rows = ending == Ending::TooManyRows ? Height + 1 : Height / 2;
                // Stops at the first refused row. Either add or finish may report the surplus row;
                // the test only asks that the path is empty and an error is set.
                for (int y = 0; y < rows && file.add(row, error); ++y) {}
                // StoppedMidway skips finish, so cleaning up falls to the destructor at the end of
                // the block.
                if (ending != Ending::StoppedMidway) path = file.finish(error);
            }
        }
        EXPECT_EQ(path, "");
        // The other two endings never ask for a result, so no message is expected of them.
        if (ending == Ending::RowsMissing || ending == Ending::TooManyRows || ending == Ending::FinishedWithoutPage) {
            EXPECT_NE(error, "");
        }
        EXPECT_EQ(filesLeft(), std::vector<fs::path>{});
    }
}

}  // namespace
}  // namespace scanner
