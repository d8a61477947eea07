// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one file as a scan, for measuring the reader from outside: exits 0 when it was read, 3
// when it was refused.
#include <cstdio>

#include "imagefile/ScanFile.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const bool read = imagefile::LoadScanFile(argv[1]).has_value();
    std::puts(read ? "read" : "refused");
    return read ? 0 : 3;
}
