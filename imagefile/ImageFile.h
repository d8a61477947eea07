// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagefile/ImageBuffer.h"
#include "imagefile/TempFile.h"
#include "imagefile/TiffRead.h"
#include "imagefile/TiffWrite.h"
