// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Image buffers handed out by the readers and released by their callers.
void* AllocImageBuffer(int bytes);
void FreeImageBuffer(void* buffer);
using ImageAllocator = void* (*)(int bytes);
