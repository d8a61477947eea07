// Everything notaro-make-model says, worded in one place.
#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/Currency.h"
#include "modelmaking/Calibration.h"
#include "modelmaking/ReferenceCheck.h"
#include "recognition/FeatureFileMaking.h"

namespace tools {

// Marked for translation; give it to Words().
extern const char* const kMakeModelHelp;

// Each names the file (already on one line) and says why nothing was written.
std::string UnreadableReference(const std::string& file, const std::string& reason);
std::string WrongDepthReference(const std::string& file, int depth, bool colourCurrency);
std::string RefusedReference(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                             const engine::ModelHeader& header);
// With --pictures: the bill found on the picture laid at the bill's size is not that size.
std::string PictureNotCropped(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                              int billWidth, int billHeight);
std::string SameBillTwice(const std::string& first, std::int32_t firstId, const std::string& second,
                          std::int32_t secondId);
std::string RecordsDoNotFit(const std::string& out);

// Usage errors.
std::string TooFewScansToCalibrate(std::span<const modelmaking::ScantLabel> labels);

// The table of thresholds tried, the chosen one marked.
std::string CalibrationTable(const modelmaking::Calibration& calibration);

// Calibration: why the threshold was chosen, or why none could be.
std::string ThresholdChosen(const modelmaking::ThresholdChoice& choice, std::size_t trials);
std::string NoThresholdChosen(modelmaking::NoThreshold reason);
std::string CalibrationFailed(const std::string& error);

// The second look's accept limits, chosen from the references, and what they rest on.
std::string SecondLookLimits(const recognition::LimitsChoice& choice);
// Two denominations whose views the second look cannot tell apart: no feature file.
std::string CannotTellApart(const recognition::Confusion& confusion);

// The line printed last on success.
std::string ModelWritten(std::size_t records, const std::map<std::int32_t, int>& viewsPerDenomination, int threshold,
                         bool calibrated, const std::string& out);

}  // namespace tools
