// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Both writers return 1 for success (also when there is nothing to write) and 0 for failure, a
// failed file operation included; no file exception leaves them.
//
// When the temporary file cannot be made or the destination cannot be opened or
// fails to take the image, fileError (if given) receives the system's error number; it is 0 after
// any other outcome.
int WriteBitonalTiff(const char* path, std::uint16_t width, std::uint16_t height, std::uint16_t xResolution,
                     std::uint16_t yResolution, int photometric, const std::uint8_t* data, int rowAlignment,
                     bool bottomUp, int* fileError = nullptr);
int WriteRgbTiff(const char* path, std::uint16_t width, std::uint16_t height, std::uint16_t xResolution,
                 std::uint16_t yResolution, const std::uint8_t* data, int rowAlignment, bool bottomUp,
                 int* fileError = nullptr);
