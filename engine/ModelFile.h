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
    PathTooLong,  // PATH_MAX bytes or more with the terminating zero: the system's limit
    CannotOpen,
    NotRegularFile,  // a FIFO, device or folder: refused without waiting on it
    BadHeader,       // not eight numbers, the wrong tag, or a grid outside 1..kMaxGridCells cells
    TooManyRecords,  // more than kMaxModelRecords
    OutOfMemory,
};

// Far more than any currency holds (the benches load 100,080), yet small enough that a
// huge or endless file is refused before its records take the memory.
inline constexpr std::size_t kMaxModelRecords = 1'000'000;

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

// The bytes of a model file: the header line and the records; nothing for a record whose
// grid does not have the header's number of cells.
std::optional<std::string> EncodeModelFile(const ModelHeader& header, std::span<const Record> records);
// Writes them to `path`; false on an I/O error or when they cannot be encoded.
bool WriteModelFile(const std::string& path, const ModelHeader& header, std::span<const Record> records);

}  // namespace engine
