// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tiffio.h>

// A private temporary folder set as TMPDIR for the length of a test, so that a temporary file
// left behind by the code under test shows.
class PrivateTmpDir : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path path(const std::string& leaf) const { return m_work / leaf; }
    // Entries of TMPDIR other than the test's own work folder.
    std::vector<std::string> leftovers() const;

    std::filesystem::path m_tmp;
    std::filesystem::path m_work;

private:
    std::string m_previous;
    bool m_hadPrevious = false;
};

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

// A small TIFF made with libtiff for cases the corpus does not show.
struct TiffFixture {
    std::uint32_t width = 8;
    std::uint32_t height = 1;
    std::uint16_t bitsPerSample = 1;
    std::uint16_t samplesPerPixel = 1;
    int photometric = 0;
    int planar = 1;
    int compression = 1;
    int unit = 2;             // 0: no ResolutionUnit tag
    float xResolution = 300;  // negative: no tag
    float yResolution = 300;
    std::vector<std::uint16_t> red, green, blue;  // colour map when photometric is 3
    std::vector<std::uint8_t> rows;               // height rows of the file's scanline size
};

void WriteFixture(const std::filesystem::path& path, const TiffFixture& fixture);
