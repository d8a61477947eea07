// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/NoteFamily.h"

#include <algorithm>
#include <stdexcept>

namespace synth {

// Looks up the notes of a family and holds the one built-in family. The search is linear and
// returns the first entry with the id, by reference into the vector, so the result holds only
// while the family lives and its list is unchanged.
const NoteDenomination& NoteFamily::Denomination(std::int32_t id) const {
    const auto found = std::find_if(denominations.begin(), denominations.end(),
                                    [id](const NoteDenomination& d) { return d.id == id; });
    if (found == denominations.end()) throw std::invalid_argument("the family has no such denomination");
    return *found;
}

// Starts at 0, which is also the answer for a family without denominations.
int NoteFamily::TallestHeight() const {
    int tallest = 0;
    for (const NoteDenomination& d : denominations) tallest = std::max(tallest, d.height);
    return tallest;
}

int NoteFamily::WidestWidth() const {
    int widest = 0;
    for (const NoteDenomination& d : denominations) widest = std::max(widest, d.width);
    return widest;
}

// Built on the first call and kept until the program ends, so references into it stay valid. Sizes
// are millimetres / 25.4 * 100, rounded: 120 mm gives 472.
const NoteFamily& RealisticNotes() {
    // Millimetres as the euro's: 120 x 62, 127 x 67, 133 x 72, 140 x 77, 147 x 82, 160 x 82.
    static const NoteFamily tessera{"Tessera",
                                    {{5, 472, 244, 2},
                                     {10, 500, 264, 1},
                                     {20, 524, 283, 1},
                                     {50, 551, 303, 2},
                                     {100, 579, 323, 1},
                                     {200, 630, 323, 1}}};
    return tessera;
}

}  // namespace synth
