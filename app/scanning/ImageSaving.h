// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a scan as the next numbered TIFF file in the Images folder, or in the pictures
// folder when the program's folder cannot be written.

#include <QString>

#include "imagefile/ScanFile.h"

// Writes image, as deep as it was read, into programFolder's Images folder (programFolder
// ends in '/') or the user's pictures folder, under a number no file there has. Gives the
// sentence for the user: where it was saved, or why it was not.
QString SaveScanImage(const imagefile::ScanImageData& image, const QString& programFolder);
