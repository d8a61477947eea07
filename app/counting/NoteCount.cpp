// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/counting/NoteCount.h"

#include "app/base/DialogText.h"
#include "text/AnswerText.h"

// Keeps the running sum of a stack of notes and returns the sentence to say after each step.
// Answer records each sure note in a list and adds it to the total; TakeOff undoes the latest, so
// the total stays the sum of the list. Neither looks at m_active, which is left to the caller.
void NoteCount::Reset() {
    m_added.clear();
    m_total = 0;
}

QString NoteCount::Start() {
    Reset();
    m_active = true;
    return DialogText::CountingStarted(m_total);
}

QString NoteCount::End() {
    // Worded before Reset, which sets the total to 0.
    const QString said = DialogText::CountingEnded(m_total);
    m_active = false;
    Reset();
    return said;
}

QString NoteCount::EndForOtherCurrency() {
    const QString said = DialogText::CountingEndedByCurrency(m_total);
    m_active = false;
    Reset();
    return said;
}

QString NoteCount::Answer(const engine::Answer& answer) {
    const QString sentence = text::AnswerSentence(answer);
    switch (answer.kind) {
    case engine::AnswerKind::Sure:
        m_added.push_back(answer.id);
        m_total += answer.id;
        return DialogText::Counted(sentence, m_total);
    case engine::AnswerKind::Probable: return DialogText::NotCounted(sentence, m_total);
    // Both refusals leave the list and the total alone and share the sentence below.
    case engine::AnswerKind::NothingFound:
    case engine::AnswerKind::NotIdentified: break;
    }
    return DialogText::NothingCounted(sentence, m_total);
}

QString NoteCount::TakeOff() {
    // back and pop_back may not be called on an empty vector.
    if (m_added.empty()) return DialogText::NothingToTakeOff(m_total);
    const std::int32_t last = m_added.back();
    m_added.pop_back();
    m_total -= last;
    return DialogText::TakenOff(last, m_total);
}
