// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scanning/ScanWorkflow.h"

#include <cstdio>
#include <utility>

#include "recognition/Facade.h"
#include "scanner/dispatch/Dispatch.h"
#include "scanner/dispatch/TwainInterface.h"

namespace {

// Scan settings: colour scans need less resolution than black-and-white ones.
constexpr std::int16_t kColourResolution = 100;
constexpr std::int16_t kBitonalResolution = 300;
// The strip scanned below the bill's height, in inches.
constexpr double kStripAllowance = 0.5;

}  // namespace

ScanWorkflow::ScanWorkflow(CTWAINInterface& scanner) : m_scanner(scanner) {}

// An empty optional means ready. A held string means not ready even when it is "", so a caller
// must test the optional and not the text.
std::optional<std::string> ScanWorkflow::Prepare(std::int16_t source) {
    m_waitCursor.show();
    m_scanner.SetSourceIndex(source);
    bool ready = false;
    try {
        ready = m_scanner.GetReady() != 0;
    } catch (const DispatchException&) {
        // A call that throws counts as not ready, so it takes the same way out as a plain refusal
        // and the cursor is still restored.
        ready = false;
    }
    // On success the wait cursor stays up through the scan; Load takes it down when it fails,
    // otherwise Identify, Abandon or EndWait does.
    if (ready) return std::nullopt;
    m_waitCursor.restore();
    std::string refused;
    try {
        refused = m_scanner.GetRefusedSetting();
    } catch (const DispatchException&) {
        // A control that cannot say why is only not ready.
    }
    return refused;
}

void ScanWorkflow::Acquire(bool colour, double billHeight, Purpose purpose) {
    m_scanner.BeginSetup();
    m_scanner.SetTopMargin(0.0);
    const double pageLength = m_scanner.GetPageLength();
    // The bottom margin is what is left of the page under the strip: with an 11 inch page and a
    // 2.5 inch bill it is 11 - (2.5 + 0.5) = 8 inches.
    m_scanner.SetBottomMargin(pageLength - (billHeight + kStripAllowance));
    m_scanner.SetLeftMargin(0.0);
    m_scanner.SetRightMargin(0.0);
    if (colour) {
        m_scanner.SetPixelType(TwainPixelTypeRgb);
        m_scanner.SetResolution(kColourResolution);
    } else {
        m_scanner.SetPixelType(TwainPixelTypeBw);
        m_scanner.SetResolution(kBitonalResolution);
    }
    m_scanner.SetProperty18(0);
    m_scanner.SetProperty5(0);
    m_scanner.SetProperty11(0);
    m_scanner.EndSetup();
    if (m_scanner.GetProperty34()) m_scanner.SetProperty35(0);
    // Set first: the answer may arrive while Acquire still runs.
    m_running = true;
    m_purpose = purpose;
    m_scanner.Acquire();
}

std::string ScanWorkflow::Arrived() {
    m_running = false;
    return m_scanner.GetImageFileName();
}

bool ScanWorkflow::Load(const std::string& path) {
    // Let go before the read, so a failed load leaves nothing held rather than the scan before it.
    m_image.release();
    if (std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(path.c_str())) {
        m_image = std::move(*scan);
        // Removed only once its contents are held; a file that could not be read stays on the
        // disk.
        std::remove(path.c_str());
        return true;
    }
    m_waitCursor.restore();
    return false;
}

engine::Answer ScanWorkflow::Identify() {
    std::int32_t id = 0;
    std::int32_t side = 0;
    std::int32_t orient = 0;
    std::int32_t confidence = 0;
    const int status = RecognizeBill(m_image.buffer.get(), m_image.isColour() ? 1 : 0, m_image.resolution,
                                     m_image.width, m_image.height, &id, &side, &orient, &confidence, nullptr);
    m_waitCursor.restore();
    return engine::ChooseAnswer(status, id, confidence);
}

void ScanWorkflow::Abandon() {
    m_running = false;
    m_waitCursor.restore();
}
