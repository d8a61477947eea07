// Where shipped and user-made files are looked for, installed or run from the build tree.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Reads one environment variable; nullptr when it is unset. std::getenv in the programs,
// a table in the tests.
using Environment = std::function<const char*(const char*)>;

// The process's own environment.
const char* ProcessEnvironment(const char* name);

// The folder of the running executable, ending in '/'; empty if it cannot be told.
std::string ExecutableFolder();

// The folders searched for currencies, first first, each ending in '/':
// $XDG_DATA_HOME/notaro/currencies (default ~/.local/share/...), each folder of
// $XDG_DATA_DIRS + /notaro/currencies (default /usr/local/share:/usr/share), then the
// program's own folder and ../share/notaro/currencies beside it. Relative XDG entries
// are ignored, as the XDG rules ask.
std::vector<std::string> CurrencyFolders(const Environment& environment, const std::string& programFolder);

struct CurrencyFile {
    std::string name;    // the file name without ".ezm"
    std::string folder;  // ending in '/'
};

// Every NAME.ezm (exact, case-sensitive suffix) in the folders, each name once, from the
// first folder that has it, so that a user's own file overrides a shipped one. Missing or
// unreadable folders are passed over.
std::vector<CurrencyFile> FindCurrencies(const std::vector<std::string>& folders);

// The folder of the first NAME.ezm in the folders, or nothing.
std::optional<std::string> FindCurrency(const std::vector<std::string>& folders, const std::string& name);

}  // namespace platform
