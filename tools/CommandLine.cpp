// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include <getopt.h>

#include "tools/ToolText.h"

namespace tools {

namespace {

// getopt_long's codes: 1 for an operand (the "-" mode), 'h' for -h, and
// from kHelpCode on the long options, the tool's by their place in its
// table. An error's optopt is a long option's code or 0 for an unknown long
// option, else the unknown short one.
constexpr int kOperandCode = 1;
// Long option codes start above 255, so none can equal a short option's character, kOperandCode,
// or the ':' and '?' that getopt_long returns for errors.
constexpr int kHelpCode = 256;
constexpr int kVersionCode = 257;
// Must stay the highest code: everything from here up is read as an index into the tool's own
// options, so 258 is the first and 260 the third.
constexpr int kLongCode = 258;

// The option as typed, without any "=VALUE".
std::string OptionText(const char* arg) {
    const std::string_view text(arg);
    // Without a '=' find gives npos and substr keeps the whole text; "--grid=10x10" becomes
    // "--grid".
    return std::string(text.substr(0, text.find('=')));
}

// getopt_long takes an unambiguous prefix of a long option for the option;
// a prefix of several is refused, in a wording of our own.
bool IsAmbiguous(std::string_view typed, std::span<const option> table) {
    // Counts the table's names that begin with the typed text. If a tool has "verbose", "--ver"
    // matches it and "version", which makes two and so ambiguous.
    if (!typed.starts_with("--")) return false;
    typed.remove_prefix(2);
    int matches = 0;
    for (const option& o : table) {
        // The entry with the null name is the end mark getopt_long needs, not an option; building
        // a string_view from it would be undefined.
        if (o.name == nullptr) break;
        const std::string_view name(o.name);
        // A full name wins even when it also begins a longer one, so it is not ambiguous.
        if (name == typed) return false;
        if (name.starts_with(typed)) ++matches;
    }
    return matches > 1;
}

}  // namespace

Arguments ParseArguments(std::span<const OptionRule> options, int argc, char* const* argv) {
    std::vector<option> table;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The code carries the option's index, which lets the loop below find its rule again
        // without comparing names. The table holds only the name pointers, so the strings must
        // outlive the parsing.
        table.push_back({options[i].name, options[i].takesValue ? required_argument : no_argument, nullptr,
                         kLongCode + static_cast<int>(i)});
    }
    table.push_back({"help", no_argument, nullptr, kHelpCode});
    table.push_back({"version", no_argument, nullptr, kVersionCode});
    // getopt_long finds the end of the table by this all-zero entry.
    table.push_back({nullptr, 0, nullptr, 0});

    // "-": operands come back in place, so they keep their order among the
    // options and none is mistaken for the value of another; ":": a
    // missing value is told apart from an unknown option. Nothing of
    // getopt's own is printed, and optind = 0 starts it afresh.
    opterr = 0;
    optind = 0;
    Arguments arguments;
    for (;;) {
        const int code = getopt_long(argc, argv, "-:h", table.data(), nullptr);
        // Reached at the end of argv or just after a "--"; in both cases optind is the first
        // argument not yet read.
        if (code == -1) break;
        // A long option is read whole, so getopt_long has moved past it.
        const char* arg = argv[optind - 1];
        if (code == kOperandCode) {
            arguments.operands.emplace_back(optarg);
        } else if (code == 'h' || code == kHelpCode) {
            arguments.ask = Arguments::Ask::Help;
            // Returns at once, so a mistake further along the line goes unreported, while one
            // before it has already thrown.
            return arguments;
        } else if (code == kVersionCode) {
            arguments.ask = Arguments::Ask::Version;
            return arguments;
        } else if (code >= kLongCode) {
            const OptionRule& rule = options[static_cast<std::size_t>(code - kLongCode)];
            // Stores the rule's full name, not what was typed, so an abbreviated option reaches
            // the tool under the same name as the whole one.
            arguments.options.emplace_back(rule.name, rule.takesValue ? optarg : "");
        } else if (code == ':') {
            throw UsageError(Words(Tools::tr("option '%1' needs a value"), {OptionText(arg)}));
        } else if (optopt >= kHelpCode) {
            // The codes left are '?' errors. Here getopt_long did recognise a long option, and put
            // its code in optopt, but found a "=VALUE" on a flag, as in "--help=yes".
            throw UsageError(Words(Tools::tr("option '%1' takes no value"), {OptionText(arg)}));
        } else if (optopt != 0) {
            // Built from optopt and not from arg: within a cluster such as "-xh", optind has not
            // moved past the argument yet when 'x' is refused, so arg would be the one before.
            throw UsageError(Words(Tools::tr("unknown option '%1'"), {std::string("-") + static_cast<char>(optopt)}));
        } else if (IsAmbiguous(OptionText(arg), table)) {
            // Unknown and ambiguous long options both leave optopt at 0, so the table is searched
            // again to tell them apart.
            throw UsageError(Words(Tools::tr("option '%1' is ambiguous"), {OptionText(arg)}));
        } else {
            throw UsageError(Words(Tools::tr("unknown option '%1'"), {OptionText(arg)}));
        }
    }
    // After "--": operands only.
    for (int i = optind; i < argc; ++i) arguments.operands.emplace_back(argv[i]);
    return arguments;
}

