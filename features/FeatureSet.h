// SPDX-License-Identifier: GPL-3.0-or-later
// What the feature stage knows of a currency: for each reference view of a bill, its key
// points and their descriptors, measured on the bill alone at one working resolution.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace features {

// A caller's scan, laid out as the engine's: packed 1-bit rows (leftmost pixel in the
// most significant bit, a set bit dark) or unpadded rows of 24-bit RGB. Only read.
struct ScanImage {
    const std::uint8_t* pixels = nullptr;
    bool colour = false;
    int resolution = 0;  // pixels per inch
    int width = 0;
    int height = 0;
};

// Which key points and descriptors a set holds; a set of another kind is refused on load.
enum class DetectorKind : std::uint8_t { Orb = 1 };

struct KeyPoint {
    float x = 0, y = 0;  // working pixels from the bill's top-left corner
    bool operator==(const KeyPoint&) const = default;
};

struct View {
    std::int32_t id = 0;
    std::uint8_t side = 0, orient = 0;
    std::uint16_t billWidth = 0, billHeight = 0;  // the bill's box, in working pixels
    std::vector<KeyPoint> points;
    std::vector<std::uint8_t> descriptors;  // points.size() rows of the set's descriptorBytes
    bool operator==(const View&) const = default;
};

// When to accept a match, chosen from the currency's own references as the set is made.
// All zero in a set that chose none (a file of the first version): the matcher's defaults.
struct AcceptLimits {
    std::uint16_t fewestInliers = 0;  // of one view, for any answer
    std::uint16_t sureInliers = 0;    // for an answer without "Probably"
    float fewestMargin = 0;           // times the inliers of the best view of another bill
    float sureMargin = 0;
    float scaleTolerance = 0;  // the bill's size on the scan against the reference's
    float fewestSpread = 0;    // share of the bill's area the inliers must span
    bool operator==(const AcceptLimits&) const = default;
};

// A denomination's own bill size, where a currency's notes differ in size.
struct BillSize {
    std::int32_t id = 0;
    std::uint16_t width = 0, height = 0;  // hundredths of an inch
    bool operator==(const BillSize&) const = default;
};

// A digest of the model file's bytes that the set was made with; all zero: tied to none.
using ModelDigest = std::array<std::uint8_t, 32>;

struct FeatureSet {
    DetectorKind detector = DetectorKind::Orb;
    std::uint16_t resolution = 0;  // working pixels per inch
    std::uint16_t descriptorBytes = 0;
    ModelDigest modelDigest{};
    AcceptLimits limits;
    std::vector<BillSize> sizes;  // empty: every bill is the model's size
    std::vector<View> views;
    bool operator==(const FeatureSet&) const = default;
};

}  // namespace features
