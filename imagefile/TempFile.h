#pragma once

#include <string>

// Creates a new empty file (mode 0600) in the temporary folder and returns its path;
// "" when it cannot be made.
std::string MakeTempFileName();
