// SPDX-License-Identifier: GPL-3.0-or-later
// Reference views for the feature stage, measured on labelled reference scans of a bill
// lying on an otherwise light glass.
#pragma once

#include <cstdint>
#include <optional>

#include "features/FeatureSet.h"

namespace features {

// An empty set for references scanned at this resolution.
FeatureSet EmptyFeatureSet(int referenceResolution);

// The bill's key points on one reference, inside the box of its print; nothing when no
// bill, or too few key points, are found. Throws std::bad_alloc.
std::optional<View> MakeView(const FeatureSet& set, const ScanImage& reference, std::int32_t id, std::uint8_t side,
                             std::uint8_t orient);

}  // namespace features
