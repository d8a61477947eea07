#include "tools/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace tools {

bool ArgumentCursor::Value(std::string_view arg, std::string_view name, std::string& value) {
    if (!arg.starts_with(name)) return false;
    std::string_view rest = arg.substr(name.size());
    if (rest.empty()) {
        if (AtEnd()) throw UsageError(std::string(name) + " needs a value");
        value = Take();
        return true;
    }
    if (rest.front() != '=') return false;
    value = rest.substr(1);
    return true;
}

std::int64_t ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::string_view what) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max) {
        throw UsageError(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not '" + std::string(text) + "'");
    }
    return value;
}

double ParseDecimal(std::string_view text, double min, double max, std::string_view what) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !(value >= min && value <= max)) {
        char range[64];
        std::snprintf(range, sizeof range, "%g to %g", min, max);
        throw UsageError(std::string(what) + " must be a number from " + range + ", not '" + std::string(text) + "'");
    }
    return value;
}

GridShape ParseGridShape(std::string_view text, int maxCells) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        throw UsageError("--grid must look like WIDTHxHEIGHT, for example 10x10, not '" + std::string(text) + "'");
    GridShape grid;
    grid.width = static_cast<int>(ParseInteger(text.substr(0, cross), 1, maxCells, "the grid width"));
    grid.height = static_cast<int>(ParseInteger(text.substr(cross + 1), 1, maxCells, "the grid height"));
    if (grid.width * grid.height > maxCells)
        throw UsageError("--grid " + std::string(text) + " has more than " + std::to_string(maxCells) + " cells");
    return grid;
}

void ReportUsageError(std::string_view program, std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\nTry '%.*s --help' for more information.\n", static_cast<int>(program.size()),
                 program.data(), static_cast<int>(message.size()), message.data(), static_cast<int>(program.size()),
                 program.data());
}

bool AsksForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") return false;
        if (arg == "--version") return true;
    }
    return false;
}

modelmaking::ScanLabel ParseScanLabel(std::string_view text) {
    std::string_view rest = text;
    std::string_view parts[3];
    for (auto& part : parts) {
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos)
            throw UsageError("reference scans are given as ID:SIDE:ORIENT:SCAN.tif, not '" + std::string(text) + "'");
        part = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
    }
    if (rest.empty()) throw UsageError("no scan file in '" + std::string(text) + "'");
    modelmaking::ScanLabel label;
    label.id = static_cast<std::int32_t>(ParseInteger(parts[0], INT32_MIN, INT32_MAX, "the denomination"));
    label.side = static_cast<std::uint8_t>(ParseInteger(parts[1], 0, 255, "the side"));
    label.orient = static_cast<std::uint8_t>(ParseInteger(parts[2], 0, 255, "the orientation"));
    label.path = rest;
    return label;
}

}  // namespace tools
