// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::CurrencyFile;
using platform::CurrencyFolders;
using platform::FindCurrencies;
using platform::FindCurrency;

using Variables = std::map<std::string, std::string>;

// The lambda owns a copy of the map, so it can outlive the argument, and the pointers it hands out
// point into that copy. An unset name gives nullptr, as getenv does, while a variable set to ""
// gives an empty string. The rows below need both forms.
platform::Environment From(const Variables& variables) {
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// One row: the variables, program folder and kind of copy go in, and the whole list of folders is
// expected back in search order.
struct OrderCase {
    const char* what;
    Variables variables;
    std::string program;
    platform::ProgramCopy copy;
    std::vector<std::string> folders;
};

// Whole lists are compared, so a missing, extra or misplaced folder fails. In "both set", "/a:/b/"
// splits at the colon into two folders, and entries with and without a final slash come out alike.
// In "::rel:/x::" four entries are empty and one is relative, which leaves just "/x". An installed
// copy loses the program's own folder but keeps the "../share" one beside it.
TEST(CurrencyFolders, SearchOrder) {
    const std::vector<OrderCase> cases = {
        {"defaults from HOME",
         {{"HOME", "/home/u"}},
         "/opt/n/bin/",
         platform::ProgramCopy::Own,
         {"/home/u/.local/share/notaro/currencies/", "/usr/local/share/notaro/currencies/",
          "/usr/share/notaro/currencies/", "/opt/n/bin/", "/opt/n/bin/../share/notaro/currencies/"}},
        {"both set, program folder without slash",
         {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d/home/"}, {"XDG_DATA_DIRS", "/a:/b/"}},
         "/build/bin",
         platform::ProgramCopy::Own,
         {"/d/home/notaro/currencies/", "/a/notaro/currencies/", "/b/notaro/currencies/", "/build/bin/",
          "/build/bin/../share/notaro/currencies/"}},
        {"empty values mean the defaults",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}},
         "/p/",
         platform::ProgramCopy::Own,
         {"/h/.local/share/notaro/currencies/", "/usr/local/share/notaro/currencies/", "/usr/share/notaro/currencies/",
          "/p/", "/p/../share/notaro/currencies/"}},
        {"relative and empty entries are ignored",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}, {"XDG_DATA_DIRS", "::rel:/x::"}},
         "/p/",
         platform::ProgramCopy::Own,
         {"/h/.local/share/notaro/currencies/", "/x/notaro/currencies/", "/p/", "/p/../share/notaro/currencies/"}},
        {"an installed program's own folder is not searched",
         {{"HOME", "/h"}},
         "/usr/bin/",
         platform::ProgramCopy::Installed,
         {"/h/.local/share/notaro/currencies/", "/usr/local/share/notaro/currencies/", "/usr/share/notaro/currencies/",
          "/usr/bin/../share/notaro/currencies/"}},
        {"no home and no program folder",
         {{"XDG_DATA_DIRS", "/x"}},
         "",
         platform::ProgramCopy::Own,
         {"/x/notaro/currencies/"}},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(CurrencyFolders(From(c.variables), c.program, c.copy), c.folders) << c.what;
    }
}

// Teaching writes here, so without a known home it must name no folder rather than a shared one.
TEST(CurrencyFolders, TheUsersOwnFolderOrNone) {
    // An empty folder here means that none may be named. XDG_DATA_HOME is enough without HOME, a
    // relative one falls back on HOME, and a relative HOME counts as no home. The shared folders
    // in XDG_DATA_DIRS are never offered instead.
    const struct {
        Variables variables;
        std::string folder;
    } cases[] = {
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/notaro/currencies/"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d/"}}, "/d/notaro/currencies/"},
        {{{"XDG_DATA_HOME", "/d"}}, "/d/notaro/currencies/"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "rel"}}, "/home/u/.local/share/notaro/currencies/"},
        {{{"HOME", "rel"}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", "/x"}}, ""},
        {{{"XDG_DATA_DIRS", "/x"}}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::UserCurrencyFolder(From(c.variables)), c.folder) << c.folder;
        // The same variables are put to the search, since a file written to the user's folder must
        // be found before one of the same name elsewhere.
        const auto folders = CurrencyFolders(From(c.variables), "", platform::ProgramCopy::Installed);
        // Without a home the list may still begin with a shared folder, such as
        // "/x/notaro/currencies/", so there is nothing to compare.
        if (!c.folder.empty()) {
            EXPECT_EQ(folders.front(), c.folder) << "the search begins there";
        }
    }
}

// Gives each test a fresh temporary root, removed with all its contents afterwards.
class CurrencySearch : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string, and
        // m_root is set from it only once the folder exists.
        std::string pattern = (std::filesystem::temp_directory_path() / "currency-search-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    // remove_all deletes a symbolic link itself and does not follow it. The link to /usr/bin made
    // below depends on that.
    void TearDown() override { std::filesystem::remove_all(m_root); }

    // A folder under the root, ending in '/', made with the given files in it.
    std::string Folder(const std::string& name, const std::vector<std::string>& files) {
        const std::filesystem::path folder = m_root / name;
        std::filesystem::create_directories(folder);
        // Each temporary stream is closed at the end of its statement, so the file is complete
        // before the search looks. The single "x" is enough because these tests turn on names and
        // file types.
        for (const std::string& file : files) std::ofstream(folder / file) << "x";
        return folder.string() + "/";
    }

    std::filesystem::path m_root;
};

