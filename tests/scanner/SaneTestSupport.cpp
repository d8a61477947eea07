// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaneTestSupport.h"

#include "imagefile/ImageBuffer.h"
#include "imagefile/TiffRead.h"

#include <QTest>

#include <tiffio.h>

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Builds a private SANE setup under a new temporary folder and points the process at it through
// the environment. It must therefore exist before a ControlHost starts, and the variables stay set
// after it is destroyed.
SaneTestConfig::SaneTestConfig(const std::vector<std::string>& backends, int testDevices) {
    // Both libraries are loaded whatever the backends argument lists. RTLD_NODELETE keeps them
    // mapped until the process ends, even after a later dlclose, so their static data outlives a
    // close.
    for (const char* backend : {"test", "pnm"}) {
        const std::string path = std::string(SANE_BACKEND_DIR) + "/libsane-" + backend + ".so.1";
        ::dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
    }
    std::string pattern = (fs::temp_directory_path() / "scanner-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_root = pattern;
    m_config = m_root / "sane";
    m_temp = m_root / "tmp";
    fs::create_directories(m_config);
    fs::create_directories(m_temp);
    std::ofstream dll(m_config / "dll.conf");
    // SANE's dll backend takes one backend name per line from this file; an empty list leaves the
    // file empty, so it names no backend.
    for (const std::string& b : backends) dll << b << "\n";
    std::ofstream(m_config / "test.conf") << "number_of_devices " << testDevices << "\n";
    ::setenv("SANE_CONFIG_DIR", m_config.c_str(), 1);
    ::setenv("TMPDIR", m_temp.c_str(), 1);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
SaneTestConfig::~SaneTestConfig() {
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

// Each call replaces the whole file, so a test has to repeat the defaults it still wants. The
// folder is the one in SANE_CONFIG_DIR, where presets are looked for first.
void SaneTestConfig::writePresets(const std::string& text) const {
    std::ofstream(m_config / "notaro-presets.conf", std::ios::trunc) << text;
}

std::vector<fs::path> SaneTestConfig::tempFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(m_temp)) files.push_back(entry.path());
    return files;
}

// The bit depth picks the reader. With any depth other than 1 or 24 neither reader runs, ok stays
// 0 and the result is nullopt.
std::optional<TiffPage> ReadTiffPage(const std::string& path) {
    TiffPage page;
    page.depth = GetTiffBitsPerPixel(path.c_str(), 0);
    std::int16_t w = 0, h = 0, xr = 0, yr = 0;
    std::uint8_t* buffer = nullptr;
    int ok = 0;
    int minIsBlack = 0;
    if (page.depth == 1)
        ok = ReadBitonalTiff(path.c_str(), 0, &w, &h, &xr, &yr, &minIsBlack, &buffer, 1, AllocImageBuffer);
    else if (page.depth == 24)
        ok = ReadRgbTiff(path.c_str(), 0, &w, &h, &xr, &yr, &buffer, 1, AllocImageBuffer);
    if (ok == 1 && buffer != nullptr) {
        // Rows of 1-bit pixels are padded to whole bytes: 37 pixels take (37 + 7) / 8 = 5 bytes.
        // Colour takes three bytes a pixel, so 19 pixels take 57.
        const std::size_t rowBytes = page.depth == 1 ? (w + 7) / 8 : static_cast<std::size_t>(w) * 3;
        page.pixels.assign(buffer, buffer + rowBytes * static_cast<std::size_t>(h));
    }
    // The pixels have been copied by now, and freeing ahead of the check of ok covers the failure
    // path too.
    FreeImageBuffer(buffer);
    if (ok != 1) return std::nullopt;
    page.width = w;
    page.height = h;
    page.xResolution = xr;
    page.yResolution = yr;
    page.minIsBlack = minIsBlack != 0;
    // The readers above do not report the compression, so libtiff opens the file once more for
    // that tag.
    if (TIFF* tiff = TIFFOpen(path.c_str(), "r")) {
        std::uint16_t compression = 0;
        if (TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression) == 1) page.compression = compression;
        TIFFClose(tiff);
    }
    return page;
}

