// SPDX-License-Identifier: GPL-3.0-or-later
// Our readers and writer beside the plainest way of doing the same work on the same bytes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <tiffio.h>
#include <unistd.h>

#include "imagefile/ImageFile.h"

namespace {

// A bitonal 300 dpi page 8.5 x 2.82 inches and the colour 100 dpi page of the same size.
constexpr std::uint16_t kBitonalWidth = 2550, kBitonalHeight = 846;
// Each side is a third of the bitonal page (2550 / 3 = 850, 846 / 3 = 282), so darkAt with scale 3
// draws the same scene on it.
constexpr std::uint16_t kColourWidth = 850, kColourHeight = 282;

// Like a scan: white glass with a few specks, and a dark bill at the top-left corner with
// lighter print on it.
bool darkAt(int x, int y, int scale) {
    // Integer division shrinks the rectangle: at scale 1 the bill covers x 20 to 1849 and y 15 to
    // 799, at scale 3 x 6 to 615 and y 5 to 265.
    const bool onBill = x >= 20 / scale && x < 1850 / scale && y >= 15 / scale && y < 800 / scale;
    // Unsigned products wrap without undefined behaviour, so the specks depend on the position
    // alone and fall on the same pixels in each run.
    const unsigned hash = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    if (!onBill) return hash % 997 == 0;
    const bool print = ((x / (9 / scale + 1)) + (y / (7 / scale + 1))) % 5 == 0 || (x - y) % (60 / scale) < 3;
    // Print is light except where the hash divides by 11, which scatters dark pixels through it.
    return !print || hash % 11 == 0;
}

// The pages are drawn and written once, and the benchmarks share them. Building aborts on failure,
// since there would be nothing to measure.
struct Fixtures {
    std::filesystem::path folder;
    std::string bitonal, colour;
    std::vector<std::uint8_t> colourPixels;
    std::vector<std::uint8_t> colourFileBytes;