std::int64_t ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::string_view what) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign and no spaces, and reports a number too
    // large for 64 bits as an error instead of wrapping.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "12x" the conversion succeeds with 12 but stops at the 'x'; comparing stop with end is
    // what refuses such trailing text.
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max) {
        throw UsageError(Words(Tools::tr("%1 must be a whole number from %2 to %3, not '%4'"),
                               {what, std::to_string(min), std::to_string(max), text}));
    }
    return value;
}

double ParseDecimal(std::string_view text, double min, double max, std::string_view what) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format knows no exponent: "1e3" stops at the 'e' and is refused as trailing text.
    auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // from_chars also reads "nan", for which every comparison is false. Written as a negated
    // "inside the range", the test refuses it; "value < min || value > max" would let it through.
    if (text.empty() || error != std::errc() || stop != end || !(value >= min && value <= max)) {
        char low[32];
        char high[32];
        std::snprintf(low, sizeof low, "%g", min);
        std::snprintf(high, sizeof high, "%g", max);
        throw UsageError(Words(Tools::tr("%1 must be a number from %2 to %3, not '%4'"), {what, low, high, text}));
    }
    return value;
}

GridShape ParseGridShape(std::string_view text, int maxCells) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        throw UsageError(Words(Tools::tr("--grid must look like WIDTHxHEIGHT, for example 10x10, not '%1'"), {text}));
    GridShape grid;
    // Only the first 'x' separates, so in "10x10x2" the height is "10x2", which ParseInteger
    // refuses.
    grid.width = static_cast<int>(ParseInteger(text.substr(0, cross), 1, maxCells, Words(Tools::tr("the grid width"))));
    grid.height =
        static_cast<int>(ParseInteger(text.substr(cross + 1), 1, maxCells, Words(Tools::tr("the grid height"))));
    // Each side may reach maxCells by itself, so the product needs its own test: with maxCells
    // 100, "100x1" passes and "20x10", 200 cells, does not.
    if (grid.width * grid.height > maxCells)
        throw UsageError(Words(Tools::tr("--grid %1 has more than %2 cells"), {text, std::to_string(maxCells)}));
    return grid;
}

