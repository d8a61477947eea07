// SPDX-License-Identifier: GPL-3.0-or-later
// Model files: a text header line, then binary reference records to the end of the file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Currency.h"

namespace engine {

inline constexpr int kModelTag = 9354;

enum class LoadFailure {
    None,
    PathTooLong,  // PATH_MAX bytes or more with the terminating zero: the system's limit
    CannotOpen,
    NotRegularFile,         // a FIFO, device or folder: refused without waiting on it
    BadHeader,              // not eight numbers, the wrong tag, or a grid of more than kMaxGridCells cells
    HeaderValueOutOfRange,  // a number of the header outside its field's range (see HeaderField)
    TooManyRecords,         // more than kMaxModelRecords
    OutOfMemory,
};

// Far more than any currency holds (the benches load 100,080), yet small enough that a
// huge or endless file is refused before its records take the memory.
inline constexpr std::size_t kMaxModelRecords = 1'000'000;

const char* Describe(LoadFailure failure);

// The header's fields, in their order, for naming the one out of range. Their ranges: the
// tag 9354; the bill width -32767 to 32767 but not 0 (negative: no size check); the bill
// height 1 to 32767; corners 1 to 4; the grid's width and height 1 to kMaxGridCells; the
// colour and the threshold any 16-bit number (the threshold is used as unsigned).
enum class HeaderField { None, Tag, BillWidth, BillHeight, Corners, GridWidth, GridHeight, Colour, Threshold };
const char* Describe(HeaderField field);

// The SHA-256 of a model file's bytes, which ties a feature file to its model.
using ModelDigest = std::array<std::uint8_t, 32>;
ModelDigest DigestOf(std::string_view bytes);

// A currency exactly when failure is None; it may hold no record (a file of a header
// alone, or whose first record is cut short).
struct LoadedCurrency {
    std::optional<Currency> currency;
    LoadFailure failure = LoadFailure::None;
    HeaderField badField = HeaderField::None;  // with HeaderValueOutOfRange
    bool cutShort = false;                     // the file ends inside a record, which was dropped
    ModelDigest digest{};                      // of the bytes loaded (LoadCurrency only; all zero otherwise)
};

// The folder, a slash unless it ends in one, and the file name; either may be null.
std::string ModelPath(const char* folder, const char* fileName);

LoadedCurrency LoadCurrency(const std::string& path);
// The same from an open stream, read to its end. A record cut short is dropped (and said).
LoadedCurrency ReadCurrency(std::FILE* file);

// The bytes of a model file: the header line and the records; nothing for a record whose
// grid does not have the header's number of cells.
std::optional<std::string> EncodeModelFile(const ModelHeader& header, std::span<const Record> records);
// Writes them to `path`; false on an I/O error or when they cannot be encoded.
bool WriteModelFile(const std::string& path, const ModelHeader& header, std::span<const Record> records);

}  // namespace engine
