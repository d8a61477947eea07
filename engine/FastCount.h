// Word-at-a-time versions of the engine's dark-pixel counts. They give the numbers the
// byte-by-byte table walks give whenever the table is the plain bit count, which is what
// BuildBitTables always makes; callers check that once and keep the table walk otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/EngineState.h"

bool IsStandardCount(const DarkPixelCount& dark);

// One bits in bytes [p, p + n).
int CountBitsInBytes(const std::uint8_t* p, int n);

// Whether the processor runs the column counts below.
bool HaveWideColumnCounts();

// Adds, for each of the 64 pixel columns of the 8 bytes from p, its dark pixels in `rows`
// rows `stride` bytes apart to counts[c]. Only when HaveWideColumnCounts().
void AddColumnCounts64(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int* counts);

// Adds, for each of the 256 pixel columns of the 32 bytes from p, its dark pixels in
// `rows` rows `stride` bytes apart; column c's count goes to counts[32 * (c & 7) + (c >> 3)].
// Only when HaveWideColumnCounts().
void AddColumnCounts256(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int* counts);

// Dark bytes (7 or 8 one bits) among the 30 bytes from leftStart and the 30 from
// rightStart of every row of a page. Reads two bytes past the left band and two before
// the right one, so rows must hold leftStart + 32 bytes and rightStart must be 2 or more.
std::uint32_t CountDarkBandBytes(const std::uint8_t* bits, int bytesPerRow, int height, int leftStart,
                                 int rightStart);

// Dark pixels of each cell of a grid of cells of `cell` pixels (1 to 57) whose top-left
// pixel is (x, y), for a grid wholly inside the page; 16-bit counters, as the grid's.
void CountGridCells(const std::uint8_t* bits, int bytesPerRow, int height, int x, int y, int cell, int gridwidth,
                    int gridheight, std::uint16_t* counts);
