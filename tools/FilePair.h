// SPDX-License-Identifier: GPL-3.0-or-later
// A model file and its feature file are put in place as a pair: both are written whole
// first, then renamed into place under a lock on their folder, the feature file first.
// A reader (recognition::LoadFeaturesBeside) refuses a feature file made with another
// model, so even a run killed between the two renames leaves no mix that is used.
#pragma once

#include <optional>
#include <string>

#include "platform/FolderLock.h"
#include "tools/ReplacementFile.h"

namespace tools {

// The lock on `folder` (platform::FolderLock); nothing, with the folder and the reason,
// when it cannot be taken.
std::optional<platform::FolderLock> LockFolder(const std::string& folder, std::string& error);

// The folder of a target path ("." for a bare name).
std::string FolderOf(const std::string& target);

// Puts the finished model file, and its feature file or (without one) no feature file at
// featureTarget, in place: the feature file first (or the old one removed), then the model.
// False, with the message, when something could not be done; the old pair then stays as
// it was unless the model's own rename failed after the feature file's.
bool ReplacePair(ReplacementFile& model, ReplacementFile* features, const std::string& featureTarget,
                 std::string& error);

}  // namespace tools
