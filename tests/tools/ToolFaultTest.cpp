// SPDX-License-Identifier: GPL-3.0-or-later
// The tools in a broken environment: a missing or unusable temporary folder,
// a full or read-only disk, inputs that are not regular files, models beyond
// their limits, and a signal while they work. Each ends with a message that
// names the path and the reason, goes on with the other inputs, and leaves
// nothing behind.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <random>
#include <tuple>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "JsonLines.h"
#include "RunTool.h"
#include "engine/ModelFile.h"
#include "recognition/FeatureModels.h"
#include "tools/Leftovers.h"
#include "tools/ReplacementFile.h"

namespace {

using testing_tools::JsonObject;
using testing_tools::RunTool;
using testing_tools::Text;
using testing_tools::ToolResult;
namespace fs = std::filesystem;

const std::string kIdentify = NOTARO_IDENTIFY;
const std::string kMakeModel = NOTARO_MAKE_MODEL;
const std::string kSynth = NOTARO_SYNTH;
const std::string kTimeout = "/usr/bin/timeout";
const std::string kUnshare = "/usr/bin/unshare";

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
}

class ToolFaultTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        auto folder = tools::ScratchFolder::Create(error);
        ASSERT_TRUE(folder) << error;
        m_scratch.emplace(std::move(*folder));
        m_root = m_scratch->Path();
        const ToolResult described = RunTool({kSynth, "--describe"});
        ASSERT_EQ(described.exitStatus, 0);
        int width = 0, height = 0;
        for (const std::string& line : Lines(described.out)) {
            std::istringstream in(line);
            std::string key;
            in >> key;
            if (key == "bill-width") in >> width;
            if (key == "bill-height") in >> height;
        }
        m_billWidth = std::to_string(width + NOTARO_DEMO_ALLOWANCE);
        m_billHeight = std::to_string(height + NOTARO_DEMO_ALLOWANCE);
        for (int d : {1, 5, 10, 20})
            for (int side : {0, 1}) {
                const fs::path scan = m_root / ("ref-" + std::to_string(d) + std::to_string(side) + ".tif");
                ASSERT_EQ(RunTool({kSynth, "--denomination", std::to_string(d), "--side", std::to_string(side), "--out",
                                   scan.string()})
                              .exitStatus,
                          0);
                m_references.push_back(std::to_string(d) + ":" + std::to_string(side) + ":0:" + scan.string());
            }
        m_scan = (m_root / "ref-200.tif").string();
        m_models = (m_root / "models.ezm").string();
        const ToolResult made = RunTool(MakeModel(m_models));
        ASSERT_EQ(made.exitStatus, 0) << made.err;
    }
    static void TearDownTestSuite() { m_scratch.reset(); }

    void SetUp() override {
        m_case = m_root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_case / "tmp");
        fs::create_directories(m_case / "out");
    }

    static std::vector<std::string> MakeModel(const std::string& out, int copies = 1) {
        std::vector<std::string> args = {kMakeModel,  "--out",         out,         "--bill-width",
                                         m_billWidth, "--bill-height", m_billHeight};
        for (int i = 0; i < copies; ++i) args.insert(args.end(), m_references.begin(), m_references.end());
        return args;
    }

    // Whether this process may make a private mount namespace (root, or the
    // right capabilities).
    static bool CanMount() {
        static const bool can = RunTool({kUnshare, "-m", "sh", "-c", "mount -t tmpfs tmpfs /mnt"}).exitStatus == 0;
        return can;
    }

    static inline std::optional<tools::ScratchFolder> m_scratch;
    static inline fs::path m_root;
    static inline std::string m_billWidth, m_billHeight, m_scan, m_models;
    static inline std::vector<std::string> m_references;
    fs::path m_case;
};

enum class Mount { None, Full, ReadOnly };

