// SPDX-License-Identifier: GPL-3.0-or-later
// The notes the real-notes report names: pictures of real notes from a folder beside the
// source tree, and the repository's realistic synthetic family. Each gives the pictures a
// currency is made from and the scans of its notes laid otherwise on the glass.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/recognition/MakeModelRun.h"
#include "modelmaking/PictureOnGlass.h"

namespace bench {

// A page laid out as the engine's (engine::ScanView over pixels).
struct NoteScan {
    std::vector<std::uint8_t> pixels;
    bool colour = false;
    int resolution = 0, width = 0, height = 0;
};

// One face as the scanner sees it: a picture, or a printed note of a series and wear.
struct NoteFace {
    std::int32_t id = 0;
    int side = 0;
    std::string label;   // for the report
    std::size_t source;  // the set's own index of what is scanned
};

class NoteSet {
public:
    virtual ~NoteSet() = default;
    virtual std::string Name() const = 0;
    // What a currency is made from, and the sizes of the notes.
    virtual const std::vector<PictureReference>& Pictures() const = 0;
    virtual const std::map<std::int32_t, NoteSize>& Sizes() const = 0;
    // The faces scanned: for pictures, the pictures themselves; for printed notes, other
    // notes than the pictures show.
    virtual const std::vector<NoteFace>& Faces() const = 0;
    // The face laid on a glass of `strip` as `placement` says, the bill at its own size.
    virtual NoteScan Scan(const NoteFace& face, const modelmaking::Placement& placement,
                          const modelmaking::Glass& strip, std::uint32_t seed) const = 0;
};

// The folder of real pictures: NOTARO_REAL_NOTES, or shared/data/banknotes-eur beside the
// source tree or one of its parents; nothing when neither is there.
std::optional<std::string> RealNotesFolder();

// The pictures a folder's MANIFEST.tsv lists (file, denomination, face, series, width
// and height in mm); nothing, with the reason, when it cannot be read.
std::unique_ptr<NoteSet> LoadPictureSet(const std::string& folder, std::string& reason);

// The realistic family: its pictures written into folder as PNG, its scans rendered.
std::unique_ptr<NoteSet> MakeFamilySet(const std::string& folder, std::string& reason);

}  // namespace bench
