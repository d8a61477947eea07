// Argument handling shared by the command-line tools: strict number parsing
// and the exit statuses every tool uses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Walks argv. Options may be given as "--name VALUE" or "--name=VALUE";
// "--" ends the options so that file names may start with a dash.
class ArgumentCursor {
public:
    ArgumentCursor(int argc, char** argv) : m_argc(argc), m_argv(argv) {}

    bool AtEnd() const { return m_index >= m_argc; }
    // The current argument, and moves past it.
    std::string_view Take() { return m_argv[m_index++]; }
    // True once "--" has been passed; everything after it is an operand.
    bool OptionsEnded() const { return m_optionsEnded; }
    void EndOptions() { m_optionsEnded = true; }

    // If arg is the option `name` (alone or as name=value), takes its value
    // into `value` and returns true. A missing value is a usage error.
    bool Value(std::string_view arg, std::string_view name, std::string& value);

private:
    int m_argc;
    char** m_argv;
    int m_index = 1;
    bool m_optionsEnded = false;
};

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

// "ID:SIDE:ORIENT:PATH"; only the first three colons separate, so the path
// may hold colons of its own. Throws UsageError.
modelmaking::ScanLabel ParseScanLabel(std::string_view text);

// Prints "<program>: <message>" and a pointer to --help on stderr.
void ReportUsageError(std::string_view program, std::string_view message);

// True when --version comes before any "--" in argv.
bool AsksForVersion(int argc, char** argv);

// The frame every tool's main shares: --version is answered first; `parse`
// gives the options, or nothing for --help; a UsageError becomes status 2;
// `run` does the work and gives the exit status.
template <class Parse, class Run>
int ToolMain(std::string_view program, const char* help, int argc, char** argv, Parse parse, Run run) {
    if (AsksForVersion(argc, argv)) {
        std::printf("%.*s %s\n", static_cast<int>(program.size()), program.data(), NOTARO_VERSION);
        return kExitOk;
    }
    decltype(parse()) options;
    try {
        options = parse();
    } catch (const UsageError& error) {
        ReportUsageError(program, error.what());
        return kExitUsage;
    }
    if (!options) {
        std::fputs(help, stdout);
        return kExitOk;
    }
    return run(*options);
}

}  // namespace tools