// Runs `argv` with TMPDIR set; with a mount, `folder` becomes a 64 KiB tmpfs
// (filled, or read-only) in a private mount namespace, and what is left in it
// afterwards is reported on stderr as "left: NAMES".
ToolResult RunWith(std::vector<std::string> argv, const std::string& tmpdir, Mount mount, const fs::path& folder) {
    std::vector<std::string> env = {"TMPDIR=" + tmpdir};
    if (mount == Mount::None) {
        argv.insert(argv.begin(), {kTimeout, "20"});
        return RunTool(argv, env);
    }
    const std::string setup = mount == Mount::Full ? "mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 77; "
                                                     "head -c 1000000 /dev/zero > \"$0/fill\" 2>/dev/null; "
                                                   : "mount -t tmpfs -o ro tmpfs \"$0\" || exit 77; ";
    std::vector<std::string> wrapped = {
        kUnshare,
        "-m",
        "sh",
        "-c",
        setup + "timeout 20 \"$@\"; s=$?; echo \"left: $(ls -A \"$0\" | grep -vx fill | tr '\\n' ' ')\" >&2; exit $s",
        folder.string()};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return RunTool(wrapped, env);
}

// $TMPDIR missing, a file or read-only, and the output on a full or read-only
// disk: status 1, the path and the reason in the message, every input tried,
// nothing left in the temporary or the output folder.
TEST_F(ToolFaultTest, BrokenTemporaryFolderOrDiskEndsInAMessage) {
    const fs::path tmp = m_case / "tmp", out = m_case / "out";
    std::ofstream(m_case / "a-file") << "x";
    const std::string missing = (m_case / "missing").string(), aFile = (m_case / "a-file").string();
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        std::string tmpdir;
        Mount mount;
        fs::path mounted;  // the folder the mount covers
        std::vector<std::string> inMessage;
    };
    const std::string second = m_root / "ref-51.tif";
    const Case cases[] = {
        {"identify, TMPDIR missing",
         {kIdentify, "--models", m_models, m_scan, second},
         missing,
         Mount::None,
         {},
         {missing, "No such file or directory", m_scan, second}},
        {"identify, TMPDIR a file",
         {kIdentify, "--models", m_models, m_scan, second},
         aFile,
         Mount::None,
         {},
         {aFile, "Not a directory", m_scan, second}},
        {"identify, TMPDIR read-only",
         {kIdentify, "--models", m_models, m_scan, second},
         tmp.string(),
         Mount::ReadOnly,
         tmp,
         {tmp.string(), "Read-only file system", m_scan, second}},
        {"make-model, TMPDIR missing",
         MakeModel((out / "m.ezm").string()),
         missing,
         Mount::None,
         {},
         {missing, "No such file or directory", m_references[0].substr(6)}},
        {"synth, TMPDIR missing",
         {kSynth, "--denomination", "5", "--out", (out / "s.tif").string()},
         missing,
         Mount::None,
         {},
         {(out / "s.tif").string(), missing, "No such file or directory"}},
        {"synth TIFF, disk full",
         {kSynth, "--denomination", "5", "--out", (out / "s.tif").string()},
         tmp.string(),
         Mount::Full,
         out,
         {(out / "s.tif").string(), "No space left on device"}},
        {"synth PBM, disk full",
         {kSynth, "--denomination", "5", "--format", "pnm", "--out", (out / "s.pbm").string()},
         tmp.string(),
         Mount::Full,
         out,
         {(out / "s.pbm").string(), "No space left on device"}},
        {"make-model, disk full",
         MakeModel((out / "m.ezm").string(), 4),
         tmp.string(),
         Mount::Full,
         out,
         {(out / "m.ezm").string(), "No space left on device"}},
        {"make-model, disk read-only",
         MakeModel((out / "m.ezm").string()),
         tmp.string(),
         Mount::ReadOnly,
         out,
         {(out / "m.ezm").string(), "Read-only file system"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mount != Mount::None && !CanMount()) {
            std::cout << "[  SKIPPED ] " << c.name << ": no private mount namespace here\n";
            continue;
        }
        const ToolResult result = RunWith(c.argv, c.tmpdir, c.mount, c.mounted);
        EXPECT_EQ(result.exitStatus, 1) << result.err;
        for (const std::string& part : c.inMessage) EXPECT_NE(result.err.find(part), std::string::npos) << result.err;
        if (c.mount != Mount::None) {
            EXPECT_NE(result.err.find("left: \n"), std::string::npos) << result.err;
        }
        EXPECT_EQ(Joined(Entries(tmp)), "");
        EXPECT_EQ(Joined(Entries(out)), "");
    }
}

