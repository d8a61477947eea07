#pragma once

#include <cstdint>

#include "imagefile/ImageBuffer.h"

// Bits per pixel of a directory (8-bit palette counts as 24); 0 when the file cannot be opened.
int GetTiffBitsPerPixel(const char* path, int directory);

// Both readers return 1 for success and 0 for failure, a failed file operation included; no file
// exception leaves them. The buffer comes from allocate and
// belongs to the caller, also after a failure that got as far as allocating it.
int ReadBitonalTiff(const char* path, int directory, std::int16_t* width, std::int16_t* height,
                    std::int16_t* xResolution, std::int16_t* yResolution, int* minIsBlack, std::uint8_t** buffer,
                    int rowAlignment, ImageAllocator allocate);
int ReadRgbTiff(const char* path, int directory, std::int16_t* width, std::int16_t* height, std::int16_t* xResolution,
                std::int16_t* yResolution, std::uint8_t** buffer, int rowAlignment, ImageAllocator allocate);
