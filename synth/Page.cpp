#include "synth/Page.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "synth/BillDesign.h"
#include "synth/Random.h"

namespace synth {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLid{24, 24, 28};
constexpr std::int64_t kOne = 1 << 16;  // fixed point, so skewed pages agree bit for bit everywhere

void CheckOptions(const PageOptions& o) {
    if (o.resolution <= 0 || o.pageWidth <= 0 || o.pageHeight <= 0)
        throw std::invalid_argument("page size must be positive");
    if (!(o.noise >= 0 && o.noise <= 1)) throw std::invalid_argument("noise must lie in 0..1");
    if (o.orient != 0 && o.orient != 1) throw std::invalid_argument("orient is 0 or 1");
    if (!std::isfinite(o.skewDegrees) || std::fabs(o.skewDegrees) > 45)
        throw std::invalid_argument("skew out of range");
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Maps page pixels back onto the face of a bill that was placed and turned.
class Placement {
public:
    Placement(const BillDesign& bill, const PageOptions& o) : m_bill(bill), m_options(o) {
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
    const BillDesign& m_bill;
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
                if (m_noiseLimit > 0 && (m_rng.Next() >> 32) < m_noiseLimit) pixel = RandomPixel();
                Put(x, y, pixel);
            }
        }
        return std::move(m_page);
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

}  // namespace

std::size_t Page::BytesPerRow() const {
    return colour ? static_cast<std::size_t>(width) * 3 : (static_cast<std::size_t>(width) + 7) / 8;
}

bool Page::Dark(int x, int y) const {
    auto row = static_cast<std::size_t>(y) * BytesPerRow();
    if (colour) {
        const std::uint8_t* p = &pixels[row + static_cast<std::size_t>(x) * 3];
        return p[0] + p[1] + p[2] < 574;
    }
    return (pixels[row + static_cast<std::size_t>(x / 8)] & (0x80u >> (x % 8))) != 0;
}

bool InLidMargin(int x, int pageWidth) {
    int bytesPerRow = (pageWidth + 7) / 8;
    return x < kLidMarginBytes * 8 || x >= (bytesPerRow - kLidMarginBytes) * 8;
}

PageOptions DefaultPageOptions(const Currency& currency, bool colour) {
    PageOptions o;
    o.colour = colour;
    o.resolution = colour ? 100 : 300;
    o.pageWidth = 850 * o.resolution / 100;
    o.pageHeight = (currency.billHeight + 50) * o.resolution / 100;
    if (!currency.denominations.empty()) o.denomination = currency.denominations.front();
    return o;
}

PageOptions ViewPageOptions(const Currency& currency, bool colour, std::int32_t denomination, int side, int orient) {
    PageOptions page = DefaultPageOptions(currency, colour);
    page.denomination = denomination;
    page.side = side;
    page.orient = orient;
    return page;
}

Page RenderBillPage(const Currency& currency, const PageOptions& options) {
    CheckOptions(options);
    // Every bill has a serial number of its own; a page's seed picks it.
    const auto serial = static_cast<std::uint32_t>(SplitMix64(0x5E41A1ull << 32 ^ options.seed).Next() % 100000000u);
    BillDesign bill(currency, options.denomination, options.side, options.resolution, serial);
    Placement placement(bill, options);
    return PageWriter(options).Render([&](int x, int y) { return placement.At(x, y); });
}

Page BlankPage(const PageOptions& options) {
    CheckOptions(options);
    return PageWriter(options).Render([](int, int) { return std::optional<BillPixel>{}; });
}

}  // namespace synth
