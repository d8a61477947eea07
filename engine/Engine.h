// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's way into the engine: C-style calls over one process-wide currency. Tools,
// tests and benchmarks use the values of Currency.h and Identify.h instead.
#pragma once

#include <cstdint>

#include "engine/Currency.h"
#include "engine/ModelFile.h"

inline constexpr int kLoadOutOfMemory = 80;
inline constexpr int kPageOutOfMemory = 50;

// Returns 0 when the currency holds at least one record afterwards, -1 otherwise; the
// three outputs are set on every call (from the header or from the defaults). A file that
// cannot be read puts the defaults in force and leaves the records alone.
int LoadModels(const char* folder, const char* fileName, int* colourOut, int* heightOut, int* widthOut);
// Why the last LoadModels could not read its file; None when it read it, records or not.
engine::LoadFailure LastLoadFailure();
// Drops the records; the parameters stay.
void FreeModels();

// Names the bill in the top-left corner of one scan. Returns 0 (matched; confidence 0
// means not identified) or -1 (the bill box failed the size check); id, side and orient
// are written only when a record was chosen. A 1-bit image comes back with its dark
// margins cleared.
int IdentifyBill(std::uint8_t* image, int isColour, int resolution, int width, int height, std::int32_t* id,
                 std::int32_t* side, std::int32_t* orient, std::int32_t* confidence);

// Writes the message, if any, and a line feed to standard error and ends the process.
[[noreturn]] void FatalExit(int status, const char* message);

// The currency the calls above keep, for checking what they did.
const engine::Currency& CurrentCurrency();
// The digest of the model file LoadModels last read (all zero when it read none).
const engine::ModelDigest& CurrentModelDigest();
