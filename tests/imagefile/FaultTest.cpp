// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile and odd files given as scans: each is read correctly or refused at once with the
// readers' failure value, before any pixel buffer is asked for, and leaves nothing behind.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "imagefile/ScanFile.h"

namespace {

int allocations = 0;
void* countingAllocate(int bytes) {
    ++allocations;
    return AllocImageBuffer(bytes);
}

struct Image {
    std::int16_t width = -7, height = -7, xDpi = -7, yDpi = -7;
    int minIsBlack = -7;
    std::uint8_t* buffer = nullptr;
    ~Image() { FreeImageBuffer(buffer); }
};

int readRgb(const std::filesystem::path& file, Image& out, ImageAllocator allocate = AllocImageBuffer) {
    return ReadRgbTiff(file.c_str(), 0, &out.width, &out.height, &out.xDpi, &out.yDpi, &out.buffer, 1, allocate);
}

int readBitonal(const std::filesystem::path& file, Image& out, ImageAllocator allocate = AllocImageBuffer) {
    return ReadBitonalTiff(file.c_str(), 0, &out.width, &out.height, &out.xDpi, &out.yDpi, &out.minIsBlack, &out.buffer,
                           1, allocate);
}

// A little-endian classic TIFF laid out by hand, for tags libtiff would not write as given.
struct Tag {
    std::uint16_t tag;
    std::uint16_t type;  // 3 SHORT, 4 LONG
    std::vector<std::uint32_t> values;
};

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

// Pixels go at offset 1024, which strip offsets in tags can name.
constexpr std::uint32_t kPixelsAt = 1024;

void WriteCrafted(const std::filesystem::path& path, const std::vector<Tag>& tags,
                  const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> out(kPixelsAt + pixels.size(), 0);
    out[0] = 'I', out[1] = 'I';
    put16(out, 2, 42);
    put32(out, 4, 8);
    put16(out, 8, static_cast<std::uint32_t>(tags.size()));
    std::size_t entry = 10;
    std::size_t extra = 10 + 12 * tags.size() + 4;
    for (const Tag& t : tags) {
        const std::size_t size = t.type == 3 ? 2 : 4;
        put16(out, entry, t.tag);
        put16(out, entry + 2, t.type);
        put32(out, entry + 4, static_cast<std::uint32_t>(t.values.size()));
        std::size_t at = entry + 8;
        if (size * t.values.size() > 4) {
            put32(out, at, static_cast<std::uint32_t>(extra));
            at = extra;
            extra += size * t.values.size();
        }
        for (std::uint32_t v : t.values) {
            size == 2 ? put16(out, at, v) : put32(out, at, v);
            at += size;
        }
        entry += 12;
    }
    ASSERT_LE(extra, kPixelsAt);
    std::copy(pixels.begin(), pixels.end(), out.begin() + kPixelsAt);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// Colour tags in order; strip tags and compression as given.
std::vector<Tag> colourTags(std::uint32_t width, std::uint32_t height, std::uint32_t compression,
                            std::uint32_t rowsPerStrip, std::vector<std::uint32_t> offsets,
                            std::vector<std::uint32_t> byteCounts) {
    return {{256, 4, {width}}, {257, 4, {height}}, {258, 3, {8, 8, 8}},      {259, 3, {compression}}, {262, 3, {2}},
            {273, 4, offsets}, {277, 3, {3}},      {278, 4, {rowsPerStrip}}, {279, 4, byteCounts},    {284, 3, {1}}};
}

// Every pixel different, so that a misplaced one shows.
std::vector<std::uint8_t> pattern(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return rgb;
}

void WriteTiled(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height, std::uint32_t tile,
                const std::vector<std::uint8_t>& rgb) {
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, tile);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, tile);
    std::vector<std::uint8_t> block(static_cast<std::size_t>(tile) * tile * 3);
    for (std::uint32_t top = 0; top < height; top += tile)
        for (std::uint32_t left = 0; left < width; left += tile) {
            std::fill(block.begin(), block.end(), 0);
            for (std::uint32_t y = top; y < std::min(height, top + tile); ++y)
                for (std::uint32_t x = left; x < std::min(width, left + tile); ++x)
                    std::memcpy(&block[((y - top) * tile + (x - left)) * 3], &rgb[(y * width + x) * 3], 3);
            ASSERT_GE(TIFFWriteTile(tiff, block.data(), left, top, 0, 0), 0);
        }
    TIFFClose(tiff);
}

