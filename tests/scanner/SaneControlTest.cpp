// SPDX-License-Identifier: GPL-3.0-or-later
// The control against SANE's own test and pnm backends, in the dialog's calling order.

#include "FullFolder.h"
#include "SaneTestSupport.h"

#include "scanner/control/Presets.h"
#include "scanner/sane/BitonalScanTiff.h"
#include "scanner/sane/SaneWorker.h"
#include "scanner/sane/ScanCanceller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace scanner {
namespace {

SaneTestConfig* g_config = nullptr;

constexpr double TestAreaInches = 200.0 / 25.4;  // the test backend's scan area, both ways
constexpr double StripInches = 2.82;

// Both backends keep option values across closing and opening a device, so each
// preset sets everything a case depends on.
const char* const PnmDefaults = "status = yes\nhand-scanner = no\n";
#define TEST_SCANNER_DEFAULTS                                                                                          \
    "[test:0]\nread-return-value = Default\nppl-loss = 0\nread-limit = no\nread-delay = no\n"                          \
    "test-picture = Solid white\n"

const char* const TestScanner = "Noname frontend-tester (1)";
const char* const FileReader = "Noname PNM file reader (1)";

// The test backend pauses after each buffer it passes on: a colour strip takes seconds.
const char* const SlowScan = TEST_SCANNER_DEFAULTS "read-delay = yes\nread-delay-duration = 200000\n";

std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = static_cast<std::uint8_t>(gen());
    return v;
}

void writeFile(const fs::path& path, const std::string& header, const std::vector<std::uint8_t>& body) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header;
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
}

class SaneControlTest : public ::testing::Test {
protected:
    void SetUp() override { g_config->writePresets(TEST_SCANNER_DEFAULTS); }
    void TearDown() override {
        for (const fs::path& f : g_config->tempFiles()) fs::remove(f);
    }

    // Scans, checks the file is a private one in TMPDIR, reads it and removes it.
    std::optional<TiffPage> scanPage(ControlHost& host, const char* source, bool colour, double strip = StripInches) {
        const ScanResult r = host.scan(host.indexOf(source), colour, strip);
        if (!r.acquired) return std::nullopt;
        struct stat st {};
        EXPECT_EQ(::stat(r.path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(fs::path(r.path).parent_path(), g_config->tempDir());
        std::optional<TiffPage> page = ReadTiffPage(r.path);
        fs::remove(r.path);
        return page;
    }
};

TEST_F(SaneControlTest, SourcesAreNamedByModelAndNumberedOnlyWhereAlike) {
    ControlHost host;
    const std::vector<std::string> names = host.waitForSources();
    EXPECT_EQ(names, (std::vector<std::string>{"Noname frontend-tester (1)", "Noname frontend-tester (2)",
                                               "Noname PNM file reader (1)", "Noname PNM file reader (2)"}));
    QTest::qWait(50);
    EXPECT_EQ(host.sourceListEvents, 1);
}

struct StripCase {
    bool colour;
    int resolution;
    int depth;
};

TEST_F(SaneControlTest, StripScansHaveTheRequestedDepthSizeAndResolution) {
    g_config->writePresets(TEST_SCANNER_DEFAULTS "test-picture = Solid black\n");
    ControlHost host;
    host.waitForSources();
    for (const StripCase c : {StripCase{false, 300, 1}, StripCase{true, 100, 24}}) {
        SCOPED_TRACE(c.resolution);
        const std::optional<TiffPage> page = scanPage(host, TestScanner, c.colour);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->depth, c.depth);
        // Read once and removed: coding it would only cost time.
        EXPECT_EQ(page->compression, 1);
        EXPECT_EQ(page->xResolution, c.resolution);
        EXPECT_EQ(page->yResolution, c.resolution);
        EXPECT_NEAR(page->width, TestAreaInches * c.resolution, 1.0);
        // The test backend places the scan area's edge on whole millimetres.
        EXPECT_NEAR(page->height, StripInches * c.resolution, c.resolution / 25.4 + 1);
        EXPECT_EQ(host.wrapper().GetResolution(), c.resolution);
        if (c.depth == 1) {
            EXPECT_FALSE(page->minIsBlack);
            // Every pixel black; the bits past the last pixel of a row stay clear.
            const int rowBytes = (page->width + 7) / 8;
            const std::uint8_t lastByte = static_cast<std::uint8_t>(0xFF << ((8 - page->width % 8) % 8));
            for (int y = 0; y < page->height; ++y) {
                const std::uint8_t* row = page->pixels.data() + static_cast<std::size_t>(y) * rowBytes;
                for (int x = 0; x + 1 < rowBytes; ++x) ASSERT_EQ(row[x], 0xFF) << "row " << y;
                ASSERT_EQ(row[rowBytes - 1], lastByte) << "row " << y;
            }
        } else {
            for (std::uint8_t v : page->pixels) ASSERT_EQ(v, 0);
        }
    }
}

TEST_F(SaneControlTest, ResolutionIsTheOneTheDeviceTookAndTheFileSaysSo) {
    const fs::path pbmPath = g_config->root() / "small.pbm";
    writeFile(pbmPath, "P4\n8 2\n", {0x0F, 0xF0});
    g_config->writePresets(TEST_SCANNER_DEFAULTS "[pnm:0]\n" + std::string(PnmDefaults) +
                           "filename = " + pbmPath.string() + "\n");
    struct Case {
        const char* source;
        std::int16_t asked;
        int taken;
    };
    ControlHost host;
    host.waitForSources();
    // The test backend's range ends at 1200; the file reader offers a list.
    for (const Case c : {Case{TestScanner, 5000, 1200}, Case{FileReader, 5000, 300}, Case{FileReader, 130, 135}}) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.asked));
        ASSERT_TRUE(host.ready(host.indexOf(c.source)));
        host.startScan(false, 0.05, c.asked);
        const ScanResult r = host.waitForScan();
        ASSERT_TRUE(r.acquired);
        const std::optional<TiffPage> page = ReadTiffPage(r.path);
        fs::remove(r.path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->xResolution, c.taken);
        EXPECT_EQ(page->yResolution, c.taken);
        EXPECT_EQ(host.wrapper().GetResolution(), c.taken);
    }
}

