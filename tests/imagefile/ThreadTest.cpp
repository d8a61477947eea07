// SPDX-License-Identifier: GPL-3.0-or-later
// The image-file layer on two threads at once, as the dialog (saving, reading the scan) and the
// SANE thread (writing the scan file) use it. Run under ThreadSanitizer by `make test`.

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "imagefile/ScanFile.h"

namespace {

constexpr int kRounds = 40;

struct Picture {
    std::uint16_t width;
    std::uint16_t height;
    bool colour;
    std::vector<std::uint8_t> bytes;  // unpadded rows, a set bit dark
};

Picture MakePicture(std::uint16_t width, std::uint16_t height, bool colour, unsigned salt) {
    const std::size_t rowBytes = colour ? width * 3u : (width + 7u) / 8u;
    Picture picture{width, height, colour, std::vector<std::uint8_t>(rowBytes * height)};
    for (std::size_t i = 0; i < picture.bytes.size(); ++i)
        picture.bytes[i] = static_cast<std::uint8_t>((i * 31 + salt) % 251);
    // The bitonal writer keeps only the bits of real pixels; give the padding none.
    if (!colour && width % 8)
        for (std::size_t y = 0; y < height; ++y) picture.bytes[y * rowBytes + rowBytes - 1] &= 0xFF << (8 - width % 8);
    return picture;
}

int Write(const std::string& path, const Picture& p) {
    return p.colour ? WriteRgbTiff(path.c_str(), p.width, p.height, 100, 100, p.bytes.data(), 1, false)
                    : WriteBitonalTiff(path.c_str(), p.width, p.height, 300, 300, 0, p.bytes.data(), 1, false);
}

// Writes the picture to a new temporary file, reads it back as a scan and deletes it; the
// description of the first thing that went wrong, or "".
std::string RoundTrip(const Picture& picture) {
    const std::string path = imagefile::MakeTempFileName();
    if (path.empty()) return "no temporary name";
    std::string problem;
    if (Write(path, picture) != 1) {
        problem = "not written";
    } else {
        std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(path.c_str());
        if (!scan)
            problem = "not read";
        else if (scan->width != picture.width || scan->height != picture.height)
            problem = "another size";
        else if (scan->isColour() != picture.colour)
            problem = "another depth";
        else if (std::memcmp(scan->buffer.get(), picture.bytes.data(), picture.bytes.size()) != 0)
            problem = "other pixels";
    }
    ::unlink(path.c_str());
    return problem;
}

// Runs both loops at once and gives each one's first problem.
std::pair<std::string, std::string> RunTogether(const std::function<std::string()>& first,
                                                const std::function<std::string()>& second) {
    std::atomic<bool> go{false};
    std::string firstProblem, secondProblem;
    auto loop = [&go](const std::function<std::string()>& step, std::string& problem) {
        while (!go.load()) std::this_thread::yield();
        for (int round = 0; round < kRounds && problem.empty(); ++round) problem = step();
    };
    std::thread other(loop, std::cref(second), std::ref(secondProblem));
    go = true;
    loop(first, firstProblem);
    other.join();
    return {firstProblem, secondProblem};
}

using ThreadTest = PrivateTmpDir;

TEST_F(ThreadTest, SavingWhileAScanFileIsWrittenAndReadGivesBothTheirImages) {
    // The scan is 1-bit on one run and colour on the other; the saves are both kinds, one after
    // the other, as Save Image pressed again and again during a scan.
    for (bool colourScan : {false, true}) {
        const Picture scan = MakePicture(colourScan ? 300 : 1203, colourScan ? 120 : 260, colourScan, 1);
        const Picture savedBitonal = MakePicture(517, 140, false, 2);
        const Picture savedColour = MakePicture(211, 90, true, 3);
        int save = 0;
        const auto [scanProblem, saveProblem] = RunTogether(
            [&] { return RoundTrip(scan); }, [&] { return RoundTrip(++save % 2 ? savedBitonal : savedColour); });
        EXPECT_EQ(scanProblem, "") << (colourScan ? "colour" : "1-bit") << " scan";
        EXPECT_EQ(saveProblem, "") << (colourScan ? "colour" : "1-bit") << " scan";
    }
}

// What reaches libtiff's process-wide handlers.
std::atomic<int> globalMessages{0};
void RecordMessage(const char*, const char*, va_list) { ++globalMessages; }
void RecordMessageExt(thandle_t, const char*, const char*, va_list) { ++globalMessages; }

TEST_F(ThreadTest, DamagedFilesOnTwoThreadsLeaveLibtiffsOwnHandlersInPlaceAndUnheard) {
    // A good file with its coded rows overwritten, so that decoding fails row by row, and the
    // same cut short, so that libtiff fails while opening it.
    const Picture picture = MakePicture(800, 200, false, 4);
    const std::string good = path("good.tif").string();
    ASSERT_EQ(Write(good, picture), 1);
    std::vector<std::uint8_t> bytes = ReadWholeFile(good);
    std::vector<std::uint8_t> garbled = bytes;
    std::memset(garbled.data() + 8, 0x00, garbled.size() / 2);
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 3));
    const std::string damaged = path("garbled.tif").string();
    const std::string truncated = path("cut.tif").string();
    const auto store = [](const std::string& name, const std::vector<std::uint8_t>& data) {
        FILE* file = std::fopen(name.c_str(), "wb");
        std::fwrite(data.data(), 1, data.size(), file);
        std::fclose(file);
    };
    store(damaged, garbled);
    store(truncated, cut);
    const std::string missing = path("missing.tif").string();

    const TIFFErrorHandler previousError = TIFFSetErrorHandler(RecordMessage);
    const TIFFErrorHandler previousWarning = TIFFSetWarningHandler(RecordMessage);
    const TIFFErrorHandlerExt previousErrorExt = TIFFSetErrorHandlerExt(RecordMessageExt);
    const TIFFErrorHandlerExt previousWarningExt = TIFFSetWarningHandlerExt(RecordMessageExt);
    TIFFError("test", "the recorder hears libtiff");
    ASSERT_EQ(globalMessages.exchange(0), 2) << "both the plain and the extended handler";

    const auto readDamaged = [&]() -> std::string {
        if (imagefile::LoadScanFile(damaged.c_str())) return "garbled rows read";
        if (imagefile::LoadScanFile(truncated.c_str())) return "cut file read";
        if (GetTiffBitsPerPixel(missing.c_str(), 0) != 0) return "missing file probed";
        return "";
    };
    const Picture colour = MakePicture(120, 40, true, 5);
    const auto [first, second] = RunTogether(readDamaged, readDamaged);
    const auto [third, fourth] = RunTogether(readDamaged, [&] { return RoundTrip(colour); });
    EXPECT_EQ(first + second + third + fourth, "");

    EXPECT_EQ(globalMessages.load(), 0) << "a message of ours reached libtiff's own handlers";
    EXPECT_EQ(TIFFSetErrorHandler(previousError), RecordMessage);
    EXPECT_EQ(TIFFSetWarningHandler(previousWarning), RecordMessage);
    EXPECT_EQ(TIFFSetErrorHandlerExt(previousErrorExt), RecordMessageExt);
    EXPECT_EQ(TIFFSetWarningHandlerExt(previousWarningExt), RecordMessageExt);
}

}  // namespace
