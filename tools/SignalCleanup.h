// SPDX-License-Identifier: GPL-3.0-or-later
// What a tool leaves while it works (a hidden replacement file beside its
// target, its scratch folder) is removed when SIGINT, SIGTERM or SIGHUP ends
// it, as it is when the tool ends normally.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools {

// Blocks the signals and starts a thread that waits for them, removes what is
// tracked and ends the process by the same signal. Call first in main, before
// any other thread starts, so that every thread inherits the blocked mask.
void InstallSignalCleanup();

enum class Leftover { File, Folder };

// Runs `create`, which makes something and returns its path ("" when it made
// nothing), and tracks that path; a signal sees it either not yet made or
// tracked.
std::string CreateTracked(Leftover kind, const std::function<std::string()>& create);
// Runs `finish` (which removes or renames the path) and stops tracking it, as
// one step for a signal.
void FinishTracked(const std::string& path, const std::function<void()>& finish);
// The same for several paths at once: a signal comes before or after all of `finish`.
void FinishTracked(const std::vector<std::string>& paths, const std::function<void()>& finish);

}  // namespace tools
