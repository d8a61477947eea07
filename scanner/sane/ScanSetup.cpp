// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/ScanSetup.h"

#include "scanner/sane/SaneDevice.h"
#include "scanner/sane/ScannerLog.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace scanner {

namespace {

// Turns a scan request into option writes on an open device, converting inches to the option's
// unit and picking values the device permits. ConfigureScan() takes the steps in order and stops
// at the first refusal, leaving earlier settings in place. DeviceScanArea() supplies the size in
// inches that the margins are taken from. Options that are missing or cannot be set are passed
// over without an error, so a simple device can still scan.
constexpr double MmPerInch = 25.4;

// The order of names is the order of preference, whatever order the device lists its modes in. The
// result points into mode.strings, so the device gets back its own spelling: wanting "Grey" finds
// "GREY" and returns that.
const std::string* findMode(const SaneDevice::Option& mode, std::initializer_list<const char*> names) {
    for (const char* wanted : names)
        for (const std::string& m : mode.strings)
            if (strcasecmp(m.c_str(), wanted) == 0) return &m;
    return nullptr;
}

// A word list needs an exact match, so {8, 16} refuses 1. An option with neither list nor range
// accepts any number.
bool allowsNumber(const SaneDevice::Option& o, double v) {
    if (!o.words.empty()) return std::find(o.words.begin(), o.words.end(), v) != o.words.end();
    return !o.hasRange || (v >= o.min && v <= o.max);
}

// Choose 1-bit where the device offers it; otherwise the page is thresholded later.
bool setMode(SaneDevice& device, std::int32_t pixelType, std::string& error) {
    const SaneDevice::Option* mode = device.find(SANE_NAME_SCAN_MODE);
    const bool colour = pixelType == 2;
    bool lineart = false;
    if (mode != nullptr && mode->active && mode->settable && !mode->strings.empty()) {
        const std::string* chosen = nullptr;
        if (colour) {
            chosen = findMode(*mode, {SANE_VALUE_SCAN_MODE_COLOR, "Colour", "RGB"});
        } else {
            chosen = findMode(*mode, {SANE_VALUE_SCAN_MODE_LINEART, "Binary", "Black & White"});
            lineart = chosen != nullptr;
            if (!lineart) chosen = findMode(*mode, {SANE_VALUE_SCAN_MODE_GRAY, "Grayscale", "Grey"});
        }
        if (chosen != nullptr && !device.setString(SANE_NAME_SCAN_MODE, *chosen, error)) return false;
    }
    // A 1-bit mode already settles the depth, so the depth option is left alone.
    if (lineart) return true;
    // Looked up only now, because setting the mode may have reloaded the options.
    const SaneDevice::Option* depth = device.find(SANE_NAME_BIT_DEPTH);
    if (depth == nullptr || !depth->active || !depth->settable) return true;
    // Grey stands in for a missing 1-bit mode, so depth 1 is tried first and then 8. With {8, 16}
    // the device is set to 8; with {16} alone its depth stays as it is.
    const double wanted = colour ? 8 : 1;
    if (allowsNumber(*depth, wanted)) return device.setNumber(SANE_NAME_BIT_DEPTH, wanted, error);
    if (!colour && allowsNumber(*depth, 8)) return device.setNumber(SANE_NAME_BIT_DEPTH, 8, error);
    return true;
}

// A tie goes to the earlier word: 250 with {200, 300} gives 200. A range clamps instead, so 1200
// in 75 to 600 gives 600.
double nearestAllowed(const SaneDevice::Option& o, double v) {
    if (!o.words.empty()) {
        return *std::min_element(o.words.begin(), o.words.end(),
                                 [v](double a, double b) { return std::fabs(a - v) < std::fabs(b - v); });
    }
    return o.hasRange ? std::clamp(v, o.min, o.max) : v;
}

bool setResolution(SaneDevice& device, int requested, int& used, std::string& error) {
    const SaneDevice::Option* res = device.find(SANE_NAME_SCAN_RESOLUTION);
    // Stands if the device cannot report its resolution.
    used = requested;
    if (res == nullptr || !res->active) {
        ScannerLog("no resolution option, assuming %d dpi", requested);
        return true;
    }
    if (res->settable && !device.setNumber(SANE_NAME_SCAN_RESOLUTION, nearestAllowed(*res, requested), error))
        return false;
    // Read back even when the option cannot be set, since the device may have rounded the value or
    // have a fixed one. A reading of 299.7 becomes 300.
    if (const std::optional<double> v = device.getNumber(SANE_NAME_SCAN_RESOLUTION)) {
        used = static_cast<int>(std::lround(*v));
    }
    // The host reads the resolution back as a 16-bit signed number.
    if (used < 1 || used > 32767) {
        error = "the device reports an impossible resolution";
        return false;
    }
    return true;
}

// A position in inches, in the option's own unit, kept inside its range.
bool setPosition(SaneDevice& device, const char* name, double inches, int resolution, std::string& error) {
    const SaneDevice::Option* o = device.find(name);
    if (o == nullptr || !o->active || !o->settable) return true;
    double value;
    // Half an inch is 12.7 on a millimetre option, or 150 on a pixel option at 300 dpi. Pixels
    // depend on the resolution the device took, so that must be set first. Other units are left
    // untouched.
    if (o->unit == SaneDevice::Unit::Mm)
        value = inches * MmPerInch;
    else if (o->unit == SaneDevice::Unit::Pixel)
        value = inches * resolution;
    else
        return true;
    return device.setNumber(name, nearestAllowed(*o, value), error);
}

// Lengths in other units give 0, which ConfigureScan() takes as an unknown area. 215.9 mm gives
// 8.5 inches.
double lengthInches(const SaneDevice::Option* o, double value) {
    if (o == nullptr || o->unit != SaneDevice::Unit::Mm) return 0;
    return value / MmPerInch;
}

}  // namespace

