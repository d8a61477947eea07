// SPDX-License-Identifier: GPL-3.0-or-later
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

// How the program in a folder was put there.
enum class ProgramCopy {
    Own,        // a build tree or a portable folder: its folder is its own to read and write
    Installed,  // by a package or make install: its folder belongs to the system
};

// Own when the folder can be written, is no system prefix's program folder (/usr/bin,
// /usr/local/bin, /bin and the like, after resolving links) and has no installed layout's
// ../share/notaro beside it; otherwise Installed. The superuser writes everywhere, so
// writing alone does not tell.
ProgramCopy ProgramCopyOf(const std::string& programFolder);

// The user's own currency folder, where a taught currency goes, ending in '/':
// $XDG_DATA_HOME/notaro/currencies, else ~/.local/share/notaro/currencies; empty when neither
// XDG_DATA_HOME nor HOME is an absolute path, as then no folder is the user's.
std::string UserCurrencyFolder(const Environment& environment);

// The folders searched for currencies, first first, each ending in '/':
// $XDG_DATA_HOME/notaro/currencies (default ~/.local/share/...), each folder of
// $XDG_DATA_DIRS + /notaro/currencies (default /usr/local/share:/usr/share), then the
// program's own folder when it is an Own copy, and ../share/notaro/currencies beside it.
// Relative XDG entries are ignored, as the XDG rules ask.
std::vector<std::string> CurrencyFolders(const Environment& environment, const std::string& programFolder,
                                         ProgramCopy copy);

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