TEST_F(SaneControlTest, PageLengthIsTheDeviceScanArea) {
    ControlHost host;
    host.waitForSources();
    ASSERT_TRUE(host.ready(host.indexOf(TestScanner)));
    EXPECT_NEAR(host.wrapper().GetPageLength(), TestAreaInches, 1e-3);
}

TEST_F(SaneControlTest, FileReaderPagesComeBackPixelForPixel) {
    // 37 pixels: five bytes a row whose last three bits in the file are garbage.
    const int w1 = 37, h1 = 23;
    std::vector<std::uint8_t> pbm = randomBytes(5 * h1, 1);
    std::vector<std::uint8_t> expectedBits = pbm;
    for (int y = 0; y < h1; ++y) {
        pbm[y * 5 + 4] |= 0x07;
        expectedBits[y * 5 + 4] &= 0xF8;
    }
    const fs::path pbmPath = g_config->root() / "bill.pbm";
    writeFile(pbmPath, "P4\n37 23\n", pbm);

    const int w2 = 19, h2 = 11;
    const std::vector<std::uint8_t> ppm = randomBytes(static_cast<std::size_t>(w2) * h2 * 3, 2);
    const fs::path ppmPath = g_config->root() / "bill.ppm";
    writeFile(ppmPath, "P6\n19 11\n255\n", ppm);

    const std::vector<std::uint8_t> pgm = {0, 127, 128, 255, 10, 200};
    const fs::path pgmPath = g_config->root() / "grey.pgm";
    writeFile(pgmPath, "P5\n3 2\n255\n", pgm);

    struct Case {
        const char* name;
        std::string presets;
        bool colour;
        int width, height;
        std::vector<std::uint8_t> pixels;
    };
    const std::vector<Case> cases = {
        {"PBM as 1-bit", "filename = " + pbmPath.string(), false, w1, h1, expectedBits},
        {"PBM of unknown length", "filename = " + pbmPath.string() + "\nhand-scanner = yes", false, w1, h1,
         expectedBits},
        {"PPM as colour", "filename = " + ppmPath.string(), true, w2, h2, ppm},
        // Grey is thresholded at half brightness: 0, 127 and 10 turn black.
        {"PGM as 1-bit", "filename = " + pgmPath.string(), false, 3, 2, {0b11000000, 0b01000000}},
    };
    ControlHost host;
    host.waitForSources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_config->writePresets("[pnm:0]\n" + std::string(PnmDefaults) + c.presets + "\n");
        const std::optional<TiffPage> page = scanPage(host, FileReader, c.colour);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->depth, c.colour ? 24 : 1);
        EXPECT_EQ(page->width, c.width);
        EXPECT_EQ(page->height, c.height);
        EXPECT_EQ(page->xResolution, c.colour ? 100 : 300);
        EXPECT_EQ(page->pixels, c.pixels);
    }
}

