// SPDX-License-Identifier: GPL-3.0-or-later
// The small pieces the tools share: JSON strings, PNM encodings, number
// parsing and the replace-on-commit output file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "tools/CommandLine.h"
#include "tools/JsonText.h"
#include "tools/PnmEncode.h"
#include "tools/ReplacementFile.h"
#include "tools/ToolText.h"

namespace {

TEST(JsonLine, AnyFileNameGivesOneLineThatReadsBackAsTheName) {
    struct Case {
        // The bytes handed to JsonString.
        std::string in;
        std::string back;  // what a JSON reader gets
    };
    // UTF-8 for U+FFFD, the replacement character. The last two cases expect it: 0xff can never
    // occur in UTF-8, and 0xc3 opens a two-byte sequence that the string ends before completing.
    const std::string replacement = "\xef\xbf\xbd";
    // The case with a NUL passes an explicit length of 5, since a std::string built from the bare
    // literal would stop at the NUL and test only "nul".
    const Case cases[] = {
        {"plain.tif", "plain.tif"},
        {"a\"b", "a\"b"},
        {"back\\slash", "back\\slash"},
        {"tab\tnew\nline\r", "tab\tnew\nline\r"},
        {std::string("nul\0x", 5), std::string("nul\0x", 5)},
        {"\x01\x1f\x7f", "\x01\x1f\x7f"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"\xf0\x9f\x92\xb5", "\xf0\x9f\x92\xb5"},
        {"bad\xff", "bad" + replacement},
        {"cut\xc3", "cut" + replacement},
    };
    for (const Case& c : cases) {
        const std::string line = tools::JsonLine({{"file", tools::JsonString(c.in)}});
        // A raw line break between tokens is still valid JSON, so the parse below would not notice
        // one. This check is what holds the output to a single line.
        EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos) << line;
        const QJsonDocument back = QJsonDocument::fromJson(QByteArray::fromStdString(line));
        ASSERT_TRUE(back.isObject()) << line;
        EXPECT_EQ(back.object().value("file").toString().toStdString(), c.back) << line;
    }
}

TEST(PnmEncode, HeadersAndPixelsAsPbmAndPpmReadersExpect) {
    // 10 pixels wide: two bytes a row, the last six bits padding.
    const std::uint8_t packed[] = {0x80, 0x40, 0x01, 0xC0};
    // Each row starts on a new byte and the leftmost pixel is the highest bit: 0x80 0x40 sets
    // pixels 0 and 9 of the first row, 0x01 0xC0 sets pixels 7, 8 and 9 of the second. The length
    // 12 is 8 header bytes plus 2 rows of 2.
    EXPECT_EQ(tools::EncodePbm(10, 2, packed), std::string("P4\n10 2\n\x80\x40\x01\xC0", 12));

    const std::uint8_t rgb[] = {255, 0, 0, 0, 0, 255};
    // One red and one blue pixel. The length, 11 header bytes plus 6 samples, must be given
    // because the samples contain zero bytes.
    EXPECT_EQ(tools::EncodePpm(2, 1, rgb), std::string("P6\n2 1\n255\n\xff\0\0\0\0\xff", 17));

    // Three rows of two bytes need 6 bytes and the buffer has 4, so the size mismatch must throw
    // instead of reading past the end.
    EXPECT_THROW(tools::EncodePbm(10, 3, packed), std::invalid_argument);
}

// File names reach the messages byte for byte, and a value is never read as a placeholder.
TEST(ToolText, PlaceholdersTakeTheirValuesOnceAndUnchanged) {
    // The third case tells a single pass from repeated replacement: filling %1 with "%2" and then
    // searching again would give "x and x". A placeholder without a value, like %3 in the fourth,
    // stays as written.
    const struct {
        const char* text;
        std::vector<std::string_view> values;
        std::string words;
    } cases[] = {
        {"%1: %2", {"a\xff\xfe.tif", "no"}, "a\xff\xfe.tif: no"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"100% sure, %3", {"a"}, "100% sure, %3"},
        {"caf\xc3\xa9 %1", {"\xc3\xa9"}, "caf\xc3\xa9 \xc3\xa9"},
    };
    for (const auto& c : cases) {
        std::string words;
        // The values go to Words as a braced list, whose length is fixed in the source, hence a
        // branch per count. A case with three values needs a branch of its own, or words stays
        // empty.
        switch (c.values.size()) {
        case 1: words = tools::Words(QString::fromUtf8(c.text), {c.values[0]}); break;
        case 2: words = tools::Words(QString::fromUtf8(c.text), {c.values[0], c.values[1]}); break;
        }
        EXPECT_EQ(words, c.words) << c.text;
    }
}

