// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbering of saved scans: the next file is one past the largest number that begins
// the name of an existing "*.tif" entry, so numbers are not reused while the numbers
// above the largest last.

#include <climits>
#include <functional>
#include <string_view>
#include <vector>

#include <QString>

// The number a name begins with, read like the C library's atoi (leading white space,
// optional sign, digits), 0 when it begins with none; saturates at the int range.
int LeadingNumber(std::string_view name);

// The largest number a saved image gets.
inline constexpr int kLastImageNumber = INT_MAX;

// The number for the next image, given the leading numbers of the names in use (any
// order; those below 1 do not count, those past last count as last): one past the
// largest, and once last is taken the largest free number below it. 0 when every
// number from 1 to last is taken.
int ChooseImageNumber(std::vector<int> used, int last = kLastImageNumber);

// ChooseImageNumber for the folder's "*.tif" entries.
int NextImageNumber(const QString& folder);

struct NewImageFile {
    QString path;            // the file made, or the one that could not be; empty when exhausted
    int error = 0;           // the system's error number when none was made, else 0
    bool exhausted = false;  // no number is left
};

// Makes the next numbered "N.tif" in folder as a new empty file (mode 0644 less the
// umask), exclusively: a name taken between choosing and creating is never opened but
// passed over for a fresh choice, a few times before giving up with EEXIST.
// chosen, for tests, runs between choosing a path and creating it.
NewImageFile CreateNextImageFile(const QString& folder, const std::function<void(const QString&)>& chosen = {});

// Where saved images go: "Images" in the program's folder when it is a copy of its own
// (the build tree, a portable copy; see platform::ProgramCopyOf) and can be written there,
// else "Notaro" in the user's pictures folder; empty when that is not known either.
// programFolder ends in '/'.
QString ImagesFolder(const QString& programFolder, const QString& picturesFolder);
