// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLock.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether another open of the folder could lock it now, as a second writer would.
bool FreeToLock(const std::string& folder) {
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
    std::string error;
    {
        std::optional<platform::FolderLock> lock = platform::FolderLock::Take(folder, error);
        ASSERT_TRUE(lock) << error;
        EXPECT_FALSE(FreeToLock(folder));
        const platform::FolderLock moved = std::move(*lock);
        lock.reset();
        EXPECT_FALSE(FreeToLock(folder)) << "the moved lock still holds it";
    }
    EXPECT_TRUE(FreeToLock(folder));

    { std::ofstream(folder + "/plain") << "x"; }
    const struct {
        std::string path;
        const char* reason;
    } faults[] = {{folder + "/absent", "No such file or directory"}, {folder + "/plain", "Not a directory"}};
    for (const auto& fault : faults) {
        error.clear();
        EXPECT_FALSE(platform::FolderLock::Take(fault.path, error));
        EXPECT_EQ(error, fault.path + ": " + fault.reason);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
