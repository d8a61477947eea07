// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/File.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::File;
using platform::FileException;
using platform::OpenMode;
using platform::SeekFrom;

// Gives each test its own temporary folder, so the tests can all use leaf names such as "a"
// without meeting each other's files or locks.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const char* leaf) const { return (m_dir / leaf).string(); }

    std::filesystem::path m_dir;
};

// Runs an operation that must fail and returns what it threw.
template <typename Operation>
FileException failureOf(Operation operation) {
    // The exception is returned by value, so it can be examined after the operation's own objects
    // are gone. An exception of another type is not caught and fails the test.
    try {
        operation();
    } catch (const FileException& e) {
        return e;
    }
    // ADD_FAILURE records the failure and goes on, which a function returning a value needs, so a
    // placeholder with error 0 is returned.
    ADD_FAILURE() << "no FileException";
    return FileException("", "", 0);
}

TEST_F(FileTest, WritesSeeksAndReadsBack) {
    File file(path("a"), OpenMode::CreateReadWrite);
    file.write("0123456789", 10);
    EXPECT_EQ(file.length(), 10);
    EXPECT_EQ(file.position(), 10);
    // The three origins in turn: 2 from the start, 2 + 3 = 5 from there, and 10 - 4 = 6 from the
    // end. Four bytes are then left for a read that asks for eight.
    EXPECT_EQ(file.seek(2, SeekFrom::Begin), 2);
    EXPECT_EQ(file.seek(3, SeekFrom::Current), 5);
    EXPECT_EQ(file.seek(-4, SeekFrom::End), 6);
    char bytes[8] = {};
    EXPECT_EQ(file.read(bytes, sizeof bytes), 4u) << "a short count at the end, no exception";
    EXPECT_EQ(std::string(bytes, 4), "6789");
    EXPECT_EQ(file.read(bytes, sizeof bytes), 0u);
}

TEST_F(FileTest, TwoPieceWritesLandInOrderWhicheverIsEmpty) {
    const std::vector<std::uint8_t> head = {'h', 'd'}, big(300000, 'x'), none;
    struct Case {
        // References only, so the vectors above must outlive the loop.
        const std::vector<std::uint8_t>& first;
        const std::vector<std::uint8_t>& second;
    };
    for (const Case c : {Case{head, big}, Case{none, head}, Case{head, none}, Case{none, none}}) {
        // Creating the file again empties it, so nothing of the previous round remains. That
        // round's File has already been destroyed and holds no lock.
        File file(path("a"), OpenMode::CreateReadWrite);
        // The markers on both sides show that the two-piece write starts at the current position
        // and leaves it just after the last byte.
        file.write("<", 1);
        file.write(c.first, c.second);
        file.write(">", 1);
        std::vector<std::uint8_t> expected = {'<'};
        expected.insert(expected.end(), c.first.begin(), c.first.end());
        expected.insert(expected.end(), c.second.begin(), c.second.end());
        expected.push_back('>');
        // One byte more than expected, so that surplus bytes in the file would raise the count.
        // With both pieces empty, 2 bytes are expected and 3 are asked for.
        std::vector<std::uint8_t> back(expected.size() + 1);
        file.seek(0, SeekFrom::Begin);
        ASSERT_EQ(file.read(back.data(), back.size()), expected.size());
        back.pop_back();
        EXPECT_EQ(back, expected);
    }
    if (std::filesystem::exists("/dev/full")) {
        // Writes to /dev/full fail with ENOSPC, so an error in the two-piece write must be
        // reported too.
        File full("/dev/full", OpenMode::CreateWrite);
        EXPECT_EQ(failureOf([&] { full.write(head, big); }).error(), ENOSPC);
    }
}

TEST_F(FileTest, CreatingTruncatesAnExistingFile) {
    std::ofstream(path("a")) << "old contents";
    File file(path("a"), OpenMode::CreateWrite);
    EXPECT_EQ(file.length(), 0);
}

TEST_F(FileTest, FailuresCarryPathOperationAndErrno) {
    const std::string missing = path("missing");
    // The constructor itself throws, so no File object exists when the exception is examined.
    FileException open = failureOf([&] { File file(missing, OpenMode::ReadDenyWrite); });
    EXPECT_EQ(open.path(), missing);
    EXPECT_EQ(open.operation(), "open");
    EXPECT_EQ(open.error(), ENOENT);
    EXPECT_NE(std::string(open.what()).find(missing), std::string::npos);

    File file(path("a"), OpenMode::CreateReadWrite);
    // A position before the start of the file is refused by the system with EINVAL.
    FileException seek = failureOf([&] { file.seek(-1, SeekFrom::Begin); });
    EXPECT_EQ(seek.operation(), "seek");
    EXPECT_EQ(seek.error(), EINVAL);

    std::ofstream(path("b")) << "b";
    File readOnly(path("b"), OpenMode::ReadDenyWrite);
    // The descriptor was opened for reading only, so the write fails with EBADF.
    FileException write = failureOf([&] { readOnly.write("x", 1); });
    EXPECT_EQ(write.operation(), "write");
    EXPECT_EQ(write.error(), EBADF);
}

TEST_F(FileTest, FullDiskIsAWriteFailure) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    File full("/dev/full", OpenMode::CreateWrite);
    FileException e = failureOf([&] { full.write("x", 1); });
    EXPECT_EQ(e.error(), ENOSPC);
}

TEST_F(FileTest, AReaderKeepsLockingWritersOutAndItsBytes) {
    std::ofstream(path("a")) << "scan";
    File reader(path("a"), OpenMode::ReadDenyWrite);
    // Readers share the lock, so a second one opens without an exception.
    File secondReader(path("a"), OpenMode::ReadDenyWrite);
    // The writer must fail at the lock. Had opening already truncated the file, the length checked
    // below would be 0 instead of 4.
    FileException e = failureOf([&] { File writer(path("a"), OpenMode::CreateReadWrite); });
    EXPECT_EQ(e.operation(), "lock");
    EXPECT_EQ(reader.length(), 4) << "a refused writer must not truncate";
}

TEST_F(FileTest, MovesOwnershipAndClosesOnDestruction) {
    // Kept outside the block so the number can still be tested after all three objects are gone.
    int descriptor = -1;
    {
        File first(path("a"), OpenMode::CreateReadWrite);
        descriptor = first.descriptor();
        File second(std::move(first));
        EXPECT_FALSE(first.isOpen());
        EXPECT_TRUE(second.isOpen());
        File third;
        third = std::move(second);
        EXPECT_EQ(third.descriptor(), descriptor);
        // The close-on-exec flag keeps the descriptor from being passed on to a program started
        // with exec.
        EXPECT_EQ(::fcntl(descriptor, F_GETFD), 0 | FD_CLOEXEC);
    }
    // EBADF shows that the number is no longer open. Nothing may be opened between the block and
    // this check, since the system could reuse the number.
    EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST_F(FileTest, CloseIsExplicitAndIdempotent) {
    File file(path("a"), OpenMode::CreateReadWrite);
    file.close();
    EXPECT_FALSE(file.isOpen());
    // The second close must not throw, and the destructor then meets a file that is already
    // closed.
    file.close();
}

}  // namespace
