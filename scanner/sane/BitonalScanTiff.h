// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan file's 1-bit form: one uncompressed strip. The file is read once, by the
// host, a moment after it is written, so coding it (Group 4) would only cost time.

#include "platform/File.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scanner {

// Opens the empty file that MakeTempFileName made, for writing under an exclusive
// lock; throws platform::FileException.
platform::File OpenNewScanFile(const std::string& path);

// The bytes before the first row; the rows follow them directly.
std::vector<std::uint8_t> BitonalScanTiffHeader(std::uint16_t width, std::uint16_t height, std::uint16_t dpi);

// rows: height packed rows of (width + 7) / 8 bytes, set bit = black, written with
// photometric WhiteIsZero and the resolution in dots per inch. false, with the reason
// in error, when the file cannot be written.
bool WriteBitonalScanTiff(const std::string& path, std::uint16_t width, std::uint16_t height, std::uint16_t dpi,
                          const std::uint8_t* rows, std::string& error);

}  // namespace scanner
