// SPDX-License-Identifier: GPL-3.0-or-later
// How a page is rendered from a face, for the page renderers of this library only: the
// face placed, skewed and turned on a white glass, with noise, lid margins and the lamp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "synth/BillDesign.h"
#include "synth/Page.h"
#include "synth/Random.h"

namespace synth::rendering {

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLid{24, 24, 28};
inline constexpr std::int64_t kOne = 1 << 16;  // fixed point, so skewed pages agree bit for bit everywhere

// Throws std::invalid_argument for options no page can have.
inline void CheckOptions(const PageOptions& o) {
    if (o.resolution <= 0 || o.pageWidth <= 0 || o.pageHeight <= 0)
        throw std::invalid_argument("page size must be positive");
    if (!(o.noise >= 0 && o.noise <= 1)) throw std::invalid_argument("noise must lie in 0..1");
    if (o.orient != 0 && o.orient != 1) throw std::invalid_argument("orient is 0 or 1");
    if (!std::isfinite(o.skewDegrees) || std::fabs(o.skewDegrees) > 45)
        throw std::invalid_argument("skew out of range");
    if (!(o.brightness > 0 && o.brightness <= 4)) throw std::invalid_argument("brightness must lie in 0..4");
}

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Maps page pixels back onto the face of a bill that was placed and turned.
template <typename Face>
class Placement {
public:
    Placement(const Face& bill, const PageOptions& o) : m_bill(bill), m_options(o) {
        constexpr double kPi = 3.14159265358979323846;
        double angle = o.skewDegrees * kPi / 180.0;
        m_cos = std::llround(std::cos(angle) * kOne);
        m_sin = std::llround(std::sin(angle) * kOne);
    }

    std::optional<BillPixel> At(int x, int y) const {
        int w = m_bill.Width(), h = m_bill.Height();
        // Half-pixel units about the bill's centre; pixel centres sit at odd values.
        std::int64_t dx = 2LL * x + 1 - (2LL * m_options.offsetX + w);
        std::int64_t dy = 2LL * y + 1 - (2LL * m_options.offsetY + h);
        std::int64_t u = FloorDiv(m_cos * dx + m_sin * dy + w * kOne, 2 * kOne);
        std::int64_t v = FloorDiv(-m_sin * dx + m_cos * dy + h * kOne, 2 * kOne);
        if (u < 0 || v < 0 || u >= w || v >= h) return std::nullopt;
        if (m_options.orient == 1) {
            u = w - 1 - u;
            v = h - 1 - v;
        }
        return m_bill.At(static_cast<int>(u), static_cast<int>(v));
    }

private:
    const Face& m_bill;
    const PageOptions& m_options;
    std::int64_t m_cos, m_sin;
};

class PageWriter {
public:
    explicit PageWriter(const PageOptions& o) : m_options(o), m_rng(0x9A6E0000ull ^ o.seed) {
        m_page.width = o.pageWidth;
        m_page.height = o.pageHeight;
        m_page.resolution = o.resolution;
        m_page.colour = o.colour;
        m_page.pixels.assign(m_page.BytesPerRow() * static_cast<std::size_t>(o.pageHeight), 0);
        // Compared with the top 32 bits of a draw; 1.0 must replace every pixel.
        m_noiseLimit = static_cast<std::uint64_t>(std::llround(o.noise * 4294967296.0));
    }

    template <typename PixelAt>
    Page Render(PixelAt billAt) {
        for (int y = 0; y < m_page.height; ++y) {
            for (int x = 0; x < m_page.width; ++x) {
                BillPixel pixel = Background(x);
                if (auto onBill = billAt(x, y)) pixel = *onBill;
                if (m_options.brightness != 1) pixel.colour = Lamp(pixel.colour);
                if (m_noiseLimit > 0 && (m_rng.Next() >> 32) < m_noiseLimit) pixel = RandomPixel();
                Put(x, y, pixel);
            }
        }
        return std::move(m_page);
    }

    // The colour under a lamp of the page's brightness.
    Rgb Lamp(const Rgb& c) const {
        const auto scaled = [this](std::uint8_t v) {
            return static_cast<std::uint8_t>(std::clamp(std::lround(v * m_options.brightness), 0L, 255L));
        };
        return {scaled(c.r), scaled(c.g), scaled(c.b)};
    }

private:
    BillPixel Background(int x) const {
        bool lid = m_options.lidMargins && InLidMargin(x, m_page.width);
        return lid ? BillPixel{true, kLid} : BillPixel{false, kWhite};
    }

    BillPixel RandomPixel() {
        std::uint64_t bits = m_rng.Next();
        Rgb c{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
              static_cast<std::uint8_t>(bits >> 16)};
        // On a 1-bit page the replacement is dark or light at even odds.
        return BillPixel{((bits >> 24) & 1) != 0, c};
    }

    void Put(int x, int y, const BillPixel& pixel) {
        auto row = static_cast<std::size_t>(y) * m_page.BytesPerRow();
        if (m_page.colour) {
            std::uint8_t* p = &m_page.pixels[row + static_cast<std::size_t>(x) * 3];
            p[0] = pixel.colour.r;
            p[1] = pixel.colour.g;
            p[2] = pixel.colour.b;
        } else if (pixel.dark) {
            m_page.pixels[row + static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }

    const PageOptions& m_options;
    SplitMix64 m_rng;
    std::uint64_t m_noiseLimit = 0;
    Page m_page;
};

}  // namespace synth::rendering
