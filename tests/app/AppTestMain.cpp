// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog tests run without a display and with settings and data folders of their own.

#include <cstdlib>
#include <string>

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string config = QDir::tempPath().toStdString() + "/notaro-app-test-XXXXXX";
    if (!mkdtemp(config.data())) return 2;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // The currencies are only the test's own: none from the user's or the system's data folders.
    setenv("XDG_DATA_HOME", (config + "/data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (config + "/shared").c_str(), 1);

    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    QDir(QString::fromStdString(config)).removeRecursively();
    return status;
}