TEST(CommandLine, IntegersAreWholeAndInRange) {
    EXPECT_EQ(tools::ParseInteger("582", 1, 32767, "w"), 582);
    EXPECT_EQ(tools::ParseInteger("-3", -5, 5, "w"), -3);
    // With the range 1 to 32767, "0" and "32768" miss by one at either end, and the twenty nines
    // overflow even 64 bits. " 12" is listed because the strtol family would skip the space.
    for (const char* bad : {"", "12x", "x12", " 12", "1.5", "32768", "0", "99999999999999999999"})
        EXPECT_THROW(tools::ParseInteger(bad, 1, 32767, "w"), tools::UsageError) << bad;
}

TEST(CommandLine, DecimalsAreWholeAndInRange) {
    EXPECT_DOUBLE_EQ(tools::ParseDecimal("-0.75", -1, 1, "skew"), -0.75);
    EXPECT_DOUBLE_EQ(tools::ParseDecimal("1", -1, 1, "skew"), 1.0);
    // "1e-3" and " 0" have values inside the range, so they are refused for their spelling. "nan"
    // compares false with both limits, so a plain below-or-above test would let it through.
    for (const char* bad : {"", "1.5", "0.5x", "nan", "inf", "1e-3", " 0"})
        EXPECT_THROW(tools::ParseDecimal(bad, -1, 1, "skew"), tools::UsageError) << bad;
}

TEST(CommandLine, GridShapes) {
    // The second argument limits the number of cells, not each side: 40x25 is exactly 1000 and
    // passes, while 40x26 is 1040 and 1001x1 is 1001. "0x10" is a width of zero, not a hexadecimal
    // number.
    const auto grid = tools::ParseGridShape("12x8", 1000);
    EXPECT_EQ(grid.width, 12);
    EXPECT_EQ(grid.height, 8);
    EXPECT_NO_THROW(tools::ParseGridShape("40x25", 1000));
    for (const char* bad : {"10", "10x", "x10", "0x10", "10x-1", "40x26", "1001x1"})
        EXPECT_THROW(tools::ParseGridShape(bad, 1000), tools::UsageError) << bad;
}

// ParseArguments on a made-up tool's table; each call starts getopt afresh.
class ParseArgumentsTest : public ::testing::Test {
protected:
    // Takes the arguments by value because getopt wants writable char pointers. The pointers are
    // collected only after "prog" is inserted, as the insertion may move the strings. They die
    // with this call, so the returned Arguments must own its text.
    static tools::Arguments Parse(std::vector<std::string> args) {
        args.insert(args.begin(), "prog");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return tools::ParseArguments(kOptions, static_cast<int>(args.size()), argv.data());
    }
    // Catches UsageError alone; another exception type escapes and fails the test.
    static std::string ErrorOf(const std::vector<std::string>& args) {
        try {
            Parse(args);
        } catch (const tools::UsageError& error) {
            return error.what();
        }
        return "(no error)";
    }
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The flag says whether the option takes a value. The names overlap on purpose: "out" is also
    // the start of "outline", so an exact match has to beat a prefix, and "colour" and "count"
    // share "co", which makes "--c" ambiguous.
    static constexpr tools::OptionRule kOptions[] = {
        {"out", true}, {"outline", false}, {"colour", false}, {"count", true}};
};

TEST_F(ParseArgumentsTest, OptionsAndOperandsInTheirOrder) {
    // The first "--" ends the options and is itself dropped, so "--count" after it is an operand
    // and does not ask for a value. A lone "-" is an operand too, and a repeated option keeps both
    // entries.
    const tools::Arguments a =
        Parse({"one", "--out=a", "two", "--out", "b", "--outline", "-", "--colour", "--", "--count", "-h", "three"});
    EXPECT_EQ(a.ask, tools::Arguments::Ask::Run);
    EXPECT_EQ(a.options, (Pairs{{"out", "a"}, {"out", "b"}, {"outline", ""}, {"colour", ""}}));
    EXPECT_EQ(a.operands, (std::vector<std::string>{"one", "two", "-", "--count", "-h", "three"}));
    // A value may itself start with a dash, and may be empty.
    EXPECT_EQ(Parse({"--out", "--colour", "--count="}).options, (Pairs{{"out", "--colour"}, {"count", ""}}));
    // An unambiguous prefix is the option, as with every getopt_long program.
    EXPECT_EQ(Parse({"--col", "--outl"}).options, (Pairs{{"colour", ""}, {"outline", ""}}));
}

