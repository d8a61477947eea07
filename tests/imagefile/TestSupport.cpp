// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

// Gives tests a scratch folder of their own, reads files back whole and builds TIFFs through
// libtiff. SetUp makes the folder and its work subfolder before pointing TMPDIR there, and keeps
// the old value. TearDown looks for leftovers first, then puts TMPDIR back and deletes the folder,
// since the check needs it still in place.
void PrivateTmpDir::SetUp() {
    const char* old = std::getenv("TMPDIR");
    m_hadPrevious = old != nullptr;
    if (old) m_previous = old;
    std::string pattern = (std::filesystem::temp_directory_path() / "imagefile-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern must be writable and afterwards
    // holds the real folder name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_tmp = pattern;
    m_work = m_tmp / "work";
    std::filesystem::create_directory(m_work);
    ::setenv("TMPDIR", m_tmp.c_str(), 1);
}

void PrivateTmpDir::TearDown() {
    // The message is evaluated when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(leftovers().empty()) << "a temporary file was left behind: " << leftovers().front();
    if (m_hadPrevious)
        ::setenv("TMPDIR", m_previous.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    std::error_code ignored;
    std::filesystem::remove_all(m_tmp, ignored);
}

std::vector<std::string> PrivateTmpDir::leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_tmp))
        if (entry.path() != m_work) names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFixture(const std::filesystem::path& path, const TiffFixture& f) {
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, f.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, f.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, f.bitsPerSample);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, f.samplesPerPixel);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, f.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, f.planar);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, f.compression);
    if (f.unit) TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, f.unit);
    if (f.xResolution >= 0) TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<double>(f.xResolution));
    if (f.yResolution >= 0) TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<double>(f.yResolution));
    if (f.photometric == PHOTOMETRIC_PALETTE)
        TIFFSetField(tiff, TIFFTAG_COLORMAP, f.red.data(), f.green.data(), f.blue.data());
    tmsize_t line = TIFFScanlineSize(tiff);
    // Separate planes take one pass over the rows per sample; interleaved samples share one.
    std::uint16_t planes = f.planar == PLANARCONFIG_SEPARATE ? f.samplesPerPixel : 1;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(line));
    for (std::uint16_t s = 0; s < planes; ++s)
        for (std::uint32_t y = 0; y < f.height; ++y) {
            // Planes follow one another in f.rows: with height 4 and 10-byte lines, plane 1 row 2
            // starts at (4 + 2) * 10 = 60.
            std::size_t at = (static_cast<std::size_t>(s) * f.height + y) * static_cast<std::size_t>(line);
            // Bytes that f.rows does not supply become 0, so a fixture may leave rows short or
            // empty.
            for (std::size_t i = 0; i < row.size(); ++i) row[i] = at + i < f.rows.size() ? f.rows[at + i] : 0;
            ASSERT_EQ(TIFFWriteScanline(tiff, row.data(), y, s), 1);
        }
    TIFFClose(tiff);
}
