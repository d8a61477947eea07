// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/FilePair.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/File.h"
#include "tools/SignalCleanup.h"
#include "tools/ToolFiles.h"
#include "tools/ToolText.h"

namespace tools {

std::optional<platform::FolderLock> LockFolder(const std::string& folder, std::string& error) {
    try {
        return platform::FolderLock(folder);
    } catch (const platform::FileException& e) {
        error = e.path() + ": " + std::strerror(e.error());
        return std::nullopt;
    }
}

std::string FolderOf(const std::string& target) {
    const std::filesystem::path path(target);
    return path.has_parent_path() ? path.parent_path().string() : ".";
}

namespace {

// Only a regular file goes: a device, FIFO or link of that name is not the feature file of
// an earlier model, and is left as it is.
bool RemoveOldFeatureFile(const std::string& path, std::string& error) {
    if (std::optional<std::string> problem = TargetProblem(path)) {
        error = std::move(*problem);
        return false;
    }
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = Words(Tools::tr("%1: the feature file of an earlier model could not be removed: %2"),
                  {OneLine(path), std::strerror(errno)});
    return false;
}

}  // namespace

bool ReplacePair(ReplacementFile& model, ReplacementFile* features, const std::string& featureTarget,
                 std::string& error) {
    if (!model.Finish(error) || (features && !features->Finish(error))) return false;
    std::optional<platform::FolderLock> lock = LockFolder(FolderOf(model.Target()), error);
    if (!lock) return false;
    std::vector<std::string> paths{model.TempPath()};
    if (features) paths.push_back(features->TempPath());
    bool replaced = false;
    // Under the signal cleanup's lock: SIGINT, SIGTERM and SIGHUP come before or after
    // both renames. The feature file goes first, so that until the model follows, the old
    // model sees a feature file made for another one, which readers refuse; an old model
    // never meets a new feature file that would be taken for its own.
    FinishTracked(paths, [&] {
        if (std::optional<std::string> problem = TargetProblem(model.Target())) {
            error = std::move(*problem);
        } else if (features ? features->RenameOverTarget(error) : RemoveOldFeatureFile(featureTarget, error)) {
            replaced = model.RenameOverTarget(error);
            return;
        }
        model.Discard();
        if (features) features->Discard();
    });
    lock->Sync();
    return replaced;
}

}  // namespace tools
