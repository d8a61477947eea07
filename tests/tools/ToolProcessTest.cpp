// SPDX-License-Identifier: GPL-3.0-or-later
// The tools run as a user runs them: as processes, on files the synthetic
// generator wrote, with models made by notaro-make-model.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "engine/Answer.h"
#include "engine/Identify.h"
#include "engine/ModelFile.h"
#include "engine/ModelMaking.h"
#include "features/FeatureFile.h"
#include "imagefile/ScanFile.h"
#include "features/FeatureFile.h"
#include "imagefile/TiffWrite.h"
#include "modelmaking/PictureOnGlass.h"
#include "tools/PictureFile.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "text/AnswerText.h"
#include "tools/ReplacementFile.h"
#include "tests/QtPrinters.h"
#include "JsonLines.h"
#include "RunTool.h"

namespace {

using testing_tools::JsonObject;
using testing_tools::RunTool;
using testing_tools::Text;
using testing_tools::ToolResult;
namespace fs = std::filesystem;

// The tools' paths are fixed when the test is built, through macros. The ones handed to
// NEED_PROGRAM, kPython and kTiffinfo, may be empty, which means the program was not found; a test
// that runs one of them must go through that macro first, or it would start a program with no
// name.
const std::string kIdentify = NOTARO_IDENTIFY;
const std::string kMakeModel = NOTARO_MAKE_MODEL;
const std::string kSynth = NOTARO_SYNTH;
const std::string kPython = NOTARO_PYTHON;
const std::string kTiffinfo = NOTARO_TIFFINFO;
// A folder of sample TIFFs. The refusal cases take a grey image from it, because the scans the
// other cases build are 1-bit or colour ones.
const std::string kTiffCorpus = TIFF_CORPUS_DIR;

// A reader a test needs that is not installed: the test is skipped, saying which, unless
// NOTARO_REQUIRE_TOOLS=1 (as .ci/run sets it, whose install step provides them all) makes
// that a failure.
#define NEED_PROGRAM(path, name)                                                                                       \
    do {                                                                                                               \
        if (!(path).empty()) break;                                                                                    \
        const char* required = std::getenv("NOTARO_REQUIRE_TOOLS");                                                    \
        if (required && std::string(required) == "1") FAIL() << name " not found, and required";                       \
        GTEST_SKIP() << name " not found";                                                                             \
    } while (false)

// Returns the bytes as they are. A file that cannot be opened gives an empty string and no error,
// so a caller comparing it with expected content fails there and not here.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A newline at the end of the text adds no empty last line: "a\nb\n" gives two lines, and so does
// "a\nb". Counting lines therefore does not show whether the output ended with a newline, but an
// empty line in the middle is kept and counted.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Names without their folder, sorted because directory_iterator promises no order and two listings
// are compared with ==. It looks at names, not contents, and throws if the folder does not exist.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The tables a calibration prints: each its heading's line and its rows (threshold, named
// right, named wrongly, refused), and the lines after the last table.
struct PrintedTable {
    // An index into the vector given to PrintedTables, counted from 0. Tests use it to reach
    // neighbours: heading - 1 is the line that introduces the table, heading + 1 its first row.
    std::size_t heading = 0;
    std::vector<std::array<int, 4>> rows;
};
// The heading must match the whole line. A row belongs to the latest heading before it, and
// numbers before the first heading are dropped. Four leading numbers make a row, whatever follows
// them, so a row marked "<- chosen" is still read. A summary such as "192 records, views ..."
// yields one number and is passed over.
std::vector<PrintedTable> PrintedTables(const std::vector<std::string>& lines, const std::string& heading) {
    std::vector<PrintedTable> tables;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == heading) {
            tables.push_back({i, {}});
            continue;
        }
        std::array<int, 4> row{};
        if (!tables.empty() && std::sscanf(lines[i].c_str(), "%d %d %d %d", &row[0], &row[1], &row[2], &row[3]) == 4)
            tables.back().rows.push_back(row);
    }
    return tables;
}

// Filled from what the generator prints for --describe, so the tests follow the demo currency
// without a copy of its numbers. Widths and heights are hundredths of an inch: multiplied by the
// resolution and divided by 100 they give pixels.
struct CurrencyInfo {
    std::string name;
    int billWidth = 0, billHeight = 0;
    std::vector<int> denominations;
};

// The member order matters, because views are written as {denomination, side, orient}, the same
// order as a label ID:SIDE:ORIENT. The fixture uses 0 and 1 for both side and orient, which makes
// four views of a denomination.
struct View {
    int denomination = 0, side = 0, orient = 0;
};

// One currency made as the build makes the demo: models from clean
// renderings of every view, checked against scans with scanner effects.
struct Currency {
    // Decides whether MakeModelArgs adds --colour. It does not follow from the scans: a test can
    // flip it on a copy to ask for a model of one depth from scans of the other.
    bool colour = false;
    fs::path folder;
    // The file's stem is the currency's name as --currency expects it, and a feature file with the
    // extension .ezf lies beside it.
    fs::path models;
    std::vector<std::string> referenceArgs;  // ID:SIDE:ORIENT:PATH
};

// The derived fixtures use the same static state, so tests share one folder and one pair of
// models. Tests that need other references change a copy of a Currency. Files that tests add need
// names of their own, or the same content as their namesake, since nothing is cleared between
// tests.
class ToolsTest : public ::testing::Test {
protected:
    // Both suites share what this makes; it is made once and removed at the
    // end of the run (see ScratchCleanup).
    static void SetUpTestSuite() {
        // GoogleTest calls this once for each suite that inherits it, and the pointer tells the
        // later ones that the folder and models exist. Without this check the generator would run
        // again and the denominations and references would be appended a second time.
        if (m_scratch) return;
        std::string error;
        auto folder = tools::ScratchFolder::Create(error);
        ASSERT_TRUE(folder) << error;
        // Held by a plain pointer on the heap so that it outlives the suites and goes at a chosen
        // moment, in RemoveScratch, and not at some point during static destruction.
        m_scratch = new tools::ScratchFolder(std::move(*folder));
        m_root = m_scratch->Path();

        const ToolResult described = RunTool({kSynth, "--describe"});
        ASSERT_EQ(described.exitStatus, 0) << described.err;
        // A line is a key followed by its values. The name is taken to the end of the line, after
        // leading blanks, so it may hold blanks itself; the denominations are read until no number
        // follows. Lines with other keys are ignored.
        for (const std::string& line : Lines(described.out)) {
            std::istringstream in(line);
            std::string key;
            in >> key;
            if (key == "name")
                std::getline(in >> std::ws, m_info.name);
            else if (key == "bill-width")
                in >> m_info.billWidth;
            else if (key == "bill-height")
                in >> m_info.billHeight;
            else if (key == "denominations")
                for (int d; in >> d;) m_info.denominations.push_back(d);
        }
        // Tests index this list up to its third entry and HeldOutView takes a remainder by its
        // size, so an empty list would divide by zero. The printed text is shown on failure
        // because the parsing above drops unknown keys silently.
        ASSERT_GE(m_info.denominations.size(), 5u) << described.out;
        ASSERT_GT(m_info.billWidth, 0);

        // Black and white first, then colour. The two kinds share names inside their folders, such
        // as ref-20-00.tif, and the separate folders keep them apart.
        for (bool colour : {false, true}) {
            // operator[] creates the entry. The reference stays good while the other one is added,
            // since a std::map does not move its elements.
            Currency& c = m_currencies[colour];
            c.colour = colour;
            c.folder = m_root / (colour ? "colour" : "bitonal");
            fs::create_directories(c.folder);
            // The order is denomination, then side, then orient, and tests rely on it: entry 4 of
            // the references is the first view of the second denomination. The demo's six
            // denominations give 6 x 2 x 2 = 24 references, and at four records each the 96
            // records that the summary lines state.
            for (int d : m_info.denominations)
                for (int side : {0, 1})
                    for (int orient : {0, 1}) {
                        // The name ends in side and orient without a separator, so the 20's side 0
                        // turned round is ref-20-01.tif. IdentifySpeaksTheUsersLanguage builds
                        // such a name itself and must be changed with this.
                        const fs::path scan = c.folder / ("ref-" + std::to_string(d) + "-" + std::to_string(side) +
                                                          std::to_string(orient) + ".tif");
                        ASSERT_EQ(Render({d, side, orient}, colour, false, 0, scan).exitStatus, 0);
                        // The scan's path has to be absolute. Tests get it back by cutting at the
                        // first '/', which works because the label before it holds digits and
                        // colons alone.
                        c.referenceArgs.push_back(std::to_string(d) + ":" + std::to_string(side) + ":" +
                                                  std::to_string(orient) + ":" + scan.string());
                    }
            c.models = c.folder / (m_info.name + (colour ? " Colour" : "") + ".ezm");
            std::vector<std::string> args = MakeModelArgs(c, c.models);
            const ToolResult made = RunTool(args);
            ASSERT_EQ(made.exitStatus, 0) << made.err;
        }
    }

public:
    // Called when the whole run ends. Deleting a null pointer does nothing, so it also works when
    // a filter left these suites out and nothing was made.
    static void RemoveScratch() {
        delete m_scratch;
        m_scratch = nullptr;
    }

protected:
    // The model states the bill's size with the demo's placement allowance,
    // so the effects' offsets keep the bill inside the box the engine searches.
    static std::vector<std::string> MakeModelArgs(const Currency& c, const fs::path& out) {
        // Positions matter: args[2] is the output, args[4] the width and args[6] the height, and
        // tests overwrite or quote them by index. New options belong after the height. The
        // references come last, so a test can append a reference or replace the last one through
        // back().
        std::vector<std::string> args = {kMakeModel,
                                         "--out",
                                         out.string(),
                                         "--bill-width",
                                         std::to_string(m_info.billWidth + NOTARO_DEMO_ALLOWANCE),
                                         "--bill-height",
                                         std::to_string(m_info.billHeight + NOTARO_DEMO_ALLOWANCE)};
        if (c.colour) args.push_back("--colour");
        args.insert(args.end(), c.referenceArgs.begin(), c.referenceArgs.end());
        return args;
    }

    // Runs the generator for one view and hands back its result unchecked; the caller looks at the
    // exit status. The seed counts only together with effects, and clean renderings pass 0 for it.
    static ToolResult Render(View view, bool colour, bool effects, int seed, const fs::path& out,
                             const char* format = "tiff") {
        std::vector<std::string> args = {kSynth,
                                         "--denomination",
                                         std::to_string(view.denomination),
                                         "--side",
                                         std::to_string(view.side),
                                         "--orient",
                                         std::to_string(view.orient),
                                         "--format",
                                         format,
                                         "--out",
                                         out.string()};
        if (colour) args.push_back("--colour");
        if (effects) {
            args.push_back("--effects");
            args.push_back("--seed");
            args.push_back(std::to_string(seed));
            // The lid's dark margins are left out: the generator's margins
            // are not ones the engine clears (see bench_recognition).
            args.push_back("--no-lid");
        }
        return RunTool(args);
    }

    // A bill as a user's scanner would give it: with effects, a seed of its own.
    static fs::path HeldOut(const Currency& c, std::size_t index) {
        // A scan is made when first asked for and then reused by later tests, since the name holds
        // the index and the folder the kind. Deleting or altering one inside a test would
        // therefore reach the others.
        const View view = HeldOutView(index);
        const fs::path path = c.folder / ("scan-" + std::to_string(index) + ".tif");
        if (!fs::exists(path)) {
            // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
            // cannot stand in a function that returns one. The seeds start at 500 so that they
            // stay clear of the 900s the calibration test uses for its extra references.
            EXPECT_EQ(Render(view, c.colour, true, 500 + static_cast<int>(index), path).exitStatus, 0);
        }
        return path;
    }

    // Spreads the index over denominations, sides and orients. With six denominations, index 1 is
    // the second one on side 1, not turned; index 7 is the same denomination and side with orient
    // (7 / 2) % 2 = 1. So indexes 0 to 11 show each denomination twice, once each way round.
    static View HeldOutView(std::size_t index) {
        const int d = m_info.denominations[index % m_info.denominations.size()];
        return {d, static_cast<int>(index % 2), static_cast<int>((index / 2) % 2)};
    }

    // Three entries, so the first scan appended lands at index 3. Tests compare output line i with
    // args[3 + i]; an option added before the scans would shift that.
    static std::vector<std::string> IdentifyArgs(const Currency& c) {
        return {kIdentify, "--models", c.models.string()};
    }

    static inline tools::ScratchFolder* m_scratch = nullptr;
    // A copy of the scratch folder's path. Tests place relative files here by changing the working
    // directory to it, and absolute ones by joining to it.
    static inline fs::path m_root;
    static inline CurrencyInfo m_info;
    // The key is the colour flag: false gives the 1-bit currency, true the colour one. Both
    // entries are complete once SetUpTestSuite has passed.
    static inline std::map<bool, Currency> m_currencies;
};

// A suite's own teardown would come too early, because the next suite still needs the models. A
// global environment is torn down after the last suite.
class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override { ToolsTest::RemoveScratch(); }
};
// The variable exists so that the registration happens during static initialisation, before the
// tests are run. GoogleTest takes ownership of the environment and deletes it, so nothing here
// may.
const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

// Runs all twelve scans of a kind in a single call and expects one line for each, in the order
// given, so a scan that is skipped or answered twice shows up in the count.
TEST_F(ToolsTest, HeldOutScansAreNamedWithTheirDenomination) {
    for (bool colour : {false, true}) {
        const Currency& c = m_currencies[colour];
        std::vector<std::string> args = IdentifyArgs(c);
        std::vector<View> expected;
        // Twice the number of denominations reaches both orients of each one; see HeldOutView.
        for (std::size_t i = 0; i < 2 * m_info.denominations.size(); ++i) {
            args.push_back(HeldOut(c, i).string());
            expected.push_back(HeldOutView(i));
        }
        const ToolResult result = RunTool(args);
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        const std::vector<std::string> lines = Lines(result.out);
        ASSERT_EQ(lines.size(), expected.size()) << result.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string d = std::to_string(expected[i].denomination);
            const std::string prefix = args[3 + i] + ": ";
            // The certain and the hedged wording both pass. These scans carry scanner effects, so
            // the test asks for the right denomination and not for certainty; a wrong number or a
            // refusal fails either way.
            EXPECT_TRUE(lines[i] == prefix + d || lines[i] == prefix + "Probably a " + d)
                << (colour ? "colour: " : "1-bit: ") << lines[i];
        }
    }
}

