// SPDX-License-Identifier: GPL-3.0-or-later
// notaro-identify: names the bills in scan files exactly as the dialog would.
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ModelFile.h"
#include "imagefile/ScanFile.h"
#include "platform/DataFolders.h"
#include "recognition/FeatureModels.h"
#include "recognition/Recognition.h"
#include "text/AnswerText.h"
#include "tools/CommandLine.h"
#include "tools/JsonText.h"
#include "tools/SignalCleanup.h"
#include "tools/StandardInput.h"
#include "tools/ToolApplication.h"
#include "tools/ScanReading.h"
#include "tools/ToolFiles.h"
#include "tools/ToolText.h"

namespace {

// Turns a command line into one answer per scan. Interpret checks the words and settles which
// model file is meant; Run loads that file and its feature file once, then takes the scans in the
// order given. Answers go to standard output and messages to standard error, so a caller can read
// the answers alone. A scan that cannot be read costs only its own answer, while a model without
// records ends the run before a scan is opened.
constexpr const char* kProgram = "notaro-identify";
// QT_TRANSLATE_NOOP only marks the text for translation and leaves it unchanged, as a constant is
// fixed before main has made the application object.
constexpr const char* kHelp =
    QT_TRANSLATE_NOOP("Tools",
                      "Usage: notaro-identify --models FILE.ezm [--corners-only] [--json] SCAN.tif...\n"
                      "   or: notaro-identify [--folder DIR] --currency NAME [--corners-only] [--json]\n"
                      "           SCAN.tif...\n"
                      "\n"
                      "Reads each scan as the dialog does (\"-\": the scan on standard input),\n"
                      "identifies the bill against the currency's models and prints the\n"
                      "dialog's answer, one line per file.\n"
                      "When the corners name no bill and FILE.ezf lies beside FILE.ezm, the\n"
                      "bill's features are looked for on the whole scan.\n"
                      "\n"
                      "  --models FILE.ezm   the currency's model file\n"
                      "  --currency NAME     the currency: NAME.ezm is loaded from the first of\n"
                      "                      $XDG_DATA_HOME/notaro/currencies, each folder of\n"
                      "                      $XDG_DATA_DIRS + /notaro/currencies, this program's\n"
                      "                      folder and ../share/notaro/currencies beside it\n"
                      "  --folder DIR        load DIR/NAME.ezm instead (with --currency)\n"
                      "  --corners-only      the corner engine's answers alone, features unused\n"
                      "  --json              one JSON object per file and line: \"status\" is \"ok\"\n"
                      "                      or \"error\" (the reason then in \"error\"),\n"
                      "                      \"identified\" true or false, with the answer, the\n"
                      "                      located bill region, the corner samples and the\n"
                      "                      stage that answered (\"corners\" or \"features\")\n"
                      "  -h, --help          show this text\n"
                      "  --version           show the version\n"
                      "\n"
                      "Exit status: 0 when every file was read, 1 when a file could not be read\n"
                      "or the models hold no record, 2 on bad usage.\n");

// What Interpret hands to Run. An empty folder means that it is still to be searched for; fileName
// is then the currency's name with ".ezm" added.
struct Options {
    std::string folder;
    std::string fileName;
    bool json = false;
    bool cornersOnly = false;
    std::vector<std::string> scans;
};

// True marks an option that takes a value. A name added here needs its branch in Interpret too,
// which passes over a name it does not know without a word.
constexpr tools::OptionRule kOptions[] = {
    {"models", true}, {"folder", true}, {"currency", true}, {"json", false}, {"corners-only", false},
};

// Gathers the values first and judges them afterwards, so the order of the options does not
// matter. Only emptiness is tested, so an option with an empty value counts as not given.
Options Interpret(const tools::Arguments& arguments) {
    Options options;
    std::string models, folder, currency;
    for (const auto& [name, value] : arguments.options) {
        if (name == "json")
            options.json = true;
        else if (name == "corners-only")
            options.cornersOnly = true;
        else if (name == "models")
            models = value;
        else if (name == "folder")
            folder = value;
        else if (name == "currency")
            currency = value;
    }
    options.scans = arguments.operands;
    if (!models.empty() && (!folder.empty() || !currency.empty()))
        throw tools::UsageError(
            tools::Words(tools::Tools::tr("give either --models or --folder with --currency, not both")));
    // "sets/a.ezm" gives the folder "sets" and the name "a.ezm"; a bare "a.ezm" gives ".". The
    // folder must not stay empty here, because Run would then search the currency folders instead.
    if (!models.empty()) {
        const std::filesystem::path path(models);
        options.folder = path.has_parent_path() ? path.parent_path().string() : ".";
        options.fileName = path.filename().string();
        // A path that ends in a slash, such as "sets/", has no file name.
        if (options.fileName.empty())
            throw tools::UsageError(tools::Words(tools::Tools::tr("--models needs a file name, not '%1'"), {models}));
    } else if (!folder.empty() && !currency.empty()) {
        options.folder = folder;
        options.fileName = currency + ".ezm";
    } else if (!currency.empty()) {
        options.fileName = currency + ".ezm";  // the folder is searched for when the work begins
    } else {
        // Reached by --folder alone as well, since a folder does not say which currency is wanted.
        throw tools::UsageError(
            tools::Words(tools::Tools::tr("name the models with --models FILE.ezm, or --currency NAME")));
    }
    if (options.scans.empty()) throw tools::UsageError(tools::Words(tools::Tools::tr("no scan file given")));
    return options;
}

QJsonArray Point(const engine::Point16& p) { return {p.x, p.y}; }

// One type per field whatever the outcome: "status" says whether the file was read
// ("ok" or "error"), "identified" whether a bill was named, "engine_status" is the
// engine's own 0 or -1.
QJsonObject JsonAnswer(const std::string& file, const recognition::Answer& said, const std::string& answer) {
    // Region and samples are the corner engine's, even when the features gave the answer; id,
    // side, orient and confidence are those of the answer as a whole.
    const engine::Identification& result = said.corners;
    const engine::BillRegion& r = result.region;
    // QJsonObject keeps its keys sorted, so the order here is not the order printed. The casts
    // choose one of QJsonValue's number types, as some integer types would be ambiguous among
    // them.
    QJsonObject out{
        {"file", tools::JsonString(file)},
        {"status", "ok"},
        {"identified", said.Named()},
        {"engine_status", said.status},
        {"id", static_cast<qint64>(said.id)},
        {"side", static_cast<qint64>(said.side)},
        {"orient", static_cast<qint64>(said.orient)},
        {"confidence", static_cast<qint64>(said.confidence)},
        {"stage", said.stage == recognition::Stage::Features ? "features" : "corners"},
        {"answer", tools::JsonString(answer)},
        {"region", QJsonObject{{"topleft", Point(r.topleft)},
                               {"topright", Point(r.topright)},
                               {"botright", Point(r.botright)},
                               {"botleft", Point(r.botleft)},
                               {"leftmost", r.leftmost},
                               {"rightmost", r.rightmost},
                               {"topmost", r.topmost},
                               {"botmost", r.botmost}}},
    };
    // Without samples the key is left out, not set to an empty list, so a reader must allow for
    // its absence.
    if (result.Sampled()) {
        QJsonArray samples;
        for (const auto& s : result.samples) {
            QJsonArray grid;
            for (const auto cell : s.grid) grid.append(static_cast<qint64>(cell));
            samples.append(QJsonObject{{"corner", static_cast<qint64>(s.corner)},
                                       {"red", static_cast<qint64>(s.red)},
                                       {"green", static_cast<qint64>(s.green)},
                                       {"blue", static_cast<qint64>(s.blue)},
                                       {"grid", grid}});
        }
        out.insert("samples", samples);
    }
    return out;
}

// Shares "file", "status" and "identified" with JsonAnswer, so a reader can test these on either
// kind of line before looking for the rest.
QJsonObject JsonError(const std::string& file, const std::string& reason) {
    return {{"file", tools::JsonString(file)},
            {"status", "error"},
            {"identified", false},
            {"error", tools::JsonString(reason)}};
}

// Takes a copy of the options because the folder found is written into it. A failure before the
// loop gives a message on standard error only, with --json too.
int Run(Options options) {
    if (options.folder.empty()) {
        // Takes off the four characters of ".ezm" again: "abc.ezm" has 7, which leaves 3. The
        // length cannot fall below 4, as only the --currency branch of Interpret leaves the folder
        // empty.
        const std::string currency = options.fileName.substr(0, options.fileName.size() - 4);
        const std::string program = platform::ExecutableFolder();
        // Kept in a variable because the message below lists the same folders, one to a line.
        const std::vector<std::string> folders =
            platform::CurrencyFolders(platform::ProcessEnvironment, program, platform::ProgramCopyOf(program));
        const std::optional<std::string> found = platform::FindCurrency(folders, currency);
        if (!found) {
            std::string searched;
            for (const std::string& folder : folders) searched += "\n  " + folder;
            std::fprintf(
                stderr, "%s\n",
                tools::Words(tools::Tools::tr("%1: no currency '%2' in:%3"), {kProgram, currency, searched}).c_str());
            return tools::kExitFileError;
        }
        options.folder = *found;
    }
    // One folder serves all the scans and lasts until Run returns.
    const tools::PrivateTemporaryFolder temporary;
    const std::string path = engine::ModelPath(options.folder.c_str(), options.fileName.c_str());
    const engine::LoadedCurrency loaded = engine::LoadCurrency(path);
    // A file that loads but holds no record is refused as well, since there would be nothing to
    // compare a bill with.
    if (!loaded.currency || loaded.currency->records.empty()) {
        std::fprintf(stderr, "%s\n",
                     tools::Words(tools::Tools::tr("%1: %2: no model record could be loaded: %3"),
                                  {kProgram, tools::OneLine(path), tools::ModelProblem(path, loaded)})
                         .c_str());
        return tools::kExitFileError;
    }
    // Only a warning: the run goes on with the whole records, and the exit status stays as it is.
    if (loaded.cutShort)
        std::fprintf(stderr, "%s\n",
                     tools::Words(tools::Tools::tr("%1: %2: the file ends inside a record, which is left out"),
                                  {kProgram, tools::OneLine(path)})
                         .c_str());
    // Refers into `loaded`, which must therefore live as long as the loop below.
    const engine::Currency& currency = *loaded.currency;
    std::optional<features::FeatureSet> features;
    {
        // The digest is that of the model just loaded, so a feature file made with another model
        // can be told apart.
        recognition::FeaturesBeside beside = recognition::LoadFeaturesBeside(path, loaded.digest);
        if (beside.failure != features::FileFailure::None)
            std::fprintf(stderr, "%s\n",
                         tools::Words(tools::Tools::tr("%1: %2: %3; the corners alone are used"),
                                      {kProgram, tools::OneLine(beside.path), tools::Describe(beside.failure)})
                             .c_str());
        features = std::move(beside.set);
        // The corners alone still check each note against its denomination's own size.
        if (features && options.cornersOnly) features->views.clear();
    }
    int exitStatus = tools::kExitOk;
    // Standard input can be read only once. With "- a.tif -" the second "-" gets an error of its
    // own, and the exit status is 1 even if the other two are read.
    bool standardInputRead = false;
    for (const std::string& file : options.scans) {
        std::string problem;
        std::optional<imagefile::ScanImageData> scan;
        if (file != "-") {
            scan = tools::ReadScan(file, temporary, problem);
        } else if (standardInputRead) {
            problem = tools::Words(tools::Tools::tr("standard input was read already"));
        } else {
            // Set before the copy is tried, because a failed copy may already have used up part of
            // the input.
            standardInputRead = true;
            // ReadScan takes a path, so the input is first put into a file. If that fails, `scan`
            // stays empty and the failure is reported below like that of a named file.
            if (const std::optional<std::string> copy = tools::CopyStandardInput(temporary, problem)) {
                scan = tools::ReadScan(*copy, temporary, problem);
                std::error_code ignored;  // the private folder goes at the end in any case
                std::filesystem::remove(*copy, ignored);
            }
        }
        if (!scan) {
            std::fprintf(
                stderr, "%s\n",
                tools::Words(tools::Tools::tr("%1: %2: %3"), {kProgram, tools::OneLine(file), problem}).c_str());
            // The message above is for people; with --json the failed scan also gets its line
            // here, so the output has one line for each scan.
            if (options.json) std::printf("%s\n", tools::JsonLine(JsonError(file, problem)).c_str());
            std::fflush(stdout);
            // Never set back, so one failed scan decides the exit status even when later ones
            // succeed.
            exitStatus = tools::kExitFileError;
            continue;
        }
        // The view borrows the pixels of `scan`, so it must not be kept beyond this turn of the
        // loop.
        const engine::ScanView view{scan->buffer.get(), scan->depth == 24, scan->resolution, scan->width, scan->height};
        const recognition::Answer answer = recognition::Identify(currency, features ? &*features : nullptr, view);
        // Made for both kinds of output, so they carry the same sentence. A bill that is not named
        // is still an answer and leaves the exit status alone.
        const std::string said = text::AnswerSentence(answer.status, answer.id, answer.confidence).toStdString();
        if (options.json)
            std::printf("%s\n", tools::JsonLine(JsonAnswer(file, answer, said)).c_str());
        else
            std::printf("%s: %s\n", tools::OneLine(file).c_str(), said.c_str());
        // Output to a pipe is buffered in blocks; flushing lets a waiting program have each answer
        // before the next scan is read.
        std::fflush(stdout);
    }
    return exitStatus;
}

}  // namespace

// The signal cleanup is installed before ToolMain is called, and so before Run makes its temporary
// folder.
int main(int argc, char** argv) {
    const tools::ToolApplication application(argc, argv);
    tools::InstallSignalCleanup();
    return tools::ToolMain(kProgram, tools::Words(kHelp).c_str(), kOptions, argc, argv, Interpret,
                           [](Options& options) { return Run(options); });
}
