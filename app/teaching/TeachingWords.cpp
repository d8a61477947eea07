// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teaching/TeachingWords.h"

#include "app/base/DialogText.h"

// Turns the teaching's state into sentences for the user: the step to lay next, or why a scan was
// refused, followed by that step again. The finished case is tested before the current step is
// read, which would throw past the last one.
QString StepSentence(const TeachingSteps& steps) {
    if (steps.Finished()) return DialogText::SaveAgain();
    const TeachingStep& step = steps.Current();
    const int value = steps.CurrentDenomination();
    return step.secondBill ? DialogText::LaySecondBill(value, step.side, step.orient)
                           : DialogText::LayBill(value, step.side, step.orient);
}

QString RefusalSentence(const ScanRefusal& refusal, const BillSize& size, const QString& again) {
    // No fault means the bill resembled another denomination's.
    if (!refusal.fault) return DialogText::LooksLike(refusal.sameAs, again);
    switch (*refusal.fault) {
    case modelmaking::ReferenceFault::NoBill: return DialogText::NoBillFound(again);
    case modelmaking::ReferenceFault::WrongSize:
    case modelmaking::ReferenceFault::EdgesNotLocated:
        return DialogText::WrongSize(Millimetres(size.width), Millimetres(size.height), again);
    case modelmaking::ReferenceFault::EmptyCorners: return DialogText::BlankCorners(again);
    }
    return again;
}
