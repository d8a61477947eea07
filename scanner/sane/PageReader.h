// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one scan on an open device and collects the whole page, or fails: a page is
// never passed on with lines missing.

#include "scanner/sane/FrameConverter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scanner {

class SaneDevice;
class ScanCanceller;

// Grows a page without zeroing it first: every byte it grows by is read from the
// device at once, and clearing 64 KiB before each read costs about what the read does.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

struct ScannedPage {
    FrameLayout layout;  // lines as actually read
    std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> data;
};

// Told once the page's layout is known, before any data (page.data empty), then of
// each piece as it arrives, with every byte so far in page.data; false, with the
// reason in error, stops the scan.
using PageProgress = std::function<bool(ScannedPage& page, std::string& error)>;

// Fills page, reusing its buffer from the last scan. Always ends the device's scan
// (sane_cancel) before it returns.
bool ReadPage(SaneDevice& device, ScanCanceller& canceller, ScannedPage& page, const PageProgress& progress,
              std::string& error);

}  // namespace scanner
