// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelmaking/PictureOnGlass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/EngineTypes.h"
#include "modelmaking/BillExtent.h"
#include "modelmaking/ReferenceScan.h"

namespace modelmaking {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A small generator whose sequence is the same everywhere, so a seed names one copy.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next() {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1].
    double Signed() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 52) - 1.0; }
    double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53); }

private:
    std::uint64_t m_state;
};

// Area-averaging weights of one axis: output pixel i covers source [(i - phase) * scale,
// (i + 1 - phase) * scale), phase (0..1) being where the scanner's pixel grid falls on the bill.
struct Tap {
    int source;
    float weight;
};
std::vector<std::vector<Tap>> AxisTaps(int from, int to, double phase) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = std::max(0.0, (i - phase) * scale), b = (i + 1 - phase) * scale;
        for (int s = static_cast<int>(a); s < from && s < b; ++s) {
            const double covered = std::min<double>(b, s + 1) - std::max<double>(a, s);
            if (covered > 0) taps[i].push_back({s, static_cast<float>(covered / scale)});
        }
    }
    return taps;
}

// Source row y of the picture scaled across to w pixels.
void ScaleRow(const Picture& p, int y, const std::vector<std::vector<Tap>>& across, std::vector<float>& row) {
    const int w = static_cast<int>(across.size());
    for (int x = 0; x < w; ++x) {
        float sum[3] = {0, 0, 0};
        for (const Tap& t : across[x]) {
            const std::uint8_t* px = &p.rgb[(static_cast<std::size_t>(y) * p.width + t.source) * 3];
            for (int c = 0; c < 3; ++c) sum[c] += t.weight * px[c];
        }
        std::memcpy(&row[static_cast<std::size_t>(x) * 3], sum, sizeof sum);
    }
}

// The picture scaled to w x h, as floats per channel, the grid moved by the phases. One
// source row is scaled across at a time, so however tall the picture, only the result and
// a row are held; the source rows an output row takes ascend, so each is scaled once.
std::vector<float> Scaled(const Picture& p, int w, int h, double phaseX, double phaseY) {
    const auto across = AxisTaps(p.width, w, phaseX);
    const auto down = AxisTaps(p.height, h, phaseY);
    std::vector<float> row(static_cast<std::size_t>(w) * 3);
    int rowHeld = -1;
    std::vector<float> out(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (const Tap& t : down[y]) {
            if (t.source != rowHeld) {
                ScaleRow(p, t.source, across, row);
                rowHeld = t.source;
            }
            float* target = &out[static_cast<std::size_t>(y) * w * 3];
            for (int x = 0; x < w * 3; ++x) target[x] += t.weight * row[static_cast<std::size_t>(x)];
        }
    // What of the first row and column lies off the bill is the lid's white.
    const auto covered = [](const std::vector<std::vector<Tap>>& axis) {
        std::vector<float> sums;
        for (const std::vector<Tap>& taps : axis) {
            float sum = 0;
            for (const Tap& t : taps) sum += t.weight;
            sums.push_back(sum);
        }
        return sums;
    };
    const std::vector<float> coveredAcross = covered(across), coveredDown = covered(down);
    constexpr float kWhole = 1 - 5e-5f;  // both at least this: too little bare to count
    std::vector<int> bareColumns;
    for (int x = 0; x < w; ++x)
        if (coveredAcross[static_cast<std::size_t>(x)] < kWhole) bareColumns.push_back(x);
    const auto whiten = [&](int x, int y) {
        const float bare = 1 - coveredDown[static_cast<std::size_t>(y)] * coveredAcross[static_cast<std::size_t>(x)];
        if (bare < 1e-4f) return;
        for (int c = 0; c < 3; ++c) out[(static_cast<std::size_t>(y) * w + x) * 3 + c] += 255 * bare;
    };
    for (int y = 0; y < h; ++y) {
        if (coveredDown[static_cast<std::size_t>(y)] < kWhole)
            for (int x = 0; x < w; ++x) whiten(x, y);
        else
            for (int x : bareColumns) whiten(x, y);
    }
    return out;
}

// Where a copy may lie (inches from the glass's corner: from, and how much further) and
// how much the scanner may add; drawn in one order, so that a seed names one copy.
struct CopyBounds {
    double xFrom, xRoom, yFrom, yRoom;
    double skewDegrees, brightnessChange, noise;
};
Placement DrawPlacement(SplitMix& random, const CopyBounds& b, bool turned) {
    Placement p;
    p.offsetX = b.xFrom + random.Unit() * b.xRoom;
    p.offsetY = b.yFrom + random.Unit() * b.yRoom;
    p.skewDegrees = random.Signed() * b.skewDegrees;
    p.brightness = 1 + random.Signed() * b.brightnessChange;
    p.noise = random.Unit() * b.noise;
    p.seed = static_cast<std::uint32_t>(random.Next());
    p.turned = turned;
    p.betweenPixels = true;
    return p;
}

}  // namespace