    Fixtures() {
        // mkdtemp overwrites the six X's in place, so the string must be writable, and it holds
        // the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "imagefile-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        bitonal = (folder / "page-g4.tif").string();
        colour = (folder / "page-rgb.tif").string();

        // Rows are padded to whole bytes: (2550 + 7) / 8 = 319, with the last two bits of each row
        // left 0.
        const std::size_t bytesPerRow = (kBitonalWidth + 7) / 8;
        std::vector<std::uint8_t> bits(bytesPerRow * kBitonalHeight, 0);
        // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x80 >> 2 = 0x20 in byte
        // 1 of the row.
        for (int y = 0; y < kBitonalHeight; ++y)
            for (int x = 0; x < kBitonalWidth; ++x)
                if (darkAt(x, y, 1)) bits[y * bytesPerRow + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        if (WriteBitonalTiff(bitonal.c_str(), kBitonalWidth, kBitonalHeight, 300, 300, 0, bits.data(), 1, false) != 1)
            std::abort();

        colourPixels.resize(kColourWidth * 3u * kColourHeight);
        for (int y = 0; y < kColourHeight; ++y)
            for (int x = 0; x < kColourWidth; ++x) {
                std::uint8_t* p = &colourPixels[(y * kColourWidth + x) * 3u];
                bool dark = darkAt(x, y, 3);
                // Dark pixels vary with the position (red 40 to 69, green 70 to 109, blue 50 to
                // 69), while light ones are one flat colour.
                p[0] = static_cast<std::uint8_t>(dark ? 40 + x % 30 : 235);
                p[1] = static_cast<std::uint8_t>(dark ? 70 + y % 40 : 238);
                p[2] = static_cast<std::uint8_t>(dark ? 50 + (x + y) % 20 : 232);
            }
        if (WriteRgbTiff(colour.c_str(), kColourWidth, kColourHeight, 100, 100, colourPixels.data(), 1, false) != 1)
            std::abort();
        // Read back from the finished file, so that BM_PlainWrite writes exactly as many bytes as
        // the TIFF has, header and tags included.
        std::ifstream in(colour, std::ios::binary);
        colourFileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Also takes away written.tif and plain.tif, which the write benchmarks put in the same
    // folder.
    ~Fixtures() { std::filesystem::remove_all(folder); }
};

// Built at the first call and destroyed at program exit, so a reference taken from it stays valid
// for the whole of a benchmark.
Fixtures& fixtures() {
    static Fixtures instance;
    return instance;
}

void BM_ReadBitonalTiff(benchmark::State& state) {
    // Fetched ahead of the loop, which keeps the building of the fixtures out of this benchmark's
    // time.
    const std::string& path = fixtures().bitonal;
    for (auto _ : state) {
        std::int16_t w, h, x, y;
        int minIsBlack;
        std::uint8_t* buffer = nullptr;
        if (ReadBitonalTiff(path.c_str(), 0, &w, &h, &x, &y, &minIsBlack, &buffer, 1, AllocImageBuffer) != 1)
            state.SkipWithError("read failed");
        // Without this the compiler could treat the pixels as unused. SkipWithError does not leave
        // the body, so after a failed read this line is still reached.
        benchmark::DoNotOptimize(buffer);
        // Inside the timed loop, as the free in bareScanlineRead is, so both sides pay for getting
        // and giving back their block.
        FreeImageBuffer(buffer);
    }
}

// The bare minimum: open by name, read every scanline into one block, close.
void bareScanlineRead(const std::string& path, std::size_t rowBytes) {
    // libtiff's error handler is global to the process: it is silenced for this read and put back
    // at the end.
    TIFFErrorHandler previous = TIFFSetErrorHandler(nullptr);
    // The "m" turns off libtiff's memory mapping, so the file is read through ordinary reads.
    TIFF* tiff = TIFFOpen(path.c_str(), "rm");
    std::uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    auto* buffer = static_cast<std::uint8_t*>(std::malloc(rowBytes * height));
    // Rows go in ascending order because a compressed strip decodes forward only. rowBytes must be
    // at least the file's scanline size, or a row would run into the next and the last one past
    // the block.
    for (std::uint32_t row = 0; row < height; ++row) TIFFReadScanline(tiff, buffer + row * rowBytes, row, 0);
    benchmark::DoNotOptimize(buffer);
    std::free(buffer);
    TIFFClose(tiff);
    TIFFSetErrorHandler(previous);
}

void BM_BareScanlineLoopBitonal(benchmark::State& state) {
    for (auto _ : state) bareScanlineRead(fixtures().bitonal, (kBitonalWidth + 7) / 8);
}

void BM_ReadRgbTiff(benchmark::State& state) {
    const std::string& path = fixtures().colour;
    for (auto _ : state) {
        std::int16_t w, h, x, y;
        std::uint8_t* buffer = nullptr;
        if (ReadRgbTiff(path.c_str(), 0, &w, &h, &x, &y, &buffer, 1, AllocImageBuffer) != 1)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(buffer);
        FreeImageBuffer(buffer);
    }
}

void BM_BareScanlineLoopRgb(benchmark::State& state) {
    // Three bytes a pixel without padding: 850 * 3 = 2550 bytes a row.
    for (auto _ : state) bareScanlineRead(fixtures().colour, kColourWidth * 3u);
}

void BM_WriteRgbTiff(benchmark::State& state) {
    const std::string path = (fixtures().folder / "written.tif").string();
    const auto& pixels = fixtures().colourPixels;
    for (auto _ : state)
        if (WriteRgbTiff(path.c_str(), kColourWidth, kColourHeight, 100, 100, pixels.data(), 1, false) != 1)
            state.SkipWithError("write failed");
}

// The same file's bytes in one write().
void BM_PlainWrite(benchmark::State& state) {
    const std::string path = (fixtures().folder / "plain.tif").string();
    const auto& bytes = fixtures().colourFileBytes;
    for (auto _ : state) {
        // Opening, truncating and closing are timed too, as a writer that takes a path has to open
        // its file as well.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A short write counts as a failure and is not continued, since the comparison is with one
        // single write.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("write failed");
        ::close(fd);
    }
}

BENCHMARK(BM_ReadBitonalTiff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareScanlineLoopBitonal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadRgbTiff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareScanlineLoopRgb)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteRgbTiff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
