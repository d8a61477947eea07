#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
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

}  // namespace
