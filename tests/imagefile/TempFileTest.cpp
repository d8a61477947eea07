// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "imagefile/ImageFile.h"
#include "imagefile/TempFile.h"

namespace {

class TempFileTest : public PrivateTmpDir {
protected:
    // The names numbers will offer next, without consuming them.
    static std::vector<std::string> nextCandidates(imagefile::TempNameNumbers numbers, int count,
                                                   const std::string& folder) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            char leaf[16];
            std::snprintf(leaf, sizeof leaf, "QVR%04x.tmp", static_cast<unsigned>(numbers.next()));
            names.push_back(folder + leaf);
        }
        return names;
    }
    void removeMade(const std::string& name) { ::unlink(name.c_str()); }
};

TEST_F(TempFileTest, CreatesAnEmptyPrivateFileNamedAfterTheNextNumber) {
    for (std::string folder : {m_tmp.string(), m_tmp.string() + "/"}) {
        ::setenv("TMPDIR", folder.c_str(), 1);
        imagefile::TempNameNumbers numbers(11);
        const auto expected = nextCandidates(numbers, 1, m_tmp.string() + "/");
        const std::string name = imagefile::MakeTempFileName(numbers);
        EXPECT_EQ(name, expected[0]) << "TMPDIR " << folder;
        struct stat status {};
        ASSERT_EQ(::lstat(name.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_size, 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        removeMade(name);
    }
}

TEST_F(TempFileTest, AnExistingNameIsSkippedAndLeftAlone) {
    imagefile::TempNameNumbers numbers(12);
    const auto names = nextCandidates(numbers, 2, m_tmp.string() + "/");
    std::ofstream(names[0]) << "keep";
    const std::string name = imagefile::MakeTempFileName(numbers);
    EXPECT_EQ(name, names[1]);
    std::ifstream kept(names[0]);
    std::string contents;
    kept >> contents;
    EXPECT_EQ(contents, "keep");
    removeMade(name);
    removeMade(names[0]);
}

TEST_F(TempFileTest, APlantedLinkIsNeitherFollowedNorChanged) {
    imagefile::TempNameNumbers numbers(13);
    const auto names = nextCandidates(numbers, 2, m_tmp.string() + "/");
    const std::string target = path("target").string();
    ASSERT_EQ(::symlink(target.c_str(), names[0].c_str()), 0);
    const std::string name = imagefile::MakeTempFileName(numbers);
    EXPECT_EQ(name, names[1]);
    EXPECT_FALSE(std::filesystem::exists(target)) << "the link was followed";
    EXPECT_EQ(std::filesystem::read_symlink(names[0]), target);
    removeMade(name);
    removeMade(names[0]);
}

TEST_F(TempFileTest, AFolderThatCannotTakeFilesGivesNoName) {
    ::setenv("TMPDIR", path("missing").c_str(), 1);
    EXPECT_EQ(imagefile::MakeTempFileName(), "");
}

TEST_F(TempFileTest, WithoutTmpdirTheSystemFolderIsUsed) {
    ::unsetenv("TMPDIR");
    const std::string name = imagefile::MakeTempFileName();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(name.starts_with("/tmp/QVR")) << name;
    removeMade(name);
}

TEST_F(TempFileTest, WithEveryShortNameTakenALongOneIsMadeAndRemoved) {
    // Another user could hold all 65,536 short names; Notaro must go on regardless.
    for (unsigned number = 0; number < 0x10000; ++number) {
        char leaf[16];
        std::snprintf(leaf, sizeof leaf, "QVR%04x.tmp", number);
        const int made = ::open((m_tmp / leaf).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        ASSERT_GE(made, 0) << leaf;
        ::close(made);
    }
    const auto taken = [&] {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_tmp), {}));
    };
    const std::size_t before = taken();

    const std::string name = imagefile::MakeTempFileName();
    ASSERT_FALSE(name.empty());
    const std::string leaf = std::filesystem::path(name).filename().string();
    EXPECT_EQ(leaf.size(), 3 + 16 + 4u) << leaf;
    EXPECT_TRUE(leaf.starts_with("QVR") && leaf.ends_with(".tmp")) << leaf;
    EXPECT_EQ(leaf.find_first_not_of("0123456789abcdef", 3), 19u) << leaf;
    struct stat status {};
    ASSERT_EQ(::lstat(name.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    removeMade(name);

    // A whole read and a whole write make their own long names and delete them again.
    TiffFixture bw;
    bw.rows = {0x0F};
    WriteFixture(path("in.tif"), bw);
    std::int16_t width, height, x, y;
    int minIsBlack;
    std::uint8_t* buffer = nullptr;
    EXPECT_EQ(
        ReadBitonalTiff(path("in.tif").c_str(), 0, &width, &height, &x, &y, &minIsBlack, &buffer, 1, AllocImageBuffer),
        1);
    const std::uint8_t pixels[3] = {1, 2, 3};
    EXPECT_EQ(WriteRgbTiff(path("out.tif").c_str(), 1, 1, 300, 300, pixels, 1, 0), 1);
    FreeImageBuffer(buffer);
    EXPECT_EQ(taken(), before) << "something besides the short names is left in TMPDIR";

    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(m_tmp))
        if (entry.path() != m_work) std::filesystem::remove(entry.path(), ignored);
}

}  // namespace
