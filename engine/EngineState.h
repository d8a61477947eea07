// The engine's process-wide state: one currency's parameters, its reference records and
// the dark-pixel table. LoadModels and FreeModels write it; identification only reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The largest grid (gridwidth x gridheight cells) any buffer of the engine holds.
inline constexpr int kMaxGridCells = 1000;

struct EngineParams {
    std::int16_t billwidth = 0;   // hundredths of an inch, always a magnitude
    std::int16_t billheight = 0;  // hundredths of an inch
    std::int16_t corners = 0;     // 1: only corner 0 is matched; else how many must agree
    std::int16_t gridwidth = 0;   // cells across one corner grid
    std::int16_t gridheight = 0;  // cells down one corner grid
    std::int16_t colour = 0;      // non-zero: colour scans, colour part in mismatches
    std::int16_t threshold = 0;   // read signed, used as unsigned 16-bit
    int sizecheck = 0;            // 0 when the file's width was negative
    std::uint32_t maxmismatch = 0;

    bool operator==(const EngineParams&) const = default;
};

// The values in force when no valid header was read: those of the header
// "9354 582 232 4 10 10 0 33", so the size check is on (the width is positive).
void ApplyDefaultParams(EngineParams& params);
std::uint32_t ComputeMaxMismatch(const EngineParams& params);

// Entry v is the number of one bits in v, that is the dark pixels of a page byte.
using DarkPixelCount = std::array<std::uint8_t, 256>;
DarkPixelCount MakeDarkPixelCount();

struct BillModel {
    const BillModel* next = nullptr;
    std::int32_t id = 0;
    std::int16_t red = -1, green = -1, blue = -1;
    std::uint8_t corner = 0, side = 0, orient = 0;
    const std::uint8_t* grid = nullptr;  // gridheight rows of gridwidth cells
};

// The loaded records in file order. They are chained through `next` as a list, but live
// in one block (and their grids in another) so a matching pass streams through memory.
class ModelList {
public:
    ModelList() = default;
    ModelList(const ModelList&) = delete;
    ModelList& operator=(const ModelList&) = delete;
    ModelList(ModelList&&) noexcept = default;
    ModelList& operator=(ModelList&&) noexcept = default;

    // Appends a copy of the record's fields and of grid; links are made by Seal().
    void Append(const BillModel& fields, std::span<const std::uint8_t> grid);
    // Fixes the `next` chain and the grid pointers; call once all records are in.
    void Seal();
    void Clear();

    const BillModel* Head() const { return records_.empty() ? nullptr : records_.data(); }
    bool Empty() const { return records_.empty(); }
    std::size_t Size() const { return records_.size(); }
    std::size_t GridSize() const { return gridSize_; }

private:
    std::vector<BillModel> records_;
    std::vector<std::uint8_t> grids_;
    std::size_t gridSize_ = 0;
};

struct EngineState {
    EngineParams params;     // all zero at start-up
    DarkPixelCount darkPixelCount{};  // zero until the first LoadModels
    ModelList models;
};

// The single process-wide instance. Only the model-file functions change it.
const EngineState& CurrentEngineState();
EngineState& MutableEngineState();