// The same models are reached in two ways: by path, and by folder plus the file's stem. The
// outputs are compared with each other, so the test holds whatever the wording of the answer is.
TEST_F(ToolsTest, FolderAndCurrencyNameTheSameModelsAsTheFile) {
    const Currency& c = m_currencies[false];
    const std::string scan = HeldOut(c, 0).string();
    const ToolResult byFile = RunTool({kIdentify, "--models", c.models.string(), scan});
    // "--" ends the options, as scripts put it before file names.
    const ToolResult byName =
        RunTool({kIdentify, "--folder", c.folder.string(), "--currency", c.models.stem().string(), "--", scan});
    EXPECT_EQ(byName.exitStatus, 0) << byName.err;
    EXPECT_EQ(byName.out, byFile.out);
}

TEST_F(ToolsTest, CurrencyAloneIsSearchedForInTheDataFolders) {
    const Currency& c = m_currencies[false];
    const std::string scan = HeldOut(c, 0).string();
    const ToolResult byFile = RunTool({kIdentify, "--models", c.models.string(), scan});
    // Two separate trees stand for the user's data folder and the shared one. Pointing both XDG
    // variables at them keeps currencies installed on the machine out of the search.
    const fs::path home = m_root / "search-home", shared = m_root / "search-shared";
    const fs::path homeFolder = home / "notaro/currencies", sharedFolder = shared / "notaro/currencies";
    fs::create_directories(homeFolder);
    fs::create_directories(sharedFolder);
    // The user's copy is the real one; a shipped file of the same name that is not a model
    // would fail, so the answer shows that the user's folder came first.
    fs::copy_file(c.models, homeFolder / "Mine.ezm", fs::copy_options::overwrite_existing);
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // tool is started. The same form is used wherever a test writes a small file.
    std::ofstream(sharedFolder / "Mine.ezm") << "not a model";
    // This name exists in the shared folder alone, so finding it shows that the search goes on
    // when the user's folder does not have the currency.
    fs::copy_file(c.models, sharedFolder / "Shipped.ezm", fs::copy_options::overwrite_existing);
    const std::vector<std::string> environment = {"XDG_DATA_HOME=" + home.string(), "XDG_DATA_DIRS=" + shared.string()};
    for (const char* name : {"Mine", "Shipped"}) {
        const ToolResult result = RunTool({kIdentify, "--currency", name, scan}, environment);
        EXPECT_EQ(result.exitStatus, 0) << name << ": " << result.err;
        EXPECT_EQ(result.out, byFile.out) << name;
    }
    // An unknown currency is a failure of the run, status 1, and not a usage error, status 2. The
    // message has to list the searched folders in search order, the user's before the shared one,
    // each with a slash at its end.
    const ToolResult missing = RunTool({kIdentify, "--currency", "Nowhere", scan}, environment);
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("no currency 'Nowhere' in:\n  " + homeFolder.string() + "/\n  " + sharedFolder.string() +
                               "/\n"),
              std::string::npos)
        << missing.err;
}

// A good scan stands between a file that is no TIFF and one that does not exist. The good one must
// still be answered, the status must still be 1, and the errors must keep the order of the
// arguments. The two streams are caught separately, so how they interleave is not checked.
TEST_F(ToolsTest, UnreadableScansAreReportedAfterTheOthers) {
    const Currency& c = m_currencies[false];
    const fs::path text = m_root / "notes.tif";
    std::ofstream(text) << "not a picture";
    const fs::path missing = m_root / "missing.tif";
    const std::string good = HeldOut(c, 1).string();

    std::vector<std::string> args = IdentifyArgs(c);
    args.insert(args.end(), {text.string(), good, missing.string()});
    const ToolResult result = RunTool(args);
    EXPECT_EQ(result.exitStatus, 1);
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 1u) << result.out;
    // rfind with position 0 can match at the start alone, so a result of 0 means "starts with".
    // The same test is used further down.
    EXPECT_EQ(lines[0].rfind(good + ": ", 0), 0u);
    EXPECT_EQ(result.err, "notaro-identify: " + text.string() + ": not a TIFF file\nnotaro-identify: " +
                              missing.string() + ": cannot open: No such file or directory\n");
}

