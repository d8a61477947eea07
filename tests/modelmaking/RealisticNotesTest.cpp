// SPDX-License-Identifier: GPL-3.0-or-later
// What notes printed as real ones are do to model making: on a line-art scan the unprinted
// margin and the pale print beside it are paper, so the edges found lie inside the note's.
#include <gtest/gtest.h>

#include "DemoPages.h"
#include "modelmaking/ReferenceCheck.h"
#include "synth/NoteDesign.h"
#include "synth/NoteFamily.h"
#include "synth/NotePage.h"

namespace {

TEST(RealisticNotes, TheEdgesFoundOnALineArtScanFallShortOfThePaper) {
    const synth::NoteFamily& family = synth::RealisticNotes();
    int side = 0;
    for (const synth::NoteDenomination& d : family.denominations) {
        side = 1 - side;  // each denomination on one face, the faces taking turns
        synth::PageOptions o = synth::NoteStripOptions(family, false, 50);
        o.denomination = d.id;
        o.side = side;
        engine::ModelHeader header;
        // The size check off, so that only the measurement is looked at.
        header.billwidth = static_cast<std::int16_t>(-(d.width + 50));
        header.billheight = static_cast<std::int16_t>(d.height + 50);
        const modelmaking::ReferenceScan scan{{d.id, static_cast<std::uint8_t>(side), 0, "note.tif"},
                                              testing_modelmaking::ToScan(synth::RenderNotePage(family, {}, o))};
        const modelmaking::ReferenceInspection inspection = modelmaking::InspectReference(header, scan);
        ASSERT_TRUE(inspection.found) << d.id << " side " << side;
        const synth::NoteMargins m = synth::NoteDesign(family, d.id, side, 300, {}).Margins();
        EXPECT_LE(inspection.found->width, d.width - static_cast<int>((m.left + m.right) * 100)) << d.id;
        EXPECT_LE(inspection.found->height, d.height - static_cast<int>((m.top + m.bottom) * 100)) << d.id;
        // Still the note, not a stray mark on it.
        EXPECT_GE(inspection.found->width, d.width / 2) << d.id;
        EXPECT_GE(inspection.found->height, d.height / 2) << d.id;
    }
}

}  // namespace
