// SPDX-License-Identifier: GPL-3.0-or-later
// Where the bill lies on a page, found by the engine's own rule for an edge but searched
// from the page's edges inward, so the answer does not depend on the size a model states.
#pragma once

#include <optional>

#include "engine/EngineTypes.h"

namespace engine {

// Pixel lines of the outermost edges found; right and bottom are the last dark lines.
struct BillExtent {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// On a bitonal page of `width` pixels whose lid margins are cleared. Nothing when no
// edge is found on some side: an empty glass, or marks too faint or too small to be a bill.
std::optional<BillExtent> FindBillExtent(const PageView& page, int width, int resolution);

}  // namespace engine
