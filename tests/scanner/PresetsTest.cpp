#include "scanner/control/Presets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace scanner {
namespace {

std::vector<std::string> pairs(const PresetsForDevice& p) {
    std::vector<std::string> out;
    for (const PresetOption& o : p.options) out.push_back(o.option + "=" + o.value);
    return out;
}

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

TEST(Presets, SectionsMatchByDeviceBackendOrShownName) {
    EXPECT_EQ(pairs(ParsePresets(Text, "pnm:1", "Noname PNM file reader")),
              (std::vector<std::string>{"filename=/tmp/my bill.pbm"}));
    EXPECT_EQ(pairs(ParsePresets(Text, "genesys:libusb:001:004", "Canon LiDE 220")),
              (std::vector<std::string>{"source=Flatbed", "mode=  Color  ", "resolution=300"}));
    EXPECT_TRUE(ParsePresets(Text, "test:0", "Noname frontend-tester").options.empty());
}

TEST(Presets, MalformedLinesCountOnlyInTheDevicesOwnSections) {
    const char* text = "[test:0]\njust words\n = 3\n[pnm]\nalso broken\n[unclosed\n";
    const PresetsForDevice p = ParsePresets(text, "test:0", "x");
    EXPECT_EQ(p.errors.size(), 3u);  // two lines of its section, and the unclosed name
    EXPECT_TRUE(p.options.empty());
    EXPECT_EQ(ParsePresets("[pnm]\nalso broken\n", "test:0", "x").errors.size(), 0u);
}

TEST(Presets, FileIsFoundInTheFirstConfigFolderElseTheUsersConfig) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("presets-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "sane");
    fs::create_directories(root / "xdg/notaro");
    std::ofstream(root / "xdg/notaro/scanner-presets.conf") << "[pnm]\nfilename = user\n";
    ::setenv("XDG_CONFIG_HOME", (root / "xdg").c_str(), 1);

    ::setenv("SANE_CONFIG_DIR", (root / "sane").c_str(), 1);
    EXPECT_EQ(pairs(LoadPresets("pnm:0", "")), (std::vector<std::string>{"filename=user"}));

    std::ofstream(root / "sane/notaro-presets.conf") << "[pnm]\nfilename = private\n";
    for (const std::string& dirs : {(root / "sane").string(), (root / "sane").string() + ":/etc/sane.d"}) {
        ::setenv("SANE_CONFIG_DIR", dirs.c_str(), 1);
        EXPECT_EQ(pairs(LoadPresets("pnm:0", "")), (std::vector<std::string>{"filename=private"}));
    }
    ::unsetenv("SANE_CONFIG_DIR");
    fs::remove_all(root);
    EXPECT_TRUE(LoadPresets("pnm:0", "").options.empty());
}

}  // namespace
}  // namespace scanner
