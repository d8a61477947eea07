#include "modelmaking/BillExtent.h"

#include <cstring>

#include "engine/BillEdges.h"
#include "engine/Currency.h"
#include "engine/PagePreparation.h"

namespace modelmaking {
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

BitonalPage PreparePage(const imagefile::ScanImageData& scan) {
    BitonalPage page;
    page.width = scan.width > 0 ? scan.width : 0;
    page.height = scan.height > 0 ? scan.height : 0;
    page.resolution = scan.resolution;
    const std::size_t bytes = static_cast<std::size_t>(engine::BytesPerRow(page.width)) * page.height;
    page.bits.assign(bytes, 0);
    if (bytes == 0) return page;
    if (scan.isColour())
        engine::ConvertRgbToBitonal(scan.buffer.get(), page.bits.data(), page.width, page.height);
    else
        std::memcpy(page.bits.data(), scan.buffer.get(), bytes);
    const engine::DarkPixelCount dark = engine::MakeDarkPixelCount();
    const engine::PageView view = page.View();
    if (engine::HasDarkMargins(view, dark)) engine::ClearDarkMargins(view, dark);
    return page;
}

std::optional<BillExtent> FindBillExtent(BitonalPage& page) {
    const int needed = page.resolution / 8;
    if (needed <= 0 || page.width <= 0 || page.height <= 0) return std::nullopt;
    const engine::PageView view = page.View();
    const engine::DarkPixelCount dark = engine::MakeDarkPixelCount();
    // The spans start as the whole page and shrink to the bill found; a second round
    // judges each line against the bill's own width or height, as the engine does.
    int left = 0, right = page.width - 1, top = 0, bottom = page.height - 1;
    for (int round = 0; round < 2; ++round) {
        const auto rowMeets = [&](int row) {
            return engine::CountDarkInRow(view, dark, row, left, right + 1) >= (right + 1 - left) / 8;
        };
        const std::optional<int> t = FirstBand(0, page.height, 1, needed, rowMeets);
        const std::optional<int> b = FirstBand(0, page.height, -1, needed, rowMeets);
        if (!t || !b || *b <= *t) return std::nullopt;
        top = *t;
        bottom = *b;
        const auto columnMeets = [&](int column) {
            return engine::CountDarkInColumn(view, column, top, bottom) >= (bottom + 1 - top) / 8;
        };
        const std::optional<int> l = FirstBand(0, page.width, 1, needed, columnMeets);
        const std::optional<int> r = FirstBand(0, page.width, -1, needed, columnMeets);
        if (!l || !r || *r <= *l) return std::nullopt;
        left = *l;
        right = *r;
    }
    return BillExtent{left, top, right, bottom};
}

}  // namespace modelmaking
