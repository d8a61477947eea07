// SPDX-License-Identifier: GPL-3.0-or-later
// What a killed run leaves (SIGKILL, a power cut: nothing can remove it then) is known by
// its name and by a lock only a living run holds, so the next run removes it.
#pragma once

#include <string>

namespace tools {

// The names of a tool's hidden replacement files and scratch folders.
inline constexpr const char* kPartialMark = ".notaro-part.";    // .NAME.notaro-part.XXXXXX
inline constexpr const char* kScratchPrefix = "notaro-tools.";  // notaro-tools.XXXXXX

// Takes the time this run began; what is older and unlocked is a dead run's. Call first
// in main (InstallSignalCleanup does).
void NoteRunStart();

// Marks an open replacement file or scratch folder as a living run's: the lock lasts as
// long as the descriptor stays open. False when it could not be taken.
bool MarkFileAlive(int fd);
bool MarkFolderAlive(int fd);

// Removes, in `folder`, the replacement files of dead runs of ours: named as ours, our
// user's, regular, older than this run and unlocked. Failures are ignored: a leftover that
// stays is harmless, and the next run tries again.
void RemoveDeadReplacements(const std::string& folder);
// The same for scratch folders in `temporaryFolder`, which must moreover have changed last
// five minutes or more before this run (earlier versions did not lock theirs).
void RemoveDeadScratchFolders(const std::string& temporaryFolder);

}  // namespace tools
