// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "imagefile/TempFile.h"

namespace {

using TempFileTest = PrivateTmpDir;

// The name's form and what was made under it: a new, empty, regular file only its owner may use.
void ExpectPrivateEmptyFile(const std::string& name, const std::string& folder) {
    const std::filesystem::path made(name);
    EXPECT_EQ(made.parent_path().string() + "/", folder) << name;
    const std::string leaf = made.filename().string();
    EXPECT_TRUE(leaf.starts_with("QVR") && leaf.ends_with(".tmp")) << leaf;
    // The prefix QVR, six varying characters and .tmp make 13.
    EXPECT_EQ(leaf.size(), 3 + 6 + 4u) << leaf;
    struct stat status {};
    // lstat does not follow links, so a symbolic link under this name would fail the regular-file
    // check below.
    ASSERT_EQ(::lstat(name.c_str(), &status), 0) << name;
    EXPECT_TRUE(S_ISREG(status.st_mode)) << name;
    EXPECT_EQ(status.st_size, 0) << name;
    EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
}

TEST_F(TempFileTest, MakesAPrivateEmptyFileInTmpdirWhateverTheUmask) {
    // With no umask every permission bit asked for takes effect, so 0600 has to come from the code
    // that makes the file. The umask belongs to the whole process and is put back at the end.
    const mode_t previous = ::umask(0);
    // The folder is given with and without a final slash, and both must give a name with exactly
    // one.
    for (std::string folder : {m_tmp.string(), m_tmp.string() + "/"}) {
        ::setenv("TMPDIR", folder.c_str(), 1);
        const std::string name = imagefile::MakeTempFileName();
        ASSERT_FALSE(name.empty()) << "TMPDIR " << folder;
        ExpectPrivateEmptyFile(name, m_tmp.string() + "/");
        ::unlink(name.c_str());
    }
    ::umask(previous);
}

TEST_F(TempFileTest, WithoutTmpdirTheSystemFolderIsUsed) {
    // An empty TMPDIR counts as none at all.
    for (bool empty : {false, true}) {
        if (empty)
            ::setenv("TMPDIR", "", 1);
        else
            ::unsetenv("TMPDIR");
        const std::string name = imagefile::MakeTempFileName();
        ASSERT_FALSE(name.empty());
        ExpectPrivateEmptyFile(name, "/tmp/");
        ::unlink(name.c_str());
    }
}

// Each name is a file made new: none is handed out twice while it exists, and the files and
// links already in the folder are neither reused nor changed.
TEST_F(TempFileTest, NamesAreNewAndLeaveWhatIsThereAlone) {
    std::ofstream(m_tmp / "QVRkeep00.tmp") << "keep";
    // The target is never created, so the link dangles. Opening it for creation would make the
    // target appear, which the check further down would notice.
    const std::string target = path("target").string();
    ASSERT_EQ(::symlink(target.c_str(), (m_tmp / "QVRlink00.tmp").c_str()), 0);
    std::set<std::string> names;
    for (int i = 0; i < 500; ++i) {
        // The files are left in place until the loop ends, because a name may be given out again
        // once its file is gone.
        const std::string name = imagefile::MakeTempFileName();
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name << " handed out twice";
    }
    for (const std::string& name : names) ::unlink(name.c_str());
    std::ifstream kept(m_tmp / "QVRkeep00.tmp");
    std::string contents;
    kept >> contents;
    EXPECT_EQ(contents, "keep");
    EXPECT_FALSE(std::filesystem::exists(target)) << "the link was followed";
    EXPECT_EQ(std::filesystem::read_symlink(m_tmp / "QVRlink00.tmp"), target);
    std::filesystem::remove(m_tmp / "QVRkeep00.tmp");
    std::filesystem::remove(m_tmp / "QVRlink00.tmp");
}

TEST_F(TempFileTest, AFolderThatCannotTakeFilesGivesNoNameAndTheReason) {
    std::ofstream(path("a-file")) << "x";
    struct Case {
        std::filesystem::path folder;
        int error;
    };
    // Nothing can be made below a regular file, not even by the superuser.
    for (const Case& c : {Case{path("missing"), ENOENT}, Case{path("a-file"), ENOTDIR}}) {
        ::setenv("TMPDIR", c.folder.c_str(), 1);
        // A successful call need not clear errno, so an old value could otherwise pass for the
        // expected reason.
        errno = 0;
        EXPECT_EQ(imagefile::MakeTempFileName(), "") << c.folder;
        EXPECT_EQ(errno, c.error) << c.folder;
    }
    // The superuser is not held back by permission bits, so this case means something only for
    // other users.
    if (::geteuid() != 0) {
        const auto locked = path("locked");
        std::filesystem::create_directory(locked);
        // The folder can be entered and listed but not written to, so making a file in it fails
        // with EACCES.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        ::setenv("TMPDIR", locked.c_str(), 1);
        errno = 0;
        EXPECT_EQ(imagefile::MakeTempFileName(), "");
        EXPECT_EQ(errno, EACCES);
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    }
}

}  // namespace
