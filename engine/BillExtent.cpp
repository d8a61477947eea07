// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BillExtent.h"

#include "engine/BillEdges.h"
#include "engine/Currency.h"

namespace engine {
namespace {

// The engine's rule: a line is dark enough when an eighth of its span is dark, and an
// edge is the first line of a band an eighth of an inch deep of such lines.
template <class Meets>
std::optional<int> FirstBand(int first, int end, int step, int needed, Meets meets) {
    int run = 0;
    for (int line = step > 0 ? first : end - 1; line >= first && line < end; line += step) {
        if (!meets(line)) {
            run = 0;
        } else if (++run == needed) {
            return line - step * (needed - 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<BillExtent> FindBillExtent(const PageView& view, int width, int resolution) {
    const int needed = resolution / 8;
    if (needed <= 0 || width <= 0 || view.height <= 0) return std::nullopt;
    const DarkPixelCount dark = MakeDarkPixelCount();
    // The spans start as the whole page and shrink to the bill found; a second round
    // judges each line against the bill's own width or height, as the engine does.
    int left = 0, right = width - 1, top = 0, bottom = view.height - 1;
    for (int round = 0; round < 2; ++round) {
        const auto rowMeets = [&](int row) {
            return CountDarkInRow(view, dark, row, left, right + 1) >= (right + 1 - left) / 8;
        };
        const std::optional<int> t = FirstBand(0, view.height, 1, needed, rowMeets);
        const std::optional<int> b = FirstBand(0, view.height, -1, needed, rowMeets);
        if (!t || !b || *b <= *t) return std::nullopt;
        top = *t;
        bottom = *b;
        const auto columnMeets = [&](int column) {
            return CountDarkInColumn(view, column, top, bottom) >= (bottom + 1 - top) / 8;
        };
        const std::optional<int> l = FirstBand(0, width, 1, needed, columnMeets);
        const std::optional<int> r = FirstBand(0, width, -1, needed, columnMeets);
        if (!l || !r || *r <= *l) return std::nullopt;
        left = *l;
        right = *r;
    }
    return BillExtent{left, top, right, bottom};
}

}  // namespace engine
