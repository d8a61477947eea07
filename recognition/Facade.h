// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's way into both looks, beside the engine's C-style calls (engine/Engine.h):
// the features of the process-wide currency, and identification through both stages.
#pragma once

#include <cstdint>

// Loads the .ezf beside folder/fileName (the currency's .ezm) for the process-wide
// currency, which LoadModels loaded first: a feature file made with another model is refused. Returns 1 when features
// were loaded, 0 when there are none, -1 when the file is there but could not be used (the reason goes to standard
// error); in the last two cases identification uses the corners alone.
int LoadFeatureModels(const char* folder, const char* fileName);
void FreeFeatureModels();

// As IdentifyBill, through both stages; stage is set to 0 (corners) or 1 (features).
int RecognizeBill(std::uint8_t* image, int isColour, int resolution, int width, int height, std::int32_t* id,
                  std::int32_t* side, std::int32_t* orient, std::int32_t* confidence, int* stage);
