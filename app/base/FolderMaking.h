// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making a folder and those above it, with the system's reason when it cannot be made.

#include <QString>

// 0 once the folder is there (made, or already a folder); else the errno of the step that
// failed (EACCES where a folder above may not be written, ENOTDIR where a file is in the way).
int MakeFolderPath(const QString& folder);