// The handlers are connected before Start so that no early event goes uncounted. They capture
// this, so the host must stay at one address.
ControlHost::ControlHost() {
    m_control.ConnectEvent(TwainDispId::SourceListReadyEvent, [this] { ++sourceListEvents; });
    m_control.ConnectEvent(TwainDispId::ImageAcquiredEvent, [this] { ++acquiredEvents; });
    m_control.ConnectEvent(TwainDispId::ScanFailedEvent, [this] { ++failedEvents; });
    m_control.Start();
}

// Runs the event loop for up to 30 seconds. An empty result means either a timeout or no sources;
// sourceListEvents tells them apart.
std::vector<std::string> ControlHost::waitForSources() {
    if (!QTest::qWaitFor([this] { return sourceListEvents > 0; }, 30000)) return {};
    std::vector<std::string> names;
    const std::int16_t count = m_wrapper.GetSourceCount();
    for (std::int16_t i = 1; i <= count; ++i) names.push_back(m_wrapper.SourceName(i));
    return names;
}

// Source numbers start at 1, which leaves 0 free to mean that no source has this name.
std::int16_t ControlHost::indexOf(const std::string& name) {
    const std::int16_t count = m_wrapper.GetSourceCount();
    for (std::int16_t i = 1; i <= count; ++i)
        if (m_wrapper.SourceName(i) == name) return i;
    return 0;
}

bool ControlHost::ready(std::int16_t index) {
    m_wrapper.SetSourceIndex(index);
    return m_wrapper.GetReady() != 0;
}

// Expects ready() to have opened a source, since the strip is worked out from that device's page
// length.
void ControlHost::startScan(bool colour, double stripInches, std::int16_t resolution) {
    m_wrapper.BeginSetup();
    m_wrapper.SetTopMargin(0.0);
    const double length = m_wrapper.GetPageLength();
    // The margin is what remains below the strip: a page of 7.87 inches and a strip of 2.82 give
    // 5.05, so the scan covers the top of the page.
    m_wrapper.SetBottomMargin(length - stripInches);
    m_wrapper.SetLeftMargin(0.0);
    m_wrapper.SetRightMargin(0.0);
    m_wrapper.SetPixelType(colour ? 2 : 0);
    m_wrapper.SetResolution(resolution != 0 ? resolution : (colour ? 100 : 300));
    m_wrapper.SetProperty18(0);
    m_wrapper.SetProperty5(0);
    m_wrapper.SetProperty11(0);
    m_wrapper.EndSetup();
    if (m_wrapper.GetProperty34()) m_wrapper.SetProperty35(0);
    m_wrapper.Acquire();
}

// Counts only events that arrive after the call, so the event loop must not run between startScan
// and this. On a timeout both flags stay false.
ScanResult ControlHost::waitForScan(int timeoutMs) {
    const int acquiredBefore = acquiredEvents, failedBefore = failedEvents;
    ScanResult result;
    (void)QTest::qWaitFor([&] { return acquiredEvents > acquiredBefore || failedEvents > failedBefore; }, timeoutMs);
    result.acquired = acquiredEvents > acquiredBefore;
    result.failed = failedEvents > failedBefore;
    if (result.acquired) result.path = m_wrapper.GetImageFileName();
    return result;
}

// A source that is not ready gives an empty result and nothing is started.
ScanResult ControlHost::scan(std::int16_t index, bool colour, double stripInches) {
    if (!ready(index)) return {};
    const int acquiredBefore = acquiredEvents, failedBefore = failedEvents;
    startScan(colour, stripInches);
    // The events come through the event loop, never from inside Acquire.
    if (acquiredEvents != acquiredBefore || failedEvents != failedBefore)
        throw std::logic_error("an event fired inside Acquire");
    return waitForScan();
}
