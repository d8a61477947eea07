// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "TestSupport.h"
#include "imagefile/TiffStream.h"

namespace {

// A 100-byte file whose stream starts at byte 10.
class StreamTest : public PrivateTmpDir {
protected:
    void SetUp() override {
        PrivateTmpDir::SetUp();
        m_file = platform::File(path("stream").string(), platform::OpenMode::CreateReadWrite);
        std::vector<char> bytes(100);
        for (int i = 0; i < 100; ++i) bytes[i] = static_cast<char>(i);
        m_file.write(bytes.data(), bytes.size());
        // Leaves the file standing at the stream's base. The stream only points to m_file, which
        // remains the fixture's to use directly in the tests.
        m_file.seek(10, platform::SeekFrom::Begin);
        m_stream.file = &m_file;
        m_stream.base = 10;
    }

    // Builds an offset as a 32-bit value widened without its sign: -5 becomes 4294967291, not a
    // 64-bit negative number. StreamSeek has to recognise it as -5.
    static toff_t offset(std::int32_t value) { return static_cast<toff_t>(static_cast<std::uint32_t>(value)); }

    platform::File m_file;
    TiffStreamHandle m_stream;
};

TEST_F(StreamTest, SeekResultsAndSizeAreRelativeToBase) {
    struct Case {
        std::int64_t from;  // file position before the seek
        std::int32_t offset;
        int whence;
        std::int64_t filePosition;
        const char* what;
    };
    // Results before the base are held back in two different ways. From the current position, 15 -
    // 20 lands on the base, 10. From the end, the offset itself is raised to -10, so -95 gives 100
    // - 10 = 90 and not the base.
    const Case cases[] = {
        {50, 5, SEEK_SET, 15, "from the start: base + offset"},
        {50, 7, SEEK_CUR, 57, "from the current position"},
        {15, -20, SEEK_CUR, 10, "before base from the current position: base"},
        {50, 0, SEEK_END, 100, "the end itself"},
        {50, -5, SEEK_END, 95, "back from the end"},
        {50, -95, SEEK_END, 90, "below -base from the end: -base"},
        {50, -5, 3, 95, "an unknown whence counts from the end"},
        {50, -5, 7, 95, "any unknown whence"},
    };
    for (const Case& c : cases) {
        m_file.seek(c.from, platform::SeekFrom::Begin);
        toff_t result = StreamSeek(&m_stream, offset(c.offset), c.whence);
        EXPECT_EQ(m_file.position(), c.filePosition) << c.what;
        EXPECT_EQ(result, static_cast<toff_t>(c.filePosition - 10)) << c.what;
    }
    EXPECT_EQ(StreamSize(&m_stream), 90u);
}

// The lowest offset from the end is minus the base, here 0, so -30 still gives 100. The seeks
// build on each other: 100 - 30 is 70, and 70 - 300 stops at 0.
TEST_F(StreamTest, WithBaseZeroEveryNegativeOffsetFromTheEndIsTheEnd) {
    m_stream.base = 0;
    EXPECT_EQ(StreamSeek(&m_stream, offset(-30), SEEK_END), 100u);
    EXPECT_EQ(StreamSeek(&m_stream, offset(-30), SEEK_CUR), 70u);
    EXPECT_EQ(StreamSeek(&m_stream, offset(-300), SEEK_CUR), 0u);
}

TEST_F(StreamTest, ReadsStopQuietlyAtTheEndAndOnAWriteOnlyFile) {
    char bytes[8];
    m_file.seek(96, platform::SeekFrom::Begin);
    // Four of the 100 bytes are left after position 96, so a short count is returned, and then 0.
    EXPECT_EQ(StreamRead(&m_stream, bytes, 8), 4);
    EXPECT_EQ(StreamRead(&m_stream, bytes, 8), 0);

    platform::File writeOnly(path("w").string(), platform::OpenMode::CreateWrite);
    TiffStreamHandle other;
    other.file = &writeOnly;
    EXPECT_EQ(StreamRead(&other, bytes, 8), 0);
    EXPECT_FALSE(other.error) << "a read failure is not passed on";
}

TEST_F(StreamTest, CloseLeavesTheFileOpenAndMappingIsRefused) {
    EXPECT_EQ(StreamClose(&m_stream), 0);
    // Closing the stream does not close the file, which stays with whoever opened it.
    EXPECT_TRUE(m_file.isOpen());
    void* address = nullptr;
    toff_t size = 0;
    testing::internal::CaptureStderr();
    // A result of 0 tells libtiff that the file cannot be mapped. Both calls also print a line,
    // captured here so that it can be compared.
    EXPECT_EQ(StreamMap(&m_stream, &address, &size), 0);
    StreamUnmap(&m_stream, nullptr, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Don't call me\nDon't call me\n");
    EXPECT_EQ(address, nullptr);
}

TEST_F(StreamTest, AFileErrorIsKeptAndEndsEveryLaterCall) {
    { std::ofstream(path("ro")) << "x"; }
    platform::File readOnly(path("ro").string(), platform::OpenMode::ReadDenyWrite);
    TiffStreamHandle stream;
    stream.file = &readOnly;
    char byte = 0;
    // The exception does not leave the callback. It is kept in the stream for the caller to
    // rethrow, and libtiff sees only the -1.
    EXPECT_EQ(StreamWrite(&stream, &byte, 1), -1);
    ASSERT_TRUE(stream.error);
    EXPECT_THROW(std::rethrow_exception(stream.error), platform::FileException);
    EXPECT_EQ(StreamSeek(&stream, 0, SEEK_SET), static_cast<toff_t>(-1));
    // The file does hold one byte, so the 0 comes from the kept error and not from the end of the
    // file.
    EXPECT_EQ(StreamRead(&stream, &byte, 1), 0);
}

// A writer's stream gathers what libtiff writes at its end and where it stands, and hands it to
// the file before anything that needs the file as it is.
TEST_F(StreamTest, GatheredWritesReachTheFileBeforeAnythingThatLooksAtIt) {
    m_stream.gatherWrites = true;
    const char five[] = "ABCDE";
    EXPECT_EQ(StreamSeek(&m_stream, 0, SEEK_END), 90u);
    EXPECT_EQ(StreamWrite(&m_stream, const_cast<char*>(five), 5), 5);
    EXPECT_EQ(m_file.length(), 100) << "gathered, not yet written";
    // libtiff's seek to the end before each strip, and to where it stands, need no write.
    EXPECT_EQ(StreamSeek(&m_stream, 0, SEEK_END), 95u);
    EXPECT_EQ(StreamSeek(&m_stream, 0, SEEK_CUR), 95u);
    EXPECT_EQ(StreamSeek(&m_stream, 95, SEEK_SET), 95u);
    EXPECT_EQ(StreamWrite(&m_stream, const_cast<char*>(five), 5), 5);
    EXPECT_EQ(m_file.length(), 100);
    EXPECT_EQ(StreamSize(&m_stream), 100u) << "the size counts what was gathered";
    // Asking for the size wrote out both gathered pieces: 100 + 10 = 110 bytes in the file, or 100
    // counted from the base.
    EXPECT_EQ(m_file.length(), 110);

    // A seek elsewhere, a read and closing each write what was gathered first.
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"a seek elsewhere", [&] { StreamSeek(&m_stream, 0, SEEK_SET); }},
        {"a seek back from the end", [&] { StreamSeek(&m_stream, offset(-1), SEEK_END); }},
        {"a read",
         [&] {
             char byte;
             StreamRead(&m_stream, &byte, 1);
         }},
        {"closing", [&] { StreamClose(&m_stream); }},
    };
    for (const Case& c : cases) {
        // Stream offset 2 is file byte 12. This is away from the end, so gathering is tried in the
        // middle of the file as well.
        StreamSeek(&m_stream, 2, SEEK_SET);
        EXPECT_EQ(StreamWrite(&m_stream, const_cast<char*>(five), 2), 2);
        c.call();
        char back[2] = {};
        // The bytes are fetched from the file directly, since a read through the stream would
        // itself write out what was gathered and hide a call that did not.
        m_file.seek(12, platform::SeekFrom::Begin);
        ASSERT_EQ(m_file.read(back, 2), 2u);
        EXPECT_EQ(std::string(back, 2), "AB") << c.what;
        m_file.seek(12, platform::SeekFrom::Begin);
        // Overwrites the AB, so that the next case cannot pass on bytes left by this one.
        m_file.write("\x02\x03", 2);
    }
    EXPECT_FALSE(m_stream.error);

    // A failure of the gathered write is kept, as a direct one is, and ends every later call.
    { std::ofstream(path("ro")) << "x"; }
    platform::File readOnly(path("ro").string(), platform::OpenMode::ReadDenyWrite);
    TiffStreamHandle stream;
    stream.file = &readOnly;
    stream.gatherWrites = true;
    char byte = 0;
    // The write reports success because the byte is only gathered. The failure comes when closing
    // writes it out, and closing still returns 0, so a writer must look at error after the close
    // to know that its data arrived.
    EXPECT_EQ(StreamWrite(&stream, &byte, 1), 1);
    EXPECT_EQ(StreamClose(&stream), 0);
    ASSERT_TRUE(stream.error);
    EXPECT_THROW(std::rethrow_exception(stream.error), platform::FileException);
    EXPECT_EQ(StreamWrite(&stream, &byte, 1), -1);
    EXPECT_EQ(StreamSeek(&stream, 0, SEEK_SET), static_cast<toff_t>(-1));
}

}  // namespace
