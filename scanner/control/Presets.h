// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <sys/types.h>

#include <cstddef>
#include <ctime>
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

// A preset file larger than this is refused unread.
inline constexpr std::size_t kMaxPresetBytes = 1024 * 1024;

// The preset file as last read, read again only when FindPresetFile names another file or
// the file changed (its device, inode, size, or modification or change time), so that an
// Enter costs a stat. Only a regular file of at most kMaxPresetBytes is read; anything
// else is an error, without waiting on it.
class PresetFile {
public:
    // Parses the current file for the device; no file means no presets.
    PresetsForDevice load(const std::string& deviceName, const std::string& humanName);
    // How often the file was read, not only looked at.
    int reads() const noexcept { return m_reads; }

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Identity& other) const noexcept;
    };

    void read(const std::string& path);

    std::string m_path;  // empty while nothing is held
    Identity m_identity;
    std::string m_text;
    std::string m_error;  // why the file held could not be read, else empty
    int m_reads = 0;
};

// Reads and parses the preset file afresh; no file means no presets.
PresetsForDevice LoadPresets(const std::string& deviceName, const std::string& humanName);

}  // namespace scanner
