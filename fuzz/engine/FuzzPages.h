// Small pages and a private temporary folder shared by the engine's fuzz targets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

struct SmallPage {
    int width, height, resolution;
    bool colour;
    std::vector<std::uint8_t> pixels;  // exactly the bytes the dimensions need
};

// A bill of the engine's default size at 100 dpi on a page of the scanner's shape.
const SmallPage& BillPage(bool colour);

// Writes the bytes as a model file in a private temporary folder, loads it and deletes
// it again; returns what LoadModels returned, or -2 when the file could not be written.
// The folder goes when the process exits.
int LoadModelBytes(const std::uint8_t* data, std::size_t size, int& colour, int& height, int& width);

// Runs one identification on a fresh copy of the page, so that ASan sees a buffer of
// exactly the page's size, and stops the run on a status the engine may never return.
void IdentifyOnCopy(const std::uint8_t* pixels, std::size_t size, bool colour, int resolution, int width, int height);

}  // namespace fuzzing
