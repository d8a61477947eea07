// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/engine/FuzzPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/Identify.h"
#include "engine/ModelFile.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace fuzzing {

// Both pages are rendered on the first call, whichever is asked for, and live until the process
// ends, so callers may keep the reference.
const SmallPage& BillPage(bool colour) {
    static const SmallPage pages[2] = {
        [] {
            // Starts from the colour page's options and switches only colour off, so the two pages
            // share size, resolution and layout.
            synth::PageOptions o = synth::DefaultPageOptions(synth::StandardCurrency(), true);
            o.colour = false;
            o.denomination = 5;
            synth::Page p = synth::RenderBillPage(synth::StandardCurrency(), o);
            return SmallPage{p.width, p.height, p.resolution, false, std::move(p.pixels)};
        }(),
        [] {
            synth::PageOptions o = synth::DefaultPageOptions(synth::StandardCurrency(), true);
            o.denomination = 5;
            synth::Page p = synth::RenderBillPage(synth::StandardCurrency(), o);
            return SmallPage{p.width, p.height, p.resolution, true, std::move(p.pixels)};
        }(),
    };
    return pages[colour ? 1 : 0];
}

std::optional<engine::Currency> ReadModelBytes(const std::uint8_t* data, std::size_t size) {
    // fmemopen refuses an empty buffer; an empty file reads as no header all the same.
    static std::uint8_t none = 0;
    // The const_cast only satisfies fmemopen's signature: the stream is opened for reading and is
    // closed on return.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        size ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb") : fmemopen(&none, 1, "rb"), &std::fclose);
    if (!file) {
        std::perror("fmemopen");
        std::abort();
    }
    if (size == 0) std::fgetc(file.get());
    return engine::ReadCurrency(file.get()).currency;
}

void IdentifyOnCopy(const engine::Currency& currency, const std::uint8_t* pixels, std::size_t size, bool colour,
                    int resolution, int width, int height) {
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    // An empty page may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size > 0) std::memcpy(copy.get(), pixels, size);
    const engine::Identification r = engine::Identify(currency, {copy.get(), colour, resolution, width, height});
    if (r.status != engine::Status::Matched && r.status != engine::Status::FailedSizeCheck) std::abort();
    if (r.status == engine::Status::FailedSizeCheck && (r.confidence != 0 || r.chosen)) std::abort();
    // Matched with nothing chosen is allowed, but then confidence, id, side and orient must all be
    // zero.
    if (!r.chosen && (r.confidence != 0 || r.id != 0 || r.side != 0 || r.orient != 0)) std::abort();
}

}  // namespace fuzzing
