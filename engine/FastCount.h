// SPDX-License-Identifier: GPL-3.0-or-later
// Word-at-a-time versions of the engine's dark-pixel counts. They give the numbers the
// byte-by-byte table walks give whenever the table is the plain bit count, which is what
// every loaded or made currency has; callers check that once and keep the table walk otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Currency.h"

namespace engine {

bool IsStandardCount(const DarkPixelCount& dark);

// One bits in bytes [p, p + n).
int CountBitsInBytes(const std::uint8_t* p, int n);

// Whether the processor runs 256-bit integer vectors: the one check behind every kernel
// of the engine, answered once.
bool HaveAvx2();

// A pixel is dark when its three bytes add up to less than this.
inline constexpr int kLightSum = 574;

// Page bytes for the leading multiple of 32 pixels of one row of RGB pixels, as
// ConvertRgbToBitonal writes them; returns how many pixels it did, 0 without HaveAvx2().
int ConvertRgbBlocks(const std::uint8_t* px, int width, std::uint8_t* out);

// Adds, for each of the 32 pixel columns of the 4 bytes from p, its dark pixels in `rows`
// rows (at most 255) `stride` bytes apart to byte lanes[8i + k], column k of byte i.
// Only when HaveAvx2().
void AddColumnCounts32(const std::uint8_t* p, std::ptrdiff_t stride, int rows, std::uint8_t* lanes);

// Adds, for each of the 64 pixel columns of the 8 bytes from p, its dark pixels in `rows`
// rows `stride` bytes apart to counts[c]. Only when HaveAvx2().
void AddColumnCounts64(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int* counts);

// Adds, for each of the 256 pixel columns of the 32 bytes from p, its dark pixels in
// `rows` rows `stride` bytes apart; column c's count goes to counts[32 * (c & 7) + (c >> 3)].
// Only when HaveAvx2().
void AddColumnCounts256(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int* counts);

// Adds, for each of the 32 * vectors bytes from p (vectors 1 or 2), the rows among `rows`
// rows `stride` bytes apart in which it holds a dark pixel to occupied[i]: a bound on the
// dark count of each of its eight columns. Only when HaveAvx2().
void AddOccupiedRows(const std::uint8_t* p, std::ptrdiff_t stride, int rows, int vectors, int* occupied);

// Dark bytes (7 or 8 one bits) among the 30 bytes from leftStart and the 30 from
// rightStart of every row of a page. Reads two bytes past the left band and two before
// the right one, so rows must hold leftStart + 32 bytes and rightStart must be 2 or more.
std::uint32_t CountDarkBandBytes(const std::uint8_t* bits, int bytesPerRow, int height, int leftStart, int rightStart);

// Dark pixels of each cell of a grid of cells of `cell` pixels (1 to 57) whose top-left
// pixel is (x, y), for a grid wholly inside the page; 16-bit counters, as the grid's.
void CountGridCells(const std::uint8_t* bits, int bytesPerRow, int height, int x, int y, int cell, int gridwidth,
                    int gridheight, std::uint16_t* counts);

}  // namespace engine
