/*
 * Satisfies the image file interface without touching a file. The int functions answer 0 and leave
 * their output pointers alone, so LoadScanFile sees a depth that is neither 1 nor 24 and returns
 * nothing.
 */
#include "imagefile/ImageFile.h"

std::string MakeTempFileName() { return {}; }
int GetTiffBitsPerPixel(const char*, int) { return 0; }
int ReadBitonalTiff(const char*, int, std::int16_t*, std::int16_t*, std::int16_t*, std::int16_t*, int*,
                    std::uint8_t**, int, ImageAllocator) { return 0; }
int ReadRgbTiff(const char*, int, std::int16_t*, std::int16_t*, std::int16_t*, std::int16_t*,
                std::uint8_t**, int, ImageAllocator) { return 0; }
int WriteBitonalTiff(const char*, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t, int,
                     const std::uint8_t*, int, bool) { return 0; }
int WriteRgbTiff(const char*, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                 const std::uint8_t*, int, bool) { return 0; }
