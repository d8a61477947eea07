#include "recognition/FeatureModels.h"

#include <sys/stat.h>

#include <cerrno>

namespace recognition {

FeaturesBeside LoadFeaturesBeside(const std::string& modelPath) {
    FeaturesBeside beside;
    beside.path = features::FeatureFilePath(modelPath);
    struct stat info {};
    if (::stat(beside.path.c_str(), &info) != 0 && errno == ENOENT) return beside;
    features::LoadedFeatures loaded = features::LoadFeatureFile(beside.path);
    beside.set = std::move(loaded.set);
    beside.failure = loaded.failure;
    return beside;
}

}  // namespace recognition
