// SPDX-License-Identifier: GPL-3.0-or-later
// How many threads the feature stage spreads its work over.
#pragma once

namespace features {

// 1: all on the calling thread; 0: as many as the machine has cores, or as many as
// OPENCV_FOR_THREADS_NUM says where it is set. For the whole process.
void UseThreads(int count);

// Before the stage's first parallel loop: the pool as OPENCV_FOR_THREADS_NUM says (the
// thread pool itself reads it only when told to), unless UseThreads chose already.
void UseThreadsAsConfigured();

}  // namespace features
