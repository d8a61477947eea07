// Word-at-a-time versions of the engine's dark-pixel counts. They give the numbers the
// byte-by-byte table walks give whenever the table is the plain bit count, which is what
// BuildBitTables always makes; callers check that once and keep the table walk otherwise.
#pragma once

#include <cstdint>

#include "engine/EngineState.h"

bool IsStandardCount(const DarkPixelCount& dark);

// One bits in bytes [p, p + n).
int CountBitsInBytes(const std::uint8_t* p, int n);

// Dark bytes (7 or 8 one bits) among the 30 bytes from leftStart and the 30 from
// rightStart of every row of a page. Reads two bytes past the left band and two before
// the right one, so rows must hold leftStart + 32 bytes and rightStart must be 2 or more.
std::uint32_t CountDarkBandBytes(const std::uint8_t* bits, int bytesPerRow, int height, int leftStart,
                                 int rightStart);

// Dark pixels of each cell of a grid of cells of `cell` pixels (1 to 57) whose top-left
// pixel is (x, y), for a grid wholly inside the page; 16-bit counters, as the grid's.
void CountGridCells(const std::uint8_t* bits, int bytesPerRow, int height, int x, int y, int cell, int gridwidth,
                    int gridheight, std::uint16_t* counts);
