// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefile/ImageBuffer.h"

#include <cstdlib>

void* AllocImageBuffer(int bytes) {
    if (bytes < 0) return nullptr;
    // A block even for zero bytes, so that null always means the heap said no.
    return std::malloc(bytes == 0 ? 1 : static_cast<std::size_t>(bytes));
}

void FreeImageBuffer(void* buffer) { std::free(buffer); }