// The answers, the messages and the JSON "answer" in the user's language; the field
// names and the denomination stay as they are.
TEST_F(ToolsTest, IdentifySpeaksTheUsersLanguage) {
    const Currency& c = m_currencies[false];
    // The middle entry, index 3 of the demo's six. The reference is its side 0, not turned, which
    // is why the name below ends in -00.
    const int d = m_info.denominations[m_info.denominations.size() / 2];
    const fs::path reference = c.folder / ("ref-" + std::to_string(d) + "-00.tif");
    // Models of the top-left corner alone, two corners to agree: the bill is named from
    // one corner, so only probably.
    const fs::path doubtful = m_root / "Doubtful.ezm";
    {
        std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(reference.c_str());
        ASSERT_TRUE(scan);
        // The header asks for two agreeing corners while the file will hold a single record. One
        // corner can match at best, and that leads to the "probably" wording this test needs in
        // each language.
        engine::ModelHeader header;
        header.billwidth = static_cast<std::int16_t>(m_info.billWidth + NOTARO_DEMO_ALLOWANCE);
        header.billheight = static_cast<std::int16_t>(m_info.billHeight + NOTARO_DEMO_ALLOWANCE);
        header.corners = 2;
        const auto records = engine::MakeModelRecords(
            header, {scan->buffer.get(), false, scan->resolution, scan->width, scan->height}, d, 0, 0);
        ASSERT_TRUE(records);
        // The span covers the first record alone; the other records made for this view are left
        // out of the file on purpose.
        ASSERT_TRUE(engine::WriteModelFile(doubtful.string(), header, std::span(records->data(), 1)));
    }
    const fs::path blank = m_root / "blank-page.tif";
    ASSERT_EQ(RunTool({kSynth, "--blank", "--out", blank.string()}).exitStatus, 0);
    const fs::path notes = m_root / "notes.tif";
    std::ofstream(notes) << "not a picture";
    const std::string number = std::to_string(d);

    // Each row sets variables that compete. LANGUAGE wins over LANG, LC_ALL wins over LANG, and
    // LC_ALL=C gives the English text although LANG names German. The colon has a column of its
    // own because French puts a blank before it, also between the program's name and the message.
    const struct {
        std::vector<std::string> environment;
        std::string probable, notIdentified, colon, notTiff;
    } cases[] = {
        {{"LANG=de_DE.UTF-8"},
         "Wahrscheinlich " + number,
         "Leider wurde der Geldschein nicht erkannt.",
         ": ",
         "keine TIFF-Datei"},
        {{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"},
         "Probablement " + number,
         "D\xc3\xa9sol\xc3\xa9, le billet n'a pas pu \xc3\xaatre identifi\xc3\xa9.",
         " : ",
         "pas un fichier TIFF"},
        {{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"},
         "Probablemente " + number,
         "Lo siento, no se pudo identificar el billete.",
         ": ",
         "no es un archivo TIFF"},
        {{"LC_ALL=C", "LANG=de_DE.UTF-8"},
         "Probably a " + number,
         "Sorry, the bill could not be identified.",
         ": ",
         "not a TIFF file"},
    };
    for (const auto& c2 : cases) {
        const std::string where = c2.environment.front();
        // With the full models the answer is the bare number, which has no words to translate, so
        // it must be the same in every environment.
        const ToolResult sure = RunTool({kIdentify, "--models", c.models.string(), reference.string()}, c2.environment);
        EXPECT_EQ(sure.out, reference.string() + ": " + number + "\n") << where;
        // One call with three outcomes: a hedged answer, a page without a bill, and a file that is
        // no TIFF. The last alone accounts for the status 1; the unidentified page is an answer on
        // stdout and not an error.
        const ToolResult plain =
            RunTool({kIdentify, "--models", doubtful.string(), reference.string(), blank.string(), notes.string()},
                    c2.environment);
        EXPECT_EQ(plain.exitStatus, 1) << where;
        EXPECT_EQ(plain.out,
                  reference.string() + ": " + c2.probable + "\n" + blank.string() + ": " + c2.notIdentified + "\n")
            << where;
        EXPECT_EQ(plain.err, "notaro-identify" + c2.colon + notes.string() + c2.colon + c2.notTiff + "\n") << where;

        // The field names and "ok" must stay untranslated for programs that read them, while
        // "answer" is the sentence for people and follows the language. A hedged result still
        // counts as identified, with an engine status of 0.
        const ToolResult json =
            RunTool({kIdentify, "--json", "--models", doubtful.string(), reference.string()}, c2.environment);
        EXPECT_EQ(json.exitStatus, 0) << where << json.err;
        const QJsonObject line = JsonObject(json.out);
        EXPECT_EQ(Text(line, "file"), reference.string()) << where << json.out;
        EXPECT_EQ(Text(line, "status"), "ok") << where << json.out;
        EXPECT_EQ(line.value("identified"), QJsonValue(true)) << where << json.out;
        EXPECT_EQ(line.value("engine_status"), QJsonValue(0)) << where << json.out;
        EXPECT_EQ(std::to_string(line.value("id").toInt()), number) << where << json.out;
        EXPECT_EQ(Text(line, "answer"), c2.probable) << where << json.out;
        EXPECT_TRUE(line.value("region").isObject()) << where << json.out;
    }

    // No models and no scans are given. The German message must leave the option names and their
    // FILE.ezm and NAME placeholders as they are typed, and the usage status of 2 must not depend
    // on the language.
    const ToolResult usage = RunTool({kIdentify, "--json"}, {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_EQ(usage.err,
              "notaro-identify: die Modelle mit --models FILE.ezm oder --currency NAME angeben\n"
              "'notaro-identify --help' zeigt mehr Informationen.\n");
    const ToolResult help = RunTool({kIdentify, "--help"}, {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(help.out.rfind("Aufruf: notaro-identify --models FILE.ezm [--corners-only] [--json] SCAN.tif...\n", 0),
              0u)
        << help.out;
}

TEST_F(ToolsTest, ModelsWithoutRecordsAreRefused) {
    const fs::path headerOnly = m_root / "Empty.ezm";
    // A valid header followed by no records: the file can be read, yet there is nothing to compare
    // a bill with. That must be told as its own reason and not as a damaged file.
    ASSERT_TRUE(engine::WriteModelFile(headerOnly.string(), engine::ModelHeader{}, {}));
    const fs::path garbage = m_root / "Garbage.ezm";
    std::ofstream(garbage) << "hello";
    const std::string scan = HeldOut(m_currencies[false], 0).string();
    // A missing file, one that is no model file and one without records are told apart.
    const std::pair<fs::path, std::string> cases[] = {
        {headerOnly, "the file holds no model record"},
        {garbage, "not a model file: it does not start with a model header"},
        {m_root / "Missing.ezm", "cannot open: No such file or directory"},
    };
    // The scan itself is good, so the failure can come from the models alone. stdout must stay
    // empty: without models no scan may get an answer.
    for (const auto& [models, reason] : cases) {
        const ToolResult result = RunTool({kIdentify, "--models", models.string(), scan});
        EXPECT_EQ(result.exitStatus, 1) << models;
        EXPECT_EQ(result.err,
                  "notaro-identify: " + models.string() + ": no model record could be loaded: " + reason + "\n");
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(ToolsTest, BadUsageExitsWithTwo) {
    const std::string models = m_currencies[false].models.string();
    const std::string scan = HeldOut(m_currencies[false], 0).string();
    // Each entry is wrong in its own way: a missing part, two options that exclude each other, a
    // misspelt option, or a value out of range. A width of 40000, for example, is more than a
    // 16-bit signed number holds (32767). In the last --bill-size case the 20 has a size and the
    // 50 has none, with no general size to fall back on.
    const std::vector<std::vector<std::string>> cases = {
        {kIdentify},
        {kIdentify, "--models", models},
        {kIdentify, scan},
        {kIdentify, "--models", models, "--folder", ".", "--currency", "x", scan},
        {kIdentify, "--folder", ".", scan},
        {kIdentify, "--jsn", "--models", models, scan},
        {kIdentify, scan, "--models"},
        {kMakeModel},
        {kMakeModel, "--bill-width", "600", "--bill-height", "250", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-height", "250", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "0", "--bill-height", "250", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "40000", "--bill-height", "250", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "600", "--bill-height", "250", "20:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "600", "--bill-height", "250", "20:0:256:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "600", "--bill-height", "250", "--grid", "40x40",
         "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "600", "--bill-height", "250", "--corners", "5",
         "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "600", "--bill-height", "250", "--threshold", "9", "--calibrate",
         "20:0:0:" + scan, "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "600", "--bill-height", "250", "--calibrate", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-width", "600", "--bill-height", "250"},
        {kMakeModel, "--out", "x.ezm", "--bill-size", "20=600", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-size", "20=0x250", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-size", "20=600x250", "--bill-size", "20=610x250", "20:0:0:" + scan},
        {kMakeModel, "--out", "x.ezm", "--bill-size", "20=600x250", "20:0:0:" + scan, "50:0:0:" + scan},
        {kSynth},
        {kSynth, "--denomination", "20", "--format", "gif", "--out", "x.tif"},
        {kSynth, "--denomination", "20", "--side", "2", "--out", "x.tif"},
        {kSynth, "--denomination", "20"},
        {kSynth, "--denomination", "3", "--out", "x.tif"},
        {kSynth, "--denomination", "20", "--seed", "-1", "--effects", "--out", "x.tif"},
        {kSynth, "--denomination", "20", "--lamp", "2", "--out", "x.tif"},
        {kSynth, "--denomination", "20", "--picture", "--out", "x.tif"},
        {kSynth, "--denomination", "20", "--wear", "0.5", "--out", "x.tif"},
        {kSynth, "--notes", "--blank", "--out", "x.tif"},
        {kSynth, "--notes", "--denomination", "1", "--out", "x.tif"},
        {kSynth, "--notes", "--denomination", "20", "--series", "2", "--out", "x.tif"},
    };
    // The working directory belongs to the whole process and is inherited by the tools. It is put
    // back below, so that later tests start from the same place.
    const fs::path before = fs::current_path();
    fs::current_path(m_root);  // any file a broken parser might write lands in the scratch folder
    for (const auto& args : cases) {
        const ToolResult result = RunTool(args);
        // File names without their folders, so that a failing command line stays readable; the
        // scratch folder's path would swamp it.
        std::string shown;
        for (const auto& a : args) shown += fs::path(a).filename().string() + " ";
        EXPECT_EQ(result.exitStatus, 2) << shown << "\n" << result.err;
        EXPECT_NE(result.err.find("--help"), std::string::npos) << shown << result.err;
    }
    // x.ezm and x.tif are relative names in the cases above, so they would appear in the folder
    // just entered. A usage error has to be found before any output is opened.
    EXPECT_FALSE(fs::exists(m_root / "x.ezm"));
    EXPECT_FALSE(fs::exists(m_root / "x.tif"));
    fs::current_path(before);

    // A size for a denomination without a reference is named with its reason.
    const ToolResult unknown = RunTool({kMakeModel, "--out", (m_root / "x.ezm").string(), "--bill-width", "600",
                                        "--bill-height", "250", "--bill-size", "7=500x240", "20:0:0:" + scan});
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_EQ(unknown.err,
              "notaro-make-model: --bill-size 7=500x240: no reference of the denomination 7 is given\n"
              "Try 'notaro-make-model --help' for more information.\n");
    EXPECT_FALSE(fs::exists(m_root / "x.ezm"));

    // Help is a request and not an error: status 0, and the text on stdout.
    for (const std::string& tool : {kIdentify, kMakeModel, kSynth}) {
        const ToolResult help = RunTool({tool, "--help"});
        EXPECT_EQ(help.exitStatus, 0) << tool;
        EXPECT_EQ(help.out.rfind("Usage: ", 0), 0u) << tool;
    }
}

// The three tools read their command lines alike: the same requests, the
// same wording for every usage error, each followed by the pointer to --help.
TEST_F(ToolsTest, EveryToolReadsItsCommandLineAlike) {
    struct Tool {
        std::string path, name, valued, flag;  // an option that takes a value, one that takes none
    };
    const Tool tools[] = {
        {kIdentify, "notaro-identify", "--models", "--json"},
        {kMakeModel, "notaro-make-model", "--out", "--colour"},
        {kSynth, "notaro-synth", "--out", "--colour"},
    };
    struct Case {
        std::vector<std::string> args;  // VALUED and FLAG stand for the tool's options
        int status;
        std::string out;  // the start of stdout; stderr is then empty
        std::string err;  // the first line of stderr, after "PROGRAM: "
    };
    // An empty err means that the first line's wording is left open and just its prefix is
    // checked. "--he" shows that an unambiguous abbreviation is accepted. "--bogus" before
    // "--version" shows that a usage error found first wins over a later request.
    const Case cases[] = {
        {{"-h"}, 0, "Usage: PROGRAM ", ""},
        {{"--help"}, 0, "Usage: PROGRAM ", ""},
        {{"--he"}, 0, "Usage: PROGRAM ", ""},
        {{"--version"}, 0, "PROGRAM " NOTARO_VERSION "\n", ""},
        {{"--bogus", "--version"}, 2, "", "unknown option '--bogus'"},
        {{"--bogus=1"}, 2, "", "unknown option '--bogus'"},
        {{"-x"}, 2, "", "unknown option '-x'"},
        {{"FLAG", "VALUED"}, 2, "", "option 'VALUED' needs a value"},
        {{"FLAG=yes"}, 2, "", "option 'FLAG' takes no value"},
        {{"--help=x"}, 2, "", "option '--help' takes no value"},
        // --version as the value of an option, or after "--", is no request.
        {{"VALUED", "--version"}, 2, "", ""},
        {{"VALUED=--help"}, 2, "", ""},
        {{"--", "--version"}, 2, "", ""},
    };
    // Replaces the placeholders until none is left: for the first tool "option 'VALUED' needs a
    // value" becomes "option '--models' needs a value". The loop ends because the values are
    // lower-case names and options, so none can contain a placeholder again. A new value holding
    // one would make it run for ever.
    const auto fill = [](std::string text, const Tool& tool) {
        for (const auto& [key, value] :
             {std::pair<std::string, std::string>{"PROGRAM", tool.name}, {"VALUED", tool.valued}, {"FLAG", tool.flag}})
            for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
        return text;
    };
    const fs::path before = fs::current_path();
    fs::current_path(m_root);  // any file a broken parser might write lands in the scratch folder
    // Every case runs against every tool, 13 cases for 3 tools, so a tool that words an error
    // differently is found at once. The expected texts come from one table and differ by the
    // filled-in names alone.
    for (const Tool& tool : tools) {
        for (const Case& c : cases) {
            std::vector<std::string> args = {tool.path};
            std::string shown = tool.name;
            for (const std::string& a : c.args) {
                args.push_back(fill(a, tool));
                shown += " " + args.back();
            }
            const ToolResult result = RunTool(args);
            EXPECT_EQ(result.exitStatus, c.status) << shown << "\n" << result.err;
            if (c.status == 0) {
                EXPECT_TRUE(result.out.starts_with(fill(c.out, tool))) << shown << "\n" << result.out;
                // The expected text is normally just the start of the output. When it ends with a
                // newline it is the complete output, as for --version, and must match exactly,
                // with nothing after it.
                if (c.out.ends_with("\n")) {
                    EXPECT_EQ(result.out, fill(c.out, tool)) << shown;
                }
                EXPECT_EQ(result.err, "") << shown;
                continue;
            }
            EXPECT_EQ(result.out, "") << shown;
            const std::vector<std::string> lines = Lines(result.err);
            // A usage error is two lines, the reason and the pointer to --help. The full help text
            // must not be printed in its place.
            ASSERT_EQ(lines.size(), 2u) << shown << "\n" << result.err;
            if (!c.err.empty()) {
                EXPECT_EQ(lines[0], tool.name + ": " + fill(c.err, tool)) << shown;
            }
            // Also reached by the cases with an empty err, for which it is the one check on the
            // first line.
            EXPECT_TRUE(lines[0].starts_with(tool.name + ": ")) << shown << "\n" << lines[0];
            EXPECT_EQ(lines[1], "Try '" + tool.name + " --help' for more information.") << shown;
        }
    }
    fs::current_path(before);
}

// Values joined by "=" or given apart, and after "--" a file whose name
// starts with a dash, in real runs of each tool.
TEST_F(ToolsTest, DashFilesAfterTheEndOfOptions) {
    // The working directory becomes a folder of its own, so that file names can begin with a dash.
    // With a path in front of them they would begin with a slash and test nothing.
    const Currency& c = m_currencies[false];
    const fs::path folder = m_root / "dashes";
    fs::create_directories(folder);
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const int d = m_info.denominations.front();

    // The word after --out is its value even when it starts with a dash, and a value joined by "="
    // works in the same command line.
    const ToolResult bill = RunTool({kSynth, "--denomination=" + std::to_string(d), "--out", "-bill.tif"});
    EXPECT_EQ(bill.exitStatus, 0) << bill.err;
    EXPECT_TRUE(fs::is_regular_file("-bill.tif"));
    // "--" turns the word into an operand, and this tool takes none. The error must therefore call
    // it an unexpected argument and not an unknown option.
    const ToolResult operand = RunTool({kSynth, "--blank", "--out=blank.tif", "--", "-bill.tif"});
    EXPECT_EQ(operand.exitStatus, 2);
    EXPECT_TRUE(operand.err.starts_with("notaro-synth: unexpected argument '-bill.tif'\n")) << operand.err;

    // The label's denomination may be negative, so only "--" keeps it from
    // being read as options.
    const std::string label = "-" + std::to_string(d) + ":0:0:-bill.tif";
    // One value is joined by "=" and the next given apart, so both forms are read in one real run.
    // The output's name starts with a dash, which the "=" makes unambiguous.
    const std::vector<std::string> make = {kMakeModel, "--out=-model.ezm",
                                           "--bill-width=" + std::to_string(m_info.billWidth + NOTARO_DEMO_ALLOWANCE),
                                           "--bill-height", std::to_string(m_info.billHeight + NOTARO_DEMO_ALLOWANCE)};
    std::vector<std::string> args = make;
    args.push_back(label);
    // Without "--" the label's minus sign makes it look like a short option, named in the error by
    // its first character: a label starting with -1 is reported as '-1'.
    const ToolResult refused = RunTool(args);
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_TRUE(refused.err.starts_with("notaro-make-model: unknown option '-" + std::to_string(d).substr(0, 1) + "'"))
        << refused.err;
    // Puts "--" just before the last entry, which is the label. Nothing else in the command line
    // changes, so the different outcome comes from that one word.
    args.insert(args.end() - 1, "--");
    const ToolResult made = RunTool(args);
    EXPECT_EQ(made.exitStatus, 0) << made.err;
    EXPECT_TRUE(fs::is_regular_file("-model.ezm"));

    // "-bill.tif" is a file name after "--", but a lone "-" still means standard input there. One
    // scan is answered and the other fails, which gives two JSON lines and the status 1.
    const ToolResult named = RunTool({kIdentify, "--json", "--models=" + c.models.string(), "--", "-bill.tif", "-"});
    EXPECT_EQ(named.exitStatus, 1) << named.err;  // "-" is standard input, and it holds no scan
    const std::vector<std::string> lines = Lines(named.out);
    ASSERT_EQ(lines.size(), 2u) << named.out;
    EXPECT_EQ(Text(JsonObject(lines[0]), "file"), "-bill.tif") << lines[0];
    EXPECT_EQ(Text(JsonObject(lines[0]), "status"), "ok") << lines[0];
    EXPECT_EQ(Text(JsonObject(lines[1]), "file"), "-") << lines[1];
    EXPECT_EQ(Text(JsonObject(lines[1]), "status"), "error") << lines[1];
    fs::current_path(before);
}

// For runs that must leave an existing model file as it was. SetUp puts a recognisable text where
// the model would go, and ExpectTargetUntouched then checks both that text and the names around
// it.
class MakeModelRefusalTest : public ToolsTest {
protected:
    // Runs before every test and writes the text anew, since a test whose run succeeds replaces
    // the target. The listing is also taken anew: such a run leaves a feature file beside the
    // target, and that must not count as a leftover in the next test.
    void SetUp() override {
        m_target = m_root / "refusals" / "Target.ezm";
        fs::create_directories(m_target.parent_path());
        std::ofstream(m_target) << "the model file that was there before";
        m_before = Listing(m_target.parent_path());
    }
    void ExpectTargetUntouched() {
        EXPECT_EQ(ReadFile(m_target), "the model file that was there before");
        // Catches what the content check cannot see: a temporary file, or a feature file written
        // before the run was given up.
        EXPECT_EQ(Listing(m_target.parent_path()), m_before) << "a temporary file was left behind";
    }
    fs::path m_target;
    std::vector<std::string> m_before;
};

TEST_F(MakeModelRefusalTest, ABillLargerThanTheSizeGivenWritesNothing) {
    Currency wrongSize = m_currencies[false];
    std::vector<std::string> args = MakeModelArgs(wrongSize, m_target);
    // Half the real width, while the height stays right, so one wrong dimension is enough for a
    // refusal.
    args[4] = std::to_string(m_info.billWidth / 2);  // --bill-width
    const ToolResult result = RunTool(args);
    EXPECT_EQ(result.exitStatus, 1);
    // Cuts the label off the reference: the path begins at the first '/'. The first reference is
    // the one expected in the message, because references are checked in the order given.
    const std::string firstScan = wrongSize.referenceArgs[0].substr(wrongSize.referenceArgs[0].find('/'));
    EXPECT_NE(result.err.find(firstScan +
                              ": refused: the bill on it measures 584 x 234 hundredths of an inch, "
                              "larger than the size given, " +
                              args[4] + " x " + args[6]),
              std::string::npos)
        << result.err;
    ExpectTargetUntouched();
}

// A note's light margin scans as white on a white lid, so its edges are found inside the
// paper: the demo bill with a fifth of an inch of its margin whitened all round stands for one.
fs::path LightMarginScan(const fs::path& path, std::int32_t denomination, int margin) {
    // The page is drawn by the library and not by the tool, since the pixels have to be changed
    // before the file is written.
    const synth::Currency& demo = synth::DemoCurrency();
    synth::Page page = synth::RenderBillPage(demo, synth::ViewPageOptions(demo, false, denomination, 0, 0));
    // Width and height of the printed bill in pixels: its nominal size less the demo's slack, in
    // hundredths of an inch, times the resolution over 100. A margin of 20 at 300 dpi is 20 * 300
    // / 100 = 60 pixels.
    const int w = (demo.billWidth - demo.slack) * page.resolution / 100;
    const int h = (demo.billHeight - demo.slack) * page.resolution / 100;
    const int m = margin * page.resolution / 100;
    // Clears the black bit of each pixel outside the inner rectangle. The leftmost pixel is the
    // high bit of its byte: pixel 10 is in byte 1 under the mask 0x80 >> 2 = 0x20. The conditions
    // on w and h also cover the page beyond the bill, which is white anyway.
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (x < m || y < m || x >= w - m || y >= h - m)
                page.pixels[static_cast<std::size_t>(y) * page.BytesPerRow() + x / 8] &=
                    static_cast<std::uint8_t>(~(0x80u >> (x % 8)));
    EXPECT_EQ(WriteBitonalTiff(path.c_str(), page.width, page.height, 300, 300, 0, page.pixels.data(), 1, false), 1);
    return path;
}

TEST_F(MakeModelRefusalTest, ABillFoundShortOfTheSizeGivenIsWarnedOfWithItsMeasuredSize) {
    // Beside the target's folder and not in it, so the listing the fixture compares is not
    // disturbed by these scans.
    const fs::path folder = m_target.parent_path().parent_path() / "light-margins";
    fs::create_directories(folder);
    std::vector<std::string> args = MakeModelArgs(m_currencies[false], m_target);
    const fs::path light = LightMarginScan(folder / "light-20.tif", 20, 20);
    // An extra reference for a label that already has one. The good references are still in the
    // list, so the model can be made and the warning concerns this file alone.
    args.push_back("20:0:0:" + light.string());
    const ToolResult result = RunTool(args);
    // A bill that measures too small is warned of while one that measures too large is refused, so
    // the status is 0 here. The measured width fits the whitening: 584 less 20 on both sides is
    // 544.
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "notaro-make-model: " + light.string() +
                              ": warning: the bill on it measures 544 x 179 hundredths of an inch, more than 85 short "
                              "of the size given, " +
                              args[4] + " x " + args[6] +
                              ": a light margin or pale print at its edges scans as white; --calibrate tells whether "
                              "its corners are found better without locating its edges\n");
    // 25 references at four records each: the scan that was warned of still went into the model.
    EXPECT_TRUE(Lines(result.out).back().starts_with("100 records, views per denomination")) << result.out;
}

// Twice the real width would normally draw the warning or refusal of the tests above. With the
// option any size passes, and the model has to remember that for the tool that reads it.
TEST_F(MakeModelRefusalTest, WithoutTheSizeCheckAnySizeIsTaken) {
    std::vector<std::string> args = MakeModelArgs(m_currencies[false], m_target);
    args[4] = std::to_string(m_info.billWidth * 2);
    args.push_back("--no-size-check");
    const ToolResult result = RunTool(args);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // A model file starts with numbers in plain text, the tag and then the bill's width, so a
    // string stream can read them back.
    std::istringstream header(ReadFile(m_target));
    int tag = 0, width = 0;
    header >> tag >> width;
    EXPECT_EQ(tag, 9354);
    // The sign carries the setting: the stated width is stored negated, and its amount is still
    // the width that was given.
    EXPECT_EQ(width, -m_info.billWidth * 2) << "a negative width turns the size check off";
}

TEST_F(MakeModelRefusalTest, DepthThatDoesNotFitTheCurrencyIsRefused) {
    for (bool colour : {false, true}) {
        // A copy of the other kind's currency with its flag set back, so that scans and --colour
        // contradict each other. Both directions are tried: colour scans without the option, and
        // 1-bit scans with it.
        Currency mismatched = m_currencies[!colour];  // scans of the other kind
        mismatched.colour = colour;
        const ToolResult result = RunTool(MakeModelArgs(mismatched, m_target));
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.err.find("refused"), std::string::npos) << result.err;
        ExpectTargetUntouched();
    }
}

// The bad reference comes last, after 24 good ones, so the run has read nearly everything when it
// fails. Even then nothing may be written.
TEST_F(MakeModelRefusalTest, UnreadableReferenceWritesNothing) {
    Currency c = m_currencies[false];
    c.referenceArgs.push_back("20:0:0:" + (m_root / "missing.tif").string());
    const ToolResult result = RunTool(MakeModelArgs(c, m_target));
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err,
              "notaro-make-model: " + (m_root / "missing.tif").string() + ": cannot open: No such file or directory\n");
    ExpectTargetUntouched();
}

// The target's folder does not exist. The references are in order, so the failure can come from
// writing alone, and the message has to name the place.
TEST_F(MakeModelRefusalTest, UnwritableTargetIsReported) {
    const ToolResult result = RunTool(MakeModelArgs(m_currencies[false], m_root / "no-such-folder" / "Target.ezm"));
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("no-such-folder"), std::string::npos) << result.err;
}

// A dark sheet the bill's size at the glass's corner: edges and size are right,
// but the corners hold nothing to tell a bill by.
fs::path SolidSheet(const fs::path& path, int billWidth, int billHeight) {
    // A strip of 2550 x 930 pixels at 300 dpi is 8.5 by 3.1 inches. Bill sizes are hundredths of
    // an inch, so three pixels make one unit.
    const int width = 2550, height = 930, w = billWidth * 3, h = billHeight * 3;
    // Rows are padded to whole bytes, (2550 + 7) / 8 = 319. A zero bit is white, so the sheet
    // starts as empty glass and the loops blacken the bill's rectangle from the top left corner.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>((width + 7) / 8) * height, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bits[static_cast<std::size_t>(y) * ((width + 7) / 8) + x / 8] |= 0x80u >> (x % 8);
    EXPECT_EQ(WriteBitonalTiff(path.c_str(), width, height, 300, 300, 0, bits.data(), 1, false), 1);
    return path;
}

// Each bad reference is refused with a message naming the file and the reason,
// and nothing is written.
TEST_F(MakeModelRefusalTest, EachBadReferenceIsRefusedWithItsReason) {
    const Currency& c = m_currencies[false];
    // Beside the target's folder, so these inputs do not show up in the listing that
    // ExpectTargetUntouched compares.
    const fs::path folder = m_target.parent_path().parent_path() / "bad-references";
    fs::create_directories(folder);
    const fs::path blank = folder / "blank.tif", pnm = folder / "bill.pbm", text = folder / "text.tif";
    ASSERT_EQ(RunTool({kSynth, "--blank", "--out", blank.string()}).exitStatus, 0);
    ASSERT_EQ(Render({m_info.denominations[0], 0, 0}, false, false, 0, pnm, "pnm").exitStatus, 0);
    std::ofstream(text) << "not a picture";
    // The size less 25 is that of the demo's printed bill. The sheet must pass the size check, or
    // the case would be refused for its size and never reach the check of its corners.
    const fs::path solid = SolidSheet(folder / "solid.tif", m_info.billWidth - 25, m_info.billHeight - 25);
    const std::string grey = kTiffCorpus + "/libtiff_minisblack-1c-8b.tiff";
    // The first reference's path without its label, so the same scan can be given again under
    // other labels.
    const std::string firstRef = c.referenceArgs[0].substr(c.referenceArgs[0].find('/'));
    const std::string sameAsFirst = "50:0:0:" + firstRef;  // the first reference's bill, given as a 50
    const std::string width = std::to_string(m_info.billWidth + NOTARO_DEMO_ALLOWANCE);
    const std::string height = std::to_string(m_info.billHeight + NOTARO_DEMO_ALLOWANCE);
    const std::string p = "notaro-make-model: ";

    // An empty extra, only or size means that the demo's own value is kept, so a case states just
    // what it changes.
    struct Case {
        std::string name;
        std::vector<std::string> extra;            // added to the demo's references and size
        std::vector<std::string> only;             // instead of the demo's references, when given
        std::pair<std::string, std::string> size;  // instead of the demo's, when given
        int status;
        std::string message;
    };
    // The first scan is given twice as 5:0:0 and another scan once as 5:1:0, so one label has
    // enough scans for --calibrate and the other is short by one. Entry 4 is the first view of the
    // second denomination, a different picture from entry 0.
    const std::string r5a = "5:0:0:" + firstRef,
                      r5b = "5:1:0:" + c.referenceArgs[4].substr(c.referenceArgs[4].find('/'));
    // The whole of stderr is compared, so each case also shows that nothing else is reported. Two
    // labels on one scan are told as two file names with their denominations. The statuses
    // separate a bad input, 1, from a command line that asks for too little, 2.
    const std::vector<Case> cases = {
        {"a blank page",
         {"5:0:0:" + blank.string()},
         {},
         {},
         1,
         p + blank.string() + ": refused: no bill was found on it (an empty glass, or a bill too faint to find)\n"},
        {"a bill larger than the size given",
         {},
         {},
         {"300", "200"},
         1,
         p + firstRef +
             ": refused: the bill on it measures 584 x 234 hundredths of an inch, larger than the size given, "
             "300 x 200, by more than 15 (or give --no-size-check)\n"},
        {"empty corners",
         {"5:0:0:" + solid.string()},
         {},
         {},
         1,
         p + solid.string() +
             ": refused: its corners are nearly empty (4 of 4 hold almost nothing), so it would "
             "match an empty glass\n"},
        {"the same bill under two labels",
         {sameAsFirst},
         {},
         {},
         1,
         p + firstRef + " (" + std::to_string(m_info.denominations[0]) + ") and " + firstRef +
             " (50): refused: nearly the same bill under two denominations; is one of them labelled wrongly?\n"},
        {"one scan of a label, calibrating",
         {"--calibrate"},
         {r5a, r5a, r5b},
         {},
         2,
         p + "--calibrate needs at least 2 scans of every label ID:SIDE:ORIENT, to leave one out and name it by the "
             "others; fewer of 5:1:0 (1 scan)\nTry 'notaro-make-model --help' for more information.\n"},
        {"a missing scan",
         {"5:0:0:" + (folder / "missing.tif").string()},
         {},
         {},
         1,
         p + (folder / "missing.tif").string() + ": cannot open: No such file or directory\n"},
        {"a PBM scan", {"5:0:0:" + pnm.string()}, {}, {}, 1, p + pnm.string() + ": not a TIFF file\n"},
        {"a text file", {"5:0:0:" + text.string()}, {}, {}, 1, p + text.string() + ": not a TIFF file\n"},
        {"a grey TIFF",
         {"5:0:0:" + grey},
         {},
         {},
         1,
         p + grey + ": a grey image; Notaro reads black-and-white and colour scans\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> args = {kMakeModel,
                                         "--out",
                                         m_target.string(),
                                         "--bill-width",
                                         k.size.first.empty() ? width : k.size.first,
                                         "--bill-height",
                                         k.size.second.empty() ? height : k.size.second};
        // A case with a list of its own replaces the demo's references; the extras follow in
        // either case. For most cases the bad reference therefore comes after good ones.
        const std::vector<std::string>& references = k.only.empty() ? c.referenceArgs : k.only;
        args.insert(args.end(), references.begin(), references.end());
        args.insert(args.end(), k.extra.begin(), k.extra.end());
        const ToolResult result = RunTool(args);
        EXPECT_EQ(result.exitStatus, k.status);
        EXPECT_EQ(result.err, k.message);
        EXPECT_EQ(result.out, "");
        ExpectTargetUntouched();
    }
}

// The second look's limits, as chosen from the references and stored beside the model, then
// the one summary line.
TEST_F(MakeModelRefusalTest, SuccessIsTheSecondLooksLimitsAndOneSummaryLine) {
    // The demo's clean references need no warning, so stderr has to be empty; a warning added to
    // the tool for ordinary input would show here.
    const ToolResult result = RunTool(MakeModelArgs(m_currencies[false], m_target));
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[1],
              "96 records, views per denomination 1: 4, 5: 4, 10: 4, 20: 4, 50: 4, 100: 4; threshold 33; "
              "written to " +
                  m_target.string());
    // The feature file is found from the model's path by the library's own rule, so the test does
    // not fix where it lies.
    const features::LoadedFeatures stored = features::LoadFeatureFile(features::FeatureFilePath(m_target.string()));
    ASSERT_TRUE(stored.set);
    const features::AcceptLimits& l = stored.set->limits;
    // Limits equal to the defaults would mean that none were chosen from the references, and the
    // comparison below would prove nothing.
    ASSERT_NE(l, features::AcceptLimits{});
    // The expected words are built from the stored numbers and rounded to two places as the
    // printed line is. This ties the output to the file without fixing the limits themselves.
    char fewest[64], sure[64];
    std::snprintf(fewest, sizeof fewest, "%d inliers or more, %.2f times", l.fewestInliers, l.fewestMargin);
    std::snprintf(sure, sizeof sure, "from %d inliers and %.2f times", l.sureInliers, l.sureMargin);
    EXPECT_TRUE(lines[0].starts_with(std::string("second look: a bill is named with ") + fewest)) << lines[0];
    EXPECT_NE(lines[0].find(sure), std::string::npos) << lines[0];
    // Every reference's face has its other way round: each is left out in turn and named.
    EXPECT_NE(lines[0].find("chosen from 24 of 24 left-out references named and 24 impostor trials"), std::string::npos)
        << lines[0];
}

// make-model's refusals, its usage errors, its summary and its calibration in the user's
// language; file names, option names, labels and numbers stay as they are.
TEST_F(MakeModelRefusalTest, MakeModelSpeaksTheUsersLanguage) {
    const Currency& c = m_currencies[false];
    const fs::path folder = m_root / "languages";
    fs::create_directories(folder);
    const fs::path blank = folder / "blank.tif", text = folder / "text.tif", out = folder / "Made.ezm";
    ASSERT_EQ(RunTool({kSynth, "--blank", "--out", blank.string()}).exitStatus, 0);
    std::ofstream(text) << "not a picture";
    const std::string views = "1: 4, 5: 4, 10: 4, 20: 4, 50: 4, 100: 4";
    // Accented letters are written as UTF-8 escapes. One French literal is split after its escape
    // because a hex escape takes in every hex digit that follows: the "c" of "crit" would become
    // part of it. The French views are spelt out anew, since that language puts a blank before
    // colons and semicolons.
    const struct {
        std::vector<std::string> environment;
        std::string prefix, noBill, notTiff, tooFew, summary, limits;
    } cases[] = {
        {{"LANG=de_DE.UTF-8"},
         "notaro-make-model: ",
         ": abgelehnt: darauf wurde kein Geldschein gefunden (eine leere Glasplatte oder ein zu blasser Geldschein)",
         ": keine TIFF-Datei",
         "--calibrate braucht mindestens 2 Scans jeder Kennung ID:SIDE:ORIENT, um einen wegzulassen und ihn durch "
         "die anderen zu benennen; weniger von 5:1:0 (1 Scan)",
         "96 Eintr\xc3\xa4ge, Ansichten je Nennwert " + views + "; Schwellenwert 33; geschrieben nach ",
         "zweiter Blick: ein Geldschein wird mit "},
        {{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"},
         "notaro-make-model : ",
         " : refus\xc3\xa9 : aucun billet n'y a \xc3\xa9t\xc3\xa9 trouv\xc3\xa9 (une vitre vide, ou un billet trop "
         "p\xc3\xa2le pour \xc3\xaatre trouv\xc3\xa9)",
         " : pas un fichier TIFF",
         "--calibrate demande au moins 2 num\xc3\xa9risations de chaque \xc3\xa9tiquette ID:SIDE:ORIENT, pour en "
         "laisser une de c\xc3\xb4t\xc3\xa9 et la nommer d'apr\xc3\xa8s les autres ; moins de 5:1:0 (1 "
         "num\xc3\xa9risation)",
         "96 enregistrements, vues par valeur faciale 1 : 4, 5 : 4, 10 : 4, 20 : 4, 50 : 4, 100 : 4 ; seuil 33 ; "
         "\xc3\xa9"
         "crit dans ",
         "second regard : un billet est nomm\xc3\xa9 avec "},
        {{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"},
         "notaro-make-model: ",
         ": rechazado: no se encontr\xc3\xb3 ning\xc3\xban billete (un cristal vac\xc3\xado, o un billete "
         "demasiado p\xc3\xa1lido)",
         ": no es un archivo TIFF",
         "--calibrate necesita al menos 2 escaneos de cada etiqueta ID:SIDE:ORIENT, para dejar uno fuera y "
         "nombrarlo por los dem\xc3\xa1s; menos de 5:1:0 (1 escaneo)",
         "96 registros, vistas por valor " + views + "; umbral 33; escrito en ",
         "segunda mirada: un billete se nombra con "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.environment.front());
        std::vector<std::string> args = MakeModelArgs(c, m_target);
        // The blank page is the last argument, so the next check can swap it for the text file
        // through back() and leave the rest as it is.
        args.push_back("5:0:0:" + blank.string());
        ToolResult result = RunTool(args, k.environment);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err, k.prefix + blank.string() + k.noBill + "\n");

        args.back() = "5:0:0:" + text.string();
        result = RunTool(args, k.environment);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err, k.prefix + text.string() + k.notTiff + "\n");
        ExpectTargetUntouched();

        // The first reference is given twice under its own label and once as 5:1:0. The last label
        // has a single scan, and that is the one the message must name.
        const std::string r5a = c.referenceArgs[0], r5b = "5:1:0:" + r5a.substr(r5a.find('/'));
        result = RunTool({kMakeModel, "--out", m_target.string(), "--bill-width", "600", "--bill-height", "300",
                          "--calibrate", r5a, r5a, r5b},
                         k.environment);
        EXPECT_EQ(result.exitStatus, 2);
        // Just the first line, since the pointer to --help follows it in the same language.
        EXPECT_EQ(Lines(result.err).front(), k.prefix + k.tooFew);

        // Written to another file than the fixture's target, because this run succeeds and
        // ExpectTargetUntouched is called again for the next language.
        result = RunTool(MakeModelArgs(c, out), k.environment);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        ASSERT_EQ(Lines(result.out).size(), 2u) << result.out;
        EXPECT_TRUE(Lines(result.out)[0].starts_with(k.limits)) << result.out;
        EXPECT_EQ(Lines(result.out)[1], k.summary + out.string());
    }

    // The table's columns are as wide as their translated headings, so it still reads back.
    std::vector<std::string> args = {kMakeModel,
                                     "--out",
                                     out.string(),
                                     "--bill-width",
                                     std::to_string(m_info.billWidth + NOTARO_DEMO_ALLOWANCE),
                                     "--bill-height",
                                     std::to_string(m_info.billHeight + NOTARO_DEMO_ALLOWANCE),
                                     "--calibrate"};
    // The first four references are the four views of one denomination, each given twice so that
    // leaving one out keeps another of its label. With a single denomination there is no other to
    // try a bill against, which brings up the message about the second look's limits further down.
    for (std::size_t i = 0; i < 4; ++i) args.insert(args.end(), 2, c.referenceArgs[i]);
    const ToolResult calibrated = RunTool(args, {"LANG=de_DE.UTF-8"});
    ASSERT_EQ(calibrated.exitStatus, 0) << calibrated.err;
    const std::vector<std::string> lines = Lines(calibrated.out);
    // Two tables, with and without locating the edges, as in the English output. PrintedTables
    // needs the translated heading letter for letter.
    const std::vector<PrintedTable> tables =
        PrintedTables(lines, "Schwellenwert  richtig benannt  falsch benannt  abgelehnt");
    ASSERT_EQ(tables.size(), 2u) << calibrated.out;
    int chosenRows = 0;
    for (const PrintedTable& table : tables)
        for (std::size_t i = table.heading + 1; i <= table.heading + table.rows.size(); ++i) {
            // "Schwellenwert" has 13 letters, so the first column covers positions 0 to 12 and the
            // gap before the next one starts at 13. A column still as wide as the English
            // "threshold" would put the gap elsewhere.
            EXPECT_EQ(lines[i].find("  ", 13), 13u) << "the first column is as wide as its heading: " << lines[i];
            if (lines[i].ends_with("  <- gew\xc3\xa4hlt")) ++chosenRows;
        }
    EXPECT_EQ(chosenRows, 2) << "one in each table: " << calibrated.out;
    // Counted from the end: the choice of the threshold, the second look's limits, then the
    // summary. The tables before them vary in length, so fixed positions from the start would not
    // do.
    EXPECT_TRUE(lines[lines.size() - 3].starts_with("Schwellenwert ")) << calibrated.out;
    EXPECT_NE(lines[lines.size() - 3].find(" gew\xc3\xa4hlt: "), std::string::npos) << calibrated.out;
    EXPECT_EQ(lines[lines.size() - 2],
              "zweiter Blick: kein anderer Nennwert, an dem jede Referenz zu versuchen w\xc3\xa4re, also wurden "
              "keine Grenzen aus ihnen gew\xc3\xa4hlt; es gelten die des Abgleichs selbst")
        << calibrated.out;
    EXPECT_TRUE(lines.back().ends_with("(kalibriert); geschrieben nach " + out.string())) << calibrated.out;
}

TEST_F(ToolsTest, ReferencePathsMayHoldColons) {
    const Currency& c = m_currencies[false];
    // Colons in both the folder's and the file's name. Just the first three colons of a reference
    // may separate its parts; the rest is the path.
    const fs::path odd = m_root / "with:colon" / "ref:1.tif";
    fs::create_directories(odd.parent_path());
    const std::string& first = c.referenceArgs[0];
    // The position of the third colon, found by searching on from the one before. In "1:0:0:/a"
    // they are at 1, 3 and 5, so the label with its colon is the first 6 characters and the path
    // starts at 6.
    const std::size_t third = first.find(':', first.find(':', first.find(':') + 1) + 1);
    fs::copy_file(first.substr(third + 1), odd);
    const fs::path out = m_root / "with:colon" / "Colon.ezm";
    const ToolResult made =
        RunTool({kMakeModel, "--out", out.string(), "--bill-width", std::to_string(m_info.billWidth), "--bill-height",
                 std::to_string(m_info.billHeight), first.substr(0, third + 1) + odd.string()});
    EXPECT_EQ(made.exitStatus, 0) << made.err;
    // The same odd path is used as a scan and has to come back unchanged at the start of the
    // answer.
    const ToolResult named = RunTool({kIdentify, "--models", out.string(), odd.string()});
    EXPECT_EQ(named.exitStatus, 0) << named.err;
    EXPECT_EQ(named.out, odd.string() + ": " + first.substr(0, first.find(':')) + "\n");
}

// Flattens identify's JSON (parsed by Python's json module) and the
// library's own results into the same text, so the two compare line by line.
std::string FlattenJson(const fs::path& jsonLines) {
    // The script is written beside the data it reads, so it goes with the scratch folder.
    const fs::path script = jsonLines.string() + ".py";
    // Values are joined by blanks, so the file name and the answer are written as hex: a blank or
    // newline in them would break the line. The order of the fields has to match LibraryLine. The
    // assert ties "identified" to the status and the confidence; if it fails, Python exits with an
    // error and the check on the exit status reports it.
    std::ofstream(script) << R"(import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    o = json.loads(line)
    r = o["region"]
    assert o["status"] == "ok" and o["identified"] == (o["engine_status"] == 0 and o["confidence"] > 0)
    out = [o["file"].encode("utf-8").hex(), o["engine_status"], o["id"], o["side"], o["orient"],
           o["confidence"], o["answer"].encode("utf-8").hex()]
    for k in ("topleft", "topright", "botright", "botleft"):
        out += r[k]
    out += [r["leftmost"], r["rightmost"], r["topmost"], r["botmost"]]
    if "samples" in o:
        for s in o["samples"]:
            out += ["S", s["corner"], s["red"], s["green"], s["blue"]] + s["grid"]
    print(" ".join(str(v) for v in out))
)";
    const ToolResult parsed = RunTool({kPython, script.string(), jsonLines.string()});
    EXPECT_EQ(parsed.exitStatus, 0) << parsed.err;
    return parsed.out;
}

// Two lower-case digits a byte, as Python's bytes.hex() gives, so an e with an acute accent
// becomes c3a9. The loop variable is unsigned because a negative char would be widened and print
// as ffffffc3, which the three-byte buffer would cut short.
std::string Hex(const std::string& bytes) {
    std::string out;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02x", c);
        out += two;
    }
    return out;
}

// Identifies the file through the library and writes the result in the field order of
// FlattenJson's script. A change to one of the two has to be made in the other as well.
std::string LibraryLine(const engine::Currency& currency, const std::string& file) {
    std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(file.c_str());
    EXPECT_TRUE(scan) << file;
    // The failure is already recorded by EXPECT, which does not stop the function; returning here
    // keeps the empty optional from being read.
    if (!scan) return "";
    const engine::Identification result = engine::Identify(
        currency, {scan->buffer.get(), scan->depth == 24, scan->resolution, scan->width, scan->height});
    const int status = static_cast<int>(result.status);
    const std::int32_t id = result.id, side = result.side, orient = result.orient, confidence = result.confidence;
    std::ostringstream out;
    const engine::BillRegion& r = result.region;
    out << Hex(file) << ' ' << status << ' ' << id << ' ' << side << ' ' << orient << ' ' << confidence << ' '
        << Hex(text::AnswerSentence(status, id, confidence).toStdString());
    // The four points go round the bill, with the bottom right before the bottom left, in the same
    // order as the keys in the script.
    for (const engine::Point16& p : {r.topleft, r.topright, r.botright, r.botleft}) out << ' ' << p.x << ' ' << p.y;
    out << ' ' << r.leftmost << ' ' << r.rightmost << ' ' << r.topmost << ' ' << r.botmost;
    // The script prints samples just when the JSON has that field, so they are written here under
    // the matching condition. A tool that left them out for a sampled scan would give a shorter
    // line.
    if (result.Sampled())
        for (const engine::Record& s : result.samples) {
            out << " S " << static_cast<int>(s.corner) << ' ' << s.red << ' ' << s.green << ' ' << s.blue;
            for (int cell : s.grid) out << ' ' << cell;
        }
    out << '\n';
    return out.str();
}

// "-" is the scan on standard input, named as the same file would be; it can be read once.
TEST_F(ToolsTest, AScanOnStandardInputIsNamedAsItsFileIs) {
    const Currency& c = m_currencies[0];
    const std::string scan = HeldOut(c, 1).string();
    std::vector<std::string> args = IdentifyArgs(c);
    args.push_back(scan);
    const ToolResult fromFile = RunTool(args);
    ASSERT_EQ(fromFile.exitStatus, 0) << fromFile.err;
    // What remains after the file's name, so that it can be put behind "-" for the comparison.
    const std::string answer = fromFile.out.substr(scan.size());  // ": 20\n"

    // The shell only redirects; the arguments reach the tool as given.
    const auto fromInput = [&](const std::string& input, std::vector<std::string> scans) {
        // The word after the script becomes $0 and the input file $1; shift removes it, and "$@"
        // is then exactly the tool and its arguments, with no quoting needed. exec replaces the
        // shell, so the exit status is the tool's own.
        std::vector<std::string> argv = {"/bin/sh", "-c", "f=$1; shift; exec \"$@\" < \"$f\"", "sh", input};
        const std::vector<std::string> identify = IdentifyArgs(c);
        argv.insert(argv.end(), identify.begin(), identify.end());
        argv.insert(argv.end(), scans.begin(), scans.end());
        return RunTool(argv);
    };
    const ToolResult piped = fromInput(scan, {"-"});
    EXPECT_EQ(piped.exitStatus, 0) << piped.err;
    EXPECT_EQ(piped.out, "-" + answer);

    // The first "-" uses up the input. The second must be reported as an error of its own and not
    // as an empty or damaged scan, while the first answer stands.
    const ToolResult twice = fromInput(scan, {"--json", "-", "-"});
    EXPECT_EQ(twice.exitStatus, 1);
    const std::vector<std::string> lines = Lines(twice.out);
    ASSERT_EQ(lines.size(), 2u) << twice.out;
    EXPECT_EQ(Text(JsonObject(lines[0]), "status"), "ok") << lines[0];
    EXPECT_EQ(Text(JsonObject(lines[1]), "error"), "standard input was read already") << lines[1];

    // Empty input gets the same message as any other content that is no TIFF, with "-" in the
    // place of the file's name.
    const ToolResult empty = fromInput("/dev/null", {"-"});
    EXPECT_EQ(empty.exitStatus, 1);
    EXPECT_EQ(empty.err, "notaro-identify: -: not a TIFF file\n");
}

TEST_F(ToolsTest, JsonParsesAndMatchesTheLibrary) {
    NEED_PROGRAM(kPython, "python3");
    for (bool colour : {false, true}) {
        const Currency& c = m_currencies[colour];
        // A name that needs every kind of escape, a blank page and a bill.
        const fs::path odd = c.folder / "quote\" back\\slash\nline\x01\x7f caf\xc3\xa9.tif";
        // Overwriting keeps the copy from failing if the file is there already. The odd name is in
        // the scan's path, so it has to survive the JSON's escaping and Python's parsing to match.
        fs::copy_file(HeldOut(c, 2), odd, fs::copy_options::overwrite_existing);
        const fs::path blank = c.folder / "blank.tif";
        std::vector<std::string> blankArgs = {kSynth, "--blank", "--out", blank.string()};
        // The blank page needs the depth of the models it is given to, or it would be turned away
        // as a scan and not answered as an empty one.
        if (colour) blankArgs.push_back("--colour");
        ASSERT_EQ(RunTool(blankArgs).exitStatus, 0);
        const std::vector<std::string> files = {odd.string(), blank.string(), HeldOut(c, 3).string()};

        std::vector<std::string> args = IdentifyArgs(c);
        args.push_back("--json");
        args.insert(args.end(), files.begin(), files.end());
        const ToolResult result = RunTool(args);
        // Status 0 although the blank page holds no bill: not identifying a scan is a result, and
        // the script requires the status "ok" for it too.
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        const fs::path jsonLines = c.folder / "identify.jsonl";
        std::ofstream(jsonLines, std::ios::binary) << result.out;

        // The library loads the same model file as the tool did. Both sides then start from the
        // same records, and a difference can come just from how the tool handles or prints the
        // result.
        const engine::LoadedCurrency loaded = engine::LoadCurrency(c.models.string());
        ASSERT_TRUE(loaded.currency);
        ASSERT_FALSE(loaded.currency->records.empty());
        std::string expected;
        // One line for each file in the order of the command line, so the comparison also fails if
        // the tool reorders them.
        for (const std::string& file : files) expected += LibraryLine(*loaded.currency, file);
        EXPECT_EQ(FlattenJson(jsonLines), expected) << result.out;
    }
}

TEST_F(ToolsTest, SynthFilesAreValidAndBothFormatsHoldTheSamePixels) {
    NEED_PROGRAM(kTiffinfo, "tiffinfo");
    struct Case {
        const char* name;
        bool colour, effects, blank;
    };
    // Clean, with effects and blank, in both depths. The last flag is also the expected answer to
    // whether the page is nothing but paper.
    const Case cases[] = {
        {"bitonal-clean", false, false, false}, {"bitonal-effects", false, true, false},
        {"colour-clean", true, false, false},   {"colour-effects", true, true, false},
        {"bitonal-blank", false, false, true},  {"colour-blank", true, false, true},
    };
    const fs::path folder = m_root / "synth";
    fs::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path tiff = folder / (std::string(c.name) + ".tif");
        const fs::path pnm = folder / (std::string(c.name) + ".pnm");
        // Both formats come from the same options and, with effects, the same seed. The effects
        // must then fall alike, or the comparison of the pixels below would fail.
        for (const auto& [path, format] : {std::pair{tiff, "tiff"}, std::pair{pnm, "pnm"}}) {
            std::vector<std::string> args = {kSynth, "--format", format, "--out", path.string()};
            if (c.blank)
                args.push_back("--blank");
            else
                args.insert(args.end(), {"--denomination", std::to_string(m_info.denominations[1]), "--side", "1",
                                         "--orient", "1"});
            if (c.colour) args.push_back("--colour");
            if (c.effects) args.insert(args.end(), {"--effects", "--seed", "42"});
            const ToolResult made = RunTool(args);
            ASSERT_EQ(made.exitStatus, 0) << made.err;
        }

        // The option makes tiffinfo read the image data as well as the tags, so a strip that
        // cannot be decoded is reported. Its warnings go to stderr, which therefore has to be
        // empty.
        const ToolResult info = RunTool({kTiffinfo, "-D", tiff.string()});
        EXPECT_EQ(info.exitStatus, 0) << info.err;
        EXPECT_EQ(info.err, "");

        std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(tiff.string().c_str());
        ASSERT_TRUE(scan);
        EXPECT_EQ(scan->depth, c.colour ? 24 : 1);
        EXPECT_EQ(scan->resolution, c.colour ? 100 : 300);
        // Three bytes a pixel in colour; in black and white eight pixels a byte, rounded up, so
        // 2550 pixels take 319 bytes. The rows are taken to follow each other without further
        // padding, as they do in a PNM file.
        const std::size_t rowBytes = c.colour ? scan->width * 3u : (scan->width + 7u) / 8u;
        const std::string pixels(reinterpret_cast<const char*>(scan->buffer.get()), rowBytes * scan->height);
        // The expected header: P4 for bits, which has no line for the highest value, and P6 for
        // colour, which does.
        const std::string header = std::string(c.colour ? "P6\n" : "P4\n") + std::to_string(scan->width) + " " +
                                   std::to_string(scan->height) + "\n" + (c.colour ? "255\n" : "");
        // PBM's 1 is black, like the reader's set bit: the bytes are the same.
        EXPECT_TRUE(ReadFile(pnm) == header + pixels) << "the PNM copy differs from the TIFF";
        // White is 0xff in each colour byte and a zero bit in black and white. The comparison
        // works both ways: a blank page must hold no mark, and a page with a bill must hold one.
        const bool allPaper = pixels.find_first_not_of(c.colour ? '\xff' : '\0') == std::string::npos;
        EXPECT_EQ(allPaper, c.blank);
    }
}

