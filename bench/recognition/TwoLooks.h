// SPDX-License-Identifier: GPL-3.0-or-later
// The recognition report through both looks, on a usual and a harder set of scans and on
// pages to refuse; see TwoLooks.cpp.
#pragma once

namespace bench {

// Prints the tables (and, with list, every scan's answers); true when the targets are met.
bool ReportTwoLooks(bool list);

}  // namespace bench
