// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a taught currency's files into the user's currency folder.

#include <QString>

#include "app/teaching/TeachingSteps.h"

// Makes the folder if needed and writes folder + name + ".ezm" and, when the model has
// them, its features folder + name + ".ezf" as a pair: both are written whole first (each
// through a file beside it), then, under a lock on the folder that notaro-make-model takes
// too, the feature file is put in place (or an earlier one removed, which the new model
// would not match), then the model. False, with the reason as the user should read it,
// when the model cannot be saved; the earlier files then stay. Without features the
// currency still works with its corners, as the user was taught to lay the bills: that
// is told on standard error only.
bool SaveTaughtCurrency(const QString& folder, const QString& name, const TaughtModel& model, QString* reason);
