// SPDX-License-Identifier: GPL-3.0-or-later
// A fictional currency drawn as real notes are printed, where the demo's bills are drawn
// for the engine: notes of different sizes (as the euro's, 120 x 62 to 160 x 82 mm), an
// unprinted margin, pale tints, fine lines, print shared by every denomination, and
// notes of one face that differ by series and wear. Tests and benchmarks use it to show
// what real notes do to recognition; nothing here is tuned to any threshold of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct NoteDenomination {
    std::int32_t id = 0;
    int width = 0, height = 0;  // the paper, hundredths of an inch
    int series = 1;             // designs in circulation; the second differs in layout and tint
};

struct NoteFamily {
    std::string name;
    std::vector<NoteDenomination> denominations;

    // Throws std::invalid_argument for an id the family lacks.
    const NoteDenomination& Denomination(std::int32_t id) const;
    int TallestHeight() const;
    int WidestWidth() const;
};

// "Tessera": six denominations from 472 x 244 to 630 x 323 hundredths of an inch; the 5
// and the 50 circulate in two series.
const NoteFamily& RealisticNotes();

// One printed note: which series, how worn (0 new .. 1 much handled) and its serial
// number, which also places its stains and crease.
struct NoteLook {
    int series = 0;
    double wear = 0;
    std::uint32_t serial = 0;
};

}  // namespace synth
