// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one scan on an open device and collects the whole page, or fails: a page is
// never passed on with lines missing.

#include "scanner/sane/FrameConverter.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scanner {

class SaneDevice;
class ScanCanceller;

struct ScannedPage {
    FrameLayout layout;  // lines as actually read
    std::vector<std::uint8_t> data;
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
