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
    if (o.resolution <= 0 || o.pageWidth <= 0 || o.pageHeight <= 0) throw std::invalid_argument("page size must be positive");
    if (!(o.noise >= 0 && o.noise <= 1)) throw std::invalid_argument("noise must lie in 0..1");
    if (o.orient != 0 && o.orient != 1) throw std::invalid_argument("orient is 0 or 1");
    if (!std::isfinite(o.skewDegrees) || std::fabs(o.skewDegrees) > 45) throw std::invalid_argument("skew out of range");
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Maps page pixels back onto the face of a bill that was placed and turned.
class Placement {
public:
    Placement(const BillDesign& bill, const PageOptions& o) : bill_(bill), options_(o) {
        constexpr double kPi = 3.14159265358979323846;
        double angle = o.skewDegrees * kPi / 180.0;
        cos_ = std::llround(std::cos(angle) * kOne);
        sin_ = std::llround(std::sin(angle) * kOne);
    }

    std::optional<BillPixel> At(int x, int y) const {
        int w = bill_.Width(), h = bill_.Height();
        // Half-pixel units about the bill's centre; pixel centres sit at odd values.
        std::int64_t dx = 2LL * x + 1 - (2LL * options_.offsetX + w);
        std::int64_t dy = 2LL * y + 1 - (2LL * options_.offsetY + h);
        std::int64_t u = FloorDiv(cos_ * dx + sin_ * dy + w * kOne, 2 * kOne);
        std::int64_t v = FloorDiv(-sin_ * dx + cos_ * dy + h * kOne, 2 * kOne);
        if (u < 0 || v < 0 || u >= w || v >= h) return std::nullopt;
        if (options_.orient == 1) {
            u = w - 1 - u;
            v = h - 1 - v;
        }
        return bill_.At(static_cast<int>(u), static_cast<int>(v));
    }

private:
    const BillDesign& bill_;
    const PageOptions& options_;
    std::int64_t cos_, sin_;
};

class PageWriter {
public:
    explicit PageWriter(const PageOptions& o) : options_(o), rng_(0x9A6E0000ull ^ o.seed) {
        page_.width = o.pageWidth;
        page_.height = o.pageHeight;
        page_.resolution = o.resolution;
        page_.colour = o.colour;
        page_.pixels.assign(page_.BytesPerRow() * static_cast<std::size_t>(o.pageHeight), 0);
        // Compared with the top 32 bits of a draw; 1.0 must replace every pixel.
        noiseLimit_ = static_cast<std::uint64_t>(std::llround(o.noise * 4294967296.0));
    }

    template <typename PixelAt>
    Page Render(PixelAt billAt) {
        for (int y = 0; y < page_.height; ++y) {
            for (int x = 0; x < page_.width; ++x) {
                BillPixel pixel = Background(x);
                if (auto onBill = billAt(x, y)) pixel = *onBill;
                if (noiseLimit_ > 0 && (rng_.Next() >> 32) < noiseLimit_) pixel = RandomPixel();
                Put(x, y, pixel);
            }
        }
        return std::move(page_);
    }

private:
    BillPixel Background(int x) const {
        bool lid = options_.lidMargins && InLidMargin(x, page_.width);
        return lid ? BillPixel{true, kLid} : BillPixel{false, kWhite};
    }

    BillPixel RandomPixel() {
        std::uint64_t bits = rng_.Next();
        Rgb c{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits >> 16)};
        // On a 1-bit page the replacement is dark or light at even odds.
        return BillPixel{((bits >> 24) & 1) != 0, c};
    }

    void Put(int x, int y, const BillPixel& pixel) {
        auto row = static_cast<std::size_t>(y) * page_.BytesPerRow();
        if (page_.colour) {
            std::uint8_t* p = &page_.pixels[row + static_cast<std::size_t>(x) * 3];
            p[0] = pixel.colour.r;
            p[1] = pixel.colour.g;
            p[2] = pixel.colour.b;
        } else if (pixel.dark) {
            page_.pixels[row + static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }

    const PageOptions& options_;
    SplitMix64 rng_;
    std::uint64_t noiseLimit_ = 0;
    Page page_;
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

Page RenderBillPage(const Currency& currency, const PageOptions& options) {
    CheckOptions(options);
    BillDesign bill(currency, options.denomination, options.side, options.resolution);
    Placement placement(bill, options);
    return PageWriter(options).Render([&](int x, int y) { return placement.At(x, y); });
}

Page BlankPage(const PageOptions& options) {
    CheckOptions(options);
    return PageWriter(options).Render([](int, int) { return std::optional<BillPixel>{}; });
}

}  // namespace synth
