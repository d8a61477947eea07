// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of bills in any format Qt reads, for models made from pictures.
#pragma once

#include <optional>
#include <string>

#include "modelmaking/PictureOnGlass.h"

namespace tools {

// The picture as RGB on white (transparent parts become paper), turned as its EXIF
// orientation says; nothing, with `reason`, when it cannot be read.
// A picture past modelmaking's limits is refused from its header, before it is decoded.
std::optional<modelmaking::Picture> LoadPicture(const std::string& path, std::string& reason);

// Why a picture of that size is not read.
std::string PictureTooLarge(int width, int height);
// Why the bill or the glass of the sizes given cannot be laid out (BillTooLarge or GlassTooLarge).
std::string GlassTooLarge(modelmaking::GlassLimit limit);

}  // namespace tools