// The largest position of the bottom-right corner serves as the full width and length.
ScanArea DeviceScanArea(SaneDevice& device) {
    const SaneDevice::Option* x = device.find(SANE_NAME_SCAN_BR_X);
    const SaneDevice::Option* y = device.find(SANE_NAME_SCAN_BR_Y);
    ScanArea area;
    if (x != nullptr && x->hasRange) area.width = lengthInches(x, x->max);
    if (y != nullptr && y->hasRange) area.length = lengthInches(y, y->max);
    return area;
}

bool ConfigureScan(SaneDevice& device, const ScanRequest& request, int& usedResolution, std::string& error) {
    // Checked before the first option write, so an unsupported type leaves the device unchanged.
    if (request.pixelType != 0 && request.pixelType != 2) {
        error = "pixel type " + std::to_string(request.pixelType) + " is not supported";
        return false;
    }
    if (!setMode(device, request.pixelType, error)) return false;
    if (!setResolution(device, request.resolution, usedResolution, error)) return false;
    const ScanArea area = DeviceScanArea(device);
    if (area.width <= 0 || area.length <= 0) return true;  // the device scans what it has
    // Margins that exactly use up the area are refused too: 4 and 4.5 inches on a width of 8.5
    // leave nothing.
    if (request.left + request.right >= area.width || request.top + request.bottom >= area.length) {
        error = "the margins leave nothing to scan";
        return false;
    }
    // Right and bottom margins are turned into positions from the top left: half an inch off 8.5
    // puts the right edge at 8.
    return setPosition(device, SANE_NAME_SCAN_TL_X, request.left, usedResolution, error) &&
           setPosition(device, SANE_NAME_SCAN_TL_Y, request.top, usedResolution, error) &&
           setPosition(device, SANE_NAME_SCAN_BR_X, area.width - request.right, usedResolution, error) &&
           setPosition(device, SANE_NAME_SCAN_BR_Y, area.length - request.bottom, usedResolution, error);
}

}  // namespace scanner
