// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/Threads.h"

#include <opencv2/core/utility.hpp>

namespace features {

void UseThreads(int count) { cv::setNumThreads(count == 0 ? -1 : count); }

}  // namespace features
