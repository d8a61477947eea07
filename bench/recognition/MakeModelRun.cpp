// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/recognition/MakeModelRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

// Runs the model-making program as a child process and answers its refusals with another attempt.
// TakesBillSizes looks for an option in the help text, and its answer is meant to be handed to
// MakeModelFromPictures as billSizes, which decides how sizes are passed. Both go through Run,
// which waits for the child and returns its status with its text. The log file is named after the
// call's output, so calls running at the same time need different output names.
extern char** environ;

namespace bench {
namespace {

// The program's exit status and what it wrote; no shell, so no path can become a command.
std::pair<int, std::string> Run(const std::vector<std::string>& arguments, const std::string& capture) {
    // The pointers borrow from the strings in arguments, which must stay unchanged until the
    // spawn; the list ends with a null pointer, as exec requires.
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of descriptor 1: standard error then shares that open file and its
    // offset, and the two streams append to each other rather than overwrite.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // posix_spawn returns the error number rather than setting errno. It takes argv[0] as a path
    // and does not search PATH; environ hands on this process's environment.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return {-1, "cannot start " + arguments.front()};
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            std::remove(capture.c_str());
            return {-1, "lost " + arguments.front()};
        }
    std::ifstream in(capture);
    std::stringstream text;
    // An empty file sets the stream's fail bit here, but str() still gives the empty string.
    text << in.rdbuf();
    std::remove(capture.c_str());
    // A child ended by a signal gives -1, the same status as one that could not be started; only
    // the text tells them apart.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string SizeText(const NoteSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

}  // namespace

bool TakesBillSizes(const std::string& program) {
    char capture[] = "/tmp/notaro-bench-help-XXXXXX";
    // Reserves a unique name, the X's being replaced in place; Run opens the file again by that
    // name and removes it after reading.
    const int fd = ::mkstemp(capture);
    if (fd < 0) return false;
    ::close(fd);
    const auto [status, text] = Run({program, "--help"}, capture);
    return status == 0 && text.find("--bill-size") != std::string::npos;
}

MakeModelResult MakeModelFromPictures(const MakeModelCall& call, bool billSizes) {
    MakeModelResult result;
    // A working copy that shrinks with each refusal; the caller's list stays whole.
    std::vector<PictureReference> pictures = call.pictures;
    bool calibrate = true;
    // A pass that does not return either removes a picture or switches calibration off, so n
    // pictures take at most n + 1 runs.
    while (!pictures.empty()) {
        std::vector<std::string> arguments{call.program, "--pictures", "--out", call.out};
        if (calibrate) arguments.push_back("--calibrate");
        if (call.colour) arguments.push_back("--colour");
        std::map<std::int32_t, NoteSize> sizes;
        // Gathered anew on each pass, so a denomination whose last picture was left out gives no
        // size either. at() throws if a picture's id has no size.
        for (const PictureReference& p : pictures) sizes[p.id] = call.sizes.at(p.id);
        if (billSizes) {
            for (const auto& [id, size] : sizes) {
                arguments.push_back("--bill-size");
                arguments.push_back(std::to_string(id) + "=" + SizeText(size));
            }
            result.form = "--bill-size ID=WxH for each denomination";
        } else {
            // Width and height are maximised apart: notes of 500x250 and 480x270 give 500x270,
            // which may be no note's real size.
            NoteSize largest;
            for (const auto& [id, size] : sizes) {
                largest.width = std::max(largest.width, size.width);
                largest.height = std::max(largest.height, size.height);
            }
            arguments.insert(arguments.end(), {"--no-size-check", "--bill-width", std::to_string(largest.width),
                                               "--bill-height", std::to_string(largest.height)});
            result.form = "--no-size-check --bill-width " + std::to_string(largest.width) + " --bill-height " +
                          std::to_string(largest.height) + " (the largest; this tool has no --bill-size)";
        }
        for (const PictureReference& p : pictures)
            arguments.push_back(std::to_string(p.id) + ":" + std::to_string(p.side) + ":*:" + p.path);
        const auto [status, output] = Run(arguments, call.out + ".log");
        // Status and output are those of the latest run, while leftOut gathers the refusals of all
        // of them.
        result.exitStatus = status;
        result.output = output;
        if (status == 0) {
            result.made = true;
            return result;
        }
        // The refusal names the picture ("notaro-make-model: PATH: reason"), or the second of
        // two ("PATH (ID) and PATH (ID): ..."): that one is left out and the call made again.
        const std::size_t said = output.rfind("notaro-make-model: ");
        const std::string refusal =
            said == std::string::npos ? std::string() : output.substr(said, output.find('\n', said) - said);
        auto named = pictures.end();
        std::size_t last = 0;
        // The path that starts furthest right wins: in "A (5) and B (10): ..." that is B. With
        // equal positions, as when one path is listed twice, the first entry stays chosen.
        for (auto p = pictures.begin(); p != pictures.end(); ++p) {
            const std::size_t at = refusal.rfind(p->path);
            if (at != std::string::npos && (named == pictures.end() || at > last)) {
                named = p;
                last = at;
            }
        }
        if (named == pictures.end()) {
            // Refused as a whole, by calibration: made once more without it, to measure the rest.
            if (calibrate) {
                calibrate = false;
                result.leftOut.emplace_back("--calibrate", refusal);
                continue;
            }
            // No picture is named and calibration is already off, so nothing is left to change;
            // the caller gets the last status and output.
            return result;
        }
        // Recorded before the erase, which invalidates named.
        result.leftOut.emplace_back(named->path, refusal);
        pictures.erase(named);
    }
    return result;
}

}  // namespace bench
