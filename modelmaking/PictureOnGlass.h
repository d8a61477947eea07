// SPDX-License-Identifier: GPL-3.0-or-later
// What the scanner would deliver for a bill of which only a picture is at hand: the
// picture (one face, cropped to the bill, at any resolution) scaled to the bill's size,
// laid at the glass's corner and scanned in the model's mode.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Currency.h"
#include "imagefile/ScanFile.h"

namespace modelmaking {

// Decoded by the caller: height rows of width * 3 bytes, red, green, blue.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

// Where and how the bill lies on the glass, and what the scanner adds.
struct Placement {
    double offsetX = 0, offsetY = 0;  // inches from the glass's corner to the bill's
    double skewDegrees = 0;           // clockwise about the bill's centre
    bool turned = false;              // the bill lies the other way round (180 degrees)
    double brightness = 1;            // the scanner's lamp: each channel is multiplied by it
    double noise = 0;                 // share of pixels replaced at random, 0..1
    std::uint32_t seed = 1;           // drives the noise only
    // The offset kept to a fraction of a pixel, as a real bill lies: the scanner's pixels then
    // fall across the print where the picture's did not (a picture finer than the scan;
    // a coarser one is laid on whole pixels). Else rounded to whole pixels.
    bool betweenPixels = false;
};

// The glass as the scanner delivers it for a model: 1-bit at 300 dpi or colour at
// 100 dpi, the glass's 8.5-inch width and the model's bill height plus half an inch,
// as the dialog scans it.
struct Glass {
    bool colour = false;
    int resolution = 300;
    int billWidth = 0, billHeight = 0;    // the printed bill, hundredths of an inch
    int pageWidth = 850, pageHeight = 0;  // hundredths of an inch
};
Glass GlassFor(const engine::ModelHeader& header, int billWidth, int billHeight);

// What is laid on the glass stays within these, checked before anything is allocated: a
// picture of at most 32767 pixels on a side and 64 million in all (256 MB decoded, as Qt
// decodes it); a bill of at most 12 million pixels as delivered (its scaled copy takes 12
// bytes a pixel; a whole A4 glass at 300 dpi is 9 million); a glass of at most 32767
// pixels on a side and 256 MB, as the image files read a scan.
inline constexpr int kMaxPictureSide = 32767;
inline constexpr std::int64_t kMaxPicturePixels = 64'000'000;
inline constexpr std::int64_t kMaxBillPixels = 12'000'000;
inline constexpr int kMaxGlassSide = 32767;
inline constexpr std::int64_t kMaxGlassBytes = 256ll << 20;

enum class GlassLimit { None, PictureTooLarge, BillTooLarge, GlassTooLarge };
// Which limit a picture of that size, or the glass, goes past (a picture of 0 x 0 for the
// glass alone).
GlassLimit ExceededLimit(int pictureWidth, int pictureHeight, const Glass& glass);

// In black and white each pixel is dark when its luminance is below half, as a
// scanner's line-art mode thresholds. The picture is scaled by area averaging, as a
// scanner's sensor integrates what lies under each of its pixels. Nothing (no buffer)
// for an empty picture or glass, or one past the limits above. Throws std::bad_alloc.
imagefile::ScanImageData RenderOnGlass(const Picture& picture, const Glass& glass, const Placement& placement);

// The bounds of the copies calibration renders: a bill laid within a quarter inch of
// the corner, skewed up to half a degree, the lamp 10% brighter or darker, up to 1% of
// pixels noisy.
inline constexpr double kCopyMaxOffsetInches = 0.25;
inline constexpr double kCopyMaxSkewDegrees = 0.5;
inline constexpr double kCopyMaxBrightnessChange = 0.10;
inline constexpr double kCopyMaxNoise = 0.01;

// The placement of copy `index` drawn from `seed`, the same on every machine.
Placement DrawCopyPlacement(std::uint32_t seed, std::uint32_t index, bool turned);

// The bounds of the copies the second look's limits are chosen on: it names a bill
// anywhere on the strip, so they lie up to two inches along it and anywhere across,
// skewed up to two degrees, the lamp 15% brighter or darker, up to 3% of pixels noisy.
inline constexpr double kTrialMaxAlongInches = 2.0;
inline constexpr double kTrialMaxSkewDegrees = 2.0;
inline constexpr double kTrialMaxBrightnessChange = 0.15;
inline constexpr double kTrialMaxNoise = 0.03;

// The placement of such a copy `index` drawn from `seed` on `glass`, the bill's corners
// kept on it whatever the skew.
Placement DrawTrialPlacement(std::uint32_t seed, std::uint32_t index, bool turned, const Glass& glass);

// A scan's page as if its bill had been laid otherwise: moved by the placement's offset
// and skewed about the bill's centre (the lid's margins of a 1-bit scan cleared first);
// what moves off the page is lost, the glass left bare is white. Brightness, noise and
// turning are not applied. Throws std::bad_alloc.
imagefile::ScanImageData LayScanOtherwise(const imagefile::ScanImageData& scan, const Placement& placement);

}  // namespace modelmaking