// The note family drawn as real notes are: scans on the strip its models scan, and pictures
// of the note alone at its own size.
TEST_F(ToolsTest, SynthDrawsTheNotesAsScansAndPictures) {
    const ToolResult described = RunTool({kSynth, "--notes", "--describe"});
    ASSERT_EQ(described.exitStatus, 0) << described.err;
    EXPECT_NE(described.out.find("size 5 472x244 series 2\n"), std::string::npos) << described.out;
    EXPECT_NE(described.out.find("size 200 630x323 series 1\n"), std::string::npos) << described.out;
    struct Case {
        std::vector<std::string> options;
        int depth, resolution, width, height;
    };
    // Scans have the size of the strip whatever the note: 8.5 by 4.23 inches, so 2550 x 1269
    // pixels at 300 dpi and 850 x 423 at 100. Pictures follow the note: the 200 is described as
    // 630x323 hundredths of an inch, which at 300 dpi is 1890 x 969.
    const Case cases[] = {
        {{"--denomination", "5", "--effects", "--lamp", "0.9"}, 1, 300, 2550, 423 * 3},
        {{"--denomination", "50", "--series", "1", "--colour"}, 24, 100, 850, 423},
        {{"--denomination", "200", "--side", "1", "--wear", "0.5", "--picture"}, 24, 300, 1890, 969},
        {{"--denomination", "10", "--picture", "--resolution", "150"}, 24, 150, 750, 396},
    };
    for (const Case& c : cases) {
        // One name for all cases. Each run replaces the file before it is loaded, and nothing
        // later needs the earlier ones.
        const fs::path out = m_root / "note.tif";
        std::vector<std::string> args = {kSynth, "--notes", "--out", out.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolResult made = RunTool(args);
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        const std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(out.string().c_str());
        ASSERT_TRUE(scan);
        // options[1] is the denomination, shown to tell which case failed; a new case has to begin
        // with --denomination for that to hold.
        EXPECT_EQ(scan->depth, c.depth) << c.options[1];
        EXPECT_EQ(scan->resolution, c.resolution) << c.options[1];
        EXPECT_EQ(scan->width, c.width) << c.options[1];
        EXPECT_EQ(scan->height, c.height) << c.options[1];
    }
}

// The command line is valid, so a missing folder is a failure of the run with status 1 and not a
// usage error with status 2.
TEST_F(ToolsTest, SynthReportsAnUnwritableOutput) {
    const ToolResult result = RunTool({kSynth, "--denomination", std::to_string(m_info.denominations[0]), "--out",
                                       (m_root / "no-such-folder" / "x.tif").string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("no-such-folder"), std::string::npos) << result.err;
}

TEST_F(ToolsTest, CalibratePrintsItsTableAndWritesTheChosenThreshold) {
    const Currency& c = m_currencies[false];
    const fs::path out = m_root / "Calibrated.ezm";
    std::vector<std::string> args = MakeModelArgs(c, out);
    args.push_back("--calibrate");
    // A scan with effects of every view joins the references, so leaving one
    // out still leaves a view of its own kind behind.
    for (std::size_t i = 0; i < c.referenceArgs.size(); ++i) {
        const std::string& ref = c.referenceArgs[i];
        View v;
        // All three numbers must be read, or the scan below would show another view than its label
        // says. The path after the third colon is not needed here.
        ASSERT_EQ(std::sscanf(ref.c_str(), "%d:%d:%d:", &v.denomination, &v.side, &v.orient), 3);
        const fs::path scan = c.folder / ("again-" + std::to_string(i) + ".tif");
        // Seeds from 900 on differ from those of the held-out scans, and each view has its own, so
        // no two of these scans share their effects.
        ASSERT_EQ(Render(v, false, true, 900 + static_cast<int>(i), scan).exitStatus, 0);
        // Keeps the label and swaps the path. The search for the last colon goes backwards from
        // the first '/', so a colon inside the path cannot be taken for the end of the label.
        args.push_back(ref.substr(0, ref.rfind(':', ref.find('/')) + 1) + scan.string());
    }
    const ToolResult result = RunTool(args);
    ASSERT_EQ(result.exitStatus, 0) << result.err;

    const std::vector<std::string> lines = Lines(result.out);
    // Both ways of finding the bill are tried: with its edges located and without.
    const std::vector<PrintedTable> tables = PrintedTables(lines, "threshold  named right  named wrongly  refused");
    // Each table is introduced by a line of its own, which the checks below reach through the
    // heading's index.
    ASSERT_EQ(tables.size(), 2u) << result.out;
    EXPECT_EQ(lines[tables[0].heading - 1], "with the bills' edges located:");
    EXPECT_EQ(lines[tables[1].heading - 1], "without locating the edges (as --no-size-check):");
    // Each reference is left out twice: as scanned, and laid otherwise on the glass.
    const std::size_t scans = 2 * c.referenceArgs.size(), trials = 2 * scans;
    // The rows, read back; the choice is worked out here again.
    const auto safelyRight = [](const PrintedTable& table) {
        // The most scans named right by a threshold that names none wrongly. It stays at -1 when
        // every row has a wrong name, which is lower than any real count; the message states 0 for
        // that case, hence the std::max where the text is built.
        int best = -1;
        for (const auto& row : table.rows)
            if (row[2] == 0) best = std::max(best, row[1]);
        return best;
    };
    ASSERT_GE(safelyRight(tables[0]), safelyRight(tables[1])) << "the demo's edges are found" << result.out;
    // The line directly after the second table's last row. With equal results locating the edges
    // wins, which is why the assertion above allows equality.
    ASSERT_EQ(lines[tables[1].heading + tables[1].rows.size() + 1],
              "the bills' edges are located: so the corners name " + std::to_string(safelyRight(tables[0])) + " of " +
                  std::to_string(trials) + " right and none wrongly, without locating them " +
                  std::to_string(std::max(safelyRight(tables[1]), 0)));
    std::vector<int> thresholds, rights, wrongs;
    for (const auto& row : tables[0].rows) {
        // Each trial ends as right, wrong or refused, so the three counts of a row add up to the
        // number of trials: 2 x 24 references, each tried twice, make 96.
        EXPECT_EQ(static_cast<std::size_t>(row[1] + row[2] + row[3]), trials);
        thresholds.push_back(row[0]);
        rights.push_back(row[1]);
        wrongs.push_back(row[2]);
    }
    // Works the choice out again from the printed rows, apart from the tool's own code. Just
    // thresholds without a wrong name count. At least one scan must have been named right, or
    // there is nothing to choose from.
    int best = 0;
    for (std::size_t i = 0; i < rights.size(); ++i)
        if (wrongs[i] == 0) best = std::max(best, rights[i]);
    ASSERT_GT(best, 0);
    std::size_t runStart = 0, runLength = 0;
    // Looks for the longest run of neighbouring thresholds that reach the best count with none
    // wrong. A run replaces the current one just when it is longer, so the first of two equal ones
    // stays. When no run starts at i, end equals i and the std::max moves on by one; without it
    // the loop would not end.
    for (std::size_t i = 0; i < rights.size();) {
        std::size_t end = i;
        while (end < rights.size() && wrongs[end] == 0 && rights[end] == best) ++end;
        if (end - i > runLength) runStart = i, runLength = end - i;
        i = std::max(end, i + 1);
    }
    // The middle of the run, the lower one when its length is even: a run of 4 starting at index 2
    // gives 2 + (4 - 1) / 2 = 3.
    const int chosen = thresholds[runStart + (runLength - 1) / 2];
    const std::string why = lines[lines.size() - 3];
    EXPECT_EQ(why, "threshold " + std::to_string(chosen) + " chosen: the middle of " +
                       std::to_string(thresholds[runStart]) + " to " +
                       std::to_string(thresholds[runStart + runLength - 1]) +
                       ", the widest run of thresholds that name the most left-out scans right (" +
                       std::to_string(best) + " of " + std::to_string(trials) + ") and none wrongly")
        << result.out;
    // The mark has to be in the row of the very threshold the sentence names; the first row is one
    // line after the heading.
    EXPECT_NE(lines[tables[0].heading + 1 + runStart + (runLength - 1) / 2].find("<- chosen"), std::string::npos);
    // Four records for each of the 48 scans make 192. Every denomination has eight views because
    // each of its four labels has two scans.
    EXPECT_EQ(lines.back(), std::to_string(4 * scans) +
                                " records, views per denomination 1: 8, 5: 8, 10: 8, 20: 8, 50: 8, 100: 8; threshold " +
                                std::to_string(chosen) + " (calibrated); written to " + out.string());

    // The first eight numbers of the model's header. The first is the tag and the eighth the
    // threshold, which shows that the choice was stored and not just printed.
    std::istringstream header(ReadFile(out));
    int values[8] = {};
    for (int& v : values) header >> v;
    EXPECT_EQ(values[0], 9354);
    EXPECT_EQ(values[7], chosen);
}

// Pictures of the demo bills as a user finds them: one face each, cropped to the
// bill, rendered at another resolution than the scanner's and saved in a format
// Qt reads.
class PicturesTest : public ToolsTest {
protected:
    // Draws one face as a colour scan, cuts it to the bill and saves it in the wanted format.
    // Results are kept by denomination, side and resolution and reused by later tests, so a test
    // that wants to alter a picture has to save the change under another name.
    static fs::path Picture(int denomination, int side, int resolution, const char* format) {
        const fs::path folder = m_root / "pictures";
        fs::create_directories(folder);
        const std::string stem =
            std::to_string(denomination) + "-" + std::to_string(side) + "-" + std::to_string(resolution);
        // The uncut page stays beside the picture. AnUnreadablePictureIsNamed relies on that name
        // to get a picture that was not cropped.
        const fs::path tiff = folder / (stem + "-glass.tif"), picture = folder / (stem + "." + format);
        if (fs::exists(picture)) return picture;
        EXPECT_EQ(RunTool({kSynth, "--denomination", std::to_string(denomination), "--side", std::to_string(side),
                           "--colour", "--resolution", std::to_string(resolution), "--out", tiff.string()})
                      .exitStatus,
                  0);
        const std::optional<imagefile::ScanImageData> glass = imagefile::LoadScanFile(tiff.c_str());
        EXPECT_TRUE(glass && glass->depth == 24);
        if (!glass) return picture;
        // This QImage uses the scan's memory without copying it, so glass has to live as long as
        // page does. The bytes per line are given because QImage would otherwise expect rows
        // padded to four bytes, and these are not.
        const QImage page(glass->buffer.get(), glass->width, glass->height, glass->width * 3, QImage::Format_RGB888);
        // The demo prints its bills a quarter inch smaller than their nominal size.
        const QImage bill =
            page.copy(0, 0, (m_info.billWidth - 25) * resolution / 100, (m_info.billHeight - 25) * resolution / 100);
        // Without a format name Qt goes by the file's extension. The 95 is the quality, which
        // matters for the jpg: stronger compression would add marks to the print.
        EXPECT_TRUE(bill.save(QString::fromStdString(picture.string()), nullptr, 95)) << picture;
        return picture;
    }

    static std::vector<std::string> PictureArgs(const fs::path& out, bool colour, int resolution) {
        // The output is at index 3 here, one further than in MakeModelArgs, because --pictures
        // comes first. The size given is the bill's own, without an allowance, since the tool adds
        // one for pictures.
        std::vector<std::string> args = {kMakeModel,      "--pictures",
                                         "--out",         out.string(),
                                         "--bill-width",  std::to_string(m_info.billWidth - 25),
                                         "--bill-height", std::to_string(m_info.billHeight - 25)};
        if (colour) args.push_back("--colour");
        // Every format among the faces: the picture is read whatever it is.
        const char* formats[] = {"png", "jpg", "bmp", "tif"};
        int n = 0;
        // The formats take turns: the first denomination's sides are png and jpg, the second's bmp
        // and tif, the third's png again. The "*" in the label stands for both ways round, so two
        // pictures give a denomination its four views.
        for (int d : m_info.denominations)
            for (int side : {0, 1})
                args.push_back(std::to_string(d) + ":" + std::to_string(side) +
                               ":*:" + Picture(d, side, resolution, formats[n++ % 4]).string());
        return args;
    }
};

TEST_F(PicturesTest, ModelsFromPicturesNameTheScans) {
    // Pictures coarser than the scan by a whole factor keep the demo's half-tones
    // (see bench_recognition for other resolutions).
    for (bool colour : {false, true}) {
        SCOPED_TRACE(colour ? "colour" : "black and white");
        const fs::path out = m_root / (colour ? "FromPicturesColour.ezm" : "FromPictures.ezm");
        // Half the scans' resolution in both kinds: 50 against 100 dpi in colour and 150 against
        // 300 in black and white.
        const ToolResult made = RunTool(PictureArgs(out, colour, colour ? 50 : 150));
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        const std::vector<std::string> said = Lines(made.out);
        ASSERT_EQ(said.size(), 2u) << made.out;
        // Each of the two copies of each of the 24 views, laid anywhere on the strip, is named
        // by the views; the 12 pictures and their copies are the impostor trials.
        EXPECT_TRUE(said[0].starts_with("second look: a bill is named with ")) << said[0];
        // The 24 views at two copies each make the 48 left-out references; the 12 pictures and
        // their 48 copies make the 60 impostor trials.
        EXPECT_NE(said[0].find("chosen from 48 of 48 left-out references named and 60 impostor trials"),
                  std::string::npos)
            << said[0];
        EXPECT_EQ(said[1],
                  "96 records, views per denomination 1: 4, 5: 4, 10: 4, 20: 4, 50: 4, 100: 4; threshold "
                  "33; written to " +
                      out.string());
        // The tag, then width and height as text. For pictures the model has to state more than
        // the bill's size, so that the bill may lie a little off the corner.
        std::istringstream header(ReadFile(out));
        int tag = 0, width = 0, height = 0;
        header >> tag >> width >> height;
        EXPECT_EQ(width, m_info.billWidth - 25 + 50) << "the bill's size and the default allowance";
        EXPECT_EQ(height, m_info.billHeight - 25 + 50);

        // The scans are the held-out ones with effects, which the pictures were not made from. As
        // elsewhere the first scan is args[3].
        std::vector<std::string> args = {kIdentify, "--models", out.string()};
        std::vector<View> expected;
        for (std::size_t i = 0; i < 2 * m_info.denominations.size(); ++i) {
            args.push_back(HeldOut(m_currencies[colour], i).string());
            expected.push_back(HeldOutView(i));
        }
        const ToolResult named = RunTool(args);
        ASSERT_EQ(named.exitStatus, 0) << named.err;
        const std::vector<std::string> lines = Lines(named.out);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string d = std::to_string(expected[i].denomination);
            EXPECT_TRUE(lines[i] == args[3 + i] + ": " + d || lines[i] == args[3 + i] + ": Probably a " + d)
                << lines[i];
        }
    }
}

TEST_F(PicturesTest, CalibrationLaysCopiesOfThePicturesOnTheGlass) {
    const fs::path out = m_root / "FromPicturesCalibrated.ezm";
    std::vector<std::string> args = PictureArgs(out, false, 150);
    // One way of finding the bill is enough here (both are tried on scans above): the
    // copies are what is looked at.
    args.insert(args.end(), {"--calibrate", "--seed", "7", "--no-size-check"});
    const ToolResult first = RunTool(args);
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    // --no-size-check settles how the bill is found, so there is one table in place of two,
    // without a choice between them.
    const std::vector<std::string> lines = Lines(first.out);
    const std::vector<PrintedTable> tables = PrintedTables(lines, "threshold  named right  named wrongly  refused");
    ASSERT_EQ(tables.size(), 1u) << first.out;
    // Two copies of each of the 24 views, each named against all the references.
    int mostRight = 0;
    for (const PrintedTable& table : tables)
        for (const auto& row : table.rows) {
            EXPECT_EQ(row[1] + row[2] + row[3], 48);
            mostRight = std::max(mostRight, row[1]);
        }
    // Pictures coarser than the scan name few of their copies by the corners: the few
    // named show nothing of how often the corners would name a bill wrongly, so the
    // strictest threshold is kept and the second look names the bills.
    ASSERT_LT(2 * mostRight, 48) << first.out;
    // The count is taken from the table just read, so the warning has to agree with it. It goes to
    // stderr and the run still succeeds.
    EXPECT_NE(first.err.find("warning: at best the corners name " + std::to_string(mostRight) +
                             " of 48 left-out scans right, too few to tell how often they would name a bill wrongly; "
                             "the strictest threshold, 5,"),
              std::string::npos)
        << first.err;
    EXPECT_NE(lines.back().find("threshold 5 (calibrated); written to " + out.string()), std::string::npos)
        << lines.back();
    // The seed names the copies: the same seed, the same table.
    EXPECT_EQ(RunTool(args).out, first.out);
}

TEST_F(PicturesTest, AnUnreadablePictureIsNamed) {
    const fs::path text = m_root / "not-a-picture.png";
    std::ofstream(text) << "plain text";
    const fs::path out = m_root / "NoPictures.ezm";
    // A command line without its reference; the output is at index 3, where the uncropped run puts
    // another name so that the check at the end still speaks of the refused runs.
    const std::vector<std::string> base = {kMakeModel,     "--pictures", "--out",         out.string(),
                                           "--bill-width", "585",        "--bill-height", "235"};
    std::vector<std::string> args = base;
    args.push_back("5:0:*:" + text.string());
    const ToolResult result = RunTool(args);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_TRUE(result.err.starts_with("notaro-make-model: " + text.string() + ": not a picture that can be read"))
        << result.err;
    // A picture of the whole glass, not cropped to the bill, looks like a note with a wide
    // light margin or pale print: warned of, not refused.
    const fs::path glass = m_root / "pictures" / "5-0-150-glass.tif";
    // Called for what it leaves behind: making the picture also writes the uncut page that glass
    // names. The result is not needed.
    Picture(5, 0, 150, "png");
    std::vector<std::string> uncroppedArgs = base;
    uncroppedArgs[3] = (m_root / "Uncropped.ezm").string();
    uncroppedArgs.push_back("5:0:*:" + glass.string());
    const ToolResult uncropped = RunTool(uncroppedArgs);
    EXPECT_EQ(uncropped.exitStatus, 0) << uncropped.err;
    // Allows any number of lines, also none, but each has to be a warning about this file. An
    // error or a message about something else fails.
    for (const std::string& line : Lines(uncropped.err))
        EXPECT_TRUE(line.starts_with("notaro-make-model: " + glass.string() + ": warning: ")) << line;
    args = base;
    // The last part of a label may be a number or "*"; "x" is neither, and that is a usage error
    // found before the file is opened, hence status 2 and not 1.
    args.push_back("5:0:x:" + text.string());
    EXPECT_EQ(RunTool(args).exitStatus, 2);
    EXPECT_FALSE(fs::exists(out));
}

// Notes of one currency may share their corner print: two pictures whose corners agree in
// the scan's mode cannot be told apart by the corners, so both are left out of the corner
// model (a warning) and the second look, which sees the whole note, tells them apart. The
// second picture here is the first with its middle mirrored: the corners alike, the print
// between them another note's. The very same picture under two denominations stays refused,
// by the second look.
TEST_F(PicturesTest, PicturesWhoseCornersAgreeAreLeftToTheSecondLook) {
    const fs::path folder = m_root / "corners-alike";
    fs::create_directories(folder);
    const fs::path five = Picture(5, 0, 100, "png"), alike = folder / "5-0-middle-mirrored.png";
    QImage picture(QString::fromStdString(five.string()));
    ASSERT_FALSE(picture.isNull());
    // The middle two fifths of the width over the full height, from 30 to 70 per cent. The outer
    // parts, which hold the four corners, stay as they are.
    const QRect middle(picture.width() * 3 / 10, 0, picture.width() * 2 / 5, picture.height());
    // copy and mirrored give an image of their own, so writing the pixels back cannot change what
    // is still to be read.
    const QImage mirrored = picture.copy(middle).mirrored(true, false);
    for (int y = 0; y < mirrored.height(); ++y)
        for (int x = 0; x < mirrored.width(); ++x) picture.setPixel(middle.x() + x, y, mirrored.pixel(x, y));
    ASSERT_TRUE(picture.save(QString::fromStdString(alike.string())));
    // Both passes begin with the same corner warning. They differ in what the second look can do:
    // with the mirrored middle it has print to go by, with the identical picture it has none.
    for (const bool same : {false, true}) {
        SCOPED_TRACE(same ? "the same picture" : "the middle mirrored");
        const fs::path out = folder / (same ? "Same.ezm" : "Alike.ezm");
        const std::string second = same ? five.string() : alike.string();
        std::vector<std::string> args = {kMakeModel,
                                         "--pictures",
                                         "--colour",
                                         "--out",
                                         out.string(),
                                         "--bill-width",
                                         std::to_string(m_info.billWidth - 25),
                                         "--bill-height",
                                         std::to_string(m_info.billHeight - 25)};
        // The 10 is an ordinary note whose corners agree with no other. It keeps the corner model
        // from being empty once the 5 and the 77 are left out.
        for (int side : {0, 1})
            args.push_back("10:" + std::to_string(side) + ":*:" + Picture(10, side, 100, "png").string());
        args.push_back("5:0:*:" + five.string());
        args.push_back("77:0:*:" + second);
        const ToolResult made = RunTool(args);
        const std::string warning = "notaro-make-model: " + five.string() + " (5) and " + second +
                                    " (77): warning: laid on the glass, their corners are nearly the same under two "
                                    "denominations, so both are left out of the corner model; the second look still "
                                    "knows them\n";
        EXPECT_NE(made.err.find(warning), std::string::npos) << made.err;
        // The run is refused as a whole and writes no model, although the corner model alone could
        // have been made from the 10.
        if (same) {
            EXPECT_EQ(made.exitStatus, 1);
            EXPECT_NE(made.err.find("the second look cannot tell"), std::string::npos) << made.err;
            EXPECT_FALSE(fs::exists(out));
            continue;
        }
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        // The 10's four views alone in the corners; the 5 and the 77 in the features.
        EXPECT_NE(made.out.find("16 records, views per denomination 10: 4; "), std::string::npos) << made.out;
        // The feature file must exist, since it is the only place where the two notes left out of
        // the corners are known.
        EXPECT_TRUE(fs::exists(features::FeatureFilePath(out.string())));
    }
}

// A currency whose notes differ in size is one model: the demo's 5 cut an inch narrower
// and 0.4 inch lower stands for a smaller note. Made from the pictures and from scans of
// them, each note is named at its own size, and the whole 5 (the 10's size) is no 5.
TEST_F(PicturesTest, NotesOfTwoSizesAreOneCurrency) {
    const fs::path folder = m_root / "two-sizes";
    fs::create_directories(folder);
    // Both are the demo's printed size, nominal less 25, with a further 100 off the width and 40
    // off the height for the 5.
    const int smallW = m_info.billWidth - 125, smallH = m_info.billHeight - 65;  // the 5's own size
    const int largeW = m_info.billWidth - 25, largeH = m_info.billHeight - 25;   // the demo's printed bill
    const auto sizeOf = [&](int d) { return d == 5 ? std::pair(smallW, smallH) : std::pair(largeW, largeH); };
    // The pictures at 150 dpi, the 5's cut to its size.
    const auto pictureOf = [&](int d, int side, bool whole = false) {
        // The whole flag gives the 5 uncut, for the impostor. The cut keeps the top left part, so
        // the note loses its right and lower edges, and it is saved once and then reused.
        const fs::path full = Picture(d, side, 150, "png");
        if (d != 5 || whole) return full;
        const fs::path cut = folder / ("5-" + std::to_string(side) + "-small.png");
        if (!fs::exists(cut)) {
            EXPECT_TRUE(QImage(QString::fromStdString(full.string()))
                            .copy(0, 0, smallW * 150 / 100, smallH * 150 / 100)
                            .save(QString::fromStdString(cut.string())));
        }
        return cut;
    };
    std::vector<std::string> pictureArgs, scanArgs;
    // A picture laid on the glass at a size, as a 1-bit 300 dpi scan.
    const auto scanOf = [&](int d, int side, int w, int h, const modelmaking::Placement& placement,
                            const std::string& name) {
        std::string reason;
        // The width decides which picture is laid: a 5 at the large width is the uncut one. For
        // the 10 the flag makes no difference.
        const auto picture = tools::LoadPicture(pictureOf(d, side, w == largeW).string(), reason);
        EXPECT_TRUE(picture) << reason;
        // The header describes the larger note with room around it, also for the 5, so the scans
        // have the glass of one common model and do not give the size away.
        engine::ModelHeader glassOf;
        glassOf.billwidth = static_cast<std::int16_t>(largeW + 50);
        glassOf.billheight = static_cast<std::int16_t>(largeH + 50);
        const imagefile::ScanImageData scan =
            modelmaking::RenderOnGlass(*picture, modelmaking::GlassFor(glassOf, w, h), placement);
        const fs::path path = folder / name;
        EXPECT_EQ(WriteBitonalTiff(path.c_str(), static_cast<std::uint16_t>(scan.width),
                                   static_cast<std::uint16_t>(scan.height), 300, 300, 0, scan.buffer.get(), 1, false),
                  1);
        return path.string();
    };
    for (int d : {5, 10})
        for (int side : {0, 1}) {
            const auto [w, h] = sizeOf(d);
            // Pictures are given once with "*" for both ways round, while a scan shows one way, so
            // the inner loop makes two scans of each face.
            pictureArgs.push_back(std::to_string(d) + ":" + std::to_string(side) + ":*:" + pictureOf(d, side).string());
            for (int orient : {0, 1}) {
                const std::string label = std::to_string(d) + ":" + std::to_string(side) + ":" + std::to_string(orient);
                scanArgs.push_back(label + ":" +
                                   scanOf(d, side, w, h, {.turned = orient == 1}, "ref-" + label + ".tif"));
            }
        }
    // Held out: laid a little off the corner and skewed; and the 5 at the 10's size.
    std::vector<std::string> heldOut;
    std::vector<std::string> expected;
    for (int d : {5, 10})
        for (int side : {0, 1}) {
            const auto [w, h] = sizeOf(d);
            // The references lie straight in the corner, so this offset and skew make the held-out
            // scans differ from what the models were made from.
            heldOut.push_back(scanOf(d, side, w, h, {.offsetX = 0.12, .offsetY = 0.07, .skewDegrees = 0.3},
                                     "held-" + std::to_string(d) + std::to_string(side) + ".tif"));
            expected.push_back(std::to_string(d));
        }
    const std::string impostor = scanOf(5, 0, largeW, largeH, {.offsetX = 0.05}, "five-at-ten.tif");

    // The first "=" ends the option's name and the second belongs to its value, as in
    // --bill-size=5=WxH.
    const std::string size5 = "--bill-size=5=" + std::to_string(smallW) + "x" + std::to_string(smallH);
    const std::string size10 = "--bill-size=10=" + std::to_string(largeW) + "x" + std::to_string(largeH);
    // For scans the sizes are stated with 50 of room, which the tool adds itself when it works
    // from pictures. Both ways should thus end with the same sizes in the model.
    const std::string stated5 = "--bill-size=5=" + std::to_string(smallW + 50) + "x" + std::to_string(smallH + 50);
    const std::string stated10 = "--bill-size=10=" + std::to_string(largeW + 50) + "x" + std::to_string(largeH + 50);
    struct Way {
        const char* what;
        std::vector<std::string> args;
    };
    const fs::path fromPictures = folder / "FromPictures.ezm", fromScans = folder / "FromScans.ezm";
    std::vector<Way> ways = {
        {"pictures", {kMakeModel, "--pictures", "--out", fromPictures.string(), size5, size10}},
        {"scans", {kMakeModel, "--out", fromScans.string(), stated5, stated10}},
    };
    ways[0].args.insert(ways[0].args.end(), pictureArgs.begin(), pictureArgs.end());
    ways[1].args.insert(ways[1].args.end(), scanArgs.begin(), scanArgs.end());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // The output's position differs because the pictures' command line has --pictures before
        // --out: index 3 there, 2 for the scans.
        const fs::path out = way.args[way.what == std::string("pictures") ? 3 : 2];
        const ToolResult made = RunTool(way.args);
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        // The model states the largest size, with room for laying it.
        std::istringstream header(ReadFile(out));
        int tag = 0, width = 0, height = 0;
        header >> tag >> width >> height;
        EXPECT_EQ(width, largeW + 50);
        EXPECT_EQ(height, largeH + 50);
        // Each model is tried with both stages and with the corners alone, so the corners have to
        // respect the sizes without help from the second look.
        for (const bool cornersOnly : {false, true}) {
            std::vector<std::string> args = {kIdentify, "--models", out.string()};
            if (cornersOnly) args.push_back("--corners-only");
            args.insert(args.end(), heldOut.begin(), heldOut.end());
            args.push_back(impostor);
            const ToolResult named = RunTool(args);
            ASSERT_EQ(named.exitStatus, 0) << named.err;
            const std::vector<std::string> lines = Lines(named.out);
            ASSERT_EQ(lines.size(), heldOut.size() + 1) << named.out;
            for (std::size_t i = 0; i < heldOut.size(); ++i)
                EXPECT_TRUE(lines[i] == heldOut[i] + ": " + expected[i] ||
                            lines[i] == heldOut[i] + ": Probably a " + expected[i])
                    << lines[i] << (cornersOnly ? " (corners only)" : "");
            // The small 5 is cut from the whole one, which therefore holds all its key points:
            // only the corners, which see the bill's size, can tell them apart here.
            if (cornersOnly) {
                EXPECT_TRUE(lines.back().starts_with(impostor + ": Sorry,")) << lines.back();
            }
        }
    }
    // Without the key points, the sizes still go beside the model.
    std::vector<std::string> args = ways[0].args;
    // ways[0] is the one made from pictures, so this writes the same model again and replaces the
    // feature file that belonged to it.
    args.push_back("--no-features");
    ASSERT_EQ(RunTool(args).exitStatus, 0);
    const features::LoadedFeatures sizesOnly =
        features::LoadFeatureFile(fs::path(fromPictures).replace_extension(".ezf"));
    ASSERT_TRUE(sizesOnly.set) << features::Describe(sizesOnly.failure);
    // No views means no key points were stored, yet the file exists: the bills' sizes are a reason
    // of their own to write it.
    EXPECT_TRUE(sizesOnly.set->views.empty());
    // The sizes with the allowance of 50 included, in the order of the denominations. The
    // comparison covers the order too.
    const std::vector<features::BillSize> sizes = {
        {5, static_cast<std::uint16_t>(smallW + 50), static_cast<std::uint16_t>(smallH + 50)},
        {10, static_cast<std::uint16_t>(largeW + 50), static_cast<std::uint16_t>(largeH + 50)}};
    EXPECT_EQ(sizesOnly.set->sizes, sizes);
}

}  // namespace

