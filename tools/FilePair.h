// SPDX-License-Identifier: GPL-3.0-or-later
// A model file and its feature file are put in place as a pair: both are written whole
// first, then renamed into place under a lock on their folder, the feature file first.
// A reader (recognition::LoadFeaturesBeside) refuses a feature file made with another
// model, so even a run killed between the two renames leaves no mix that is used.
#pragma once

#include <optional>
#include <string>

#include "tools/ReplacementFile.h"

namespace tools {

// An exclusive lock on a folder (flock on its descriptor), held while the object lives:
// writers of the same files there take turns. Waits for it.
class FolderLock {
public:
    static std::optional<FolderLock> Take(const std::string& folder, std::string& error);
    FolderLock(FolderLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // Flushes the folder's entries (the renames) to disk.
    void Sync() const;

private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

// The folder of a target path ("." for a bare name).
std::string FolderOf(const std::string& target);

// Puts the finished model file, and its feature file or (without one) no feature file at
// featureTarget, in place: the feature file first (or the old one removed), then the model.
// False, with the message, when something could not be done; the old pair then stays as
// it was unless the model's own rename failed after the feature file's.
bool ReplacePair(ReplacementFile& model, ReplacementFile* features, const std::string& featureTarget,
                 std::string& error);

}  // namespace tools