DenominationBillSize ParseBillSize(std::string_view text) {
    const auto equals = text.find('=');
    // The search for 'x' starts at the '=', so an 'x' in the denomination is not taken for the
    // separator and cross always lies after equals.
    const auto cross = text.find('x', equals == std::string_view::npos ? 0 : equals);
    if (equals == std::string_view::npos || cross == std::string_view::npos)
        throw UsageError(
            Words(Tools::tr("--bill-size must look like ID=WIDTHxHEIGHT, for example 5=472x244, not '%1'"), {text}));
    DenominationBillSize size;
    size.id = static_cast<std::int32_t>(ParseInteger(text.substr(0, equals), INT32_MIN, INT32_MAX,
                                                     Words(Tools::tr("the denomination of --bill-size"))));
    // In "5=472x244" equals is 1 and cross is 5, so the width is the 3 characters from position 2
    // and the height everything from position 6.
    const std::string_view width = text.substr(equals + 1, cross - equals - 1), height = text.substr(cross + 1);
    size.width = static_cast<int>(ParseInteger(width, 1, INT16_MAX, Words(Tools::tr("the width of --bill-size"))));
    size.height = static_cast<int>(ParseInteger(height, 1, INT16_MAX, Words(Tools::tr("the height of --bill-size"))));
    return size;
}

void ReportUncaught(std::string_view program, const std::exception* error) {
    std::string message;
    // A null error is allowed: dynamic_cast gives null for it, and the other branch prints "?" for
    // its text. ToolMain passes null for something thrown that is no std::exception.
    if (dynamic_cast<const std::bad_alloc*>(error))
        message = Words(Tools::tr("there is not enough memory to go on"));
    else
        message = Words(Tools::tr("stopped by an unexpected failure: %1"), {error ? error->what() : "?"});
    std::fprintf(stderr, "%s\n", Words(Tools::tr("%1: %2"), {program, message}).c_str());
}

void ReportUsageError(std::string_view program, std::string_view message) {
    std::fprintf(stderr, "%s\n%s\n", Words(Tools::tr("%1: %2"), {program, message}).c_str(),
                 Words(Tools::tr("Try '%1 --help' for more information."), {program}).c_str());
}

// Cuts one field off the front per round, and what is left after three is the path:
// "20:0:1:a:b.tif" gives "20", "0", "1" and "a:b.tif".
modelmaking::ScanLabel ParseScanLabel(std::string_view text) {
    std::string_view rest = text;
    std::string_view parts[3];
    for (auto& part : parts) {
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos)
            throw UsageError(
                Words(Tools::tr("reference scans are given as ID:SIDE:ORIENT:SCAN.tif, not '%1'"), {text}));
        part = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
    }
    if (rest.empty()) throw UsageError(Words(Tools::tr("no scan file in '%1'"), {text}));
    modelmaking::ScanLabel label;
    label.id =
        static_cast<std::int32_t>(ParseInteger(parts[0], INT32_MIN, INT32_MAX, Words(Tools::tr("the denomination"))));
    // The range 0 to 255 is what an uint8_t holds, so the cast cannot change the value.
    label.side = static_cast<std::uint8_t>(ParseInteger(parts[1], 0, 255, Words(Tools::tr("the side"))));
    label.orient = static_cast<std::uint8_t>(ParseInteger(parts[2], 0, 255, Words(Tools::tr("the orientation"))));
    label.path = rest;
    return label;
}

PictureLabel ParsePictureLabel(std::string_view text) {
    // The orient is the third field; "*" there stands for both.
    const auto first = text.find(':');
    // A colon that was not found hands npos on to the next search, so testing third alone covers
    // all three.
    const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
    const auto third = second == std::string_view::npos ? second : text.find(':', second + 1);
    if (third == std::string_view::npos || third + 1 == text.size())
        throw UsageError(Words(Tools::tr("pictures are given as ID:SIDE:ORIENT:PICTURE (ORIENT 0, 1 or * for both), "
                                         "not '%1'"),
                               {text}));
    // Only a "*" that fills the whole field counts; "*1" goes on to ParseScanLabel and fails there
    // as a number.
    if (second != std::string_view::npos && text.substr(second + 1).starts_with("*:")) {
        std::string upright(text);
        // "20:1:*:a.png" becomes "20:1:0:a.png", so that ParseScanLabel, which takes numbers only,
        // can check the other fields as usual.
        upright.replace(second + 1, 1, "0");
        return {ParseScanLabel(upright), true};
    }
    return {ParseScanLabel(text), false};
}

}  // namespace tools
