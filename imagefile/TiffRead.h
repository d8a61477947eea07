// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "imagefile/ImageBuffer.h"

// The most decoded bytes a reader allocates for one image: well above a whole A4 glass at 600 dpi
// in colour (105 MB), far below what a small compressed file can claim to hold.
constexpr int kMaxDecodedImageBytes = 256 * 1024 * 1024;

// Bits per pixel of a directory (8-bit palette counts as 24); 0 when the file cannot be opened.
int GetTiffBitsPerPixel(const char* path, int directory);

// Both readers return 1 for success and 0 for failure, a failed file operation included; no file
// exception leaves them. A file that is not a regular file, an image larger than
// kMaxDecodedImageBytes once decoded and strip offsets that do not cover every strip are refused
// before anything is allocated. The buffer comes from allocate and
// belongs to the caller, also after a failure that got as far as allocating it.
int ReadBitonalTiff(const char* path, int directory, std::int16_t* width, std::int16_t* height,
                    std::int16_t* xResolution, std::int16_t* yResolution, int* minIsBlack, std::uint8_t** buffer,
                    int rowAlignment, ImageAllocator allocate);
int ReadRgbTiff(const char* path, int directory, std::int16_t* width, std::int16_t* height, std::int16_t* xResolution,
                std::int16_t* yResolution, std::uint8_t** buffer, int rowAlignment, ImageAllocator allocate);
