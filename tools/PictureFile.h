// Pictures of bills in any format Qt reads, for models made from pictures.
#pragma once

#include <optional>
#include <string>

#include "modelmaking/PictureOnGlass.h"

namespace tools {

// The picture as RGB on white (transparent parts become paper), turned as its EXIF
// orientation says; nothing, with `reason`, when it cannot be read.
std::optional<modelmaking::Picture> LoadPicture(const std::string& path, std::string& reason);

}  // namespace tools
