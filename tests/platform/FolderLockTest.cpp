// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLock.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/File.h"

namespace {

// Whether another open of the folder could lock it now, as a second writer would.
bool FreeToLock(const std::string& folder) {
    // flock ties a lock to the open file description, so a separate open conflicts even within the
    // same process. With LOCK_NB the probe returns at once instead of waiting. Its own lock ends
    // with the close below.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(FolderLock, HeldWhileItLivesAndFolderProblemsAreNamed) {
    std::string pattern = (std::filesystem::temp_directory_path() / "folder-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    {
        // The optional lets the moved-from lock be destroyed early, by reset(), while the new
        // owner lives on. Its destructor must not release what it gave away.
        std::optional<platform::FolderLock> lock(std::in_place, folder);
        EXPECT_FALSE(FreeToLock(folder));
        const platform::FolderLock moved = std::move(*lock);
        lock.reset();
        EXPECT_FALSE(FreeToLock(folder)) << "the moved lock still holds it";
    }
    EXPECT_TRUE(FreeToLock(folder));

    { std::ofstream(folder + "/plain") << "x"; }
    // A missing folder and a plain file must both fail at "open", each with its own errno.
    const struct {
        std::string path;
        int error;
    } faults[] = {{folder + "/absent", ENOENT}, {folder + "/plain", ENOTDIR}};
    for (const auto& fault : faults) {
        try {
            platform::FolderLock lock(fault.path);
            ADD_FAILURE() << fault.path << " was locked";
        } catch (const platform::FileException& e) {
            EXPECT_EQ(e.path(), fault.path);
            EXPECT_EQ(e.operation(), "open");
            EXPECT_EQ(e.error(), fault.error);
        }
    }
    // There is no fixture to clean up, so the test removes its folder itself.
    std::filesystem::remove_all(folder);
}

}  // namespace
