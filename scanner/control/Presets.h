#pragma once
// Per-device option presets, applied every time a device is opened. The file has
// sections naming a device and "option = value" lines:
//
//   # a flatbed that should scan from its glass
//   [Canon LiDE 220]
//   source = Flatbed
//   [pnm:0]
//   filename = /home/me/bill.pbm
//
// A section names a SANE device name ("pnm:0"), a backend ("pnm"), or the shown
// name without its number ("Noname PNM file reader"). Lines starting with '#' or ';'
// are comments; a value may be put in double quotes to keep surrounding spaces.

#include "scanner/sane/WorkerTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace scanner {

struct PresetsForDevice {
    std::vector<PresetOption> options;  // in file order
    std::vector<std::string> errors;    // malformed lines in this device's sections
};

// deviceName is SANE's name, humanName the vendor-and-model name.
PresetsForDevice ParsePresets(std::string_view text, const std::string& deviceName, const std::string& humanName);

// The preset file: notaro-presets.conf in the first SANE_CONFIG_DIR folder when it
// exists there, else $XDG_CONFIG_HOME/notaro/scanner-presets.conf (~/.config when
// unset). Empty when neither exists.
std::string FindPresetFile();

// Reads and parses the preset file afresh; no file means no presets.
PresetsForDevice LoadPresets(const std::string& deviceName, const std::string& humanName);

}  // namespace scanner
