// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values that cross between the control's thread and the SANE thread. Each is a
// plain copy: neither side keeps a reference into the other's data.

#include <cstdint>
#include <string>
#include <vector>

namespace scanner {

struct SaneDeviceInfo {
    std::string name;  // SANE's device name, e.g. "genesys:libusb:001:004"
    std::string vendor;
    std::string model;
    std::string type;  // e.g. "flatbed scanner", "video camera", "virtual device"
};

// One "option = value" line of the presets, set on the device as it opens.
struct PresetOption {
    std::string option;
    std::string value;
    int line = 0;

    friend bool operator==(const PresetOption&, const PresetOption&) = default;
};

struct OpenRequest {
    std::uint64_t id = 0;  // echoed in the reply, so a superseded answer can be told apart
    std::string deviceName;
    std::vector<PresetOption> presets;  // in file order
};

struct OpenReply {
    std::uint64_t id = 0;
    bool ok = false;
    double pageLength = 0;  // inches
    // When a preset stopped the device opening: its option name, as the file has it.
    std::string refusedSetting;
    std::string reason;  // why it did not open; empty when ok
};

}  // namespace scanner
