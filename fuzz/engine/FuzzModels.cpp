// SPDX-License-Identifier: GPL-3.0-or-later
// Model files of any content: loading keeps to the file, and identification with
// whatever was loaded keeps to the page.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/Currency.h"
#include "fuzz/engine/FuzzPages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::Currency> loaded = fuzzing::ReadModelBytes(data, size);
    // What the dialog is left with after such a file: the defaults and no records.
    if (!loaded) loaded = engine::Currency{engine::DefaultParams(), engine::MakeDarkPixelCount(), {}};
    const int cells = engine::GridCells(loaded->params);
    if (cells == 0) __builtin_trap();
    for (const engine::Record& r : loaded->records)
        if (r.grid.size() != static_cast<std::size_t>(cells)) __builtin_trap();
    for (bool isColour : {false, true}) {
        const fuzzing::SmallPage& page = fuzzing::BillPage(isColour);
        fuzzing::IdentifyOnCopy(*loaded, page.pixels.data(), page.pixels.size(), page.colour, page.resolution,
                                page.width, page.height);
    }
    return 0;
}
