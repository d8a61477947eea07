// The recognition engine's entry points for the dialog and the tools.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/ModelFile.h"

// Returns 0 when the currency's model file gave at least one record, -1 otherwise;
// the three outputs are set on every call (from the header or from the defaults).
int LoadModels(const char* folder, const char* fileName, int* colourOut, int* heightOut, int* widthOut);
void FreeModels();

// What one identification measured, for tools that show their working.
struct SampleTrace {
    int corner = 0;
    int red = -1, green = -1, blue = -1;
    std::vector<std::uint8_t> grid;  // gridheight rows of gridwidth cells; empty when not sampled
};

struct IdentifyTrace {
    BillRegion region;
    bool sampled = false;  // false when the size check failed and no grid was taken
    std::array<SampleTrace, 4> samples;  // top-left, top-right, bottom-right, bottom-left
};

// Names the bill in the top-left corner of one scan. Returns 0 (matched; confidence 0
// means not identified) or -1 (the bill box failed the size check). A 1-bit image comes
// back with its dark margins cleared.
int IdentifyBill(std::uint8_t* image, int isColour, int resolution, int width, int height,
                 std::int32_t* id, std::int32_t* side, std::int32_t* orient, std::int32_t* confidence);
int IdentifyBill(std::uint8_t* image, int isColour, int resolution, int width, int height,
                 std::int32_t* id, std::int32_t* side, std::int32_t* orient, std::int32_t* confidence,
                 IdentifyTrace* trace);
