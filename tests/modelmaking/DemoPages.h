// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of the demo currency as the scanner would give them, for the model-making tests.
#pragma once

#include "imagefile/ScanFile.h"
#include "modelmaking/PictureOnGlass.h"
#include "synth/Page.h"

namespace testing_modelmaking {

imagefile::ScanImageData ToScan(const synth::Page& page);

// The demo bill of this view alone, cropped to its printed edges, rendered in colour at
// `resolution`: what a picture of one face looks like.
modelmaking::Picture DemoPicture(std::int32_t denomination, int side, int resolution);

// The demo model's header: the bill's size with the demo's placement allowance.
engine::ModelHeader DemoHeader(bool colour);

}  // namespace testing_modelmaking
