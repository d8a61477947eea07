// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/NotePage.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "synth/NoteDesign.h"
#include "synth/PageRendering.h"

namespace synth {
namespace {

// A note's face as the page writer takes one: each pixel dark by its luminance under the lamp.
class LitNote {
public:
    // Keeps a reference to the note, which must therefore outlive this object.
    LitNote(const NoteDesign& note, double brightness) : m_note(note), m_brightness(brightness) {}
    int Width() const { return m_note.Width(); }
    int Height() const { return m_note.Height(); }
    BillPixel At(int u, int v) const {
        const Rgb c = m_note.At(u, v);
        const auto lit = [this](std::uint8_t value) {
            // Capped before the narrowing cast, which would otherwise wrap: 200 at brightness 1.5
            // is 300 and becomes 255, not 44.
            return static_cast<std::uint8_t>(std::min(255L, std::lround(value * m_brightness)));
        };
        // Only the dark flag is judged under the lamp; the colour is handed on unlit. A grey of
        // 140 is light at brightness 1 but dark at 0.9, where it becomes 126.
        return {LineArtDark({lit(c.r), lit(c.g), lit(c.b)}), c};
    }

private:
    const NoteDesign& m_note;
    double m_brightness;
};

}  // namespace

PageOptions NoteStripOptions(const NoteFamily& family, bool colour, int allowance) {
    PageOptions o;
    o.colour = colour;
    o.resolution = colour ? 100 : 300;
    o.pageWidth = 850 * o.resolution / 100;
    // Sized by the tallest note so that one strip height serves every denomination. With a tallest
    // height of 323 and no allowance that is 373 hundredths: 1119 pixels at 300 dpi, 373 at 100.
    o.pageHeight = (family.TallestHeight() + allowance + 50) * o.resolution / 100;
    if (!family.denominations.empty()) o.denomination = family.denominations.front().id;
    return o;
}

// The options are checked before anything is built from them. The serial comes from the look, not
// from the options' seed, so the same worn note can be scanned under different noise.
Page RenderNotePage(const NoteFamily& family, const NoteLook& look, const PageOptions& options) {
    rendering::CheckOptions(options);
    const NoteDesign note(family, options.denomination, options.side, options.resolution, look);
    const LitNote lit(note, options.brightness);
    const rendering::Placement<LitNote> placement(lit, options);
    return rendering::PageWriter(options).Render([&](int x, int y) { return placement.At(x, y); });
}

Page RenderNotePicture(const NoteFamily& family, std::int32_t denomination, int side, const NoteLook& look,
                       int resolution, const PictureCrop& crop) {
    const NoteDesign note(family, denomination, side, resolution, look);
    // Crops are rounded to whole pixels edge by edge. A left crop of -0.1 inch at 100 dpi gives
    // left = -10, which widens the picture by 10 columns.
    const auto pixels = [resolution](double inches) { return static_cast<int>(std::lround(inches * resolution)); };
    const int left = pixels(crop.left), top = pixels(crop.top);
    const int width = note.Width() - left - pixels(crop.right), height = note.Height() - top - pixels(crop.bottom);
    // Must come before the buffer is sized, where a negative height would turn into a huge
    // unsigned count.
    if (width <= 0 || height <= 0) throw std::invalid_argument("the crop leaves nothing of the note");
    Page page;
    page.width = width;
    page.height = height;
    page.resolution = resolution;
    page.colour = true;
    // BytesPerRow() reads width and colour, so both are set first. The white fill is what remains
    // wherever the loop skips a pixel.
    page.pixels.assign(page.BytesPerRow() * static_cast<std::size_t>(height), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int u = x + left, v = y + top;
            // A negative crop reaches beyond the paper, where At() is not defined.
            if (u < 0 || v < 0 || u >= note.Width() || v >= note.Height()) continue;
            const Rgb c = note.At(u, v);
            std::uint8_t* p =
                &page.pixels[static_cast<std::size_t>(y) * page.BytesPerRow() + static_cast<std::size_t>(x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    return page;
}

}  // namespace synth
