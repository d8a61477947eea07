// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/control/Presets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace scanner {
namespace {

// Joins each option to its value in the order the parser gave them, so comparing the result with a
// literal list checks order and count as well as content.
std::vector<std::string> pairs(const PresetsForDevice& p) {
    std::vector<std::string> out;
    for (const PresetOption& o : p.options) out.push_back(o.option + "=" + o.value);
    return out;
}

// The quoted value shows that blanks inside quotes survive, while those around an unquoted value
// or an equals sign are dropped.
constexpr const char* Text = R"(# comment
[pnm]
filename = /tmp/my bill.pbm
; another comment
[Canon LiDE 220]
source = Flatbed
mode="  Color  "
[genesys:libusb:001:004]
resolution = 300
[other]
source = ADF
)";

// ParsePresets takes the text, the device name and the shown name. A section named pnm fits the
// device pnm:1 by the part before its first colon.
TEST(Presets, SectionsMatchByDeviceBackendOrShownName) {
    EXPECT_EQ(pairs(ParsePresets(Text, "pnm:1", "Noname PNM file reader")),
              (std::vector<std::string>{"filename=/tmp/my bill.pbm"}));
    // Two sections apply here, one by the shown name and one by the full device name. Their
    // options are joined in file order, and [other] adds nothing.
    EXPECT_EQ(pairs(ParsePresets(Text, "genesys:libusb:001:004", "Canon LiDE 220")),
              (std::vector<std::string>{"source=Flatbed", "mode=  Color  ", "resolution=300"}));
    EXPECT_TRUE(ParsePresets(Text, "test:0", "Noname frontend-tester").options.empty());
}

// For test:0 the errors are "just words" (no equals sign), " = 3" (no option name) and "[unclosed"
// (no closing bracket). "also broken" belongs to [pnm] and is not counted.
TEST(Presets, MalformedLinesCountOnlyInTheDevicesOwnSections) {
    const char* text = "[test:0]\njust words\n = 3\n[pnm]\nalso broken\n[unclosed\n";
    const PresetsForDevice p = ParsePresets(text, "test:0", "x");
    EXPECT_EQ(p.errors.size(), 3u);  // two lines of its section, and the unclosed name
    EXPECT_TRUE(p.options.empty());
    EXPECT_EQ(ParsePresets("[pnm]\nalso broken\n", "test:0", "x").errors.size(), 0u);
}

TEST(Presets, FileIsFoundInTheFirstConfigFolderElseTheUsersConfig) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("presets-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "sane");
    fs::create_directories(root / "xdg/notaro");
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
    // closed before anything loads it.
    std::ofstream(root / "xdg/notaro/scanner-presets.conf") << "[pnm]\nfilename = user\n";
    ::setenv("XDG_CONFIG_HOME", (root / "xdg").c_str(), 1);

    ::setenv("SANE_CONFIG_DIR", (root / "sane").c_str(), 1);
    // SANE_CONFIG_DIR names a folder without a preset file at this point, so the search goes on to
    // the user's one.
    EXPECT_EQ(pairs(LoadPresets("pnm:0", "")), (std::vector<std::string>{"filename=user"}));

    std::ofstream(root / "sane/notaro-presets.conf") << "[pnm]\nfilename = private\n";
    // The variable may hold a list separated by colons; the file in its first folder must win in
    // both forms.
    for (const std::string& dirs : {(root / "sane").string(), (root / "sane").string() + ":/etc/sane.d"}) {
        ::setenv("SANE_CONFIG_DIR", dirs.c_str(), 1);
        EXPECT_EQ(pairs(LoadPresets("pnm:0", "")), (std::vector<std::string>{"filename=private"}));
    }
    ::unsetenv("SANE_CONFIG_DIR");
    fs::remove_all(root);
    // XDG_CONFIG_HOME still names the removed folder, so a missing file has to give no options
    // rather than fail.
    EXPECT_TRUE(LoadPresets("pnm:0", "").options.empty());
}

// A folder of its own as XDG_CONFIG_HOME, with no SANE folder in front of it.
class PresetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this string must be writable and
        // holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "preset-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        std::filesystem::create_directories(m_root / "notaro");
        ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ::unsetenv("SANE_CONFIG_DIR");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::filesystem::path Path() const { return m_root / "notaro/scanner-presets.conf"; }
    // Rewrites the file in place, unlike the rename used below, which puts a different file under
    // the same name.
    void Write(const std::filesystem::path& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path m_root;
};

