// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application: runs the main dialog with the real scanner control until it closes.

class CReaderApp {
public:
    // Returns the process's exit status.
    int Run(int argc, char** argv);
};
