// SPDX-License-Identifier: GPL-3.0-or-later
// A scan given as "-": standard input, kept in the tool's private folder so the image
// files can read it as they read any scan.
#pragma once

#include <optional>
#include <string>

#include "tools/ToolFiles.h"

namespace tools {

// Far above any scan Notaro reads (their decoded size is capped at 256 MB).
inline constexpr std::size_t kMaxStandardInputBytes = std::size_t{512} << 20;

// Copies standard input whole into a new file in the private folder and gives its path,
// or nothing with `reason` set (an unreadable or too long input, a full disk).
std::optional<std::string> CopyStandardInput(const PrivateTemporaryFolder& temporary, std::string& reason);

}  // namespace tools
