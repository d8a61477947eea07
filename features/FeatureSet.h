// What the feature stage knows of a currency: for each reference view of a bill, its key
// points and their descriptors, measured on the bill alone at one working resolution.
#pragma once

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

struct FeatureSet {
    DetectorKind detector = DetectorKind::Orb;
    std::uint16_t resolution = 0;  // working pixels per inch
    std::uint16_t descriptorBytes = 0;
    std::vector<View> views;
    bool operator==(const FeatureSet&) const = default;
};

}  // namespace features
