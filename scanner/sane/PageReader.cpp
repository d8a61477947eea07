// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/PageReader.h"

#include "scanner/sane/SaneDevice.h"
#include "scanner/sane/ScannerLog.h"
#include "scanner/sane/ScanCanceller.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace scanner {

namespace {

// The TIFF writers take 16-bit sizes.
constexpr int MaxLines = 65535;
constexpr int MaxPixels = 65535;

// Ends the device's scan and withdraws it from the canceller on every path.
class ScanSession {
public:
    ScanSession(SaneDevice& device, ScanCanceller& canceller) : m_device(device), m_canceller(canceller) {}
    ~ScanSession() {
        m_canceller.disarm();
        // Some backends (SANE's own test backend among them) stop their reader thread
        // with an asynchronous pthread_cancel; caught inside malloc just after
        // sane_start, it leaves the heap locked and the next free hangs. A scan that
        // failed early gives the reader a moment to get past its set-up first.
        if (!m_finished) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        m_device.cancel();
    }
    void finished() { m_finished = true; }
    ScanSession(const ScanSession&) = delete;
    ScanSession& operator=(const ScanSession&) = delete;

private:
    SaneDevice& m_device;
    ScanCanceller& m_canceller;
    bool m_finished = false;
};

// Reads straight into data's tail; progress hears of every piece.
bool readAll(SaneDevice& device, ScanCanceller& canceller, std::size_t limit, ScannedPage& page,
             const PageProgress& progress, std::string& error) {
    constexpr std::size_t Chunk = 64 * 1024;
    auto& data = page.data;
    for (;;) {
        if (canceller.cancelled()) {
            error = "the scan was cancelled";
            return false;
        }
        const std::size_t had = data.size();
        data.resize(had + Chunk);
        const std::ptrdiff_t n = device.read(data.data() + had, Chunk, error);
        data.resize(had + static_cast<std::size_t>(std::max<std::ptrdiff_t>(n, 0)));
        if (n < 0) return false;
        if (n == 0) return true;
        if (data.size() > limit) {
            error = "the device delivers more than a page";
            return false;
        }
        if (progress && !progress(page, error)) return false;
    }
}

}  // namespace

bool ReadPage(SaneDevice& device, ScanCanceller& canceller, ScannedPage& page, const PageProgress& progress,
              std::string& error) {
    page.data.clear();
    if (!canceller.arm(device.handle())) {
        error = "the scan was cancelled";
        return false;
    }
    ScanSession session(device, canceller);
    if (!device.start(error)) return false;
    const std::optional<SaneDevice::Frame> frame = device.parameters(error);
    if (!frame) return false;
    if (!frame->supported || !frame->lastFrame) {
        error = "the device sends colours in separate frames, which is not supported";
        return false;
    }
    page.layout = {frame->colour, frame->depth, frame->bytesPerLine, frame->pixelsPerLine, 1};
    if (!IsSupportedLayout(page.layout) || frame->pixelsPerLine > MaxPixels || frame->lines > MaxLines) {
        ScannerLog("unusable frame: %d bits, %d pixels in %d bytes per line, %d lines", frame->depth,
                   frame->pixelsPerLine, frame->bytesPerLine, frame->lines);
        error = "the device's page layout is not supported";
        return false;
    }
    const std::size_t lineBytes = static_cast<std::size_t>(frame->bytesPerLine);
    const bool linesKnown = frame->lines >= 0;
    // Room for a little more than promised, so reading never moves the page.
    if (linesKnown) page.data.reserve(lineBytes * static_cast<std::size_t>(frame->lines) + 64 * 1024);
    // While the page arrives its layout has the promised lines, or 0 when none were.
    page.layout.lines = linesKnown ? frame->lines : 0;
    // What the listener does first (a file made, say) overlaps the device's first lines.
    if (progress && !progress(page, error)) return false;
    // Generous for a device that sends a little more than it said; a runaway one fails.
    if (!readAll(device, canceller, lineBytes * (MaxLines + 1), page, progress, error)) return false;
    session.finished();

    const std::size_t fullLines = page.data.size() / lineBytes;
    if (linesKnown) {
        const std::size_t expected = static_cast<std::size_t>(frame->lines) * lineBytes;
        if (page.data.size() < expected) {
            error = "the device delivered " + std::to_string(page.data.size()) + " of " + std::to_string(expected) +
                    " bytes";
            return false;
        }
        if (page.data.size() > expected)
            ScannerLog("ignoring %zu bytes past the promised page", page.data.size() - expected);
        page.layout.lines = frame->lines;
    } else {
        if (page.data.size() % lineBytes != 0) ScannerLog("dropping a partial last line");
        if (fullLines > static_cast<std::size_t>(MaxLines)) {
            error = "the page is too long";
            return false;
        }
        page.layout.lines = static_cast<int>(fullLines);
    }
    if (page.layout.lines <= 0) {
        error = "the device delivered an empty page";
        return false;
    }
    page.data.resize(static_cast<std::size_t>(page.layout.lines) * lineBytes);
    return true;
}

}  // namespace scanner
