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
    // the target's folder, so the final rename never crosses file systems.
    static std::optional<ReplacementFile> Create(const std::string& target, std::string& error);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&&) = delete;
    ReplacementFile(const ReplacementFile&) = delete;
    ~ReplacementFile();  // removes the temporary file unless committed

    const std::string& TempPath() const { return tempPath_; }
    // Appends bytes through the descriptor opened at creation.
    bool Write(std::string_view bytes, std::string& error);
    // Gives the file the usual permissions, flushes it to disk and renames
    // it over the target.
    bool Commit(std::string& error);

private:
    ReplacementFile(std::string target, std::string tempPath, int fd)
        : target_(std::move(target)), tempPath_(std::move(tempPath)), fd_(fd) {}

    std::string target_;
    std::string tempPath_;
    int fd_ = -1;
    bool committed_ = false;
};

// A private folder (mkdtemp, mode 0700) under $TMPDIR or /tmp, removed with
// everything in it when the object goes.
class ScratchFolder {
public:
    static std::optional<ScratchFolder> Create(std::string& error);
    ScratchFolder(ScratchFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    ScratchFolder& operator=(ScratchFolder&&) = delete;
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return path_; }

private:
    explicit ScratchFolder(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

}  // namespace tools
