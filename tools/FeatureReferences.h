// The feature file made beside a model file, from the same reference scans.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "imagefile/ScanFile.h"
#include "engine/ModelFile.h"
#include "modelmaking/ReferenceScan.h"
#include "tools/ReplacementFile.h"

namespace tools {

// Reads the reference at an index of the list (a scan, or a picture laid on the glass);
// nothing, with the message naming it, when it cannot be used.
using ReferenceLoader = std::function<std::optional<imagefile::ScanImageData>(std::size_t, std::string&)>;

// Reads the references again, one at a time, and writes the key points of each view,
// tied to the model file of that digest, into `file` (not yet put in place: see
// FilePair.h). False, with the message, when a reference could not be read or shows too
// few key points, or the file could not be written.
bool WriteFeatureFile(ReplacementFile& file, const std::vector<modelmaking::ScanLabel>& references,
                      const ReferenceLoader& load, const engine::ModelDigest& model, std::string& error);

}  // namespace tools
