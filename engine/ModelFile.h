// Model files: a text header line, then binary reference records to the end of the file.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "engine/Currency.h"

namespace engine {

inline constexpr int kModelTag = 9354;

enum class LoadFailure {
    None,
    PathTooLong,  // 260 bytes or more with the terminating zero
    CannotOpen,
    BadHeader,  // not eight numbers, the wrong tag, or a grid outside 1..kMaxGridCells cells
    OutOfMemory,
};

const char* Describe(LoadFailure failure);

// A currency exactly when failure is None; it may hold no record (a file of a header
// alone, or whose first record is cut short).
struct LoadedCurrency {
    std::optional<Currency> currency;
    LoadFailure failure = LoadFailure::None;
};

// The folder, a slash unless it ends in one, and the file name; either may be null.
std::string ModelPath(const char* folder, const char* fileName);

LoadedCurrency LoadCurrency(const std::string& path);
// The same from an open stream, read to its end. A record cut short is dropped.
LoadedCurrency ReadCurrency(std::FILE* file);

// Writes the header line and the records; false on an I/O error or a record whose grid
// does not have the header's number of cells.
bool WriteModelFile(const std::string& path, const ModelHeader& header, std::span<const Record> records);

}  // namespace engine
