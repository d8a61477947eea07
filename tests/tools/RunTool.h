// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one of the built tools as a child process and captures what it says.
#pragma once

#include <string>
#include <vector>

namespace testing_tools {

struct ToolResult {
    int exitStatus = -1;  // -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// argv[0] is the program's path; no shell is involved, so arguments reach
// the tool byte for byte.
ToolResult RunTool(const std::vector<std::string>& argv);
// The same with NAME=VALUE entries added to the environment, replacing any
// of the same name. Without LANGUAGE, LC_ALL, LC_MESSAGES and LANG among them the
// tools run with none of these set, in English.
ToolResult RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment);

// Starts the tool with its output discarded; its process id.
int StartTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
// Waits for it; the raw wait status.
int WaitTool(int pid);

}  // namespace testing_tools
