// SPDX-License-Identifier: GPL-3.0-or-later
// Naming a scanned bill in two looks: the corner engine first, whose answer stands
// whenever it names a bill; only when it refuses, and the currency has features, the
// feature stage looks at the whole strip.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/Answer.h"
#include "engine/Currency.h"
#include "engine/EngineTypes.h"
#include "engine/Identify.h"
#include "features/FeatureSet.h"
#include "features/Matching.h"

namespace recognition {

enum class Stage { Corners, Features };

// The confidence the feature stage's answers carry: sure ("20") and probable ("Probably a 20").
inline constexpr std::int32_t kFeatureSureConfidence = 90;
inline constexpr std::int32_t kFeatureProbableConfidence = 50;

struct Answer {
    Stage stage = Stage::Corners;                 // which look gave the answer below
    engine::Identification corners;               // the corner engine's, always
    std::optional<features::BillMatch> features;  // when the second look ran
    // What the user hears, as engine::ChooseAnswer takes it.
    int status = -1;
    bool chosen = false;
    std::int32_t id = 0, side = 0, orient = 0, confidence = 0;

    bool Named() const { return status == 0 && confidence > 0; }
    engine::Answer Choice() const { return engine::ChooseAnswer(status, id, confidence); }
};

// The corner engine's answer alone, as before there were features. With `sizes` (a
// currency whose notes differ in size, its .ezf's table) the corners are looked for at
// each size and a note named is checked against its denomination's own size
// (engine/DenominationSizes.h).
Answer CornersOnly(const engine::Currency& currency, const engine::ScanView& scan,
                   std::span<const features::BillSize> sizes = {});

// Both looks; features may be null (the currency has none); their size table, when
// they hold one, serves the corners as above. Reads the currency and the
// features only, so one pair may serve several threads; a 1-bit scan's dark margins are
// cleared in place. Throws std::bad_alloc.
Answer Identify(const engine::Currency& currency, const features::FeatureSet* features, const engine::ScanView& scan);

}  // namespace recognition
