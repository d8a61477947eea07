/*
 * Passes records through a file into the engine's loaded models, which IdentifyCopy then uses
 * without receiving them, so LoadRecords must succeed first.
 */
#include "tools/TrialRun.h"

#include "engine/Engine.h"
#include "tools/ReferenceScan.h"

namespace tools {

bool LoadRecords(const std::string& folder, const ModelHeader& header,
                 std::span<const ModelRecord> records, std::string& error)
{
    static constexpr const char* kFileName = "trial.ezm";
    // Freed before writing, so after a failed write the previous currency is not left to answer
    // for these records.
    FreeModels();
    if (!WriteModelFile(folder + "/" + kFileName, header, records)) {
        error = folder + "/" + kFileName + ": the model file could not be written";
        return false;
    }
    int colour = 0, height = 0, width = 0;
    if (LoadModels(folder.c_str(), kFileName, &colour, &height, &width) != 0) {
        error = "the trial model file loaded no record";
        return false;
    }
    return true;
}

Identification IdentifyCopy(const ScanImageData& image)
{
    ScanImageData page = CopyScan(image);
    Identification result;
    // Only a depth of 24 passes true here; 8, for example, passes false.
    result.status = IdentifyBill(page.buffer.get(), page.depth == 24, page.resolution, page.width,
                                 page.height, &result.id, &result.side, &result.orient, &result.confidence);
    return result;
}

}  // namespace tools
