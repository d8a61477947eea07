// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the owner thread stop a running scan. SANE allows sane_cancel from any
// thread while another one is inside sane_read, and that is the only SANE call the
// owner makes; the lock keeps the handle from being closed under it.

#include <mutex>

namespace scanner {

class ScanCanceller {
public:
    // The SANE thread announces the handle it is about to scan with; false when
    // cancelling has already begun, and the scan must not start.
    bool arm(void* handle);
    void disarm();
    bool cancelled() const;

    // Owner thread: cancels the armed scan, if any, and refuses every later one.
    void cancelForever();

private:
    mutable std::mutex m_mutex;
    void* m_handle = nullptr;
    bool m_cancelled = false;
};

}  // namespace scanner
