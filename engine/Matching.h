// Naming the denomination from the four corner samples.
#pragma once

#include <cstdint>

#include "engine/EngineState.h"
#include "engine/EngineTypes.h"

void MatchCorners(const CornerSample* samples, const BillModel* models, const EngineParams& params,
                  std::int32_t* id, std::int32_t* side, std::int32_t* orient, std::int32_t* confidence);
void MatchCorners(const CornerSample* samples, const BillModel* models, std::int32_t* id, std::int32_t* side,
                  std::int32_t* orient, std::int32_t* confidence);
