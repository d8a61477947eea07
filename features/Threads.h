// SPDX-License-Identifier: GPL-3.0-or-later
// How many threads the feature stage spreads its work over.
#pragma once

namespace features {

// 1: all on the calling thread; 0: as many as the machine has cores. For the whole process.
void UseThreads(int count);

}  // namespace features