Glass GlassFor(const engine::ModelHeader& header, int billWidth, int billHeight) {
    Glass glass;
    glass.colour = header.colour != 0;
    glass.resolution = glass.colour ? 100 : 300;
    glass.billWidth = billWidth;
    glass.billHeight = billHeight;
    glass.pageHeight = std::max<int>(header.billheight, billHeight) + 50;
    glass.pageWidth = std::max(850, std::abs(int{header.billwidth}) + 50);
    return glass;
}

GlassLimit ExceededLimit(int pictureWidth, int pictureHeight, const Glass& glass) {
    if (pictureWidth > kMaxPictureSide || pictureHeight > kMaxPictureSide ||
        std::int64_t{pictureWidth} * pictureHeight > kMaxPicturePixels)
        return GlassLimit::PictureTooLarge;
    const std::int64_t res = glass.resolution;
    const std::int64_t w = glass.billWidth * res / 100, h = glass.billHeight * res / 100;
    if (w * h > kMaxBillPixels) return GlassLimit::BillTooLarge;
    const std::int64_t pageW = glass.pageWidth * res / 100, pageH = glass.pageHeight * res / 100;
    const std::int64_t rowBytes = glass.colour ? pageW * 3 : (pageW + 7) / 8;
    if (pageW > kMaxGlassSide || pageH > kMaxGlassSide || rowBytes * pageH > kMaxGlassBytes)
        return GlassLimit::GlassTooLarge;
    return GlassLimit::None;
}

