// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user tells about a currency to be taught, read from the words typed, and the
// model headers that follow from it.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "engine/Currency.h"
#include "engine/DenominationSizes.h"

struct BillSize {
    int width = 0;  // hundredths of an inch, as the model file states sizes
    int height = 0;
};

struct TeachingPlan {
    QString name;
    std::vector<std::int32_t> denominations;
    std::vector<BillSize> sizes;  // one per denomination
    bool colour = false;

    // The model file holds one bill size. It states the largest, so that the scan box
    // covers every note.
    engine::ModelHeader ModelHeader() const;
    // The header one denomination's scans are checked and measured with: its own size.
    engine::ModelHeader CheckHeader(std::size_t denomination) const;
    // Each denomination's stated size, kept in the feature file, where the sizes differ;
    // else none.
    std::vector<engine::DenominationSize> DenominationSizes() const;
    // The scan's height in inches: the largest bill with its allowance.
    double ScanHeight() const;
};

// "5, 10, 20, 50" (commas or spaces between): positive whole numbers, each once.
std::optional<std::vector<std::int32_t>> ParseDenominations(const QString& text);
// "156" or "120, 127.5, 133": millimetres between 20 and 300, as hundredths of an inch.
std::optional<std::vector<int>> ParseMillimetres(const QString& text);
// One size per denomination: a single width or height stands for all.
std::optional<std::vector<BillSize>> PairSizes(const std::vector<int>& widths, const std::vector<int>& heights,
                                               std::size_t denominations);
// A name that makes a plain file name: not empty, no slash, not starting with a dot.
bool UsableCurrencyName(const QString& name);
// Hundredths of an inch back to whole millimetres, for the sentences.
int Millimetres(int hundredths);