// Every input has its line: a JSON object with the reason for one that could
// not be read, and in plain mode a file name with a line break stays on one
// line. Inputs that are not regular files are refused at once.
TEST_F(ToolFaultTest, EveryInputHasItsLineInOrder) {
    const std::string fifo = (m_case / "fifo.tif").string(), folder = (m_case / "folder.tif").string();
    const std::string odd = (m_case / "two\nlines.tif").string(), missing = (m_case / "missing.tif").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    fs::copy_file(m_scan, odd);
    const std::vector<std::string> inputs = {m_scan, missing, fifo, folder, odd};
    std::vector<std::string> args = {kTimeout, "20", kIdentify, "--models", m_models, "--json"};
    args.insert(args.end(), inputs.begin(), inputs.end());
    const ToolResult json = RunTool(args);
    EXPECT_EQ(json.exitStatus, 1) << json.err;
    const std::vector<std::string> lines = Lines(json.out);
    ASSERT_EQ(lines.size(), inputs.size()) << json.out;
    const std::string notRegular = "not a regular file";
    const std::vector<std::string> reasons = {"", "cannot open: No such file or directory", notRegular, notRegular, ""};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const QJsonObject line = JsonObject(lines[i]);
        EXPECT_EQ(Text(line, "file"), inputs[i]) << lines[i];
        EXPECT_EQ(Text(line, "status"), reasons[i].empty() ? "ok" : "error") << lines[i];
        EXPECT_EQ(Text(line, "error"), reasons[i]) << lines[i];
        EXPECT_EQ(lines[i].find('\n'), std::string::npos);
    }

    args.erase(std::find(args.begin(), args.end(), "--json"));
    const ToolResult plain = RunTool(args);
    EXPECT_EQ(plain.exitStatus, 1);
    const std::string escapedOdd = (m_case / "two").string() + "\\nlines.tif";
    const std::vector<std::string> answers = Lines(plain.out), errors = Lines(plain.err);
    ASSERT_EQ(answers.size(), 2u) << plain.out;
    EXPECT_TRUE(answers[0].starts_with(m_scan + ": ")) << answers[0];
    EXPECT_TRUE(answers[1].starts_with(escapedOdd + ": ")) << answers[1];
    ASSERT_EQ(errors.size(), 3u) << plain.err;
    EXPECT_EQ(errors[0], "notaro-identify: " + missing + ": cannot open: No such file or directory");
    EXPECT_EQ(errors[1], "notaro-identify: " + fifo + ": not a regular file");
    EXPECT_EQ(errors[2], "notaro-identify: " + folder + ": not a regular file");
}