TEST_F(PresetFileTest, AnUnchangedFileIsNotReadAgain) {
    PresetFile file;
    Write(Path(), "[pnm]\nfilename = one\n");
    EXPECT_EQ(pairs(file.load("pnm:0", "")), (std::vector<std::string>{"filename=one"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pairs(file.load("pnm:0", "")), (std::vector<std::string>{"filename=one"}));
    // Four loads have been made so far, but only the first one read the file.
    EXPECT_EQ(file.reads(), 1);

    // Each change is seen: new text of another size, a file put in its place by rename with the
    // same size (as editors save), the file removed and made again.
    Write(Path(), "[pnm]\nfilename = second\n");
    EXPECT_EQ(pairs(file.load("pnm:0", "")), (std::vector<std::string>{"filename=second"}));
    const std::filesystem::path other = m_root / "notaro/new";
    // "third!" has six characters like "second", so the size alone cannot give this change away.
    Write(other, "[pnm]\nfilename = third!\n");
    std::filesystem::rename(other, Path());
    EXPECT_EQ(pairs(file.load("pnm:0", "")), (std::vector<std::string>{"filename=third!"}));
    std::filesystem::remove(Path());
    EXPECT_TRUE(file.load("pnm:0", "").options.empty());
    Write(Path(), "[pnm]\nfilename = fourth\n");
    EXPECT_EQ(pairs(file.load("pnm:0", "")), (std::vector<std::string>{"filename=fourth"}));
    // One read each for one, second, third! and fourth; the load that found no file adds none.
    EXPECT_EQ(file.reads(), 4);
}

TEST_F(PresetFileTest, ATooLargeFileIsRefusedWithAReasonAndNotReadAgain) {
    PresetFile file;
    {
        // The inner block closes the stream, so the file has its full size before the first load.
        std::ofstream out(Path(), std::ios::binary);
        out << "[pnm]\nfilename = big\n";
        // The two lines above take 21 bytes, so the file ends up 21 bytes over the limit. The
        // filling is one long comment line, which adds no option or error once the file is
        // accepted.
        out << std::string(kMaxPresetBytes, '#');
    }
    for (int i = 0; i < 2; ++i) {
        const PresetsForDevice presets = file.load("pnm:0", "");
        EXPECT_TRUE(presets.options.empty());
        EXPECT_EQ(presets.errors,
                  (std::vector<std::string>{Path().string() + ": larger than 1048576 bytes, so not read"}));
    }
    // The refusal counts as one read, and the second load repeats the reason without another.
    EXPECT_EQ(file.reads(), 1);
    // At the limit it is still read.
    std::filesystem::resize_file(Path(), kMaxPresetBytes);
    // Cutting the file to the limit removes only 21 trailing # characters, so the filename line is
    // intact. The same PresetFile must notice the change and drop its earlier refusal.
    EXPECT_EQ(pairs(file.load("pnm:0", "")), (std::vector<std::string>{"filename=big"}));
}

TEST_F(PresetFileTest, OnlyARegularFileIsTaken) {
    // FindPresetFile passes over anything else in the user's folder; a FIFO put in the first SANE
    // folder's place, where the file is also looked for, is not waited on either.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that did so
    // would hang here instead of failing.
    EXPECT_TRUE(LoadPresets("pnm:0", "").options.empty());
    std::filesystem::create_directories(m_root / "sane");
    ASSERT_EQ(::mkfifo((m_root / "sane/notaro-presets.conf").c_str(), 0600), 0);
    ::setenv("SANE_CONFIG_DIR", (m_root / "sane").c_str(), 1);
    PresetFile file;
    const PresetsForDevice presets = file.load("pnm:0", "");
    EXPECT_TRUE(presets.options.empty());
    // A FIFO counts as no file at all, so unlike the file that is too large it leaves no error.
    EXPECT_TRUE(presets.errors.empty());
    ::unsetenv("SANE_CONFIG_DIR");
}

}  // namespace
}  // namespace scanner
