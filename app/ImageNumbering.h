#pragma once
// Numbering of saved scans: the next file is one past the largest number that begins
// the name of an existing "*.tif" entry, so numbers are never reused.

#include <cstdint>
#include <string_view>

#include <QString>

// The number a name begins with, read like the C library's atoi (leading white space,
// optional sign, digits), 0 when it begins with none; saturates at the int range.
int LeadingNumber(std::string_view name);

// One past the largest leading number of the folder's "*.tif" entries, never below 1.
// Wide enough that a file named with the largest int does not wrap the next number.
std::int64_t NextImageNumber(const QString& folder);