// The models: a FIFO or a folder is refused without waiting, a path beyond
// 260 bytes loads, and a file far larger than its records could be is refused
// before they take memory.
TEST_F(ToolFaultTest, ModelFilesAreRefusedOrLoadedAtOnce) {
    const std::string fifo = (m_case / "fifo.ezm").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(m_case / "Folder.ezm");
    fs::path deep = m_case;
    while (deep.string().size() < 300) deep /= std::string(60, 'd');
    fs::create_directories(deep);
    fs::copy_file(m_models, deep / "models.ezm");
    const fs::path sparse = m_case / "sparse.ezm";
    {
        std::ifstream in(m_models, std::ios::binary);
        std::string header;
        std::getline(in, header);
        std::ofstream(sparse, std::ios::binary) << header << "\n";
    }
    fs::resize_file(sparse, 1ull << 30);
    const fs::path cut = m_case / "cut.ezm", wide = m_case / "wide.ezm";
    fs::copy_file(m_models, cut);
    fs::resize_file(cut, fs::file_size(m_models) - 7);
    std::ofstream(wide, std::ios::binary) << "9354 99999999999999999999 232 4 10 10 0 33\r\n";
    struct Case {
        std::vector<std::string> models;
        int status;
        std::string inMessage;
    };
    const Case cases[] = {
        {{"--models", fifo}, 1, fifo + ": no model record could be loaded: not a regular file"},
        {{"--folder", m_case.string(), "--currency", "fifo"}, 1, "not a regular file"},
        {{"--folder", m_case.string(), "--currency", "Folder"}, 1, "not a regular file"},
        {{"--models", (deep / "models.ezm").string()}, 0, ""},
        {{"--models", sparse.string()}, 1, sparse.string() + ": no model record could be loaded: the file holds more"},
        {{"--models", cut.string()}, 0, cut.string() + ": the file ends inside a record, which is left out"},
        {{"--models", wide.string()},
         1,
         wide.string() + ": no model record could be loaded: the model header's bill width is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.models.back());
        std::vector<std::string> args = {"/usr/bin/time", "-f", "peak %M", kTimeout, "20", kIdentify};
        args.insert(args.end(), c.models.begin(), c.models.end());
        args.push_back(m_scan);
        const ToolResult result = RunTool(args);
        EXPECT_EQ(result.exitStatus, c.status) << result.err;
        EXPECT_NE(result.err.find(c.inMessage), std::string::npos) << result.err;
        const auto peak = result.err.rfind("peak ");
        ASSERT_NE(peak, std::string::npos) << result.err;
        EXPECT_LT(std::stol(result.err.substr(peak + 5)), 200 * 1024) << "peak resident kilobytes";
    }
}

// A signal while the tool works removes its hidden file beside the target and
// its scratch folder; the tool ends by that signal; an old target is left as
// it was, and a replaced target keeps its mode.
TEST_F(ToolFaultTest, SignalsLeaveNothingBehind) {
    const fs::path tmp = m_case / "tmp", out = m_case / "out", target = out / "m.ezm";
    std::vector<std::string> calibrating = MakeModel(target.string(), 30);
    calibrating.push_back("--calibrate");
    std::vector<std::string> identifying = {kIdentify, "--models", m_models};
    for (int i = 0; i < 2000; ++i) identifying.push_back(m_scan);
    struct Case {
        const char* name;
        const std::vector<std::string>& argv;
        int signal;
        bool hiddenFile;  // a hidden replacement file is there while it works
    };
    const Case cases[] = {
        {"make-model, SIGINT", calibrating, SIGINT, true},
        {"make-model, SIGTERM", calibrating, SIGTERM, true},
        {"identify, SIGTERM", identifying, SIGTERM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::copy_file(m_models, target, fs::copy_options::overwrite_existing);
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const int pid = testing_tools::StartTool(c.argv, {"TMPDIR=" + tmp.string()});
        // Until the tool's own files are there.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((Entries(tmp).empty() || (c.hiddenFile && Entries(out).size() < 2)) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(Entries(tmp).size(), 1u);
        ::kill(pid, c.signal);
        const int status = testing_tools::WaitTool(pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_EQ(Joined(Entries(tmp)), "");
        EXPECT_EQ(Joined(Entries(out)), "m.ezm");
        EXPECT_EQ(fs::file_size(target), fs::file_size(m_models));
    }
    // Replaced in full, the target keeps its mode.
    const ToolResult made = RunTool(MakeModel(target.string()), {"TMPDIR=" + tmp.string()});
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Joined(Entries(tmp)), "");
    EXPECT_EQ(Joined(Entries(out)), "m.ezf m.ezm");  // the features beside the model
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a reader of `model` and its feature file gets: the model's bytes, and whether a
// feature file is used with it, refused as another model's, or absent.
struct PairSeen {
    std::string model;
    enum class Features { Used, OtherModels, None } features = Features::None;
};

PairSeen Seen(const fs::path& model) {
    PairSeen seen{ReadBytes(model)};
    const engine::LoadedCurrency loaded = engine::LoadCurrency(model.string());
    const recognition::FeaturesBeside beside = recognition::LoadFeaturesBeside(model.string(), loaded.digest);
    if (beside.set) seen.features = PairSeen::Features::Used;
    if (beside.failure == features::FileFailure::OtherModel) seen.features = PairSeen::Features::OtherModels;
    EXPECT_TRUE(beside.failure == features::FileFailure::None || beside.failure == features::FileFailure::OtherModel)
        << features::Describe(beside.failure);
    return seen;
}

// Names in `folder` other than the pair itself, which must be a dead run's leftovers of
// our own naming.
std::vector<std::string> Strays(const fs::path& folder) {
    std::vector<std::string> strays;
    for (const std::string& name : Entries(folder))
        if (name != "m.ezm" && name != "m.ezf") strays.push_back(name);
    return strays;
}

// Killed at any moment (SIGKILL, which nothing can clean after, and SIGTERM), a run
// leaves the old pair or the new one: a reader never uses a feature file with a model it
// was not made with. Between the two renames (the feature file goes first) the old model
// meets the new feature file, which is refused. What a SIGKILL leaves is named as ours and
// removed by the next run.
TEST_F(ToolFaultTest, AKilledRunLeavesTheOldPairOrTheNew) {
    const fs::path tmp = m_case / "tmp", out = m_case / "out", target = out / "m.ezm";
    const fs::path oldFolder = m_case / "old", newFolder = m_case / "new";
    fs::create_directories(oldFolder);
    fs::create_directories(newFolder);
    std::vector<std::string> oldArgs = {kMakeModel,     "--out",     (oldFolder / "m.ezm").string(),
                                        "--bill-width", m_billWidth, "--bill-height",
                                        m_billHeight};
    oldArgs.insert(oldArgs.end(), m_references.begin(), m_references.begin() + 4);
    ASSERT_EQ(RunTool(oldArgs).exitStatus, 0);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunTool(MakeModel((newFolder / "m.ezm").string())).exitStatus, 0);
    const auto took = std::chrono::steady_clock::now() - started;
    const std::string oldModel = ReadBytes(oldFolder / "m.ezm"), newModel = ReadBytes(newFolder / "m.ezm");
    ASSERT_NE(oldModel, newModel);

    std::mt19937 random(20);
    int old = 0, made = 0, between = 0;
    for (int run = 0; run < 24; ++run) {
        const int signal = run % 3 == 2 ? SIGTERM : SIGKILL;
        SCOPED_TRACE("run " + std::to_string(run) + (signal == SIGKILL ? ", SIGKILL" : ", SIGTERM"));
        fs::copy_file(oldFolder / "m.ezm", target, fs::copy_options::overwrite_existing);
        fs::copy_file(oldFolder / "m.ezf", out / "m.ezf", fs::copy_options::overwrite_existing);
        const std::vector<std::string> before = Entries(tmp);
        const int pid = testing_tools::StartTool(MakeModel(target.string()), {"TMPDIR=" + tmp.string()});
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(took) *
                                    std::uniform_real_distribution<double>(0.0, 1.1)(random));
        ::kill(pid, signal);
        testing_tools::WaitTool(pid);
        const PairSeen seen = Seen(target);
        if (seen.model == newModel) {
            ++made;
            EXPECT_EQ(seen.features, PairSeen::Features::Used);
        } else {
            ASSERT_EQ(seen.model, oldModel);
            const bool intact = ReadBytes(out / "m.ezf") == ReadBytes(oldFolder / "m.ezf");
            ++(intact ? old : between);
            EXPECT_EQ(seen.features, intact ? PairSeen::Features::Used : PairSeen::Features::OtherModels);
        }
        for (const std::string& name : Strays(out)) {
            EXPECT_EQ(signal, SIGKILL) << name;
            EXPECT_EQ(name.rfind(".m.ez", 0), 0u) << name;
            EXPECT_NE(name.find(".notaro-part."), std::string::npos) << name;
        }
        if (signal == SIGTERM) {
            EXPECT_EQ(Entries(tmp), before);
        }
    }
    std::cout << "killed runs: " << old << " left the old pair, " << made << " the new one, " << between
              << " were between the renames\n";
    // The next run removes what the dead ones left (its scratch folders only once they are
    // old enough to be no earlier version's living run).
    for (const auto& entry : fs::directory_iterator(tmp))
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_EQ(RunTool(MakeModel(target.string()), {"TMPDIR=" + tmp.string()}).exitStatus, 0);
    EXPECT_EQ(Joined(Entries(out)), "m.ezf m.ezm");
    EXPECT_EQ(Joined(Entries(tmp)), "");
}

// Two runs on the same --out at once both succeed, and what is left is one run's pair.
TEST_F(ToolFaultTest, TwoRunsOnOneTargetLeaveOnePair) {
    const fs::path out = m_case / "out", target = out / "m.ezm";
    std::vector<std::string> fewer = {kMakeModel,  "--out",         target.string(), "--bill-width",
                                      m_billWidth, "--bill-height", m_billHeight};
    fewer.insert(fewer.end(), m_references.begin(), m_references.begin() + 4);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const int first = testing_tools::StartTool(MakeModel(target.string()), {});
        const int second = testing_tools::StartTool(fewer, {});
        const int firstStatus = testing_tools::WaitTool(first), secondStatus = testing_tools::WaitTool(second);
        EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstStatus;
        EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0) << secondStatus;
        EXPECT_EQ(Seen(target).features, PairSeen::Features::Used);
        EXPECT_EQ(Joined(Entries(out)), "m.ezf m.ezm");
    }
}

