// SPDX-License-Identifier: GPL-3.0-or-later
// notaro-make-model run as a user runs it, from the benchmark: one call makes a currency
// from pictures, and what it printed is kept to be shown.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A note's size, hundredths of an inch.
struct NoteSize {
    int width = 0, height = 0;
};

struct PictureReference {
    std::string path;
    std::int32_t id = 0;
    int side = 0;
};

struct MakeModelCall {
    std::string program;  // notaro-make-model
    std::string out;      // NAME.ezm
    bool colour = false;
    std::vector<PictureReference> pictures;  // each labelled both ways round
    std::map<std::int32_t, NoteSize> sizes;  // of the denominations among the pictures
};

struct MakeModelResult {
    bool made = false;
    int exitStatus = -1;
    std::string form;    // the size options given, for the report
    std::string output;  // standard output and error
    // Pictures the tool refused, left out of the call that made the model, with the refusal;
    // "--calibrate" when calibration refused and the model was made without it.
    std::vector<std::pair<std::string, std::string>> leftOut;
};

// Whether this notaro-make-model takes --bill-size ID=WxH (one size per denomination).
bool TakesBillSizes(const std::string& program);

// One call with --pictures --calibrate: with --bill-size for each denomination where the
// tool takes it, else --no-size-check and the largest size. When the tool refuses a
// picture by name, the call is made again without it; when calibration refuses the whole
// set, without --calibrate (the matching threshold then the tool's default). Both are
// reported in leftOut.
MakeModelResult MakeModelFromPictures(const MakeModelCall& call, bool billSizes);

}  // namespace bench