TEST_F(SaneControlTest, AwkwardButWorkingDevicesStillGiveTheWholePage) {
    struct Case {
        const char* presets;
        int widthLoss;
    };
    ControlHost host;
    host.waitForSources();
    for (const Case c : {Case{"read-limit = yes\nread-limit-size = 997", 0}, Case{"ppl-loss = 5", 5}}) {
        SCOPED_TRACE(c.presets);
        g_config->writePresets(std::string(TEST_SCANNER_DEFAULTS) + c.presets + "\n");
        const std::optional<TiffPage> page = scanPage(host, TestScanner, false);
        ASSERT_TRUE(page);
        EXPECT_NEAR(page->width, TestAreaInches * 300 - c.widthLoss, 1.0);
        EXPECT_NEAR(page->height, StripInches * 300, 300 / 25.4 + 1);
    }
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 1-bit file goes out while the page arrives, in pieces cut where the file's
// 64 KiB boundaries fall; whatever pieces the device sends, it must be the file the
// whole-page writer makes of the pixels libtiff reads back.
TEST_F(SaneControlTest, AFileWrittenWhileThePageArrivesIsTheWholePageWritersFile) {
    struct Case {
        const char* presets;
        double strip;
    };
    // A grid has black and white in every piece; 2362 pixels leave bits past each row's end.
    const Case cases[] = {
        {"test-picture = Grid", StripInches},
        {"test-picture = Grid\nread-limit = yes\nread-limit-size = 997", StripInches},
        {"test-picture = Grid\nread-limit = yes\nread-limit-size = 65348", StripInches},
        {"test-picture = Grid\nppl-loss = 5\nread-limit = yes\nread-limit-size = 40000", 1.5},
        {"test-picture = Solid black", 0.05},  // smaller than the first boundary
    };
    ControlHost host;
    host.waitForSources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presets);
        g_config->writePresets(std::string(TEST_SCANNER_DEFAULTS) + c.presets + "\n");
        const ScanResult r = host.scan(host.indexOf(TestScanner), false, c.strip);
        ASSERT_TRUE(r.acquired);
        const std::vector<std::uint8_t> streamed = fileBytes(r.path);
        const std::optional<TiffPage> page = ReadTiffPage(r.path);
        fs::remove(r.path);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->depth, 1);
        EXPECT_GT(page->height, 0);
        const std::string whole = (g_config->tempDir() / "whole.tif").string();
        std::ofstream{whole};
        std::string error;
        ASSERT_TRUE(WriteBitonalScanTiff(whole, static_cast<std::uint16_t>(page->width),
                                         static_cast<std::uint16_t>(page->height),
                                         static_cast<std::uint16_t>(page->xResolution), page->pixels.data(), error))
            << error;
        EXPECT_TRUE(fileBytes(whole) == streamed) << streamed.size() << " bytes streamed";
        fs::remove(whole);
    }
}

TEST_F(SaneControlTest, DeviceFaultsGiveScanFailedAndTheNextScanWorks) {
    const fs::path pbmPath = g_config->root() / "page.pbm";
    writeFile(pbmPath, "P4\n16 4\n", randomBytes(8, 3));
    const fs::path shortPath = g_config->root() / "short.pbm";
    writeFile(shortPath, "P4\n16 40\n", randomBytes(8, 4));  // 4 of 40 lines
    const std::string pnm = "[pnm:0]\n" + std::string(PnmDefaults) + "filename = " + pbmPath.string() + "\n";
    const std::string healthyPnm = pnm;
    const std::string healthyTest = TEST_SCANNER_DEFAULTS;

    struct Case {
        const char* source;
        std::string faulty;
        std::string healthy;
    };
    const std::vector<Case> cases = {
        {TestScanner, TEST_SCANNER_DEFAULTS "read-return-value = SANE_STATUS_JAMMED\n", healthyTest},
        {TestScanner, TEST_SCANNER_DEFAULTS "read-return-value = SANE_STATUS_IO_ERROR\n", healthyTest},
        {TestScanner, TEST_SCANNER_DEFAULTS "read-return-value = SANE_STATUS_EOF\n", healthyTest},
        {FileReader, pnm + "status-jammed = yes\n", healthyPnm},
        {FileReader, pnm + "status-ioerror = yes\n", healthyPnm},
        {FileReader, "[pnm:0]\n" + std::string(PnmDefaults) + "filename = " + shortPath.string() + "\n", healthyPnm},
    };
    ControlHost host;
    host.waitForSources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faulty);
        g_config->writePresets(c.faulty);
        const ScanResult bad = host.scan(host.indexOf(c.source), false, StripInches);
        EXPECT_TRUE(bad.failed);
        EXPECT_FALSE(bad.acquired);
        EXPECT_TRUE(g_config->tempFiles().empty());
        g_config->writePresets(c.healthy);
        EXPECT_TRUE(scanPage(host, c.source, false));
    }
}

