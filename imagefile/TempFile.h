// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace imagefile {

// Creates a new empty file (mode 0600) in the temporary folder ($TMPDIR, else /tmp) and returns
// its path, "QVR", six random letters or digits, ".tmp"; "" with errno set when it cannot be made.
// An existing name, a link included, is never opened.
std::string MakeTempFileName();

}  // namespace imagefile
