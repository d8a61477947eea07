// Identification against a set of records held in memory. The engine loads
// currencies only from model files, so the records go through a model file
// in a private folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/ModelMaking.h"
#include "imagefile/ScanFile.h"

namespace tools {

// Frees the loaded currency and loads these records in its place. False,
// with a message, when the file cannot be written or loads no record.
bool LoadRecords(const std::string& folder, const ModelHeader& header,
                 std::span<const ModelRecord> records, std::string& error);

struct Identification {
    int status = 0;
    std::int32_t id = 0, side = 0, orient = 0, confidence = 0;

    // As the dialog would answer: a denomination, sure or probable.
    bool Named() const { return status == 0 && confidence != 0; }
};

// Identifies a copy of the image, so the caller's pixels stay as they are.
Identification IdentifyCopy(const ScanImageData& image);

}  // namespace tools
