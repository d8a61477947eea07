// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace imagefile {

// The source rows of a writer: height rows stride bytes apart, taken last row first when bottomUp.
struct SourceRows {
    const std::uint8_t* first;
    std::int64_t step;

    SourceRows(const std::uint8_t* data, std::uint32_t height, std::uint32_t stride, bool bottomUp)
        : first(bottomUp ? data + static_cast<std::int64_t>(height - 1) * stride : data),
          step(bottomUp ? -static_cast<std::int64_t>(stride) : static_cast<std::int64_t>(stride)) {}

    // The image's row y, counted from the top.
    const std::uint8_t* row(std::uint32_t y) const { return first + step * static_cast<std::int64_t>(y); }
};

// An empty image leaves no file behind.
void RemoveFileIfPresent(const char* path);

}  // namespace imagefile
