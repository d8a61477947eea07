// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReaderApp.h"

// Hands the command line to the application object and returns its exit code.
int main(int argc, char** argv) {
    CReaderApp app;
    return app.Run(argc, argv);
}