TEST_F(ParseArgumentsTest, HelpAndVersionOnlyWhereTheyAreOptions) {
    using Ask = tools::Arguments::Ask;
    EXPECT_EQ(Parse({"-h"}).ask, Ask::Help);
    // Help answers as soon as it is met, so the unknown option after it raises no error.
    EXPECT_EQ(Parse({"x", "--help", "--bogus"}).ask, Ask::Help);
    EXPECT_EQ(Parse({"--version"}).ask, Ask::Version);
    EXPECT_EQ(Parse({"--vers"}).ask, Ask::Version);
    // The value of an option, or an operand after "--", is not a request.
    EXPECT_EQ(Parse({"--out", "--version"}).ask, Ask::Run);
    EXPECT_EQ(Parse({"--", "--help", "--version"}).ask, Ask::Run);
    EXPECT_EQ(Parse({"--out=--help"}).ask, Ask::Run);
}

TEST_F(ParseArgumentsTest, UsageErrorsInOneWording) {
    // "--outs" fails because abbreviation works only by shortening a name, never by extending it.
    // For a cluster of short options the first bad letter is reported by itself, as "-xh" shows.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-hx"}, "(no error)"},  // -h answers before the rest is read
        {{"-xh"}, "unknown option '-x'"},
        {{"x", "--out"}, "option '--out' needs a value"},
        {{"--colour=yes"}, "option '--colour' takes no value"},
        {{"--help=me"}, "option '--help' takes no value"},
        {{"--version=2"}, "option '--version' takes no value"},
        {{"--c"}, "option '--c' is ambiguous"},
        {{"--outs"}, "unknown option '--outs'"},
        {{"---out"}, "unknown option '---out'"},
    };
    for (const auto& [args, message] : cases) EXPECT_EQ(ErrorOf(args), message) << args.front();
    // A failed call leaves nothing behind for the next.
    EXPECT_EQ(Parse({"--out", "a"}).options, (Pairs{{"out", "a"}}));
}

class ReplacementFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto folder = tools::ScratchFolder::Create(error);
        ASSERT_TRUE(folder) << error;
        // The member is an optional so that the fixture can be constructed empty and the folder
        // made here, where a failed ASSERT reports the reason and keeps the test body from
        // running.
        m_folder.emplace(std::move(*folder));
        m_target = m_folder->Path() + "/model.ezm";
    }
    // A file that cannot be opened reads as an empty string, so a missing target shows up as a
    // mismatch with the expected content.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::optional<tools::ScratchFolder> m_folder;
    std::string m_target;
};

TEST_F(ReplacementFileTest, TargetChangesOnlyOnCommit) {
    // The temporary stream closes at the end of this statement, so "old" is on disk before the
    // replacement starts.
    std::ofstream(m_target) << "old";
    std::string error;
    {
        auto file = tools::ReplacementFile::Create(m_target, error);
        ASSERT_TRUE(file) << error;
        EXPECT_NE(file->TempPath(), m_target);
        ASSERT_TRUE(file->Write("new content", error)) << error;
        EXPECT_EQ(Read(m_target), "old");
        ASSERT_TRUE(file->Commit(error)) << error;
        EXPECT_FALSE(std::filesystem::exists(file->TempPath()));
    }
    EXPECT_EQ(Read(m_target), "new content");
    // The result gets what creat() would give, not mkstemp's 0600.
    const mode_t mask = umask(0);
    // umask can be read only by setting it, so the line above clears it and this one puts it back
    // at once. The mask belongs to the whole process.
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat(m_target.c_str(), &info), 0);
    // Masking with 0777 drops the file type bits. With a umask of 022 the expected mode is 0644.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(ReplacementFileTest, AbandonedFileLeavesNothingBehind) {
    std::ofstream(m_target) << "old";
    std::string error, tempPath;
    {
        auto file = tools::ReplacementFile::Create(m_target, error);
        ASSERT_TRUE(file) << error;
        // Copied because the file object is gone by the time the path is checked. Leaving the
        // block without Commit is what abandons the write.
        tempPath = file->TempPath();
        ASSERT_TRUE(file->Write("half", error));
    }
    EXPECT_FALSE(std::filesystem::exists(tempPath));
    EXPECT_EQ(Read(m_target), "old");
    // The one entry is the target itself; counting also catches a leftover under a name other than
    // tempPath.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_folder->Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(ReplacementFileTest, TwoWritersGetDistinctTemporaryFiles) {
    std::string error;
    // Both objects stay alive together, so the second name is chosen while the first is still in
    // use.
    auto first = tools::ReplacementFile::Create(m_target, error);
    auto second = tools::ReplacementFile::Create(m_target, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(first->TempPath(), second->TempPath());
}

TEST(ReplacementFile, MissingFolderIsReported) {
    std::string error;
    EXPECT_FALSE(tools::ReplacementFile::Create("/nonexistent-folder/x.ezm", error));
    // The message must name the target the user asked for, not just a temporary path.
    EXPECT_NE(error.find("/nonexistent-folder/x.ezm"), std::string::npos);
}

}  // namespace
