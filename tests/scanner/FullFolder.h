// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder on a 64 KiB tmpfs, for scans that run out of space. The mount lives in a
// mount namespace of the calling thread's own, which the threads it starts afterwards
// share, so nothing outside the test process sees it; it is unmounted again at the end.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/mount.h>

class FullFolder {
public:
    // filled: taken up to the last byte by a file of its own, so that even the first
    // write fails; otherwise a file of more than 64 KiB fails part way.
    FullFolder(std::filesystem::path path, bool filled) : m_path(std::move(path)) {
        std::filesystem::create_directories(m_path);
        if (::unshare(CLONE_NEWNS) != 0) {
            m_failure = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, "size=64k") != 0) {
            m_failure = std::string("mount tmpfs: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
        if (filled) {
            std::ofstream filler(m_path / "filler", std::ios::binary);
            const std::vector<char> block(4096, 'x');
            for (int i = 0; i < 64 && filler.write(block.data(), static_cast<std::streamsize>(block.size())); ++i) {}
        }
    }
    ~FullFolder() {
        if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it could not be mounted.
    const std::string& failure() const { return m_failure; }
    const std::filesystem::path& path() const { return m_path; }
    // Its entries other than the filler.
    std::vector<std::filesystem::path> strayFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            if (entry.path().filename() != "filler") files.push_back(entry.path());
        return files;
    }

private:
    std::filesystem::path m_path;
    bool m_mounted = false;
    std::string m_failure;
};
