// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognition/Facade.h"

#include <cstdio>
#include <new>
#include <optional>

#include "engine/Engine.h"
#include "engine/ModelFile.h"
#include "recognition/FeatureModels.h"
#include "recognition/Recognition.h"

namespace {

// Holds the one feature set of the process and runs identification with it and the current
// currency. LoadFeatureModels fills the set, RecognizeBill reads it and FreeFeatureModels empties
// it. The currency must be loaded first, since its digest goes into loading the features.
std::optional<features::FeatureSet>& Loaded() {
    static std::optional<features::FeatureSet> set;
    return set;
}

}  // namespace

int LoadFeatureModels(const char* folder, const char* fileName) {
    recognition::FeaturesBeside beside =
        recognition::LoadFeaturesBeside(engine::ModelPath(folder, fileName), CurrentModelDigest());
    // Replaced before the failure is looked at, so the features of a currency loaded earlier do
    // not stay in use.
    Loaded() = std::move(beside.set);
    if (beside.failure != features::FileFailure::None) {
        std::fprintf(stderr, "%s: %s; the corners alone are used\n", beside.path.c_str(),
                     features::Describe(beside.failure));
        return -1;
    }
    return Loaded() ? 1 : 0;
}

void FreeFeatureModels() { Loaded().reset(); }

int RecognizeBill(std::uint8_t* image, int isColour, int resolution, int width, int height, std::int32_t* id,
                  std::int32_t* side, std::int32_t* orient, std::int32_t* confidence, int* stage) {
    recognition::Answer answer;
    try {
        answer = recognition::Identify(CurrentCurrency(), Loaded() ? &*Loaded() : nullptr,
                                       {image, isColour != 0, resolution, width, height});
    } catch (const std::bad_alloc&) {
        FatalExit(kPageOutOfMemory, "Sorry, there is not enough memory to process the page.");
    }
    *confidence = answer.confidence;
    // Without a chosen answer id, side and orient keep the caller's values; confidence is written
    // either way.
    if (answer.chosen) {
        *id = answer.id;
        *side = answer.side;
        *orient = answer.orient;
    }
    // A caller that does not need the stage may pass null.
    if (stage) *stage = answer.stage == recognition::Stage::Features ? 1 : 0;
    return answer.status;
}
