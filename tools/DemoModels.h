// SPDX-License-Identifier: GPL-3.0-or-later
// A synthetic currency's models and features made in memory, as notaro-make-model makes
// the demo currency's files: from clean renderings of every view of every denomination,
// the second look's limits chosen from them.
// For the benchmarks and tests.
#pragma once

#include <optional>

#include "engine/Currency.h"
#include "features/FeatureSet.h"
#include "synth/Currency.h"
#include "synth/Page.h"

namespace tools {

struct DemoModels {
    engine::ModelHeader header;  // as a model file would state it
    engine::Currency corners;
    features::FeatureSet features;
};

// Sizes in the model are the currency's plus allowance (hundredths of an inch); the
// references are 1-bit 300 dpi pages or colour 100 dpi ones. Nothing when a rendering
// is refused.
std::optional<DemoModels> MakeDemoModels(const synth::Currency& currency, bool colour, int allowance);

// The strip the dialog scans for such a currency: the glass's width and the model's
// bill height plus half an inch.
synth::PageOptions DialogStrip(const synth::Currency& currency, bool colour, int allowance);

}  // namespace tools
