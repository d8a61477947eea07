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

}  // namespace

ToolResult RunTool(const std::vector<std::string>& argv) {
    CaptureFile out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.Fd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Fd(), STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("could not start " + argv[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed for " + argv[0]);
    }
    ToolResult result;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = out.Contents();
    result.err = err.Contents();
    return result;
}

}  // namespace testing_tools