// Runs a read that must not wait; a regression is released by opening the FIFO's other end.
int withoutWaiting(const std::filesystem::path& fifo, const std::function<int()>& read) {
    std::future<int> result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return result.get();
    ADD_FAILURE() << "the read blocked on " << fifo;
    int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    result.wait();
    return -1;
}

using FaultTest = PrivateTmpDir;

TEST_F(FaultTest, HostileFilesAreRefusedBeforeAllocating) {
    // 32767 x 21846 in colour is 2.1 GB decoded; 2 MB of Deflate can claim it. The header alone
    // must be enough to refuse it.
    WriteCrafted(path("bomb.tif"), colourTags(32767, 21846, 8, 21846, {kPixelsAt}, {16}),
                 std::vector<std::uint8_t>(16));
    // Just over the limit in the other direction: tall rather than wide.
    WriteCrafted(path("tall.tif"), colourTags(2731, 32767, 1, 32767, {kPixelsAt}, {2731u * 32767 * 3}), {});
    // Four strips of one row but a single offset: the others would be read from the header.
    WriteCrafted(path("few-offsets.tif"), colourTags(4, 4, 1, 1, {kPixelsAt}, {12, 12, 12, 12}), pattern(4, 4));
    ASSERT_EQ(::mkfifo(path("fifo.tif").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder.tif"));

    struct Case {
        const char* what;
        const char* leaf;
        bool bitonal;
    };
    const Case cases[] = {
        {"a Deflate bomb", "bomb.tif", false},
        {"a tall uncompressed claim", "tall.tif", false},
        {"too few strip offsets", "few-offsets.tif", false},
        {"a FIFO to the colour reader", "fifo.tif", false},
        {"a FIFO to the bitonal reader", "fifo.tif", true},
        {"a folder", "folder.tif", false},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = path(c.leaf);
        allocations = 0;
        Image out;
        const int result = withoutWaiting(file, [&] {
            return c.bitonal ? readBitonal(file, out, countingAllocate) : readRgb(file, out, countingAllocate);
        });
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_EQ(allocations, 0) << c.what;
        EXPECT_EQ(out.width, -7) << c.what;
        EXPECT_EQ(withoutWaiting(file, [&] { return imagefile::LoadScanFile(file.c_str()) ? 1 : 0; }), 0) << c.what;
    }
    EXPECT_EQ(withoutWaiting(path("fifo.tif"), [&] { return GetTiffBitsPerPixel(path("fifo.tif").c_str(), 0); }), 0);
    EXPECT_EQ(GetTiffBitsPerPixel(path("bomb.tif").c_str(), 0), 24) << "the probe reads tags only";

    // The same strips with every offset given are read; the picture is the pattern.
    WriteCrafted(path("all-offsets.tif"),
                 colourTags(4, 4, 1, 1, {kPixelsAt, kPixelsAt + 12, kPixelsAt + 24, kPixelsAt + 36}, {12, 12, 12, 12}),
                 pattern(4, 4));
    Image whole;
    ASSERT_EQ(readRgb(path("all-offsets.tif"), whole), 1);
    EXPECT_EQ(std::memcmp(whole.buffer, pattern(4, 4).data(), 48), 0);
}

// 32767 x 21846 colour pixels, all zero, in Deflate strips of 256 rows: about 2 MB on disk.
// One strip is compressed and its bytes written for every strip, which takes a fraction of the
// time compressing 2 GB would.
constexpr std::uint32_t kBombWidth = 32767, kBombHeight = 21846, kBombStripRows = 256;

TIFF* OpenBomb(const std::filesystem::path& path, std::uint32_t height, const char* mode) {
    TIFF* tiff = TIFFOpen(path.c_str(), mode);
    if (!tiff) return nullptr;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kBombWidth);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kBombStripRows);
    return tiff;
}

void WriteDeflateBomb(const std::filesystem::path& path, const std::filesystem::path& scratch) {
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(kBombWidth) * 3 * kBombStripRows, 0);
    TIFF* one = OpenBomb(scratch, kBombStripRows, "w");
    ASSERT_NE(one, nullptr);
    ASSERT_GT(
        TIFFWriteEncodedStrip(one, 0, const_cast<std::uint8_t*>(zeros.data()), static_cast<tmsize_t>(zeros.size())), 0);
    TIFFClose(one);
    one = TIFFOpen(scratch.c_str(), "r");
    ASSERT_NE(one, nullptr);
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(TIFFGetStrileByteCount(one, 0)));
    ASSERT_EQ(TIFFReadRawStrip(one, 0, packed.data(), static_cast<tmsize_t>(packed.size())),
              static_cast<tmsize_t>(packed.size()));
    TIFFClose(one);
    std::filesystem::remove(scratch);

    // A short last strip decodes from a full one: Deflate stops where the strip's rows end.
    TIFF* bomb = OpenBomb(path, kBombHeight, "w");
    ASSERT_NE(bomb, nullptr);
    for (std::uint32_t strip = 0; strip < TIFFNumberOfStrips(bomb); ++strip)
        ASSERT_GT(TIFFWriteRawStrip(bomb, strip, packed.data(), static_cast<tmsize_t>(packed.size())), 0);
    TIFFClose(bomb);
}

