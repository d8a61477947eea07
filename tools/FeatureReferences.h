// The feature file made beside a model file, from the same reference scans.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/FeatureSet.h"
#include "imagefile/ScanFile.h"
#include "modelmaking/ReferenceScan.h"

namespace tools {

// Reads the reference at an index of the list (a scan, or a picture laid on the glass);
// nothing, with the message naming it, when it cannot be used.
using ReferenceLoader = std::function<std::optional<imagefile::ScanImageData>(std::size_t, std::string&)>;

// Reads the references again, one at a time, and writes the key points of each view
// to the .ezf beside modelPath, with each denomination's size where the notes differ in
// size (no references: the sizes alone), replaced only when complete. False, with the
// message, when a reference could not be read or shows too few key points, or the file
// could not be written.
bool WriteFeatureFile(const std::string& modelPath, const std::vector<modelmaking::ScanLabel>& references,
                      const ReferenceLoader& load, const std::vector<features::BillSize>& sizes, std::string& error);

// Removes a feature file left beside modelPath by an earlier model, which the new one
// would not match. False, with the message, when it is there and stays.
bool RemoveStaleFeatureFile(const std::string& modelPath, std::string& error);

}  // namespace tools
