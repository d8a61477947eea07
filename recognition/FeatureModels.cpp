// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognition/FeatureModels.h"

#include <sys/stat.h>

#include <cerrno>

namespace recognition {

FeaturesBeside LoadFeaturesBeside(const std::string& modelPath, const features::ModelDigest& modelDigest) {
    FeaturesBeside beside;
    beside.path = features::FeatureFilePath(modelPath);
    struct stat info {};
    // Only ENOENT counts as having no file. A stat that fails for another reason, such as a folder
    // that may not be searched, goes on to the loader, so its failure is what the caller gets.
    if (::stat(beside.path.c_str(), &info) != 0 && errno == ENOENT) return beside;
    features::LoadedFeatures loaded = features::LoadFeatureFile(beside.path);
    constexpr features::ModelDigest kTiedToNone{};
    if (loaded.set && loaded.set->modelDigest != kTiedToNone && loaded.set->modelDigest != modelDigest) {
        // The set stays empty here, so the caller gets only the path and the reason.
        beside.failure = features::FileFailure::OtherModel;
        return beside;
    }
    beside.set = std::move(loaded.set);
    beside.failure = loaded.failure;
    return beside;
}

}  // namespace recognition
