// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/FeatureReferences.h"

#include "features/FeatureFile.h"
#include "recognition/FeatureFileMaking.h"
#include "tools/ToolText.h"
#include "tools/MakeModelMessages.h"
#include "tools/ToolFiles.h"

namespace tools {

// Adds the references and trial copies to one maker, then chooses the limits, encodes and writes,
// in that order. The first failure returns false with no later step run, so nothing is written to
// the file unless all references were accepted and can be told apart.
bool WriteFeatureFile(ReplacementFile& file, const std::vector<modelmaking::ScanLabel>& references,
                      const std::vector<bool>& turned, const ReferenceLoader& load, const CopyLoader& loadCopy,
                      int copies, const std::vector<features::BillSize>& sizes, const engine::ModelDigest& model,
                      recognition::LimitsChoice& chosen, std::string& error) {
    recognition::FeatureFileMaker maker;
    maker.SetSizes(sizes);
    std::size_t source = 0;
    for (std::size_t i = 0; i < references.size(); ++i) {
        const modelmaking::ScanLabel& label = references[i];
        // A picture turned round is the picture before it: its view would tell nothing the
        // angle does not.
        const bool isTurned = i < turned.size() && turned[i];
        // source remains at the last picture that was not turned, so a turned one shares its
        // number: with only the second of three turned, the sources are 0, 0 and 2. A turned list
        // shorter than references counts the rest as not turned.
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
        // Without a copy loader there are no trials. Turned references do get here, so their
        // copies are tried although they add no view.
        if (!loadCopy) continue;
        for (int c = 0; c < copies; ++c) {
            std::optional<imagefile::ScanImageData> copy = loadCopy(i, c, error);
            if (!copy) return false;
            // The trial is filed under source, not i, which ties the copies of a turned picture to
            // the reference that was really added.
            maker.AddTrial({copy->buffer.get(), copy->isColour(), copy->resolution, copy->width, copy->height},
                           label.id, label.side, source);
        }
    }
    const recognition::LimitsChoice choice = maker.ChooseLimits();
    if (choice.confusion) {
        error = CannotTellApart(*choice.confusion);
        return false;
    }
    const std::optional<std::string> bytes = maker.Encode(model);
    if (!bytes) {
        error = Words(Tools::tr("no reference scan for the feature file"));
        return false;
    }
    if (!file.Write(*bytes, error)) return false;
    // Set only once the file is written, so after a failure the caller's value is unchanged.
    chosen = choice;
    return true;
}

}  // namespace tools
