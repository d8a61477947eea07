// SPDX-License-Identifier: GPL-3.0-or-later
// The real-notes report: a currency made from pictures of its notes in one call of
// notaro-make-model, then its notes laid on the glass as users lay them; see RealNotes.cpp.
#pragma once

namespace bench {

// Prints the report for the pictures beside the source tree (when they are there) and for
// the realistic synthetic family; true when both meet the targets.
bool ReportRealNotes(bool list);

}  // namespace bench
