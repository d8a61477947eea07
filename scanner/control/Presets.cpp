// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/control/Presets.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scanner {

namespace {

// Strips '\r' too, so files with CRLF line ends parse the same. The result is a view into the
// caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// stat follows symbolic links, so a link to a regular file counts; a path that cannot be looked at
// does not.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Goes through the text once, collecting options from every section that matches: for "pnm:0",
// both [pnm] and [pnm:0] add theirs, in file order. Options before the first section are ignored.
PresetsForDevice ParsePresets(std::string_view text, const std::string& deviceName, const std::string& humanName) {
    // "pnm:0" gives "pnm"; a name without a colon is taken whole, as find then returns npos.
    const std::string backend = deviceName.substr(0, deviceName.find(':'));
    PresetsForDevice result;
    bool inMatchingSection = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // The last line needs its own case: npos + 1 wraps to 0, which would start the text over
        // without end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') {
                // Ends the section before it, so the lines that follow are not given to the wrong
                // device. The error is reported whichever device is asked for.
                inMatchingSection = false;
                result.errors.push_back("line " + std::to_string(lineNumber) + ": unclosed section name");
                continue;
            }
            // The line has at least two characters here, since a lone "[" already failed the test
            // for "]".
            const std::string_view name = trim(line.substr(1, line.size() - 2));
            inMatchingSection = name == deviceName || name == backend || name == humanName;
            continue;
        }
        if (!inMatchingSection) continue;
        // The first '=' divides the line, so a value may contain more of them. Without one, the
        // whole line lands in option and is reported below.
        const std::size_t eq = line.find('=');
        const std::string_view option = trim(line.substr(0, eq));
        if (eq == std::string_view::npos || option.empty()) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": expected option = value");
            continue;
        }
        std::string_view value = trim(line.substr(eq + 1));
        // Done after trimming, so spaces inside the quotes survive. The size test keeps a single
        // quote character from being taken for a pair.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        result.options.push_back({std::string(option), std::string(value), lineNumber});
    }
    return result;
}

std::string FindPresetFile() {
    if (const char* dirs = std::getenv("SANE_CONFIG_DIR"); dirs != nullptr && *dirs != '\0') {
        const std::string_view all(dirs);
        // From "/a:/b" only "/a" is tried; if the file is not there, the search goes on to the
        // user's configuration folder, not to "/b".
        const std::string first(all.substr(0, all.find(':')));
        if (!first.empty()) {
            const std::string path = first + "/notaro-presets.conf";
            if (isRegularFile(path)) return path;
        }
    }
    std::string configHome;
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME, as the XDG specification asks.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/')
        configHome = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        configHome = std::string(home) + "/.config";
    if (configHome.empty()) return {};
    const std::string path = configHome + "/notaro/scanner-presets.conf";
    return isRegularFile(path) ? path : std::string{};
}

// Compares the change time as well, which moves even when a tool sets the modification time back,
// and nanoseconds, which tell apart two writes within one second.
bool PresetFile::Identity::operator==(const Identity& other) const noexcept {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

namespace {

struct stat StatOf(int fd) {
    struct stat st {};
    // Mode 0 is no regular file, so a failed fstat ends in the refusal below.
    if (::fstat(fd, &st) != 0) st.st_mode = 0;
    return st;
}

}  // namespace

void PresetFile::read(const std::string& path) {
    m_path = path;
    m_text.clear();
    m_error.clear();
    // If the open fails, this blank identity stays and will not match a real file, so the next
    // load tries again.
    m_identity = {};
    ++m_reads;
    // Non-blocking, so that a FIFO put there in the meantime is not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        m_error = "cannot be read: " + std::string(std::strerror(errno));
        return;
    }
    const struct stat st = StatOf(fd);
    // Taken from the open descriptor before reading, so it describes the file actually read, and a
    // later change shows at the next load. A refused file keeps its identity too, and is not
    // reopened until it changes.
    m_identity = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    if (!S_ISREG(st.st_mode)) {
        m_error = "not a regular file";
    } else if (static_cast<std::size_t>(st.st_size) > kMaxPresetBytes) {
        m_error = "larger than " + std::to_string(kMaxPresetBytes) + " bytes, so not read";
    } else {
        // Bounded by the limit too, should the file grow while it is read.
        std::string text(kMaxPresetBytes + 1, '\0');
        std::size_t got = 0;
        // One read may return less than asked for. The buffer has one byte more than the limit, so
        // 1048576 bytes pass and 1048577 show up as too large.
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                m_error = "cannot be read: " + std::string(std::strerror(errno));
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (m_error.empty() && got > kMaxPresetBytes) {
            m_error = "larger than " + std::to_string(kMaxPresetBytes) + " bytes, so not read";
        }
        if (m_error.empty()) {
            text.resize(got);
            m_text = std::move(text);
        }
    }
    ::close(fd);
}

PresetsForDevice PresetFile::load(const std::string& deviceName, const std::string& humanName) {
    const std::string path = FindPresetFile();
    if (path.empty()) {
        // Forgetting the path makes a file that comes back be read again, even if its identity is
        // the same.
        m_path.clear();
        return {};
    }
    struct stat st {};
    const bool seen = ::stat(path.c_str(), &st) == 0;
    const Identity now{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    // A file that vanished since it was found also goes to read, which then records why it cannot
    // be opened.
    if (!seen || path != m_path || !(now == m_identity)) read(path);
    if (!m_error.empty()) {
        PresetsForDevice failed;
        failed.errors.push_back(path + ": " + m_error);
        return failed;
    }
    // Parsed at each call, because the result depends on the device; only the reading is saved.
    PresetsForDevice presets = ParsePresets(m_text, deviceName, humanName);
    for (std::string& e : presets.errors) e = path + ": " + e;
    return presets;
}

PresetsForDevice LoadPresets(const std::string& deviceName, const std::string& humanName) {
    // A new object holds nothing yet, so the file is read each time; keep a PresetFile to gain
    // from its caching.
    PresetFile file;
    return file.load(deviceName, humanName);
}

}  // namespace scanner
