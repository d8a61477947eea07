// SPDX-License-Identifier: GPL-3.0-or-later
// The realistic family draws what real notes do to a scan: an unprinted margin, tints too
// pale for line art, fine lines that break into dashes, print shared by every
// denomination, notes of one face that differ, and sizes that differ by denomination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "synth/NoteDesign.h"
#include "synth/NoteFamily.h"
#include "synth/NotePage.h"

namespace {

const synth::NoteFamily& Family() { return synth::RealisticNotes(); }

int Luminance(const synth::Rgb& c) { return static_cast<int>(0.299 * c.r + 0.587 * c.g + 0.114 * c.b); }
int Distance(const synth::Rgb& a, const synth::Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

synth::Rgb PixelOf(const synth::Page& picture, int x, int y) {
    const std::uint8_t* p = &picture.pixels[static_cast<std::size_t>(y) * picture.BytesPerRow() + x * 3u];
    return {p[0], p[1], p[2]};
}

TEST(Notes, DenominationsDifferInSizeAsTheEurosDo) {
    const auto& notes = Family().denominations;
    ASSERT_GE(notes.size(), 5u);
    EXPECT_EQ(Family().TallestHeight(), 323);
    EXPECT_EQ(Family().WidestWidth(), 630);
    for (std::size_t i = 1; i < notes.size(); ++i) {
        EXPECT_GT(notes[i].width, notes[i - 1].width);
        EXPECT_GE(notes[i].height, notes[i - 1].height);
    }
    for (const synth::NoteDenomination& d : notes) {
        const synth::NoteDesign note(Family(), d.id, 0, 300, {});
        EXPECT_EQ(note.Width(), d.width * 3);
        EXPECT_EQ(note.Height(), d.height * 3);
    }
    EXPECT_THROW(synth::NoteDesign(Family(), 7, 0, 300, {}), std::invalid_argument);
    EXPECT_THROW(synth::NoteDesign(Family(), 10, 0, 300, {.series = 1}), std::invalid_argument);
    EXPECT_THROW(synth::NoteDesign(Family(), 10, 2, 300, {}), std::invalid_argument);
}

TEST(Notes, TheMarginIsUnprintedPaperOfATenthToTwoFifthsOfAnInch) {
    for (const synth::NoteDenomination& d : Family().denominations)
        for (int side : {0, 1}) {
            const synth::NoteDesign note(Family(), d.id, side, 100, {.serial = 5});
            const synth::NoteMargins& m = note.Margins();
            for (double margin : {m.left, m.top, m.right, m.bottom}) {
                EXPECT_GE(margin, 0.10);
                EXPECT_LE(margin, 0.40);
            }
            const synth::Rgb paper = note.At(0, 0);
            for (int v = 0; v < note.Height(); ++v)
                for (int u = 0; u < note.Width(); ++u) {
                    const double x = (u + 0.5) / 100, y = (v + 0.5) / 100;
                    const bool margin = x < m.left || y < m.top || x >= note.Width() / 100.0 - m.right ||
                                        y >= note.Height() / 100.0 - m.bottom;
                    if (!margin) continue;
                    ASSERT_EQ(Distance(note.At(u, v), paper), 0) << d.id << " side " << side << " at " << u << "," << v;
                }
        }
}

// In line art the paper's edge does not show: what is dark begins at least a margin inside
// the note, and up to an inch more where the print fades out.
TEST(Notes, ALineArtScanLosesTheMarginAndThePaleTints) {
    for (const std::int32_t id : {5, 50, 200})
        for (int side : {0, 1}) {
            const synth::NoteDesign note(Family(), id, side, 300, {.wear = 0.3});
            const synth::NoteMargins& m = note.Margins();
            std::array<int, 4> box{note.Width(), note.Height(), 0, 0};
            for (int v = 0; v < note.Height(); ++v)
                for (int u = 0; u < note.Width(); ++u)
                    if (synth::LineArtDark(note.At(u, v)))
                        box = {std::min(box[0], u), std::min(box[1], v), std::max(box[2], u + 1),
                               std::max(box[3], v + 1)};
            const double inset[4] = {box[0] / 300.0, box[1] / 300.0, (note.Width() - box[2]) / 300.0,
                                     (note.Height() - box[3]) / 300.0};
            const double margins[4] = {m.left, m.top, m.right, m.bottom};
            for (int edge = 0; edge < 4; ++edge) {
                EXPECT_GE(inset[edge], margins[edge]) << id << " side " << side << " edge " << edge;
                EXPECT_LE(inset[edge], margins[edge] + 1.0) << id << " side " << side << " edge " << edge;
            }
        }
}

TEST(Notes, TintsArePaleAndFadeTowardTheMargin) {
    for (const synth::NoteDenomination& d : Family().denominations) {
        const synth::NoteDesign note(Family(), d.id, 0, 300, {});
        const synth::NoteMargins& m = note.Margins();
        const synth::Rgb paper = note.At(0, 0);
        // Along the print's top edge, between the value and the emblem: tint and fading lines only.
        long nearEdge = 0, deeper = 0;
        int tinted = 0, samples = 0;
        const int u0 = static_cast<int>((m.left + 1.6) * 300),
                  u1 = note.Width() - static_cast<int>((m.right + 1.0) * 300);
        for (int u = u0; u < u1; ++u) {
            for (int depth = 0; depth < 24; ++depth) {  // the first 0.08 inch of the print
                const synth::Rgb c = note.At(u, static_cast<int>(m.top * 300) + 1 + depth);
                EXPECT_FALSE(synth::LineArtDark(c)) << d.id << " at " << u;
                EXPECT_GE(c.r + c.g + c.b, 574) << d.id << " at " << u;  // light by the engine's colour rule too
                tinted += Distance(c, paper) > 0;
                ++samples;
                nearEdge += Distance(c, paper);
            }
            deeper += Distance(note.At(u, static_cast<int>((m.top + 0.30) * 300)), paper) * 24;
        }
        EXPECT_GT(tinted, samples / 2) << d.id;
        EXPECT_LT(nearEdge * 3, deeper) << d.id;
    }
}

// Fine lines show all along in colour but only in part once thresholded.
TEST(Notes, FineLinesThresholdIntoBrokenLines) {
    const synth::NoteDesign note(Family(), 50, 0, 300, {});
    const synth::NoteMargins& m = note.Margins();
    int visible = 0, dark = 0;
    // Between the large value and the portrait, below the value's text row.
    for (int v = static_cast<int>((m.top + 0.75) * 300); v < static_cast<int>((m.top + 0.95) * 300); ++v)
        for (int u = static_cast<int>((m.left + 1.5) * 300); u < static_cast<int>((m.left + 1.9) * 300); ++u) {
            const synth::Rgb c = note.At(u, v);
            visible += Luminance(c) < 225;
            dark += synth::LineArtDark(c);
        }
    EXPECT_GT(visible, 2000);
    EXPECT_GT(dark, visible / 10);
    EXPECT_LT(dark, visible * 2 / 3);
}

TEST(Notes, ViewsOfOneFaceDifferBySeriesWearAndCropButNotByChance) {
    const auto picture = [](const synth::NoteLook& look, const synth::PictureCrop& crop = {}) {
        return synth::RenderNotePicture(Family(), 5, 0, look, 100, crop);
    };
    const synth::Page base = picture({.serial = 1});
    EXPECT_EQ(base.pixels, picture({.serial = 1}).pixels);
    const auto meanDifference = [&](const synth::Page& other) {
        long sum = 0;
        for (int y = 0; y < base.height; ++y)
            for (int x = 0; x < base.width; ++x) sum += Distance(PixelOf(base, x, y), PixelOf(other, x, y));
        return static_cast<double>(sum) / (base.width * base.height);
    };
    const double series = meanDifference(picture({.series = 1, .serial = 1}));
    const double worn = meanDifference(picture({.wear = 0.8, .serial = 1}));
    const double otherSerial = meanDifference(picture({.serial = 2}));
    EXPECT_GT(series, 20);
    EXPECT_GT(worn, 10);
    EXPECT_LT(otherSerial, 1);  // the serial is on the back; the front of another note is the same
    const synth::Page cropped = picture({.serial = 1}, {0.05, 0.02, 0.03, -0.04});
    EXPECT_EQ(cropped.width, base.width - 8);
    EXPECT_EQ(cropped.height, base.height + 2);
    EXPECT_EQ(Distance(PixelOf(cropped, 10, cropped.height - 1), {255, 255, 255}), 0);  // beyond the paper
    EXPECT_THROW(picture({}, {3, 0, 3, 0}), std::invalid_argument);
}

// Every denomination prints the emblem and the bank's name in the same place from its
// print's corner, as notes of one currency share seals: a matcher meets the same marks on
// every note.
TEST(Notes, DenominationsShareTheEmblem) {
    const synth::NoteDesign five(Family(), 5, 0, 300, {}), hundred(Family(), 100, 0, 300, {});
    for (int k = 0; k < 12; ++k) {
        // The stars lie on a ring of 0.28 inch about a point 0.60 and 0.75 inch from the print's top-right.
        const double dx = -0.60 + 0.28 * std::cos(k * 3.14159265358979 / 6),
                     dy = 0.75 + 0.28 * std::sin(k * 3.14159265358979 / 6);
        for (const synth::NoteDesign* note : {&five, &hundred}) {
            const double right = note->Width() / 300.0 - note->Margins().right, top = note->Margins().top;
            EXPECT_TRUE(
                synth::LineArtDark(note->At(static_cast<int>((right + dx) * 300), static_cast<int>((top + dy) * 300))))
                << "star " << k;
        }
    }
}

TEST(Notes, ScansAreTheSameBytesForTheSameOptionsAndFollowTheLamp) {
    synth::PageOptions o = synth::NoteStripOptions(Family(), false, 50);
    o.denomination = 200;
    o.side = 1;
    o.orient = 1;
    o.offsetX = 200;
    o.offsetY = 20;
    o.skewDegrees = 1.5;
    o.noise = 0.01;
    o.seed = 9;
    const synth::NoteLook look{0, 0.4, 1234};
    const synth::Page scan = synth::RenderNotePage(Family(), look, o);
    EXPECT_EQ(scan.width, 2550);
    EXPECT_EQ(scan.height, (323 + 100) * 3);
    EXPECT_EQ(scan.pixels, synth::RenderNotePage(Family(), look, o).pixels);
    const auto darkCount = [](const synth::Page& page) {
        long n = 0;
        for (std::uint8_t byte : page.pixels) n += __builtin_popcount(byte);
        return n;
    };
    synth::PageOptions dim = o;
    dim.brightness = 0.85;
    synth::PageOptions bright = o;
    bright.brightness = 1.15;
    EXPECT_GT(darkCount(synth::RenderNotePage(Family(), look, dim)), darkCount(scan) * 11 / 10);
    EXPECT_LT(darkCount(synth::RenderNotePage(Family(), look, bright)), darkCount(scan));
    synth::PageOptions colour = synth::NoteStripOptions(Family(), true, 50);
    EXPECT_EQ(colour.resolution, 100);
    EXPECT_EQ(synth::RenderNotePage(Family(), look, colour).pixels.size(), 850u * 423 * 3);
    o.brightness = 0;
    EXPECT_THROW(synth::RenderNotePage(Family(), look, o), std::invalid_argument);
}

}  // namespace
