// Writes a file so that readers only ever see the old or the complete new
// content: the data goes to a fresh temporary file beside the target, which
// is renamed over the target once it is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

class ReplacementFile {
public:
    // Creates the temporary file (mkstemp: O_EXCL, unique name, mode 0600) in
    // the target's folder, so the final rename never crosses file systems. It
    // is removed on a signal too (see SignalCleanup.h).
    static std::optional<ReplacementFile> Create(const std::string& target, std::string& error);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ~ReplacementFile();  // removes the temporary file unless committed

    const std::string& TempPath() const { return m_tempPath; }
    // Appends bytes through the descriptor opened at creation.
    bool Write(std::string_view bytes, std::string& error);
    // Gives the file the mode of the target it replaces (or the usual one for
    // a new target), flushes it to disk and renames it over the target; the
    // temporary file is gone afterwards either way.
    bool Commit(std::string& error);

private:
    ReplacementFile(std::string target, std::string tempPath, int fd)
        : m_target(std::move(target)),
          m_tempPath(std::move(tempPath)),
          m_fd(fd) {}

    std::string m_target;
    std::string m_tempPath;
    int m_fd = -1;
    bool m_committed = false;
};

// A private folder (mkdtemp, mode 0700) under $TMPDIR or /tmp, removed with
// everything in it when the object goes, or on a signal. Create's message
// names the temporary folder and the reason.
class ScratchFolder {
public:
    static std::optional<ScratchFolder> Create(std::string& error);
    ScratchFolder(ScratchFolder&& other) noexcept : m_path(std::move(other.m_path)) { other.m_path.clear(); }
    ScratchFolder& operator=(ScratchFolder&&) = delete;
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return m_path; }

private:
    explicit ScratchFolder(std::string path) : m_path(std::move(path)) {}
    std::string m_path;
};

}  // namespace tools
