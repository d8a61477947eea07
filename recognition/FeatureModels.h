// The features that belong to a model file: NAME.ezf beside NAME.ezm, if there is one.
#pragma once

#include <optional>
#include <string>

#include "features/FeatureSet.h"

namespace recognition {

struct FeaturesBeside {
    std::string path;                         // the .ezf looked for
    std::optional<features::FeatureSet> set;  // loaded
    std::optional<std::string> problem;       // there is a file, but it could not be used
};

// No file is no problem: the currency then works with its corners alone.
FeaturesBeside LoadFeaturesBeside(const std::string& modelPath);

}  // namespace recognition
