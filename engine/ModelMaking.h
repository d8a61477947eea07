// Making a currency's model file from scans whose denomination is known.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ModelHeader {
    std::int16_t billwidth = 582;  // negative: the size check is off for this currency
    std::int16_t billheight = 232;
    std::int16_t corners = 4;
    std::int16_t gridwidth = 10;
    std::int16_t gridheight = 10;
    std::int16_t colour = 0;
    std::int16_t threshold = 33;
};

struct ModelRecord {
    std::int32_t id = 0;
    std::int16_t red = -1, green = -1, blue = -1;
    std::uint8_t corner = 0, side = 0, orient = 0;
    std::vector<std::uint8_t> grid;  // gridwidth * gridheight cells
};

// Measures the four corners of the bill on one page exactly as identification would with
// these parameters, and labels them. Empty when the bill box fails the size check or
// the header's grid is outside 1..1000 cells. A 1-bit image has its dark margins cleared.
// The loaded currency is left untouched.
std::optional<std::array<ModelRecord, 4>> MakeModelRecords(const ModelHeader& header, std::uint8_t* image,
                                                           int isColour, int resolution, int width, int height,
                                                           std::int32_t id, std::uint8_t side, std::uint8_t orient);

// Writes the header line and the records; false on an I/O error or a record whose grid
// does not have the header's number of cells.
bool WriteModelFile(const std::string& path, const ModelHeader& header, std::span<const ModelRecord> records);
