// SPDX-License-Identifier: GPL-3.0-or-later
// Scans and pictures of a NoteFamily's notes (NoteDesign.h). A scan is a page as
// Page.h's: the glass's width by the strip the dialog scans, the note placed, skewed,
// turned, under a lamp of some brightness, with noise and lid margins, in 1-bit (each
// pixel thresholded at half luminance, as a scanner's line-art mode does) or in colour.
// A picture is the note alone in colour, cut along its edges (or a little inside or
// outside them), as a user saves one from a central bank's page.
#pragma once

#include <cstdint>

#include "synth/NoteFamily.h"
#include "synth/Page.h"

namespace synth {

// The page the dialog scans for a model of the family: 1-bit at 300 dpi or colour at
// 100 dpi, the glass's 8.5-inch width and the tallest note's height plus allowance plus
// half an inch (hundredths of an inch: the allowance a model states above the note).
// The first denomination's upright front, in the corner.
PageOptions NoteStripOptions(const NoteFamily& family, bool colour, int allowance);

// Throws std::invalid_argument as RenderBillPage does, and for a series the note lacks.
Page RenderNotePage(const NoteFamily& family, const NoteLook& look, const PageOptions& options);

// Inches cut off each edge of the note; negative: that much of the background beyond it.
struct PictureCrop {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A colour page of the note's upright face alone at resolution, cut as crop says (white
// beyond the paper). Throws std::invalid_argument for a crop that leaves nothing.
Page RenderNotePicture(const NoteFamily& family, std::int32_t denomination, int side, const NoteLook& look,
                       int resolution, const PictureCrop& crop = {});

}  // namespace synth