imagefile::ScanImageData RenderOnGlass(const Picture& picture, const Glass& glass, const Placement& placement) {
    imagefile::ScanImageData scan;
    const int res = glass.resolution;
    if (ExceededLimit(picture.width, picture.height, glass) != GlassLimit::None) return scan;
    const int w = glass.billWidth * res / 100, h = glass.billHeight * res / 100;
    const int pageW = glass.pageWidth * res / 100, pageH = glass.pageHeight * res / 100;
    if (picture.width <= 0 || picture.height <= 0 || w <= 0 || h <= 0 || pageW <= 0 || pageH <= 0 ||
        picture.rgb.size() < static_cast<std::size_t>(picture.width) * picture.height * 3)
        return scan;
    // A bill laid a fraction of a pixel off the grid is integrated otherwise by the sensor:
    // fine print then scans differently, as it does on every real scan. A picture coarser
    // than the scan has no such print to show, and moving it would only blur it.
    double x0 = placement.offsetX * res, y0 = placement.offsetY * res;
    if (!placement.betweenPixels || picture.width < w || picture.height < h) {
        x0 = std::round(x0);
        y0 = std::round(y0);
    }
    const std::vector<float> bill = Scaled(picture, w, h, x0 - std::floor(x0), y0 - std::floor(y0));

    const std::size_t rowBytes =
        glass.colour ? static_cast<std::size_t>(pageW) * 3 : static_cast<std::size_t>(engine::BytesPerRow(pageW));
    const std::size_t bytes = rowBytes * pageH;
    if (bytes > INT32_MAX) throw std::bad_alloc();
    scan.buffer.reset(static_cast<std::uint8_t*>(AllocImageBuffer(static_cast<int>(bytes))));
    if (!scan.buffer) throw std::bad_alloc();
    std::memset(scan.buffer.get(), 0, bytes);
    scan.width = static_cast<std::int16_t>(pageW);
    scan.height = static_cast<std::int16_t>(pageH);
    scan.resolution = static_cast<std::int16_t>(res);
    scan.depth = glass.colour ? 24 : 1;

    const double angle = placement.skewDegrees * kPi / 180.0;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double cx = std::floor(x0) + w / 2.0, cy = std::floor(y0) + h / 2.0;
    const std::uint64_t noiseLimit = static_cast<std::uint64_t>(std::clamp(placement.noise, 0.0, 1.0) * 4294967296.0);
    SplitMix random(0x61A55000ull ^ placement.seed);
    for (int y = 0; y < pageH; ++y) {
        std::uint8_t* row = scan.buffer.get() + rowBytes * y;
        for (int x = 0; x < pageW; ++x) {
            float rgb[3] = {255, 255, 255};  // the lid's white
            // The bill pixel under this page pixel's centre, turned back by the skew.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const auto u = static_cast<int>(std::floor(cs * dx + sn * dy + w / 2.0));
            const auto v = static_cast<int>(std::floor(-sn * dx + cs * dy + h / 2.0));
            if (u >= 0 && v >= 0 && u < w && v < h) {
                const int su = placement.turned ? w - 1 - u : u, sv = placement.turned ? h - 1 - v : v;
                std::memcpy(rgb, &bill[(static_cast<std::size_t>(sv) * w + su) * 3], sizeof rgb);
            }
            std::uint8_t out[3];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(std::clamp(std::lround(rgb[c] * placement.brightness), 0L, 255L));
            if (noiseLimit > 0 && (random.Next() >> 32) < noiseLimit) {
                const std::uint64_t bits = random.Next();
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(bits >> (8 * c));
            }
            if (glass.colour) {
                std::memcpy(row + static_cast<std::size_t>(x) * 3, out, 3);
            } else if (0.299 * out[0] + 0.587 * out[1] + 0.114 * out[2] < 128) {
                row[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
    }
    return scan;
}

Placement DrawCopyPlacement(std::uint32_t seed, std::uint32_t index, bool turned) {
    SplitMix random((static_cast<std::uint64_t>(seed) << 32 | index) ^ 0xC0B1E5ull);
    return DrawPlacement(random,
                         {0, kCopyMaxOffsetInches, 0, kCopyMaxOffsetInches, kCopyMaxSkewDegrees,
                          kCopyMaxBrightnessChange, kCopyMaxNoise},
                         turned);
}

Placement DrawTrialPlacement(std::uint32_t seed, std::uint32_t index, bool turned, const Glass& glass) {
    SplitMix random((static_cast<std::uint64_t>(seed) << 32 | index) ^ 0x5EC0DA1ull);
    // Two degrees move a corner of the largest note by about a tenth of an inch.
    constexpr double kSkewRoom = 0.12;
    const double along = std::min(kTrialMaxAlongInches, (glass.pageWidth - glass.billWidth) / 100.0 - 2 * kSkewRoom);
    const double across = (glass.pageHeight - glass.billHeight) / 100.0 - 2 * kSkewRoom;
    return DrawPlacement(random,
                         {kSkewRoom, std::max(0.0, along), kSkewRoom, std::max(0.0, across), kTrialMaxSkewDegrees,
                          kTrialMaxBrightnessChange, kTrialMaxNoise},
                         turned);
}

imagefile::ScanImageData LayScanOtherwise(const imagefile::ScanImageData& scan, const Placement& placement) {
    imagefile::ScanImageData out = CopyScan(scan);
    const int w = scan.width, h = scan.height, res = scan.resolution;
    if (!scan.held() || w <= 0 || h <= 0 || res <= 0) return out;
    const bool colour = scan.isColour();
    BitonalPage prepared;
    if (!colour) prepared = PreparePage(scan);
    const std::uint8_t* from = colour ? scan.buffer.get() : prepared.bits.data();
    const std::size_t rowBytes =
        colour ? static_cast<std::size_t>(w) * 3 : static_cast<std::size_t>(engine::BytesPerRow(w));
    std::memset(out.buffer.get(), colour ? 0xFF : 0, rowBytes * static_cast<std::size_t>(h));
    // Skewed about the bill's centre where a bill is found, else the page's.
    double cx = w / 2.0, cy = h / 2.0;
    if (!colour) {
        if (const auto extent = FindBillExtent(prepared)) {
            cx = (extent->left + extent->right) / 2.0;
            cy = (extent->top + extent->bottom) / 2.0;
        }
    }
    const double angle = placement.skewDegrees * kPi / 180.0;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double dx0 = placement.offsetX * res, dy0 = placement.offsetY * res;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = out.buffer.get() + rowBytes * y;
        for (int x = 0; x < w; ++x) {
            // The source pixel under this one's centre: moved back, then turned back.
            const double dx = x + 0.5 - dx0 - cx, dy = y + 0.5 - dy0 - cy;
            const auto u = static_cast<int>(std::floor(cs * dx + sn * dy + cx));
            const auto v = static_cast<int>(std::floor(-sn * dx + cs * dy + cy));
            if (u < 0 || v < 0 || u >= w || v >= h) continue;
            const std::uint8_t* source = from + rowBytes * v;
            if (colour)
                std::memcpy(row + static_cast<std::size_t>(x) * 3, source + static_cast<std::size_t>(u) * 3, 3);
            else if (source[u / 8] & (0x80u >> (u % 8)))
                row[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }
    return out;
}

}  // namespace modelmaking
