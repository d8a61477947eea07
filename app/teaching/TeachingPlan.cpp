// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teaching/TeachingPlan.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>
#include <QStringList>

namespace {

// Added to the stated size, as the shipped models are: the engine looks for the edges
// only inward from a box of the model's size at the glass's corner, so a bill laid a
// little away from the corner is found only when that box is larger than the bill.
constexpr int kPlacementAllowance = 50;
constexpr double kMinMillimetres = 20;
// Both limits are accepted. The upper one keeps sizes far inside 16 bits: 300 mm becomes 1181
// hundredths of an inch, 1231 with the allowance.
constexpr double kMaxMillimetres = 300;

// A run of separators counts as one and empty parts are dropped, so "5,, 10 " gives two words and
// blank text gives none.
QStringList Words(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

}  // namespace

// Width and height are maximised separately, so the result may match no single note: 472 x 280 and
// 433 x 315 give 522 x 365 with the allowance.
engine::ModelHeader TeachingPlan::ModelHeader() const {
    engine::ModelHeader header;
    int maxWidth = 0, maxHeight = 0;
    for (const BillSize& size : sizes) {
        maxWidth = std::max(maxWidth, size.width);
        maxHeight = std::max(maxHeight, size.height);
    }
    header.billwidth = static_cast<std::int16_t>(maxWidth + kPlacementAllowance);
    header.billheight = static_cast<std::int16_t>(maxHeight + kPlacementAllowance);
    header.colour = colour ? 1 : 0;
    return header;
}

// Starts from the shared header so that only the size differs. An index past the last size throws.
engine::ModelHeader TeachingPlan::CheckHeader(std::size_t denomination) const {
    engine::ModelHeader header = ModelHeader();
    header.billwidth = static_cast<std::int16_t>(sizes.at(denomination).width + kPlacementAllowance);
    header.billheight = static_cast<std::int16_t>(sizes.at(denomination).height + kPlacementAllowance);
    return header;
}

std::vector<engine::DenominationSize> TeachingPlan::DenominationSizes() const {
    std::vector<engine::DenominationSize> table;
    // True for an empty list as well, where the lambda, and so front(), is not reached.
    const bool oneSize = std::all_of(sizes.begin(), sizes.end(), [&](const BillSize& s) {
        return s.width == sizes.front().width && s.height == sizes.front().height;
    });
    if (oneSize) return table;
    // The two lists are matched by index. Each entry carries the same allowance as CheckHeader, so
    // both describe one box.
    for (std::size_t d = 0; d < denominations.size() && d < sizes.size(); ++d)
        table.push_back({denominations[d], static_cast<std::int16_t>(sizes[d].width + kPlacementAllowance),
                         static_cast<std::int16_t>(sizes[d].height + kPlacementAllowance)});
    return table;
}

double TeachingPlan::ScanHeight() const { return ModelHeader().billheight * 0.01; }

std::optional<std::vector<std::int32_t>> ParseDenominations(const QString& text) {
    std::vector<std::int32_t> values;
    for (const QString& word : Words(text)) {
        bool ok = false;
        const int value = word.toInt(&ok);
        // One bad word refuses the whole list: "5, 10, 5" fails on the repeat, "5.5" on the
        // conversion.
        if (!ok || value <= 0 || std::find(values.begin(), values.end(), value) != values.end()) return std::nullopt;
        values.push_back(value);
    }
    if (values.empty()) return std::nullopt;
    return values;
}

std::optional<std::vector<int>> ParseMillimetres(const QString& text) {
    std::vector<int> values;
    for (const QString& word : Words(text)) {
        bool ok = false;
        const double mm = word.toDouble(&ok);
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!ok || !(mm >= kMinMillimetres && mm <= kMaxMillimetres)) return std::nullopt;
        // 156 mm gives 614.17, stored as 614. Repeats are kept, since PairSizes matches the values
        // to denominations by position.
        values.push_back(static_cast<int>(std::lround(mm * 100.0 / 25.4)));
    }
    if (values.empty()) return std::nullopt;
    return values;
}

std::optional<std::vector<BillSize>> PairSizes(const std::vector<int>& widths, const std::vector<int>& heights,
                                               std::size_t denominations) {
    // Widths and heights are judged apart: for three denominations, three widths with one height
    // pass, two widths do not.
    const auto fits = [denominations](std::size_t n) { return n == 1 || n == denominations; };
    if (!fits(widths.size()) || !fits(heights.size())) return std::nullopt;
    std::vector<BillSize> sizes;
    for (std::size_t i = 0; i < denominations; ++i)
        sizes.push_back({widths[widths.size() == 1 ? 0 : i], heights[heights.size() == 1 ? 0 : i]});
    return sizes;
}

bool UsableCurrencyName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))) return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// 614 gives 155.96, so 156 again: rounding to hundredths shifts a size by at most 0.127 mm, too
// little to change a whole millimetre.
int Millimetres(int hundredths) { return static_cast<int>(std::lround(hundredths * 0.254)); }
