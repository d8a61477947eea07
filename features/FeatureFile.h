// SPDX-License-Identifier: GPL-3.0-or-later
// NAME.ezf, the feature stage's file beside a currency's NAME.ezm. Little-endian:
//
//   "NTROFEAT"  u16 version (2)  u8 detector (1: ORB)  u8 0  u16 resolution (dpi)  u16 descriptor bytes
//   32 bytes: the SHA-256 of the model file it belongs to (all zero: any)
//   limits: u16 fewest inliers  u16 sure inliers  f32 fewest margin  f32 sure margin
//           f32 scale tolerance  f32 fewest spread
//   u32 sizes, then for each: i32 id  u16 width  u16 height (hundredths of an inch)
//   u32 views, then for each view:
//     i32 id  u8 side  u8 orient  u16 bill width  u16 bill height  u16 0  u32 points
//     points x (f32 x, f32 y), then points x descriptor bytes
//
// Every count is checked against the bytes that are left before anything is allocated,
// and bytes past the last view are refused. A file of version 1 (no digest, limits or
// sizes: the header is followed by the views) still loads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "features/FeatureSet.h"

namespace features {

inline constexpr std::uint16_t kFeatureFileVersion = 2;
inline constexpr std::uint32_t kMaxSizes = 4096;
inline constexpr std::uint32_t kMaxViews = 4096;
inline constexpr std::uint32_t kMaxPointsPerView = 65536;
inline constexpr std::uint16_t kMaxDescriptorBytes = 256;
// Scans are matched at the set's resolution, never above their own: more than any scan's.
inline constexpr std::uint16_t kMaxResolution = 600;

enum class FileFailure {
    None,
    Unreadable,  // could not be opened or read, or not a regular file
    NotAFeatureFile,
    OtherVersion,
    OtherDetector,
    Truncated,
    BadValue,  // a count or size out of range, a point not finite or off its bill
    TrailingBytes,
    OtherModel,  // sound, but made with another model file than the one beside it
};
const char* Describe(FileFailure failure);

struct LoadedFeatures {
    std::optional<FeatureSet> set;
    FileFailure failure = FileFailure::None;
};

std::string EncodeFeatureFile(const FeatureSet& set);
LoadedFeatures DecodeFeatureFile(std::span<const std::uint8_t> bytes);
LoadedFeatures LoadFeatureFile(const std::string& path);

// The .ezf beside a model file: its name with the extension replaced (or added).
std::string FeatureFilePath(const std::string& modelPath);

}  // namespace features
