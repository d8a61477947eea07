// SPDX-License-Identifier: GPL-3.0-or-later
// Argument handling shared by the command-line tools: strict number parsing
// and the exit statuses every tool uses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "modelmaking/ReferenceScan.h"

namespace tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;

// Thrown for anything wrong with the command line itself; the tools turn it
// into a message, a pointer to --help and exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One long option a tool takes, "--name" or, with a value, "--name VALUE"
// or "--name=VALUE".
struct OptionRule {
    const char* name;  // without the dashes
    bool takesValue;
};

// The command line as given: what it asks for, the options in their order
// (the last of a repeated one wins when read in order) and the operands.
struct Arguments {
    enum class Ask { Run, Help, Version };
    Ask ask = Ask::Run;
    std::vector<std::pair<std::string, std::string>> options;  // name and value ("" for a flag)
    std::vector<std::string> operands;
};

// Reads argv with getopt_long, adding -h/--help and --version to `options`.
// Options and operands may be mixed, operands keep their order, "--" ends
// the options and a lone "-" is an operand. The first -h, --help or
// --version ends the reading. Unknown options, missing values and values
// given to a flag throw UsageError. May be called any number of times, but
// from one thread at a time (getopt's state is global).
Arguments ParseArguments(std::span<const OptionRule> options, int argc, char* const* argv);

// The whole of `text` as a decimal integer within [min, max]; `what` names
// the value in the message of the UsageError thrown otherwise.
std::int64_t ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::string_view what);

// The whole of `text` as a decimal number within [min, max].
double ParseDecimal(std::string_view text, double min, double max, std::string_view what);

struct GridShape {
    int width = 0;
    int height = 0;
};

// "WxH" with both parts positive and their product within maxCells.
GridShape ParseGridShape(std::string_view text, int maxCells);

// "ID=WxH": a denomination's bill size in hundredths of an inch, each 1..32767.
struct DenominationBillSize {
    std::int32_t id = 0;
    int width = 0, height = 0;
};
DenominationBillSize ParseBillSize(std::string_view text);

// "ID:SIDE:ORIENT:PATH"; only the first three colons separate, so the path
// may hold colons of its own. Throws UsageError.
modelmaking::ScanLabel ParseScanLabel(std::string_view text);

// "ID:SIDE:ORIENT:PICTURE", where ORIENT may also be "*": the picture both ways round.
struct PictureLabel {
    modelmaking::ScanLabel label;  // orient 0 when bothWays
    bool bothWays = false;
};
PictureLabel ParsePictureLabel(std::string_view text);

// Prints "<program>: <message>" and a pointer to --help on stderr.
void ReportUsageError(std::string_view program, std::string_view message);

// Prints "<program>: <message>" on stderr for a failure no step caught: too
// little memory (std::bad_alloc) or another std::exception.
void ReportUncaught(std::string_view program, const std::exception* error);

// The frame every tool's main shares: `options` are read, -h/--help and
// --version answered; `interpret` turns the Arguments into the tool's own
// options; a UsageError from either becomes status 2; `run` does the work
// and gives the exit status. Any other exception, from either, becomes one
// sentence and status 1, its temporary files removed as the stack unwinds.
template <class Interpret, class Run>
int ToolMain(std::string_view program, const char* help, std::span<const OptionRule> options, int argc, char** argv,
             Interpret interpret, Run run) {
    std::optional<std::invoke_result_t<Interpret, const Arguments&>> parsed;
    try {
        const Arguments arguments = ParseArguments(options, argc, argv);
        if (arguments.ask == Arguments::Ask::Help) {
            std::fputs(help, stdout);
            return kExitOk;
        }
        if (arguments.ask == Arguments::Ask::Version) {
            std::printf("%.*s %s\n", static_cast<int>(program.size()), program.data(), NOTARO_VERSION);
            return kExitOk;
        }
        parsed.emplace(interpret(arguments));
        return run(*parsed);
    } catch (const UsageError& error) {
        ReportUsageError(program, error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        ReportUncaught(program, &error);
        return kExitFileError;
    } catch (...) {
        ReportUncaught(program, nullptr);
        return kExitFileError;
    }
}

}  // namespace tools