TEST_F(SaneControlTest, AFullScratchFolderGivesScanFailedWithTheReasonAndLeavesNothing) {
    struct Case {
        const char* name;
        bool colour;
        bool filled;  // no byte free at all, or room for the first part of the file only
    };
    // The 1-bit strip is written while it arrives, the colour one whole at the end.
    const Case cases[] = {
        {"1-bit, full", false, true},
        {"1-bit, fills while written", false, false},
        {"colour, full", true, true},
        {"colour, fills while written", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Before the host, so that its SANE thread sees the mount.
        const FullFolder full(g_config->root() / "full", c.filled);
        if (!full.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << full.failure();
        ControlHost host;
        host.waitForSources();
        ::setenv("TMPDIR", full.path().c_str(), 1);
        ::testing::internal::CaptureStderr();
        const ScanResult bad = host.scan(host.indexOf(TestScanner), c.colour, StripInches);
        const std::string log = ::testing::internal::GetCapturedStderr();
        ::setenv("TMPDIR", g_config->tempDir().c_str(), 1);
        EXPECT_TRUE(bad.failed);
        EXPECT_FALSE(bad.acquired);
        EXPECT_NE(log.find("scanner: scan failed: "), std::string::npos) << log;
        EXPECT_NE(log.find(full.path().string() + "/QVR"), std::string::npos) << log;
        EXPECT_NE(log.find(std::strerror(ENOSPC)), std::string::npos) << log;
        EXPECT_EQ(full.strayFiles(), std::vector<fs::path>{});
        // With room again the same control scans.
        EXPECT_TRUE(scanPage(host, TestScanner, c.colour));
        EXPECT_TRUE(g_config->tempFiles().empty());
    }
}

TEST_F(SaneControlTest, UnknownSourcesAndRefusedPresetsAreNotReadyAndOnlyARefusalIsNamed) {
    ControlHost host;
    const std::int16_t count = static_cast<std::int16_t>(host.waitForSources().size());
    const std::int16_t tester = host.indexOf(TestScanner);
    EXPECT_EQ(host.wrapper().GetRefusedSetting(), "");
    struct Step {
        std::string presets;
        std::int16_t index;
        bool ready;
        const char* refused;
    };
    // Every Ready after a refusal answers for itself, so each other failure and the
    // final success follow a step that named a setting.
    const Step steps[] = {
        {TEST_SCANNER_DEFAULTS "no-such-option = 1\n", tester, false, "no-such-option"},
        {TEST_SCANNER_DEFAULTS, 0, false, ""},
        {TEST_SCANNER_DEFAULTS "  mode  = Sepia\n", tester, false, "mode"},
        {TEST_SCANNER_DEFAULTS, static_cast<std::int16_t>(count + 1), false, ""},
        {TEST_SCANNER_DEFAULTS "resolution = fast\nmode = Sepia\n", tester, false, "resolution"},
        {TEST_SCANNER_DEFAULTS, -1, false, ""},
        {TEST_SCANNER_DEFAULTS "mode = Sepia\n", tester, false, "mode"},
        // A malformed line stops the presets before any is tried.
        {"[test]\nmode = Sepia\nthis line has no equals sign\n", tester, false, ""},
        {TEST_SCANNER_DEFAULTS "no-such-option = 1\n", tester, false, "no-such-option"},
        // Presets for other devices do not matter.
        {"[pnm]\nno-such-option = 1\n", tester, true, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.presets + " at source " + std::to_string(s.index));
        g_config->writePresets(s.presets);
        EXPECT_EQ(host.ready(s.index), s.ready);
        EXPECT_EQ(host.wrapper().GetRefusedSetting(), s.refused);
    }
}

TEST_F(SaneControlTest, ASourceThatVanishedSinceDiscoveryDoesNotOpen) {
    // The SANE thread's side alone, asked for a device that is no longer there. Its
    // presets are never tried, so none is named as refused; every failure has a reason.
    g_config->writePresets("[test]\nmode = Sepia\n");
    const auto request = [](const char* device) {
        return OpenRequest{1, device, LoadPresets(device, "Noname frontend-tester").options};
    };
    SaneWorker worker(std::make_shared<ScanCanceller>());
    const OpenReply vanished = worker.open(request("test:7"));
    EXPECT_FALSE(vanished.ok);
    EXPECT_EQ(vanished.refusedSetting, "");
    EXPECT_NE(vanished.reason, "");
    const OpenReply refused = worker.open(request("test:0"));
    EXPECT_EQ(refused.refusedSetting, "mode");
    EXPECT_NE(refused.reason.find("mode"), std::string::npos) << refused.reason;
    g_config->writePresets(TEST_SCANNER_DEFAULTS);
    const OpenReply opened = worker.open(request("test:0"));
    EXPECT_TRUE(opened.ok);
    EXPECT_EQ(opened.reason, "");
    EXPECT_FALSE(worker.open({2, "pnm:9", {}}).ok);
    worker.shutdown();
}

TEST_F(SaneControlTest, ReadyAnswersInBoundedTimeWhileTheScannerIsBusy) {
    g_config->writePresets(SlowScan);
    ControlHost host;
    host.waitForSources();
    const std::int16_t index = host.indexOf(TestScanner);
    ASSERT_TRUE(host.ready(index));
    host.startScan(true, StripInches);
    host.control().SetReadyTimeout(std::chrono::milliseconds(300));
    QElapsedTimer clock;
    clock.start();
    // Answered from what the control knows, without waiting for the SANE thread.
    EXPECT_FALSE(host.ready(index));
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_TRUE(host.waitForScan().acquired);
    host.control().SetReadyTimeout(std::chrono::milliseconds(15000));
    g_config->writePresets(TEST_SCANNER_DEFAULTS);
    EXPECT_TRUE(host.ready(index));
}

TEST_F(SaneControlTest, AcquireWithoutAnOpenSourceFails) {
    g_config->writePresets(TEST_SCANNER_DEFAULTS "no-such-option = 1\n");
    ControlHost host;
    host.waitForSources();
    EXPECT_FALSE(host.ready(host.indexOf(TestScanner)));
    host.startScan(false, StripInches);
    const ScanResult r = host.waitForScan();
    EXPECT_TRUE(r.failed);
    EXPECT_FALSE(r.acquired);
}

TEST_F(SaneControlTest, OwnerThreadKeepsRunningDuringASlowScan) {
    g_config->writePresets(SlowScan);
    ControlHost host;
    host.waitForSources();
    ASSERT_TRUE(host.ready(host.indexOf(TestScanner)));

    QElapsedTimer clock;
    qint64 last = 0, largestGap = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        largestGap = std::max(largestGap, now - last);
        last = now;
    });
    clock.start();
    timer.start();
    host.startScan(true, StripInches);
    const ScanResult r = host.waitForScan();
    const qint64 scanTime = clock.elapsed();
    timer.stop();
    ASSERT_TRUE(r.acquired);
    fs::remove(r.path);
    EXPECT_GT(scanTime, 1000) << "the scan was not slow enough to show anything";
    // A blocked owner thread would show a gap as long as the scan itself.
    EXPECT_LT(largestGap, 500);
}

