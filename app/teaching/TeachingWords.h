// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teaching's spoken steps: which view of which bill to lay on the glass next, and why
// a scan was not taken.

#include <QString>

#include "app/teaching/TeachingSteps.h"

// The step to scan now; once every step is done, that Enter saves the currency.
QString StepSentence(const TeachingSteps& steps);
// Why the scan was refused, then again the step: `again`. size: the bill it was checked against.
QString RefusalSentence(const ScanRefusal& refusal, const BillSize& size, const QString& again);
