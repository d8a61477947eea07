#include "tools/FeatureReferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "features/FeatureFile.h"
#include "recognition/FeatureFileMaking.h"
#include "tools/ReplacementFile.h"
#include "tools/ToolText.h"
#include "tools/MakeModelMessages.h"
#include "tools/ToolFiles.h"

namespace tools {

bool WriteFeatureFile(const std::string& modelPath, const std::vector<modelmaking::ScanLabel>& references,
                      const std::vector<bool>& turned, const ReferenceLoader& load, const ReferenceLoader& loadCopy,
                      recognition::LimitsChoice& chosen, std::string& error) {
    const std::string path = features::FeatureFilePath(modelPath);
    std::optional<ReplacementFile> file = ReplacementFile::Create(path, error);
    if (!file) return false;
    recognition::FeatureFileMaker maker;
    std::size_t source = 0;
    for (std::size_t i = 0; i < references.size(); ++i) {
        const modelmaking::ScanLabel& label = references[i];
        // A picture turned round is the picture before it: its view would tell nothing the
        // angle does not.
        const bool isTurned = i < turned.size() && turned[i];
        if (!isTurned) {
            source = i;
            std::optional<imagefile::ScanImageData> image = load(i, error);
            if (!image) return false;
            const engine::ScanView scan{image->buffer.get(), image->isColour(), image->resolution, image->width,
                                        image->height};
            if (!maker.Add(scan, label.id, label.side, label.orient, source)) {
                error = Words(Tools::tr("%1: refused: too few key points on the bill for the feature file"),
                              {OneLine(label.path)});
                return false;
            }
        }
        if (!loadCopy) continue;
        std::optional<imagefile::ScanImageData> copy = loadCopy(i, error);
        if (!copy) return false;
        maker.AddTrial({copy->buffer.get(), copy->isColour(), copy->resolution, copy->width, copy->height}, label.id,
                       label.side, source);
    }
    const recognition::LimitsChoice choice = maker.ChooseLimits();
    if (choice.confusion) {
        error = CannotTellApart(*choice.confusion);
        return false;
    }
    const std::optional<std::string> bytes = maker.Encode();
    if (!bytes) {
        error = Words(Tools::tr("no reference scan for the feature file"));
        return false;
    }
    if (!file->Write(*bytes, error) || !file->Commit(error)) return false;
    chosen = choice;
    return true;
}

bool RemoveStaleFeatureFile(const std::string& modelPath, std::string& error) {
    const std::string path = features::FeatureFilePath(modelPath);
    if (std::remove(path.c_str()) == 0 || errno == ENOENT) return true;
    error = Words(Tools::tr("%1: the feature file of an earlier model could not be removed: %2"),
                  {OneLine(path), std::strerror(errno)});
    return false;
}

}  // namespace tools
