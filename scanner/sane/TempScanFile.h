#pragma once
// Stores a scanned page in a new private temporary TIFF file, uncompressed: the host
// reads it once and removes it.

#include <string>

struct ScannedPage;

// 1-bit for pixel type 0, 24-bit RGB otherwise, with the resolution in its tags.
// The path of the new file, or "" with no file left behind. A 1-bit page may be
// changed in place on the way.
std::string WriteScanFile(ScannedPage& page, bool colour, int resolution, std::string& error);
