// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/ScanCanceller.h"

#include <sane/sane.h>

namespace scanner {

// Guards the handle in use and a one-way cancelled flag with one mutex, so that cancelForever()
// either reaches the armed scan or makes the next arm() fail. A scan calls arm() before it starts
// and disarm() before its handle may be closed.
bool ScanCanceller::arm(void* handle) {
    std::lock_guard lock(m_mutex);
    if (m_cancelled) return false;
    m_handle = handle;
    return true;
}

void ScanCanceller::disarm() {
    std::lock_guard lock(m_mutex);
    m_handle = nullptr;
}

bool ScanCanceller::cancelled() const {
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void ScanCanceller::cancelForever() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    if (m_handle != nullptr) sane_cancel(m_handle);
}

}  // namespace scanner
