#include "scanner/control/Presets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace scanner {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

PresetsForDevice ParsePresets(std::string_view text, const std::string& deviceName, const std::string& humanName) {
    const std::string backend = deviceName.substr(0, deviceName.find(':'));
    PresetsForDevice result;
    bool inMatchingSection = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') {
                inMatchingSection = false;
                result.errors.push_back("line " + std::to_string(lineNumber) + ": unclosed section name");
                continue;
            }
            const std::string_view name = trim(line.substr(1, line.size() - 2));
            inMatchingSection = name == deviceName || name == backend || name == humanName;
            continue;
        }
        if (!inMatchingSection) continue;
        const std::size_t eq = line.find('=');
        const std::string_view option = trim(line.substr(0, eq));
        if (eq == std::string_view::npos || option.empty()) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": expected option = value");
            continue;
        }
        std::string_view value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        result.options.push_back({std::string(option), std::string(value), lineNumber});
    }
    return result;
}

std::string FindPresetFile() {
    if (const char* dirs = std::getenv("SANE_CONFIG_DIR"); dirs != nullptr && *dirs != '\0') {
        const std::string_view all(dirs);
        const std::string first(all.substr(0, all.find(':')));
        if (!first.empty()) {
            const std::string path = first + "/notaro-presets.conf";
            if (isRegularFile(path)) return path;
        }
    }
    std::string configHome;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/')
        configHome = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        configHome = std::string(home) + "/.config";
    if (configHome.empty()) return {};
    const std::string path = configHome + "/notaro/scanner-presets.conf";
    return isRegularFile(path) ? path : std::string{};
}

PresetsForDevice LoadPresets(const std::string& deviceName, const std::string& humanName) {
    const std::string path = FindPresetFile();
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        PresetsForDevice failed;
        failed.errors.push_back(path + ": cannot be read");
        return failed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    PresetsForDevice presets = ParsePresets(text.str(), deviceName, humanName);
    for (std::string& e : presets.errors) e = path + ": " + e;
    return presets;
}

}  // namespace scanner
