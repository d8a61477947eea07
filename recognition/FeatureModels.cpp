#include "recognition/FeatureModels.h"

#include <sys/stat.h>

#include <cerrno>

#include "features/FeatureFile.h"

namespace recognition {

FeaturesBeside LoadFeaturesBeside(const std::string& modelPath) {
    FeaturesBeside beside;
    beside.path = features::FeatureFilePath(modelPath);
    struct stat info {};
    if (::stat(beside.path.c_str(), &info) != 0 && errno == ENOENT) return beside;
    features::LoadedFeatures loaded = features::LoadFeatureFile(beside.path);
    if (loaded.set)
        beside.set = std::move(loaded.set);
    else
        beside.problem = features::Describe(loaded.failure);
    return beside;
}

}  // namespace recognition