// The .ezf notaro-make-model writes beside the model gives identify its second look at a
// bill far from the corner; --corners-only and --no-features leave the corners alone.
TEST_F(ToolsTest, ABillOffTheCornerIsNamedByItsFeaturesUnlessTheCornersAloneAreAsked) {
    for (bool colour : {false, true}) {
        SCOPED_TRACE(colour ? "colour" : "1-bit");
        const Currency& c = m_currencies[colour];
        const fs::path features = fs::path(c.models).replace_extension(".ezf");
        ASSERT_TRUE(fs::is_regular_file(features));
        // The offset below is given in pixels, so it depends on the resolution: an inch and a half
        // is 450 at 300 dpi and 150 at 100. That, with the skew, puts the bill out of reach for
        // the corners.
        const int d = m_info.denominations[2], resolution = colour ? 100 : 300;
        const fs::path off = c.folder / "off-corner.tif";
        std::vector<std::string> render = {kSynth,
                                           "--denomination",
                                           std::to_string(d),
                                           "--side",
                                           "1",
                                           "--orient",
                                           "1",
                                           "--offset",
                                           std::to_string(resolution * 3 / 2) + ",20",
                                           "--skew",
                                           "-3",
                                           "--out",
                                           off.string()};
        if (colour) render.push_back("--colour");
        ASSERT_EQ(RunTool(render).exitStatus, 0);
        // A bill near the corner goes into the same JSON call as the one further away, so one run
        // shows both stages at work.
        const std::string inCorner = HeldOut(c, 0).string();

        // The second look is on by default, and its answer is the plain number without "Probably".
        const ToolResult both = RunTool({kIdentify, "--models", c.models.string(), off.string()});
        EXPECT_EQ(both.out, off.string() + ": " + std::to_string(d) + "\n") << both.err;
        const ToolResult corners = RunTool({kIdentify, "--models", c.models.string(), "--corners-only", off.string()});
        EXPECT_EQ(corners.out.rfind(off.string() + ": Sorry, ", 0), 0u) << corners.out;

        // "stage" tells which of the two answered. The corners come first, and the features are
        // used when those do not name the bill; the near scan must therefore still say "corners".
        const ToolResult json = RunTool({kIdentify, "--models", c.models.string(), "--json", off.string(), inCorner});
        const std::vector<std::string> lines = Lines(json.out);
        ASSERT_EQ(lines.size(), 2u) << json.out;
        // Side and orient are checked as well, because the bill was drawn as side 1 turned round;
        // the right number with the wrong view would point to a chance match.
        const QJsonObject away = JsonObject(lines[0]);
        EXPECT_EQ(away.value("id").toInt(), d) << lines[0];
        EXPECT_EQ(away.value("side").toInt(), 1) << lines[0];
        EXPECT_EQ(away.value("orient").toInt(), 1) << lines[0];
        EXPECT_EQ(Text(away, "stage"), "features") << lines[0];
        EXPECT_EQ(Text(JsonObject(lines[1]), "stage"), "corners") << lines[1];
        const ToolResult jsonCorners =
            RunTool({kIdentify, "--models", c.models.string(), "--json", "--corners-only", off.string()});
        const QJsonObject cornersOnly = JsonObject(jsonCorners.out);
        EXPECT_EQ(Text(cornersOnly, "stage"), "corners") << jsonCorners.out;
        EXPECT_EQ(cornersOnly.value("identified"), QJsonValue(false)) << jsonCorners.out;
        EXPECT_TRUE(Text(cornersOnly, "answer").starts_with("Sorry, ")) << jsonCorners.out;

        // A model made again without features takes an earlier .ezf with it.
        const fs::path plain = c.folder / "plain.ezm", stale = c.folder / "plain.ezf";
        // Puts a feature file where one from an earlier run would lie, beside a model that does
        // not exist yet.
        fs::copy_file(features, stale, fs::copy_options::overwrite_existing);
        std::vector<std::string> make = MakeModelArgs(c, plain);
        make.push_back("--no-features");
        const ToolResult made = RunTool(make);
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        // A feature file left behind would describe another model than the one just written.
        EXPECT_FALSE(fs::exists(stale));
        const ToolResult alone = RunTool({kIdentify, "--models", plain.string(), off.string()});
        // Without features the plain command must answer exactly as --corners-only does with the
        // other model, since both were made from the same references.
        EXPECT_EQ(alone.out, corners.out);

        // A feature file made with another model is refused as such, and the corners answer
        // alone: the model beside it is not the one it was made with. (The model was made
        // from the same references, so only the digest the features record tells them apart.)
        std::string otherModels = ReadFile(features);
        // Guards the index used next: byte 16 has to exist.
        ASSERT_GT(otherModels.size(), 16u);
        // Flipping a bit changes the byte whatever its value was, which setting it to a fixed
        // value would not ensure. The rest of the file stays well formed, so the digest is the one
        // reason to refuse it.
        otherModels[16] = static_cast<char>(otherModels[16] ^ 1);  // the digest's first byte
        std::ofstream(stale, std::ios::binary) << otherModels;
        const ToolResult stranger = RunTool({kIdentify, "--models", plain.string(), off.string()});
        // An unusable feature file is reported on stderr but does not fail the run; the status
        // stays 0 and the answer is the corners' own.
        EXPECT_EQ(stranger.exitStatus, 0);
        EXPECT_EQ(stranger.out, corners.out);
        EXPECT_NE(stranger.err.find(stale.string() +
                                    ": the feature file was made with another model file; the corners alone are used"),
                  std::string::npos)
            << stranger.err;

        // A damaged .ezf is reported and the corners answer alone.
        std::ofstream(stale) << "NTROFEAT";
        // The text written is shorter than a whole feature file needs, so reading ends early. The
        // near bill is given too, but the check is on the first line, where the answer must be the
        // one the corners gave before.
        const ToolResult damaged = RunTool({kIdentify, "--models", plain.string(), off.string(), inCorner});
        EXPECT_EQ(damaged.exitStatus, 0);
        EXPECT_EQ(Lines(damaged.out).front(), Lines(corners.out).front());
        EXPECT_NE(damaged.err.find(stale.string() + ": the file ends early; the corners alone are used"),
                  std::string::npos)
            << damaged.err;
    }
}
