#include "tools/FeatureReferences.h"

#include "features/FeatureFile.h"
#include "recognition/FeatureFileMaking.h"
#include "tools/ToolText.h"
#include "tools/ToolFiles.h"

namespace tools {

bool WriteFeatureFile(ReplacementFile& file, const std::vector<modelmaking::ScanLabel>& references,
                      const ReferenceLoader& load, const engine::ModelDigest& model, std::string& error) {
    recognition::FeatureFileMaker maker;
    for (std::size_t i = 0; i < references.size(); ++i) {
        const modelmaking::ScanLabel& label = references[i];
        std::optional<imagefile::ScanImageData> image = load(i, error);
        if (!image) return false;
        const engine::ScanView scan{image->buffer.get(), image->isColour(), image->resolution, image->width,
                                    image->height};
        if (!maker.Add(scan, label.id, label.side, label.orient)) {
            error = Words(Tools::tr("%1: refused: too few key points on the bill for the feature file"),
                          {OneLine(label.path)});
            return false;
        }
    }
    const std::optional<std::string> bytes = maker.Encode(model);
    if (!bytes) {
        error = Words(Tools::tr("no reference scan for the feature file"));
        return false;
    }
    return file.Write(*bytes, error);
}

}  // namespace tools
