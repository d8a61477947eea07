// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SANE's device list into the names a user picks from. SANE device names
// carry bus and port numbers that change when a scanner is plugged in again, so a
// source is shown by vendor and model, numbered only where two would look alike.

#include "scanner/sane/WorkerTypes.h"

#include <string>
#include <vector>

namespace scanner {

struct ScanSource {
    std::string deviceName;
    std::string displayName;
    std::string humanName;  // displayName without the telling-apart number
};

// Flatbed scanners first, other scanners next, cameras and virtual devices last;
// alphabetical by name within each group.
std::vector<ScanSource> MakeScanSources(const std::vector<SaneDeviceInfo>& devices);

}  // namespace scanner
