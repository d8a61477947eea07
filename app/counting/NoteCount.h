// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting a stack of notes: the total of the notes named plainly since the count began,
// and the sentence that says each step. A doubtful answer is never added: a total that
// might be wrong is worse than a note scanned twice.

#include <cstdint>
#include <vector>

#include <QString>

#include "engine/Answer.h"

class NoteCount {
public:
    bool Active() const { return m_active; }
    std::int64_t Total() const { return m_total; }

    // "Counting. Total 0."
    QString Start();
    // "Total 45. Counting ended."
    QString End();
    // The count ends because another currency was chosen.
    QString EndForOtherCurrency();
    // The answer's sentence with the total: a plain answer is added ("20. Total 45."), a
    // doubtful one is not and says so, a refusal adds nothing.
    QString Answer(const engine::Answer& answer);
    // Takes the last added note off again: "20 taken off. Total 25.".
    QString TakeOff();

private:
    void Reset();

    bool m_active = false;
    std::vector<std::int32_t> m_added;
    std::int64_t m_total = 0;  // a sum of denominations, which are 32-bit each
};
