// SPDX-License-Identifier: GPL-3.0-or-later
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
// Warnings: the bill found falls short of the size stated by more than the engine's edge
// search reaches; with --pictures, of the size the picture was laid at.
std::string ShortOfStatedSize(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                              const engine::ModelHeader& header);
std::string PictureShortOfItsSize(const std::string& file, const modelmaking::ReferenceInspection& inspection,
                                  int billWidth, int billHeight);
// Warning, with --pictures: the picture's corners show nothing in the scan's mode, so it
// is left out of the corner model.
std::string LeftOutOfTheCorners(const std::string& file, const modelmaking::ReferenceInspection& inspection);
// No reference at all is left for the corner model.
std::string NoCornersAtAll();
// Warning: no edge of the bill is found on the reference at all (pale print).
std::string NoEdgeFound(const std::string& file);
// Warning: the engine's edge search misses this reference's bill, so the model does without it.
std::string EdgesMissed(const std::string& file);
std::string SameBillTwice(const std::string& first, std::int32_t firstId, const std::string& second,
                          std::int32_t secondId);
// Pictures whose corners are nearly the same under two denominations, left out of the corners.
std::string CornersAlike(const std::string& first, std::int32_t firstId, const std::string& second,
                         std::int32_t secondId);
std::string RecordsDoNotFit(const std::string& out);

// Usage errors.
std::string TooFewScansToCalibrate(std::span<const modelmaking::ScantLabel> labels);

// The table of thresholds tried, the chosen one marked; when both ways of finding the
// bill were tried, headed by the way.
enum class TableOf { Only, EdgesLocated, EdgesNotLocated };
std::string CalibrationTable(const modelmaking::Calibration& calibration, TableOf way);
// Which way was kept, with the trials each names right and none wrongly (-1: none safely).
std::string SizeCheckChosen(bool edgesLocated, int rightLocated, int rightNotLocated, std::size_t trials);

// Calibration: why the threshold was chosen, or why none could be.
std::string ThresholdChosen(const modelmaking::ThresholdChoice& choice, std::size_t trials);
std::string NoThresholdChosen(modelmaking::NoThreshold reason);
// Warning: no threshold names a trial right; the strictest that names none wrongly is kept.
std::string CornersNameNone(int threshold);
// Corners that name fewer than half the left-out scans at any threshold: the few they name
// say little of how often they would name a bill wrongly.
std::string CornersNameFew(int right, std::size_t trials, int threshold);
std::string CalibrationFailed(const std::string& error);

// The second look's accept limits, chosen from the references, and what they rest on.
std::string SecondLookLimits(const recognition::LimitsChoice& choice);
// Two denominations whose views the second look cannot tell apart: no feature file.
std::string CannotTellApart(const recognition::Confusion& confusion);

// The line printed last on success.
std::string ModelWritten(std::size_t records, const std::map<std::int32_t, int>& viewsPerDenomination, int threshold,
                         bool calibrated, const std::string& out);

}  // namespace tools
