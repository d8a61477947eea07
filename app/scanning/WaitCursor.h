// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait cursor shown while a scan attempt runs. Qt keeps an override cursor until it
// is restored, so the attempt's every ending restores it; setting and restoring stay
// balanced however often either is asked for.

class WaitCursor {
public:
    WaitCursor() = default;
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void show();
    void restore();
    bool shown() const { return m_shown; }

private:
    bool m_shown = false;
};
