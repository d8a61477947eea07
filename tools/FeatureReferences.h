// SPDX-License-Identifier: GPL-3.0-or-later
// The feature file made beside a model file, from the same reference scans.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/FeatureSet.h"
#include "imagefile/ScanFile.h"
#include "engine/ModelFile.h"
#include "modelmaking/ReferenceScan.h"
#include "recognition/FeatureFileMaking.h"
#include "tools/ReplacementFile.h"

namespace tools {

// Reads the reference at an index of the list (a scan, or a picture laid on the glass);
// nothing, with the message naming it, when it cannot be used.
using ReferenceLoader = std::function<std::optional<imagefile::ScanImageData>(std::size_t, std::string&)>;
// Lays copy `copy` of the reference at an index otherwise on the glass, as a trial; a
// reference's copies are asked for in turn, from 0.
using CopyLoader = std::function<std::optional<imagefile::ScanImageData>(std::size_t, int copy, std::string&)>;

// Reads the references again, one at a time, and writes the key points of each view,
// tied to the model file of that digest, with each denomination's size where the notes
// differ in size (no references: the sizes alone) and the limits chosen from them
// (`chosen`), into `file` (not yet put in place: see FilePair.h). turned[i] (with
// pictures): reference i is the picture before it turned round, no view of its own;
// loadCopy, when given, lays `copies` copies of reference i otherwise on the glass as trials. False,
// with the message, when a reference could not be read or shows too few key points, two
// denominations cannot be told apart, or the file could not be written.
bool WriteFeatureFile(ReplacementFile& file, const std::vector<modelmaking::ScanLabel>& references,
                      const std::vector<bool>& turned, const ReferenceLoader& load, const CopyLoader& loadCopy,
                      int copies, const std::vector<features::BillSize>& sizes, const engine::ModelDigest& model,
                      recognition::LimitsChoice& chosen, std::string& error);

}  // namespace tools