TEST_F(FaultTest, ADeflateBombIsRefusedInLittleMemory) {
    const std::string time = TIME_PROGRAM;
    if (time.empty() || time.ends_with("NOTFOUND")) GTEST_SKIP() << "no /usr/bin/time";
    WriteDeflateBomb(path("bomb.tif"), path("strip.tif"));
    const auto bytes = std::filesystem::file_size(path("bomb.tif"));
    EXPECT_LT(bytes, 4u << 20) << "the fixture is meant to be small";
    {
        // A real picture, not a damaged one: the first and the short last strip decode.
        TIFF* tiff = TIFFOpen(path("bomb.tif").c_str(), "r");
        ASSERT_NE(tiff, nullptr);
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(TIFFStripSize(tiff)));
        const std::uint32_t last = TIFFNumberOfStrips(tiff) - 1;
        EXPECT_EQ(TIFFReadEncodedStrip(tiff, 0, rows.data(), -1), TIFFStripSize(tiff));
        EXPECT_EQ(TIFFReadEncodedStrip(tiff, last, rows.data(), -1),
                  static_cast<tmsize_t>(kBombHeight - last * kBombStripRows) * kBombWidth * 3);
        TIFFClose(tiff);
    }

    // The loader in a process of its own, so that the peak is the reader's alone.
    const std::filesystem::path report = path("time.txt");
    const std::string command = time + " -v '" + LOAD_SCAN_PROGRAM + "' '" + path("bomb.tif").string() + "' >'" +
                                path("out.txt").string() + "' 2>'" + report.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the bomb must be refused";

    std::ifstream in(report);
    std::string line;
    long peakKb = -1;
    const std::string label = "Maximum resident set size (kbytes):";
    while (std::getline(in, line))
        if (const auto at = line.find(label); at != std::string::npos)
            peakKb = std::stol(line.substr(at + label.size()));
    ASSERT_GT(peakKb, 0) << "no peak in the report of " << time;
    EXPECT_LT(peakKb, 100 * 1024) << "peak resident set of the loader, kB";
    std::printf("Deflate bomb of %ju bytes refused; loader's peak resident set %ld kB\n",
                static_cast<std::uintmax_t>(bytes), peakKb);
}

TEST_F(FaultTest, UncompressedColourTilesReadLikeStrips) {
    // 40 x 35 leaves partial tiles at the right and the bottom; 16 x 16 and 48 x 48 colour tiles
    // are 768 and 6912 bytes, neither a multiple of 1024.
    const std::uint32_t width = 40, height = 35;
    const std::vector<std::uint8_t> rgb = pattern(width, height);
    TiffFixture strips;
    strips.width = width;
    strips.height = height;
    strips.bitsPerSample = 8;
    strips.samplesPerPixel = 3;
    strips.photometric = PHOTOMETRIC_RGB;
    strips.rows = rgb;
    WriteFixture(path("strips.tif"), strips);
    Image reference;
    ASSERT_EQ(readRgb(path("strips.tif"), reference), 1);
    ASSERT_EQ(std::memcmp(reference.buffer, rgb.data(), rgb.size()), 0);

    for (std::uint32_t tile : {16u, 48u}) {
        const std::filesystem::path file = path("tiles-" + std::to_string(tile) + ".tif");
        WriteTiled(file, width, height, tile, rgb);
        Image tiled;
        ASSERT_EQ(readRgb(file, tiled), 1) << tile << " x " << tile;
        EXPECT_EQ(tiled.width, reference.width);
        EXPECT_EQ(tiled.height, reference.height);
        EXPECT_EQ(std::memcmp(tiled.buffer, reference.buffer, rgb.size()), 0) << tile << " x " << tile;
        std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(file.c_str());
        ASSERT_TRUE(scan) << tile << " x " << tile;
        EXPECT_EQ(std::memcmp(scan->buffer.get(), rgb.data(), rgb.size()), 0) << tile << " x " << tile;
    }
}

}  // namespace
