// Model files: a text header line, then binary reference records to the end of the file.
#pragma once

#include <cstdio>

#include "engine/EngineState.h"

inline constexpr int kModelTag = 9354;
inline constexpr int kLoadOutOfMemory = 80;
inline constexpr int kPageOutOfMemory = 50;

int LoadModels(const char* folder, const char* fileName, int* colourOut, int* heightOut, int* widthOut);
void FreeModels();

// Reads the header into params; false when it is not a valid header.
bool ReadModelHeader(std::FILE* file, EngineParams& params);
bool ReadModelHeader(std::FILE* file);
// Reads complete records until the file ends; a record cut short is dropped.
ModelList ReadModelRecords(std::FILE* file, int gridCells);
ModelList ReadModelRecords(std::FILE* file);
void BuildBitTables();

[[noreturn]] void FatalExit(int status, const char* message);
