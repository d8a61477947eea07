// SPDX-License-Identifier: GPL-3.0-or-later
// The features that belong to a model file: NAME.ezf beside NAME.ezm, if there is one.
#pragma once

#include <optional>
#include <string>

#include "features/FeatureFile.h"
#include "features/FeatureSet.h"

namespace recognition {

struct FeaturesBeside {
    std::string path;                         // the .ezf looked for
    std::optional<features::FeatureSet> set;  // loaded
    // None when loaded or when there is no file; else why the file there could not be used.
    features::FileFailure failure = features::FileFailure::None;
};

// No file is no problem: the currency then works with its corners alone. A file made with
// another model than the one whose digest is given (as LoadCurrency gave it) is refused as
// OtherModel, so a feature file never answers for a model it was not made with; one tied to
// no model (all zero, as every file of the first version) is taken.
FeaturesBeside LoadFeaturesBeside(const std::string& modelPath, const features::ModelDigest& modelDigest);

}  // namespace recognition
