// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scanning a bill and naming it: the scanner set up for the strip the bill lies in, the
// scan read back and identified, and the last scan held for saving. The dialog owns it,
// calls it from its handlers and puts what it gives into words; it sees no widget.

#include <cstdint>
#include <optional>
#include <string>

#include "app/scanning/WaitCursor.h"
#include "engine/Answer.h"
#include "imagefile/ScanFile.h"

class CTWAINInterface;

class ScanWorkflow {
public:
    // What the scan running serves: an answer for a teaching is the teaching's.
    enum class Purpose { Identify, Teach };

    // scanner: the dialog's wrapper around its control, which outlives the workflow.
    explicit ScanWorkflow(CTWAINInterface& scanner);
    ScanWorkflow(const ScanWorkflow&) = delete;
    ScanWorkflow& operator=(const ScanWorkflow&) = delete;

    // Between Acquire and the control's answer: the scan runs on, and another Enter
    // would only queue behind it and hold up the window.
    bool Running() const { return m_running; }
    Purpose RunningFor() const { return m_purpose; }
    // The last scan read, for Save Image; nothing held once it was let go.
    const imagefile::ScanImageData& Held() const { return m_image; }

    // Chooses the source (its 1-based row; 0 when none is chosen), shows the wait cursor
    // and asks whether the scanner is ready. Not ready: the cursor goes, and the setting
    // the scanner refused comes back ("" when it cannot say).
    std::optional<std::string> Prepare(std::int16_t source);
    // Once ready: scans the strip of a bill that high (inches), in colour or black and
    // white. The control's answer may arrive before this returns.
    void Acquire(bool colour, double billHeight, Purpose purpose);

    // The control's ImageAcquired: the scan has ended; its file.
    std::string Arrived();
    // Reads the scan's file into the held image and removes it; false when it cannot be
    // read (the cursor goes, and nothing is held).
    bool Load(const std::string& path);
    // Names the held scan: the corner engine first, the features only when it names no
    // bill. The cursor goes.
    engine::Answer Identify();
    // The control's ScanFailed, or a handler's failure: whatever ran is over. A scan held
    // before stays held.
    void Abandon();
    // The wait is over without an answer of ours (a teaching's scan, Cancel).
    void EndWait() { m_waitCursor.restore(); }
    void Release() { m_image.release(); }

private:
    CTWAINInterface& m_scanner;
    imagefile::ScanImageData m_image;
    WaitCursor m_waitCursor;
    bool m_running = false;
    Purpose m_purpose = Purpose::Identify;
};
