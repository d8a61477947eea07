// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolders.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace platform {

namespace {

// Works out which folders may hold currency files and searches them by name. CurrencyFolders turns
// the environment, the program's folder and its ProgramCopy into an ordered list. FindCurrencies
// and FindCurrency walk such a list from the front, and the earliest folder holding a name wins,
// so the order of the list is the precedence. No results are kept between calls, so each search
// reads the disk again.
constexpr std::string_view kSuffix = ".ezm";
constexpr const char* kCurrencies = "notaro/currencies/";

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The error_code overload turns a missing or unreachable path into false instead of an exception.
// Links are followed, so a link to a regular file counts.
bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return WithSlash(exe.parent_path().string());
}

ProgramCopy ProgramCopyOf(const std::string& programFolder) {
    if (programFolder.empty() || ::access(programFolder.c_str(), W_OK) != 0) return ProgramCopy::Installed;
    std::error_code error;
    // The closing slash lets the result be compared with the list below, so "/usr/bin" becomes
    // "/usr/bin/". When canonical fails it gives an empty path, and the check of error after it
    // answers Installed.
    const std::string resolved = WithSlash(std::filesystem::canonical(programFolder, error).string());
    if (error) return ProgramCopy::Installed;
    for (const std::string_view system : {"/bin/", "/sbin/", "/usr/bin/", "/usr/sbin/", "/usr/games/",
                                          "/usr/local/bin/", "/usr/local/sbin/", "/usr/local/games/"}) {
        if (resolved == system) return ProgramCopy::Installed;
    }
    // A program in /opt/x/bin/ is Installed if /opt/x/share/notaro is a folder. A failed lookup
    // counts as no such folder.
    if (std::filesystem::is_directory(resolved + "../share/notaro", error)) return ProgramCopy::Installed;
    return ProgramCopy::Own;
}

std::string UserCurrencyFolder(const Environment& environment) {
    const char* dataHome = environment("XDG_DATA_HOME");
    // An empty or relative value falls through to HOME.
    if (dataHome && dataHome[0] == '/') return WithSlash(dataHome) + kCurrencies;
    if (const char* home = environment("HOME"); home && home[0] == '/')
        return WithSlash(home) + ".local/share/" + kCurrencies;
    return {};
}

std::vector<std::string> CurrencyFolders(const Environment& environment, const std::string& programFolder,
                                         ProgramCopy copy) {
    std::vector<std::string> folders;
    if (std::string user = UserCurrencyFolder(environment); !user.empty()) folders.push_back(std::move(user));
    const char* dataDirs = environment("XDG_DATA_DIRS");
    // A variable set to the empty string gets the default list, just like an unset one.
    const std::string_view dirs = dataDirs && dataDirs[0] ? dataDirs : "/usr/local/share:/usr/share";
    // For "/a:/b" start goes 0, 3, 6 and the loop ends, as 6 is past the size of 5. A trailing
    // colon gives one more, empty piece, which the test for a leading '/' drops.
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string_view::npos) end = dirs.size();
        const std::string_view dir = dirs.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/') folders.push_back(WithSlash(std::string(dir)) + kCurrencies);
        start = end + 1;
    }
    if (!programFolder.empty()) {
        const std::string own = WithSlash(programFolder);
        if (copy == ProgramCopy::Own) folders.push_back(own);
        folders.push_back(own + "../share/" + kCurrencies);
    }
    return folders;
}

std::vector<CurrencyFile> FindCurrencies(const std::vector<std::string>& folders) {
    std::vector<CurrencyFile> found;
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        if (error) continue;
        std::set<std::string> here;  // one folder's names in order, so the listing does not depend on readdir
        for (const auto& entry : entries) {
            const std::string file = entry.path().filename().string();
            // A file called just ".ezm" is skipped, as its currency name would be empty.
            if (file.size() <= kSuffix.size() || !file.ends_with(kSuffix)) continue;
            if (!IsRegularFile(entry.path())) continue;
            here.insert(file.substr(0, file.size() - kSuffix.size()));
        }
        for (const std::string& name : here) {
            // The insertion succeeds only the first time a name is met, so the same name in a
            // later folder adds nothing.
            if (seen.insert(name).second) found.push_back({name, WithSlash(folder)});
        }
    }
    return found;
}

std::optional<std::string> FindCurrency(const std::vector<std::string>& folders, const std::string& name) {
    // A slash would let the name reach into another folder, and an empty name would match a file
    // called ".ezm", which FindCurrencies leaves out too.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    for (const std::string& folder : folders) {
        if (IsRegularFile(std::filesystem::path(folder) / (name + std::string(kSuffix)))) return WithSlash(folder);
    }
    return std::nullopt;
}

}  // namespace platform