// Only a regular file is written over: a FIFO, a device, a folder or a symbolic link given
// as --out (or lying where the feature file goes) is refused, and left as it was.
TEST_F(ToolFaultTest, ATargetThatIsNotARegularFileIsRefused) {
    const fs::path out = m_case / "out";
    ASSERT_EQ(::mkfifo((out / "fifo.ezm").c_str(), 0600), 0);
    fs::create_directory(out / "folder.tif");
    std::ofstream(out / "real.tif") << "keep";
    fs::create_symlink(out / "real.tif", out / "link.tif");
    std::ofstream(out / "with-fifo.ezm") << "keep";
    ASSERT_EQ(::mkfifo((out / "with-fifo.ezf").c_str(), 0600), 0);
    // A device of its own, like /dev/null, where this test may make one.
    const bool device = ::mknod((out / "null.tif").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (!device) std::cout << "[  SKIPPED ] a device node as --out: mknod is not permitted here\n";
    struct Case {
        std::vector<std::string> argv;
        fs::path refused;
    };
    std::vector<std::string> withoutFeatures = MakeModel((out / "with-fifo.ezm").string());
    withoutFeatures.push_back("--no-features");  // nor is it removed as an earlier model's
    std::vector<Case> cases = {
        {MakeModel((out / "fifo.ezm").string()), out / "fifo.ezm"},
        {MakeModel((out / "with-fifo.ezm").string()), out / "with-fifo.ezf"},
        {withoutFeatures, out / "with-fifo.ezf"},
        {{kSynth, "--denomination", "5", "--out", (out / "folder.tif").string()}, out / "folder.tif"},
        {{kSynth, "--denomination", "5", "--out", (out / "link.tif").string()}, out / "link.tif"},
    };
    if (device)
        cases.push_back({{kSynth, "--denomination", "5", "--out", (out / "null.tif").string()}, out / "null.tif"});
    const auto before = Entries(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused.string());
        const ToolResult result = RunTool(c.argv, {"TMPDIR=" + (m_case / "tmp").string()});
        EXPECT_EQ(result.exitStatus, 1) << result.err;
        EXPECT_NE(result.err.find(c.refused.string() + ": not a regular file; only a regular file is written over"),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(Entries(out), before);
    }
    EXPECT_TRUE(fs::is_fifo(out / "fifo.ezm"));
    EXPECT_TRUE(fs::is_fifo(out / "with-fifo.ezf"));
    EXPECT_EQ(ReadBytes(out / "with-fifo.ezm"), "keep");
    EXPECT_TRUE(fs::is_symlink(out / "link.tif"));
    EXPECT_EQ(ReadBytes(out / "real.tif"), "keep");
    if (device) {
        EXPECT_TRUE(fs::is_character_file(out / "null.tif"));
    }
}

// What dead runs left, named as ours, unlocked and older than the run, is removed by the
// next; a living run's (locked), a newer one, and names not ours stay.
TEST_F(ToolFaultTest, TheNextRunRemovesWhatDeadRunsLeft) {
    const fs::path tmp = m_case / "tmp", out = m_case / "out";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto make = [&](const fs::path& path, bool folder, bool aged) {
        if (folder)
            fs::create_directory(path);
        else
            std::ofstream(path) << "x";
        if (aged) fs::last_write_time(path, old);
    };
    make(out / ".s.tif.notaro-part.Ab12Cd", false, true);
    make(out / ".other.ezm.notaro-part.Zz99zZ", false, true);
    make(out / ".s.tif.notaro-part.NewOne", false, false);  // made after the run began
    fs::last_write_time(out / ".s.tif.notaro-part.NewOne", fs::file_time_type::clock::now() + std::chrono::hours(1));
    make(out / ".s.tif.Ab12Cd", false, true);  // not of our naming
    make(out / ".s.tif.notaro-part.Living", false, true);
    make(tmp / "notaro-tools.Dead01", true, true);
    make(tmp / "notaro-tools.Live01", true, true);
    make(tmp / "notaro-tools.Recent", true, false);  // perhaps an earlier version's, still working
    make(tmp / "other.Dead02", true, true);
    const int living = ::open((out / ".s.tif.notaro-part.Living").c_str(), O_RDWR);
    ASSERT_TRUE(tools::MarkFileAlive(living));
    const int livingFolder = ::open((tmp / "notaro-tools.Live01").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_TRUE(tools::MarkFolderAlive(livingFolder));
    const ToolResult made =
        RunTool({kSynth, "--denomination", "5", "--out", (out / "s.tif").string()}, {"TMPDIR=" + tmp.string()});
    ::close(living);
    ::close(livingFolder);
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    EXPECT_EQ(Joined(Entries(out)), ".s.tif.Ab12Cd .s.tif.notaro-part.Living .s.tif.notaro-part.NewOne s.tif");
    EXPECT_EQ(Joined(Entries(tmp)), "notaro-tools.Live01 notaro-tools.Recent other.Dead02");
}

// A picture of few bytes may stand for a huge one, and the bill size for a huge glass:
// each is measured against its limit before anything is allocated, and under a memory
// limit no tool ends by an exception.
TEST_F(ToolFaultTest, HugePicturesAndBillsAreRefusedBeforeTheyAreAllocated) {
#if defined(__SANITIZE_ADDRESS__)
    // The limits are still checked, only without the memory limit.
    const bool limitMemory = false;
    std::cout << "[  SKIPPED ] the memory limit: the address sanitizer reserves more than it allows\n";
#else
    const bool limitMemory = true;
#endif
    const fs::path out = m_case / "out", thin = m_case / "thin.png", tall = m_case / "tall.png",
                   wide = m_case / "wide.png";
    for (const auto& [path, width, height] : {std::tuple{thin, 1, 32000}, std::tuple{tall, 1, 100000}}) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
    }
    QImage wideImage(40000, 1, QImage::Format_RGB32);
    wideImage.fill(Qt::white);
    ASSERT_TRUE(wideImage.save(QString::fromStdString(wide.string())));
    const auto pictures = [&](std::vector<std::string> extra, const fs::path& picture) {
        // 800 MB: scaling the thin picture across first would take 700 MB more.
        std::vector<std::string> args = {"/bin/sh",
                                         "-c",
                                         limitMemory ? "ulimit -v 800000 && exec \"$0\" \"$@\"" : "exec \"$0\" \"$@\"",
                                         kMakeModel,
                                         "--pictures",
                                         "--out",
                                         (out / "m.ezm").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back("5:0:*:" + picture.string());
        return args;
    };
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        int status;
        std::string inMessage;
    };
    const Case cases[] = {
        {"a blank picture of 1 x 32000 pixels", pictures({"--bill-width", "610", "--bill-height", "260"}, thin), 1,
         "no reference shows anything in its corners; no file written"},
        {"a picture of 1 x 100000 pixels", pictures({"--bill-width", "610", "--bill-height", "260"}, tall), 1,
         "the picture is 1 x 100000 pixels; at most 32767 on a side"},
        {"a picture of 40000 x 1 pixels", pictures({"--bill-width", "610", "--bill-height", "260"}, wide), 1,
         "the picture is 40000 x 1 pixels; at most 32767 on a side"},
        {"a colour bill of 320 x 320 inches",
         pictures({"--colour", "--bill-width", "32000", "--bill-height", "32000"}, thin), 2,
         "the bill would be more than 12 million pixels"},
        {"a 1-bit bill of 100 x 100 inches", pictures({"--bill-width", "10000", "--bill-height", "10000"}, thin), 2,
         "the bill would be more than 12 million pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolResult result = RunTool(c.argv, {"TMPDIR=" + (m_case / "tmp").string()});
        EXPECT_EQ(result.exitStatus, c.status) << result.err;
        EXPECT_NE(result.err.find(c.inMessage), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("terminate"), std::string::npos) << result.err;
        EXPECT_EQ(Joined(Entries(out)), "");
        EXPECT_EQ(Joined(Entries(m_case / "tmp")), "");
    }
}

}  // namespace