TEST_F(SaneControlTest, ClosingDuringASlowScanCancelsItAndLeavesNoFile) {
    // The backend's whole area in black and white at 1200 dpi, 11 MB, passed on in pieces
    // of 64 kB each followed by its longest pause (0.2 s): a scan of about 35 seconds.
    // Closing cancels it; waiting for it instead would take the scan's whole time.
    g_config->writePresets(SlowScan);
    std::optional<ControlHost> host(std::in_place);
    host->waitForSources();
    ASSERT_TRUE(host->ready(host->indexOf(TestScanner)));
    host->startScan(false, TestAreaInches, 1200);
    // The scan is under way once its file holds the first rows.
    ASSERT_TRUE(QTest::qWaitFor([] { return !g_config->tempFiles().empty(); }, 30000));
    EXPECT_EQ(host->acquiredEvents + host->failedEvents, 0) << "the scan ended before the close";
    QElapsedTimer clock;
    clock.start();
    host.reset();
    const qint64 closing = clock.elapsed();
    EXPECT_LT(closing, 10000) << "closing waited " << closing << " ms for the scan";
    EXPECT_TRUE(g_config->tempFiles().empty());
}

TEST_F(SaneControlTest, DestroyingTheControlBeforeTheHostHearsOfTheScanLeavesNoFile) {
    {
        ControlHost host;
        host.waitForSources();
        ASSERT_TRUE(host.ready(host.indexOf(TestScanner)));
        host.startScan(false, 0.5);
        // Without running the event loop the result waits in the queue.
        QThread::msleep(2000);
        EXPECT_EQ(host.acquiredEvents, 0);
    }
    EXPECT_TRUE(g_config->tempFiles().empty());
}

}  // namespace
}  // namespace scanner

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SaneTestConfig config({"test", "pnm"}, 2);
    scanner::g_config = &config;
    return RUN_ALL_TESTS();
}
