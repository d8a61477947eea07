// A currency's model file made from clean synthetic bills in a private temporary
// folder, loaded into the engine for the life of the object.
#pragma once

#include <string>

#include "engine/ModelMaking.h"
#include "synth/Currency.h"

namespace e2e {

class LoadedModels {
public:
    // Records of every denomination in all four placements (two faces, two ways round),
    // rendered on clean default pages in colour or 1-bit.
    LoadedModels(const synth::Currency& currency, bool colour, ModelHeader header);
    ~LoadedModels();
    LoadedModels(const LoadedModels&) = delete;
    LoadedModels& operator=(const LoadedModels&) = delete;

    int status() const { return status_; }
    int colourOut() const { return colourOut_; }
    int heightOut() const { return heightOut_; }
    int widthOut() const { return widthOut_; }
    std::size_t records() const { return records_; }

private:
    std::string folder_, path_;
    int status_ = -2, colourOut_ = -1, heightOut_ = -1, widthOut_ = -1;
    std::size_t records_ = 0;
};

// The header the currency's models are written with.
ModelHeader HeaderFor(const synth::Currency& currency, bool colour);

}  // namespace e2e