TEST_F(CurrencySearch, OnlyACopyOfItsOwnUsesTheProgramsFolder) {
    const std::string build = Folder("build/bin", {});
    const std::string installed = Folder("prefix/bin", {});
    // This folder is what sets the prefix apart from the build tree: seen from prefix/bin it is
    // ../share/notaro, the mark of an installed program.
    Folder("prefix/share/notaro/currencies", {});
    const std::string readOnly = Folder("read-only/bin", {});
    // The owner may still list and enter the folder, but not create files in it.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::filesystem::path linked = m_root / "linked-bin";
    std::filesystem::create_directory_symlink("/usr/bin", linked);
    const bool modesBind = ::geteuid() != 0;  // the superuser writes whatever the modes say

    const struct {
        const char* what;
        std::string folder;
        platform::ProgramCopy expected;
    } cases[] = {
        {"a build tree", build, platform::ProgramCopy::Own},
        {"a prefix with share/notaro beside", installed, platform::ProgramCopy::Installed},
        {"a folder that cannot be written", readOnly,
         modesBind ? platform::ProgramCopy::Installed : platform::ProgramCopy::Own},
        {"the system's programs", "/usr/bin/", platform::ProgramCopy::Installed},
        {"the system's programs through a link", linked.string() + "/", platform::ProgramCopy::Installed},
        {"a folder that is gone", (m_root / "gone/").string(), platform::ProgramCopy::Installed},
        {"no folder at all", "", platform::ProgramCopy::Installed},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ProgramCopyOf(c.folder), c.expected) << c.what;
    // Gives the write permission back before TearDown, because entries cannot be deleted from a
    // folder that denies writing.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

TEST_F(CurrencySearch, FirstFolderWinsAndEachNameIsListedOnce) {
    const std::string user = Folder("user", {"Lumen.ezm", "Mine.ezm"});
    const std::string shipped = Folder("shipped", {"Lumen.ezm", "Lumen Colour.ezm", "Zed.ezm"});
    const std::string program = Folder("program", {"Zed.ezm", "Lumen.ezm", "Own.ezm"});
    // The missing folder stands in the middle on purpose: it must be passed over without ending
    // the search, or the shipped and program files would be lost.
    const std::vector<std::string> folders = {user, (m_root / "missing/").string(), shipped, program};

    const std::vector<CurrencyFile> found = FindCurrencies(folders);
    std::map<std::string, std::string> byName;
    // emplace returns false for a name already in the map, so a currency listed twice fails here.
    for (const CurrencyFile& f : found) EXPECT_TRUE(byName.emplace(f.name, f.folder).second) << f.name;
    // Lumen is in three folders and belongs to the first, user. Zed is in shipped and program and
    // belongs to shipped.
    const std::map<std::string, std::string> expected = {
        {"Lumen", user}, {"Mine", user}, {"Lumen Colour", shipped}, {"Zed", shipped}, {"Own", program}};
    EXPECT_EQ(byName, expected);

    // Looking up one name must agree with the full listing, or a listed currency could be loaded
    // from another folder.
    for (const auto& [name, folder] : expected) EXPECT_EQ(FindCurrency(folders, name), folder) << name;
    EXPECT_EQ(FindCurrency(folders, "Nowhere"), std::nullopt);
    // With the order reversed the other Lumen wins, so only the order of the list decides.
    EXPECT_EQ(FindCurrency({program, user}, "Lumen"), program);
}

TEST_F(CurrencySearch, OnlyRegularFilesWithTheExactSuffix) {
    // ".ezm" would leave an empty name, "Upper.EZM" has the wrong case, and "Trailing.ezm~" does
    // not end in the suffix. "Two.ezm.ezm" loses one suffix only and is listed as "Two.ezm".
    const std::string folder =
        Folder("f", {"Good.ezm", ".Hidden.ezm", ".ezm", "Upper.EZM", "Trailing.ezm~", "Plain", "Two.ezm.ezm"});
    std::filesystem::create_directory(folder + "Folder.ezm");
    // A link counts as what it leads to: this one reaches a regular file and is listed, while the
    // next leads nowhere and is not.
    std::filesystem::create_symlink(folder + "Good.ezm", folder + "Linked.ezm");
    std::filesystem::create_symlink(folder + "gone", folder + "Dangling.ezm");

    std::vector<std::string> names;
    for (const CurrencyFile& f : FindCurrencies({folder})) names.push_back(f.name);
    // The vectors are compared in order, although a directory is read in no particular order, so
    // the names must come back sorted, with '.' before the letters.
    EXPECT_EQ(names, (std::vector<std::string>{".Hidden", "Good", "Linked", "Two.ezm"}));

    EXPECT_EQ(FindCurrency({folder}, "Folder"), std::nullopt);
    EXPECT_EQ(FindCurrency({folder}, "Dangling"), std::nullopt);
    // An empty name plus the suffix would otherwise match the ".ezm" file made above.
    EXPECT_EQ(FindCurrency({folder}, ""), std::nullopt);
    // f/Good.ezm does exist under the root, so this fails if a name with a slash is simply joined
    // to the folder.
    EXPECT_EQ(FindCurrency({m_root.string() + "/"}, "f/Good"), std::nullopt);
}

}  // namespace
