// Model files of any content: loading keeps to the file, and identification with
// whatever was loaded keeps to the page.
#include <cstddef>
#include <cstdint>

#include "engine/Engine.h"
#include "fuzz/engine/FuzzPages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int colour = -1, height = -1, width = -1;
    int loaded = fuzzing::LoadModelBytes(data, size, colour, height, width);
    if (loaded == -2) return 0;
    if (loaded != 0 && loaded != -1) __builtin_trap();
    if (colour != 0 && colour != 1) __builtin_trap();
    for (bool isColour : {false, true}) {
        const fuzzing::SmallPage& page = fuzzing::BillPage(isColour);
        fuzzing::IdentifyOnCopy(page.pixels.data(), page.pixels.size(), page.colour, page.resolution, page.width,
                                page.height);
    }
    FreeModels();
    return 0;
}
