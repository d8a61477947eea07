// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/Engine.h"
#include "engine/Identify.h"
#include "engine/ModelFile.h"

namespace {

// Built on first use and kept until the process ends; until a load it has zero parameters and no
// records.
engine::Currency& Loaded() {
    static engine::Currency currency;
    return currency;
}

engine::ModelDigest& LoadedDigest() {
    static engine::ModelDigest digest{};
    return digest;
}

engine::LoadFailure& LastFailure() {
    static engine::LoadFailure failure = engine::LoadFailure::None;
    return failure;
}

}  // namespace

// Reads the file into a separate result first, so the currency in force changes only once the
// outcome is known.
int LoadModels(const char* folder, const char* fileName, int* colourOut, int* heightOut, int* widthOut) {
    engine::Currency& current = Loaded();
    const std::string path = engine::ModelPath(folder, fileName);
    engine::LoadedCurrency loaded = engine::LoadCurrency(path);
    // Digest and failure are stored before the outcome is examined, so their accessors describe
    // this call even when it read nothing.
    LoadedDigest() = loaded.digest;
    LastFailure() = loaded.failure;
    if (loaded.failure == engine::LoadFailure::HeaderValueOutOfRange)
        std::fprintf(stderr, "%s: the model header's %s is out of range\n", path.c_str(),
                     engine::Describe(loaded.badField));
    if (loaded.cutShort) std::fprintf(stderr, "%s: the file ends inside a record, which is left out\n", path.c_str());
    // A successful load replaces parameters, table and records together, even if the new file
    // holds no records.
    if (loaded.currency) {
        current = std::move(*loaded.currency);
    } else if (loaded.failure == engine::LoadFailure::OutOfMemory) {
        FatalExit(kLoadOutOfMemory, "Sorry, there is not enough memory to load models.");
    } else {
        // Earlier records survive here, so the call can still return 0 after a failed read;
        // LastLoadFailure tells the two cases apart.
        current.params = engine::DefaultParams();
        current.darkPixelCount = engine::MakeDarkPixelCount();
    }
    // Taken after the branches, so a failed read reports the defaults: colour 0, height 232, width
    // 582. A null output is skipped.
    if (colourOut) *colourOut = current.params.colour != 0 ? 1 : 0;
    if (heightOut) *heightOut = current.params.billheight;
    if (widthOut) *widthOut = current.params.billwidth;
    return current.records.empty() ? -1 : 0;
}

engine::LoadFailure LastLoadFailure() { return LastFailure(); }

void FreeModels() { Loaded().records = {}; }

int IdentifyBill(std::uint8_t* image, int isColour, int resolution, int width, int height, std::int32_t* id,
                 std::int32_t* side, std::int32_t* orient, std::int32_t* confidence) {
    engine::Identification result;
    try {
        // The braces fill a ScanView in member order; any non-zero isColour counts as colour.
        result = engine::Identify(Loaded(), {image, isColour != 0, resolution, width, height});
    } catch (const std::bad_alloc&) {
        // Does not return, so the code below runs only with a result from Identify.
        FatalExit(kPageOutOfMemory, "Sorry, there is not enough memory to process the page.");
    }
    *confidence = result.confidence;
    // Without a chosen record the caller's three variables keep their old values, so confidence,
    // which is written either way, has to be looked at first.
    if (result.chosen) {
        *id = result.id;
        *side = result.side;
        *orient = result.orient;
    }
    // The enumerators' numeric values are the return codes, so renumbering Status would change
    // what callers see.
    return static_cast<int>(result.status);
}

void FatalExit(int status, const char* message) {
    if (message) std::fprintf(stderr, "%s\n", message);
    std::exit(status);
}

const engine::Currency& CurrentCurrency() { return Loaded(); }

const engine::ModelDigest& CurrentModelDigest() { return LoadedDigest(); }
