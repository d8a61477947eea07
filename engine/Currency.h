// SPDX-License-Identifier: GPL-3.0-or-later
// One currency as the engine knows it: its recognition parameters, the dark-pixel table
// and its reference records. Loaded from a model file (ModelFile.h) or made in memory;
// identification only reads it, so one Currency may serve several threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The largest grid (gridwidth x gridheight cells) a currency may have.
inline constexpr int kMaxGridCells = 1000;

// The header line of a model file as written: a negative width turns the size check off.
struct ModelHeader {
    std::int16_t billwidth = 582;  // hundredths of an inch
    std::int16_t billheight = 232;
    std::int16_t corners = 4;
    std::int16_t gridwidth = 10;
    std::int16_t gridheight = 10;
    std::int16_t colour = 0;
    std::int16_t threshold = 33;
};

struct Params {
    std::int16_t billwidth = 0;   // hundredths of an inch, always a magnitude
    std::int16_t billheight = 0;  // hundredths of an inch
    std::int16_t corners = 0;     // 1: only corner 0 is matched; else how many must agree
    std::int16_t gridwidth = 0;   // cells across one corner grid
    std::int16_t gridheight = 0;  // cells down one corner grid
    std::int16_t colour = 0;      // non-zero: colour scans, colour part in mismatches
    std::int16_t threshold = 0;   // read signed, used as unsigned 16-bit
    int sizecheck = 0;            // 0 when the header's width was negative
    std::uint32_t maxmismatch = 0;

    bool operator==(const Params&) const = default;
};

// The one reading of a header's values, maxmismatch included.
Params ParamsFrom(const ModelHeader& header);
// Those of the header "9354 582 232 4 10 10 0 33", in force when no valid header was read.
inline Params DefaultParams() { return ParamsFrom(ModelHeader{}); }
std::uint32_t ComputeMaxMismatch(const Params& params);
// Cells of one corner grid, or 0 when the grid is empty or larger than kMaxGridCells.
int GridCells(const Params& params);

// Entry v is the number of one bits in v, that is the dark pixels of a page byte.
using DarkPixelCount = std::array<std::uint8_t, 256>;
DarkPixelCount MakeDarkPixelCount();

// One corner of one bill: a reference view in a model file, or what identification and
// model making measured on a page (whose id, side and orient are then 0 or the label).
struct Record {
    std::int32_t id = 0;
    std::int16_t red = -1, green = -1, blue = -1;  // -1: not measured
    std::uint8_t corner = 0, side = 0, orient = 0;
    std::vector<std::uint8_t> grid;  // gridheight rows of gridwidth cells

    bool operator==(const Record&) const = default;
};

// A default Currency is the state before anything is loaded: zero parameters and a zero
// table, with which nothing is ever named.
struct Currency {
    Params params;
    DarkPixelCount darkPixelCount{};
    std::vector<Record> records;  // in file order, which decides ties in matching
};

// The currency of this header and these records; nothing when the header's grid has no
// cells or more than kMaxGridCells, or a record's grid has another number of cells.
std::optional<Currency> MakeCurrency(const ModelHeader& header, std::vector<Record> records);

}  // namespace engine
