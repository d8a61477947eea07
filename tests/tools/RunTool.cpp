// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTool.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program as a child with its output redirected, and turns its end into an exit code and
// two strings. Output is captured in temporary files instead of pipes, so a child that writes a
// lot cannot block on a reader that is still waiting for it to end. Starting and waiting are
// separate steps, which lets a caller signal the child in between; each started process has to be
// waited for once.
extern char** environ;

namespace testing_tools {
namespace {

// An unlinked temporary file to collect one output stream.
class CaptureFile {
public:
    CaptureFile() {
        std::FILE* file = std::tmpfile();
        if (!file) throw std::runtime_error("tmpfile failed");
        m_file = file;
    }
    ~CaptureFile() { std::fclose(m_file); }
    int Fd() const { return fileno(m_file); }
    std::string Contents() const {
        // The child's descriptor shares its file offset with this one, so the offset stands after
        // the child's output and must go back to the start before reading.
        std::string text;
        ::lseek(Fd(), 0, SEEK_SET);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(Fd(), buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    std::FILE* m_file = nullptr;
};

// This process's environment with `changes` (NAME=VALUE) put in. The user's language is
// left out, so that the tools speak English unless a test gives them a language.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The name keeps its equals sign, so LANG= does not match a change to LANGUAGE=.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = name == "LANGUAGE=" || name == "LC_ALL=" || name == "LC_MESSAGES=" || name == "LANG=";
        for (const std::string& change : changes) replaced = replaced || change.starts_with(name);
        if (!replaced) result.push_back(text);
    }
    result.insert(result.end(), changes.begin(), changes.end());
    return result;
}

// Ends the list with the null that posix_spawn expects. The pointers lead into strings, which must
// stay alive and unchanged while they are used.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int outFd, int errFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    std::vector<char*> args = Pointers(argv);
    // Kept in a variable because envp points into it until the spawn is done.
    const std::vector<std::string> env = Environment(environment);
    std::vector<char*> envp = Pointers(env);
    pid_t pid = 0;
    // Failure comes back as an error number, not through errno, and PATH is not searched.
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("could not start " + argv[0]);
    return pid;
}

}  // namespace

int StartTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = Spawn(argv, environment, null, null);
    ::close(null);
    return pid;
}

int WaitTool(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A handled signal can interrupt the wait before the child has ended, so waiting starts
        // again.
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    return status;
}

ToolResult RunTool(const std::vector<std::string>& argv) { return RunTool(argv, {}); }

ToolResult RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    CaptureFile out, err;
    const int status = WaitTool(Spawn(argv, environment, out.Fd(), err.Fd()));
    ToolResult result;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after the wait, when the child can write no more.
    result.out = out.Contents();
    result.err = err.Contents();
    return result;
}

}  // namespace testing_tools
