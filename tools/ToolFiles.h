// SPDX-License-Identifier: GPL-3.0-or-later
// The files a tool works with: its private temporary folder, and why an
// input could not be read.
#pragma once

#include <optional>
#include <string>

#include "tools/ReplacementFile.h"

namespace tools {

// The tool's own folder under $TMPDIR, made at start and pointed to by TMPDIR
// from then on, so the image files' temporary names go inside it; removed at
// exit and, with InstallSignalCleanup, on a signal.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder();
    // "" when the folder was made; otherwise the folder and the reason, to be
    // given for every file that then cannot be read or written.
    const std::string& Problem() const { return m_problem; }
    // The folder, "" when it could not be made.
    std::string Path() const { return m_folder ? m_folder->Path() : std::string(); }

private:
    std::string m_problem;  // before m_folder, which is made with it
    std::optional<ScratchFolder> m_folder;
};

// Why `path` cannot be read as an input: its own failure to open, or not a
// regular file (checked without waiting on a FIFO); nothing when it can be.
std::optional<std::string> InputProblem(const std::string& path);

// The reason for a failed image-file operation: the temporary folder's
// problem when there is one, else `otherwise`.
std::string FailureReason(const PrivateTemporaryFolder& temporary, const std::string& otherwise);

// The reason a file written through the image files at `path` failed: the
// temporary folder's problem, a full file system, or `otherwise`. The image
// files report no reason of their own.
std::string WriteFailureReason(const PrivateTemporaryFolder& temporary, const std::string& path,
                               const std::string& otherwise);

// A file name on one line: backslashes and line breaks written as \\, \n, \r.
std::string OneLine(const std::string& name);

}  // namespace tools
