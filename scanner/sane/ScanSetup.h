// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Maps the host's scan settings onto a device's SANE options.

#include <cstdint>
#include <string>

namespace scanner {

class SaneDevice;

struct ScanRequest {
    std::int32_t pixelType = 0;  // 0: 1-bit, 2: 24-bit colour
    int resolution = 300;        // dots per inch
    // Margins in inches from each edge of the device's scan area.
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct ScanArea {
    double width = 0;  // inches; 0 when the device has no scan-area options
    double length = 0;
};

ScanArea DeviceScanArea(SaneDevice& device);

// Sets mode, depth, resolution and scan area, in that order, since mode and depth can
// change the other options' ranges. Gives back the resolution the device took.
bool ConfigureScan(SaneDevice& device, const ScanRequest& request, int& usedResolution, std::string& error);

}  // namespace scanner
