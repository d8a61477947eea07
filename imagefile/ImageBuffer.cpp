#include "imagefile/ImageBuffer.h"

#include <cstdlib>

void* AllocImageBuffer(int bytes)
{
    if (bytes <= 0) return nullptr;
    return std::malloc(static_cast<std::size_t>(bytes));
}

void FreeImageBuffer(void* buffer)
{
    std::free(buffer);
}
