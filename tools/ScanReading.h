// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a scan or a model file for the tools, with the reason in the user's terms when it cannot be
// read: the one place those reasons are worded.
#pragma once

#include <optional>
#include <string>

#include "engine/ModelFile.h"
#include "imagefile/ScanFile.h"
#include "tools/ToolFiles.h"

namespace tools {

// Why the input file at `path` cannot be opened: "not a regular file" or
// "cannot open: No such file or directory" and the like; nothing when it can.
std::optional<std::string> OpeningProblem(const std::string& path);

// The scan, or nothing with `reason` set: "cannot open: No such file or directory",
// "not a TIFF file", "a grey image; ...", and so on.
std::optional<imagefile::ScanImageData> ReadScan(const std::string& path, const PrivateTemporaryFolder& temporary,
                                                 std::string& reason);

// Why the model file at `path` gave no currency with records: a missing file is told
// apart from one that is not a model file.
std::string ModelProblem(const std::string& path, const engine::LoadedCurrency& loaded);

}  // namespace tools
